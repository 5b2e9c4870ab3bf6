/*
 * Writes layouts as text, reads them back and checks that header and widgets are the same, or
 * compares the text itself with what is expected. Many tests build a WidgetList, pass it through
 * DumpLayout and ParseLayout, and hand both sides to ExpectSameLayout; some go through real files
 * in a temporary directory. Others give ParseLayout JSON spelt out by hand, to fix how it treats
 * unknown or repeated keys and long texts. The tests share constants but no changing state, so
 * their order does not matter.
 */
#include "generator/motif/MotifFile.h"
#include "layoutfile/LayoutFileIo.h"
#include "model/Catalogue.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include "support/SavedForm.h"
#include "support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <utility>

using namespace vorlentia;

namespace {

// Runs the Motif export into a file kept in memory, so that two layouts can be compared by their
// output.
std::string Motif(const LayoutHeader& header, const WidgetList& widgets) {
    RecordingFile file;
    WriteMotifFile(file, widgets, header.TextHeight, {header.DialogWidth, header.DialogHeight});
    return file.Bytes;
}

// Compares the fields first, so that a failure names the one that differs, then the Motif output
// of both layouts.
void ExpectSameLayout(const LayoutFile& read, const LayoutHeader& header,
                      const WidgetList& widgets) {
    EXPECT_EQ(read.Header.DialogWidth, header.DialogWidth);
    EXPECT_EQ(read.Header.DialogHeight, header.DialogHeight);
    EXPECT_EQ(read.Header.TextHeight, header.TextHeight);
    EXPECT_EQ(read.Header.WidgetCounter, header.WidgetCounter);
    // Stops here if the counts differ, since the loop below uses one count to index both lists.
    // ASSERT_EQ leaves just this function; the test that called it goes on.
    ASSERT_EQ(read.Widgets.Count(), widgets.Count());
    for (std::size_t i = 0; i < widgets.Count(); ++i) {
        const Build& a = read.Widgets[i];
        const Build& b = widgets[i];
        EXPECT_EQ(a.WidgetClass, b.WidgetClass) << i;
        EXPECT_EQ(a.Text, b.Text) << i;
        EXPECT_EQ(a.Items, b.Items) << i;
        EXPECT_EQ(std::tuple(a.Sensitive, a.Mnemonic, a.Role),
                  std::tuple(b.Sensitive, b.Mnemonic, b.Role))
            << i;
        EXPECT_EQ(std::tuple(a.Left, a.Top, a.Width, a.Height),
                  std::tuple(b.Left, b.Top, b.Width, b.Height))
            << i;
        EXPECT_EQ(a.Anchored, b.Anchored) << i;
    }
    EXPECT_EQ(Motif(read.Header, read.Widgets), Motif(header, widgets));
}

// In order: dialog width, dialog height, text height, widget counter. The expected texts below
// spell out these numbers, so a change here needs the same change there.
const LayoutHeader Header{420, 218, 16, 9};

} // namespace

TEST(LayoutFile, EveryClassWithHostileTextsComesBackAsItWas) {
    // Texts that are hard to carry through JSON: an empty one, the full 255 characters, bytes that
    // need escapes, and Latin-1 bytes such as 0xE9, which are not valid UTF-8 by themselves and so
    // must be converted both ways.
    const std::vector<std::string> texts = {
        "", std::string(255, 'x'), EveryByte(), "\"quoted\" \\back\\slash\\", "\xe9t\xe9", "Ok"};
    WidgetList widgets;
    int i = 0;
    for (const std::string& text : texts)
        for (const CatalogueEntry& entry : Catalogue) {
            ++i;
            // The four numbers differ from each other, so that swapped fields would show. For i =
            // 1 they are -293, -32767, 32766 and 3, two of them close to the ends of the 16-bit
            // range.
            AddWidget(widgets, entry.ClassName, text, Wrap16(i * 7 - 300), Wrap16(-32768 + i),
                      Wrap16(32767 - i), Wrap16(i * 3));
        }
    TempDir dir;
    SaveLayoutFile(dir / "hostile.vlt", Header, widgets);
    ExpectSameLayout(LoadLayoutFile(dir / "hostile.vlt"), Header, widgets);
}

