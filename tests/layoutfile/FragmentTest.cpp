#include "layoutfile/LayoutFormat.h"
#include <gtest/gtest.h>

using namespace vorlentia;

// The clipboard's form of a widget: the widget object of the layout file.
TEST(LayoutFragment, IsTheFilesWidgetObjectAndComesBackAsItWas) {
    const Build widget{-32768, 32767, 0, 76, "Caf\xe9 \"q\"", ClassId::CheckBox, Anchors{}};
    const std::string text = DumpFragment(widget);
    EXPECT_EQ(text, "{\"class\": \"CheckBox\", \"text\": \"Caf\xc3\xa9 \\\"q\\\"\", \"left\": "
                    "-32768, \"top\": 32767, \"width\": 76, \"height\": 0}\n");
    EXPECT_EQ(ParseFragment(text, "the clipboard"), widget);
}

TEST(LayoutFragment, ABadFragmentIsRefusedWithItsSourceNamed) {
    const char* bad[] = {"", "[1]",
                         "{\"class\": \"Nope\", \"text\": \"\", \"left\": 0, \"top\": "
                         "0, \"width\": 0, \"height\": 0}",
                         "{\"class\": \"Button\"}", "{\"class\": \"Button\""};
    for (const char* text : bad) {
        try {
            ParseFragment(text, "the clipboard");
            ADD_FAILURE() << text;
        } catch (const LayoutFileError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("the clipboard", 0), 0u) << error.what();
        }
    }
}
