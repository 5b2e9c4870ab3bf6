/*
 * Checks the text form in which widgets travel over the clipboard: DumpFragment writes it and
 * ParseFragment reads it back. The tests compare the written text byte for byte and then expect
 * the parsed widgets to equal the ones they began with. One widget is a bare object and several
 * are a list, but parsing gives a vector either way. Refused texts must throw an error that starts
 * with the name of their source.
 */
#include "layoutfile/LayoutFormat.h"
#include <gtest/gtest.h>

using namespace vorlentia;

// The clipboard's form of a widget: the widget object of the layout file.
TEST(LayoutFragment, IsTheFilesWidgetObjectAndComesBackAsItWas) {
    // The height comes before the width in Build, but after it in the text: 0, 76 is written as
    // width 76, height 0. The \xe9 is Latin-1 and becomes the two bytes of UTF-8. With no
    // captions, no "items" key is written.
    const Build widget{-32768, 32767, 0, 76, "Caf\xe9 \"q\"", ClassId::CheckBox, {}};
    const std::string text = DumpFragment(widget);
    EXPECT_EQ(text, "{\"class\": \"CheckBox\", \"text\": \"Caf\xc3\xa9 \\\"q\\\"\", \"left\": "
                    "-32768, \"top\": 32767, \"width\": 76, \"height\": 0}\n");
    EXPECT_EQ(ParseFragment(text, "the clipboard"), std::vector{widget});
}

// Several widgets are a list of those objects, one a line, and come back in their order.
TEST(LayoutFragment, OfSeveralWidgetsIsAListOfTheirObjects) {
    const std::vector<Build> widgets{{8, 8, 16, 64, "Find", ClassId::Label},
                                     {-1, 0, 23, 0, "", ClassId::Button}};
    const std::string text = DumpFragment(widgets);
    EXPECT_EQ(text, "[\n"
                    "{\"class\": \"Label\", \"text\": \"Find\", \"left\": 8, \"top\": 8, "
                    "\"width\": 64, \"height\": 16},\n"
                    "{\"class\": \"Button\", \"text\": \"\", \"left\": -1, \"top\": 0, "
                    "\"width\": 0, \"height\": 23}\n"
                    "]\n");
    EXPECT_EQ(ParseFragment(text, "the clipboard"), widgets);
    // A span of one widget gives the bare object, not a list of one.
    EXPECT_EQ(DumpFragment(std::span(widgets).first(1)), DumpFragment(widgets[0]));
}

TEST(LayoutFragment, CarriesItemCaptions) {
    // Captions are converted like the text: \xe9 goes out as \xc3\xa9 and comes back as one byte.
    const Build widget{0, 0, 32, 97, "Opt", ClassId::RadioButton, {"Up", "Down \xe9"}};
    const std::string text = DumpFragment(widget);
    EXPECT_EQ(text, "{\"class\": \"RadioButton\", \"text\": \"Opt\", \"left\": 0, \"top\": 0, "
                    "\"width\": 97, \"height\": 32, \"items\": [\"Up\", \"Down \xc3\xa9\"]}\n");
    EXPECT_EQ(ParseFragment(text, "the clipboard"), std::vector{widget});
}

TEST(LayoutFragment, ABadFragmentIsRefusedWithItsSourceNamed) {
    // An empty list is refused too, and one bad widget refuses the whole list, even after a good
    // one.
    const char* bad[] = {"",
                         "[1]",
                         "[]",
                         "[{\"class\": \"Button\", \"text\": \"\", \"left\": 0, \"top\": "
                         "0, \"width\": 0, \"height\": 0}, {}]",
                         "{\"class\": \"Nope\", \"text\": \"\", \"left\": 0, \"top\": "
                         "0, \"width\": 0, \"height\": 0}",
                         "{\"class\": \"Button\"}",
                         "{\"class\": \"Button\""};
    for (const char* text : bad) {
        try {
            ParseFragment(text, "the clipboard");
            ADD_FAILURE() << text;
        } catch (const LayoutFileError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("the clipboard", 0), 0u) << error.what();
        }
    }
}