TEST(LayoutFile, RandomLayoutsComeBackAsTheyWere) {
    // The fixed seed repeats the same layouts on every run of one build. Another compiler or
    // library may give others, because the standard leaves open how the distribution draws and in
    // which order a call's arguments are evaluated.
    std::mt19937 random(13);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int round = 0; round < 200; ++round) {
        WidgetList widgets;
        const int count = pick(0, 20);
        for (int w = 0; w < count; ++w) {
            // At most 255 characters, since a longer text would be cut and could not come back the
            // same. The bytes run from 1 to 255, so a text holds no NUL.
            std::string text(static_cast<std::size_t>(pick(0, 255)), ' ');
            for (char& c : text)
                c = static_cast<char>(pick(1, 255));
            AddWidget(widgets, Catalogue[static_cast<std::size_t>(pick(0, 7))].ClassName, text,
                      Wrap16(pick(-32768, 32767)), Wrap16(pick(-32768, 32767)),
                      Wrap16(pick(-100, 500)), Wrap16(pick(-100, 500)));
        }
        const LayoutHeader header{Wrap16(pick(1, MaxDialogSide)), Wrap16(pick(1, 2000)),
                                  Wrap16(pick(MinTextHeight, 40)), Wrap16(pick(-32768, 32767))};
        const LayoutFile read = ParseLayout(DumpLayout(header, widgets), "random.vlt");
        ExpectSameLayout(read, header, widgets);
    }
}

// One widget a line with keys in a fixed order, so that a change shows as a line in a diff.
TEST(LayoutFile, WritesOneWidgetALineInAFixedOrder) {
    WidgetList widgets;
    // No widget here needs a key beyond the height, so the version stays 1. The expected text also
    // relies on the catalogue's order: entry 6 is Button, entry 2 CheckBox.
    AddWidget(widgets, Catalogue[6].ClassName, "Ok", 20, 20, 36, 30);
    // Byte 0xE9 is one character in the program and becomes the two bytes C3 A9 in the file, while
    // each quote gets a backslash.
    AddWidget(widgets, Catalogue[2].ClassName, "Caf\xe9 \"1\"", 100, 20, 64, 40);
    EXPECT_EQ(DumpLayout(Header, widgets),
              "{\n"
              "  \"format\": \"Vorlentia layout\",\n"
              "  \"version\": 1,\n"
              "  \"dialog\": {\"width\": 420, \"height\": 218},\n"
              "  \"textHeight\": 16,\n"
              "  \"widgetCounter\": 9,\n"
              "  \"widgets\": [\n"
              "    {\"class\": \"Button\", \"text\": \"Ok\", \"left\": 20, \"top\": 20, "
              "\"width\": 36, \"height\": 30},\n"
              "    {\"class\": \"CheckBox\", \"text\": \"Caf\xc3\xa9 \\\"1\\\"\", \"left\": 100, "
              "\"top\": 20, \"width\": 64, \"height\": 40}\n"
              "  ]\n"
              "}\n");
    EXPECT_EQ(DumpLayout(Header, WidgetList()),
              "{\n  \"format\": \"Vorlentia layout\",\n  \"version\": 1,\n"
              "  \"dialog\": {\"width\": 420, \"height\": 218},\n  \"textHeight\": 16,\n"
              "  \"widgetCounter\": 9,\n  \"widgets\": []\n}\n");
}

// Captions follow the height, in the order of the items; a file that has any is
// version 2, and reads back byte for byte however it is spaced.
TEST(LayoutFile, ItemCaptionsAreWrittenAfterTheHeightAndComeBackAsTheyWere) {
    WidgetList widgets = CaptionedLayout();
    AddWidget(widgets, "Button", "Ok", 20, 20, 36, 30);
    widgets[1].Items.push_back(std::string(255, 'x'));
    const std::string text = DumpLayout(Header, widgets);
    EXPECT_EQ(text.substr(0, text.find("  \"dialog\"")),
              "{\n  \"format\": \"Vorlentia layout\",\n  \"version\": 2,\n");
    EXPECT_NE(text.find("\n    {\"class\": \"CheckBox\", \"text\": \"Options\", \"left\": 10, "
                        "\"top\": 10, \"width\": 120, \"height\": 48, \"items\": "
                        "[\"Match case\", \"Whole word\", \"Wrap around\"]},\n"),
              std::string::npos)
        << text;
    // These captions hold quotes, braces, square brackets and a backslash at the very end, written
    // as two before the closing quote. A reader that ignored escapes would end the list in the
    // wrong place. The empty caption keeps its position between the others.
    EXPECT_NE(text.find("\"height\": 48, \"items\": [\"\xc3\xa9{\\\"q\\\"}$x[y]\\\\\", "
                        "\"\", \"%s ! &amp;\", \"" +
                        std::string(255, 'x') + "\"]},\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"width\": 36, \"height\": 30}\n"), std::string::npos) << text;
    // Reads the saved text and a copy with other spacing. Writing either result again must give
    // the first text, so no written detail is lost and the spacing leaves no trace.
    for (const std::string& form : {text, Respaced(text)}) {
        const LayoutFile read = ParseLayout(form, "captions.vlt");
        ExpectSameLayout(read, Header, widgets);
        EXPECT_EQ(DumpLayout(read.Header, read.Widgets), text);
    }
    TempDir dir;
    SaveLayoutFile(dir / "captions.vlt", Header, widgets);
    ExpectSameLayout(LoadLayoutFile(dir / "captions.vlt"), Header, widgets);
}

// The keys follow the captions, each only where it differs from a plain widget.
TEST(LayoutFile, TheKeysOfADialogAreWrittenWhereSetAndComeBackAsTheyWere) {
    const WidgetList widgets = KeysLayout();
    const std::string text = DumpLayout(Header, widgets);
    EXPECT_NE(text.find("\"version\": 2,"), std::string::npos);
    // The first entry is a whole plain widget that ends at the height, so no key is added for
    // default values. The others begin part of the way along a line and fix the order: sensitive,
    // then mnemonic, then role, with unset ones left out.
    for (const char* line : {
             "{\"class\": \"Edit\", \"text\": \"Name\", \"left\": 10, \"top\": 10, \"width\": 120, "
             "\"height\": 30},\n",
             "\"width\": 120, \"height\": 30, \"sensitive\": false},\n",
             "{\"class\": \"Button\", \"text\": \"Ok\", \"left\": 200, \"top\": 10, \"width\": 80, "
             "\"height\": 30, \"mnemonic\": \"O\", \"role\": \"default\"},\n",
             "\"text\": \"Cancel\", \"left\": 200, \"top\": 50, \"width\": 80, \"height\": 30, "
             "\"role\": \"cancel\"},\n",
             "\"height\": 30, \"sensitive\": false, \"mnemonic\": \"H\"},\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    for (const std::string& form : {text, Respaced(text)}) {
        const LayoutFile read = ParseLayout(form, "keys.vlt");
        ExpectSameLayout(read, Header, widgets);
        EXPECT_EQ(DumpLayout(read.Header, read.Widgets), text);
    }
}

// A caption longer than a text keeps its first 255 characters, as a text does;
// an older file with captions reads them too.
TEST(LayoutFile, LongCaptionsAreCutAndVersion1FilesMayHoldThem) {
    const std::string text =
        R"({"format": "Vorlentia layout", "version": 1, "dialog": {"width": 300, "height": 200},
        "textHeight": 13, "widgetCounter": 2, "widgets": [{"class": "RadioButton", "text": "r",
        "left": 1, "top": 2, "width": 3, "height": 4, "items": [")" +
        std::string(300, 'a') + R"(", "\u00e9"]}]})";
    const LayoutFile read = ParseLayout(text, "long.vlt");
    ASSERT_EQ(read.Widgets.Count(), 1u);
    EXPECT_EQ(read.Widgets[0].Items, (std::vector<std::string>{std::string(255, 'a'), "\xe9"}));
}

// Anchors other than left and top make the file version 2, with the sides
// listed on the widget's line; the widgets anchored as before have no key.
TEST(LayoutFile, WritesAnchorsOnlyWhereTheyAreNotLeftAndTop) {
    WidgetList widgets;
    AddWidget(widgets, "Button", "Ok", 20, 20, 36, 30);
    // The four flags stand for left, top, right and bottom, so this one is written as left, top,
    // right.
    AddWidget(widgets, "Edit", "e", 1, 2, 3, 4).Anchored = {true, true, true, false};
    // A widget with no anchored side gets an empty list. Leaving the key out would mean left and
    // top, as for the button above.
    AddWidget(widgets, "Label", "c", 1, 2, 3, 4).Anchored = {false, false, false, false};
    EXPECT_EQ(DumpLayout(Header, widgets),
              "{\n"
              "  \"format\": \"Vorlentia layout\",\n"
              "  \"version\": 2,\n"
              "  \"dialog\": {\"width\": 420, \"height\": 218},\n"
              "  \"textHeight\": 16,\n"
              "  \"widgetCounter\": 9,\n"
              "  \"widgets\": [\n"
              "    {\"class\": \"Button\", \"text\": \"Ok\", \"left\": 20, \"top\": 20, "
              "\"width\": 36, \"height\": 30},\n"
              "    {\"class\": \"Edit\", \"text\": \"e\", \"left\": 1, \"top\": 2, \"width\": 3, "
              "\"height\": 4, \"anchors\": [\"left\", \"top\", \"right\"]},\n"
              "    {\"class\": \"Label\", \"text\": \"c\", \"left\": 1, \"top\": 2, \"width\": 3, "
              "\"height\": 4, \"anchors\": []}\n"
              "  ]\n"
              "}\n");
}

// Every combination of the four sides, written and read, through a file and
// through a clipboard fragment; a side listed in any order counts the same.
TEST(LayoutFile, EveryCombinationOfAnchorsComesBackAsItWas) {
    WidgetList widgets;
    // Each number from 0 to 15 is one combination: bit 0 is left, bit 1 top, bit 2 right and bit 3
    // bottom. For example 5, binary 0101, is left and right; 3 is left and top, which a file holds
    // without a key.
    for (int sides = 0; sides < 16; ++sides) {
        Build& widget = AddWidget(widgets, "ListBox", "l", Wrap16(sides), 2, 3, 4);
        widget.Anchored = {(sides & 1) != 0, (sides & 2) != 0, (sides & 4) != 0, (sides & 8) != 0};
        // at(0) throws if the fragment gives no widget, so a lost one fails the test instead of
        // being read out of bounds.
        EXPECT_EQ(ParseFragment(DumpFragment(widget), "clipboard").at(0).Anchored, widget.Anchored)
            << sides;
    }
    TempDir dir;
    SaveLayoutFile(dir / "anchored.vlt", Header, widgets);
    ExpectSameLayout(LoadLayoutFile(dir / "anchored.vlt"), Header, widgets);

    // The sides stand against the usual order in a version 1 file; the result depends on which
    // names are there, not on their places.
    const LayoutFile read = ParseLayout(
        R"({"format": "Vorlentia layout", "version": 1, "dialog": {"width": 300, "height": 200},
        "textHeight": 13, "widgetCounter": 2, "widgets": [{"class": "Label", "text": "a",
        "left": 1, "top": 2, "width": 3, "height": 4, "anchors": ["bottom", "right"]}]})",
        "either.vlt");
    EXPECT_EQ(read.Widgets[0].Anchored, (Anchors{false, false, true, true}));
}

// A widget with captions, anchors and keys: the captions after the height, then
// the anchors, then the keys; read back the same, scanned or not.
TEST(LayoutFile, CaptionsAnchorsAndKeysShareAWidgetsLineInOneOrder) {
    WidgetList widgets;
    Build& options = AddWidget(widgets, "CheckBox", "o", 1, 2, 3, 32);
    options.Items = {"Match case", "Wrap"};
    options.Anchored = {false, true, true, false};
    options.Sensitive = false;
    Build& ok = AddWidget(widgets, "Button", "Ok", 5, 6, 7, 8);
    ok.Anchored = {true, false, true, true};
    ok.Mnemonic = 'O';
    ok.Role = ButtonRole::Default;
    const std::string text = DumpLayout(Header, widgets);
    EXPECT_NE(text.find("\"version\": 2,\n"), std::string::npos) << text;
    // Both widgets are matched as one string, so this also fixes that the second line follows the
    // first directly and that the last has no comma.
    EXPECT_NE(
        text.find("    {\"class\": \"CheckBox\", \"text\": \"o\", \"left\": 1, \"top\": 2, "
                  "\"width\": 3, \"height\": 32, \"items\": [\"Match case\", \"Wrap\"], "
                  "\"anchors\": [\"top\", \"right\"], \"sensitive\": false},\n"
                  "    {\"class\": \"Button\", \"text\": \"Ok\", \"left\": 5, \"top\": 6, "
                  "\"width\": 7, \"height\": 8, \"anchors\": [\"left\", \"right\", \"bottom\"], "
                  "\"mnemonic\": \"O\", \"role\": \"default\"}\n"),
        std::string::npos)
        << text;
    for (const std::string& form : {text, Respaced(text)}) {
        const LayoutFile read = ParseLayout(form, "all.vlt");
        ExpectSameLayout(read, Header, widgets);
        EXPECT_EQ(DumpLayout(read.Header, read.Widgets), text);
    }
}

TEST(LayoutFile, SkipsUnknownKeysAndCutsLongTexts) {
    // Unknown keys stand in the file, in the dialog and in the widget, and the keys after them
    // must still be read. The last one is named after its depth: the file's object, the widget
    // list and the widget make three levels, and the five lists inside make eight.
    const std::string text =
        R"({"format": "Vorlentia layout", "version": 1, "later": [1, 2],
        "dialog": {"width": 300, "height": 200, "depth": 3}, "textHeight": 13, "widgetCounter": 2,
        "widgets": [{"class": "Label", "text": ")" +
        std::string(300, 'a') +
        R"(", "left": 1, "top": 2, "width": 3, "height": 4, "colour": "red",
        "eight deep": [[[[[]]]]]}]})";
    const LayoutFile read = ParseLayout(text, "later.vlt");
    ASSERT_EQ(read.Widgets.Count(), 1u);
    EXPECT_EQ(read.Widgets[0].Text, std::string(255, 'a'));
    EXPECT_EQ(read.Widgets[0].WidgetClass, ClassId::Label);
    EXPECT_EQ(read.Header.DialogWidth, 300);
    EXPECT_EQ(read.Header.TextHeight, 13);
}

// The ends of every range read back as they are written.
TEST(LayoutFile, NumbersAtTheEndsOfTheirRangesComeBackAsTheyWere) {
    // Each entry pairs a header with the number used for all four fields of a widget. Widgets and
    // the counter take the full 16-bit range, whereas the dialog's sides start at 1.
    const std::pair<LayoutHeader, Int16> ends[] = {
        {{1, 1, MinTextHeight, -32768}, -32768},
        {{MaxDialogSide, MaxDialogSide, MaxTextHeight, 32767}, 32767},
    };
    for (const auto& [header, number] : ends) {
        WidgetList widgets;
        AddWidget(widgets, "Edit", "x", number, number, number, number);
        ExpectSameLayout(ParseLayout(DumpLayout(header, widgets), "ends.vlt"), header, widgets);
    }
}

namespace {

struct Shape {
    const char* what;
    std::string text;
    std::vector<std::string> texts; // of the widgets read, in order
};

// The header's keys without the outer braces, so that a shape can put them before or after the
// widgets. It must stay above Shapes, which copies it at start-up: objects at namespace scope in
// one file are initialised in the order of their definitions.
const std::string Header1 = R"("format": "Vorlentia layout", "version": 1,
    "dialog": {"width": 300, "height": 200}, "textHeight": 13, "widgetCounter": 2)";

// Places more after the height, inside the closing brace, so it must begin with a comma. This is
// how a widget gets a second text or an unknown key.
std::string Label(const std::string& text, const std::string& more = "") {
    return R"({"class": "Label", "text": ")" + text +
           R"(", "left": 1, "top": 2, "width": 3, "height": 4)" + more + "}";
}

// Shapes no saved file has, which large files are not read in: each must read as
// the library itself reads them.
const Shape Shapes[] = {
    {"a key twice in a widget, the last counts",
     "{" + Header1 + R"(, "widgets": [)" + Label("first", R"(, "text": "second")") + "]}",
     {"second"}},
    {"the widget list twice, the last counts",
     "{" + Header1 + R"(, "widgets": [)" + Label("a") + R"(], "widgets": [)" + Label("b") + "]}",
     {"b"}},
    {"a widget list, then an empty one, the last counts",
     "{" + Header1 + R"(, "widgets": [)" + Label("a") + R"(], "widgets": []})",
     {}},
    {"the widgets first",
     R"({"widgets": [)" + Label("a") + "," + Label("b") + "], " + Header1 + "}",
     {"a", "b"}},
    {"an unknown key nested deeper in a widget",
     "{" + Header1 + R"(, "widgets": [)" + Label("a", R"(, "more": {"x": [[{"y": []}]]})") + "]}",
     {"a"}},
    {"an unknown key nested deeper in the file",
     "{" + Header1 + R"(, "later": [[[[1]]]], "widgets": [)" + Label("a") + "]}",
     {"a"}},
    {"no widgets", "{" + Header1 + R"(, "widgets": []})", {}},
};

} // namespace

TEST(LayoutFile, ReadsFilesOfEveryShapeAsTheLibraryDoes) {
    for (const Shape& shape : Shapes) {
        const LayoutFile read = ParseLayout(shape.text, "shape.vlt");
        std::vector<std::string> texts;
        for (const Build& widget : read.Widgets.All())
            texts.push_back(widget.Text);
        EXPECT_EQ(texts, shape.texts) << shape.what;
        EXPECT_EQ(read.Header.DialogWidth, 300) << shape.what;
    }
}

namespace {

// A good file whose second widget has this text, as the file spells it.
std::string FileWithText(const std::string& text) {
    // The text goes in unchanged, so the caller has to escape quotes and backslashes.
    return R"({"format": "Vorlentia layout", "version": 1,
        "dialog": {"width": 300, "height": 200}, "textHeight": 13, "widgetCounter": 2,
        "widgets": [{"class": "Label", "text": "a", "left": 1, "top": 2, "width": 3, "height": 4},
        {"class": "Label", "text": ")" +
           text + R"(", "left": 1, "top": 2, "width": 3, "height": 4}]})";
}

// Latin-1 bytes as UTF-8, written out by hand so that the test does not lean on the
// code it checks.
std::string Utf8(const std::string& latin1) {
    std::string text;
    for (const char c : latin1) {
        // Where char is signed, 0xE9 is negative and would pass the comparison with 0x80; as an
        // unsigned char it is 233.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // The top two bits go into the first byte and the lower six into the second. For 0xE9
            // that is 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

} // namespace

// A text is cut by characters, not by the bytes of its UTF-8: every other character
// here takes two bytes in the file.
TEST(LayoutFile, TextsKeepExactlyTheirFirst255Characters) {
    // Even positions hold plain letters, odd ones characters from 0xA1 to 0xFF: a, 0xA1, c, 0xA3
    // and so on. No quote or backslash occurs, so the text needs no escapes.
    std::string long300;
    for (int i = 0; i < 300; ++i)
        long300 += static_cast<char>(i % 2 == 0 ? 'a' + i % 26 : 0xA0 + i % 96);
    // Lengths on both sides of the limit. The first 255 characters are 128 of one byte and 127 of
    // two, 382 bytes in all, so a limit counted in bytes would cut even the text of 255.
    for (const std::size_t length : {254u, 255u, 256u, 300u}) {
        const std::string text = long300.substr(0, length);
        const LayoutFile read = ParseLayout(FileWithText(Utf8(text)), "long.vlt");
        EXPECT_EQ(read.Widgets[1].Text, long300.substr(0, std::min<std::size_t>(length, 255)))
            << length;
    }
}

TEST(LayoutFile, ReadsEveryLatin1CharacterHoweverTheFileSpellsIt) {
    // Each pair is the spelling in the file and the bytes expected. The first uses JSON escapes,
    // one of them for a control character, which JSON does not allow unescaped; the second uses
    // raw UTF-8, where C2 80 is the single character 0x80.
    const std::pair<std::string, std::string> texts[] = {
        {"\\u00ff\\u0001\\u0080 \\\"\\\\", "\xff\x01\x80 \"\\"},
        {"\xc3\xbf\x7f\xc2\x80\xc3\xa9", "\xff\x7f\x80\xe9"},
    };
    for (const auto& [spelt, bytes] : texts)
        EXPECT_EQ(ParseLayout(FileWithText(spelt), "latin1.vlt").Widgets[1].Text, bytes) << spelt;
}

// More than one read's worth of bytes, through real files both ways.
TEST(LayoutFile, AThousandWidgetsComeBackThroughAFile) {
    std::mt19937 random(19);
    WidgetList widgets;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = EveryByte().substr(random() % 200, random() % 56);
        AddWidget(widgets, Catalogue[static_cast<std::size_t>(i % 8)].ClassName, text,
                  Wrap16(static_cast<int>(random())), Wrap16(i), Wrap16(i * 3), Wrap16(-i));
    }
    const LayoutHeader header{800, 600, 16, 1000};
    TempDir dir;
    SaveLayoutFile(dir / "large.vlt", header, widgets);
    // Without this check, a change that made the file small would leave the test passing without
    // exercising repeated reads.
    ASSERT_GT(std::filesystem::file_size(dir / "large.vlt"), 64u * 1024);
    ExpectSameLayout(LoadLayoutFile(dir / "large.vlt"), header, widgets);
}
