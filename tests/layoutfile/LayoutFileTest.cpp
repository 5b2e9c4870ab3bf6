#include "generator/motif/MotifFile.h"
#include "layoutfile/LayoutFileIo.h"
#include "model/Catalogue.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include "support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <utility>

using namespace vorlentia;

namespace {

std::string Motif(const LayoutHeader& header, const WidgetList& widgets) {
    RecordingFile file;
    WriteMotifFile(file, widgets, header.TextHeight, {header.DialogWidth, header.DialogHeight});
    return file.Bytes;
}

void ExpectSameLayout(const LayoutFile& read, const LayoutHeader& header,
                      const WidgetList& widgets) {
    EXPECT_EQ(read.Header.DialogWidth, header.DialogWidth);
    EXPECT_EQ(read.Header.DialogHeight, header.DialogHeight);
    EXPECT_EQ(read.Header.TextHeight, header.TextHeight);
    EXPECT_EQ(read.Header.WidgetCounter, header.WidgetCounter);
    ASSERT_EQ(read.Widgets.Count(), widgets.Count());
    for (std::size_t i = 0; i < widgets.Count(); ++i) {
        const Build& a = read.Widgets[i];
        const Build& b = widgets[i];
        EXPECT_EQ(a.WidgetClass, b.WidgetClass) << i;
        EXPECT_EQ(a.ControlClass, b.ControlClass) << i;
        EXPECT_EQ(a.Text, b.Text) << i;
        EXPECT_EQ(std::tuple(a.Left, a.Top, a.Width, a.Height),
                  std::tuple(b.Left, b.Top, b.Width, b.Height))
            << i;
    }
    EXPECT_EQ(Motif(read.Header, read.Widgets), Motif(header, widgets));
}

const LayoutHeader Header{420, 218, 16, 9};

} // namespace

TEST(LayoutFile, EveryClassWithHostileTextsComesBackAsItWas) {
    const std::vector<std::string> texts = {
        "", std::string(255, 'x'), EveryByte(), "\"quoted\" \\back\\slash\\", "\xe9t\xe9", "Ok"};
    WidgetList widgets;
    int i = 0;
    for (const std::string& text : texts)
        for (const CatalogueEntry& entry : Catalogue) {
            ++i;
            AddWidget(widgets, entry.ClassName, text, Wrap16(i * 7 - 300), Wrap16(-32768 + i),
                      Wrap16(32767 - i), Wrap16(i * 3));
        }
    TempDir dir;
    SaveLayoutFile(dir / "hostile.vlt", Header, widgets);
    ExpectSameLayout(LoadLayoutFile(dir / "hostile.vlt"), Header, widgets);
}

TEST(LayoutFile, RandomLayoutsComeBackAsTheyWere) {
    std::mt19937 random(13);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int round = 0; round < 200; ++round) {
        WidgetList widgets;
        const int count = pick(0, 20);
        for (int w = 0; w < count; ++w) {
            std::string text(static_cast<std::size_t>(pick(0, 255)), ' ');
            for (char& c : text)
                c = static_cast<char>(pick(1, 255));
            AddWidget(widgets, Catalogue[static_cast<std::size_t>(pick(0, 7))].ClassName, text,
                      Wrap16(pick(-32768, 32767)), Wrap16(pick(-32768, 32767)),
                      Wrap16(pick(-100, 500)), Wrap16(pick(-100, 500)));
        }
        const LayoutHeader header{Wrap16(pick(-32768, 32767)), Wrap16(pick(0, 2000)),
                                  Wrap16(pick(-2, 40)), Wrap16(pick(-32768, 32767))};
        const LayoutFile read = ParseLayout(DumpLayout(header, widgets), "random.vlt");
        ExpectSameLayout(read, header, widgets);
    }
}

// One widget a line with keys in a fixed order, so that a change shows as a line in a diff.
TEST(LayoutFile, WritesOneWidgetALineInAFixedOrder) {
    WidgetList widgets;
    AddWidget(widgets, Catalogue[6].ClassName, "Ok", 20, 20, 36, 30);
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

TEST(LayoutFile, SkipsUnknownKeysAndCutsLongTexts) {
    const std::string text =
        R"({"format": "Vorlentia layout", "version": 1, "later": [1, 2],
        "dialog": {"width": 300, "height": 200, "depth": 3}, "textHeight": 13, "widgetCounter": 2,
        "widgets": [{"class": "Label", "text": ")" +
        std::string(300, 'a') +
        R"(", "left": 1, "top": 2, "width": 3, "height": 4, "colour": "red"}]})";
    const LayoutFile read = ParseLayout(text, "later.vlt");
    ASSERT_EQ(read.Widgets.Count(), 1u);
    EXPECT_EQ(read.Widgets[0].Text, std::string(255, 'a'));
    EXPECT_EQ(read.Widgets[0].ControlClass, ControlKind::Label);
    EXPECT_EQ(read.Header.DialogWidth, 300);
    EXPECT_EQ(read.Header.TextHeight, 13);
}

namespace {

struct Shape {
    const char* what;
    std::string text;
    std::vector<std::string> texts; // of the widgets read, in order
};

const std::string Header1 = R"("format": "Vorlentia layout", "version": 1,
    "dialog": {"width": 300, "height": 200}, "textHeight": 13, "widgetCounter": 2)";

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
    {"the widgets first",
     R"({"widgets": [)" + Label("a") + "," + Label("b") + "], " + Header1 + "}",
     {"a", "b"}},
    {"an unknown key nested deep in a widget",
     "{" + Header1 + R"(, "widgets": [)" + Label("a", R"(, "more": {"x": [[{"y": []}]]})") + "]}",
     {"a"}},
    {"an unknown key nested deep in the file",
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

struct BadFile {
    const char* what;
    std::string text;
    std::string message;
};

// A good file with one widget, whose parts the cases below spoil.
std::string File(const std::string& version, const std::string& widget) {
    return "{\"format\": \"Vorlentia layout\", \"version\": " + version +
           ",\n \"dialog\": {\"width\": 420, \"height\": 218}, \"textHeight\": 16, "
           "\"widgetCounter\": 2,\n \"widgets\": [\n"
           "  {\"class\": \"Button\", \"text\": \"Ok\", \"left\": 20, \"top\": 20, \"width\": 36, "
           "\"height\": 30},\n  " +
           widget + "\n]}";
}

std::string Widget(const std::string& cls, const std::string& text, const std::string& left) {
    return "{\"class\": " + cls + ", \"text\": " + text + ", \"left\": " + left +
           ", \"top\": 5, \"width\": 36, \"height\": 30}";
}

std::string RandomBytes(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

const std::string Good = Widget("\"Edit\"", "\"x\"", "1");

const BadFile BadFiles[] = {
    {"empty", "",
     "bad.vlt: line 1, column 1: syntax error while parsing value - unexpected end of input; "
     "expected '[', '{', or a literal"},
    {"not JSON", "layout: yes",
     "bad.vlt: line 1, column 1: syntax error while parsing value - invalid literal; last read: "
     "'l'"},
    {"truncated", File("1", Good).substr(0, 150),
     "bad.vlt: line 4, column 12: syntax error while parsing value - unexpected end of input; "
     "expected '[', '{', or a literal"},
    {"not a layout", "[1, 2]", "bad.vlt: not a Vorlentia layout file"},
    {"another format", R"({"format": "Other", "version": 1})",
     "bad.vlt: not a Vorlentia layout file"},
    {"version 2", File("2", Good),
     "bad.vlt: made by a newer Vorlentia (format version 2); this one reads version 1"},
    {"version as text", File("\"1\"", Good),
     "bad.vlt: \"version\": should be a version number, not \"1\""},
    {"40000 as a left", File("1", Widget("\"Edit\"", "\"x\"", "40000")),
     "bad.vlt: widget 2: \"left\": 40000 is outside -32768..32767"},
    {"-32769 as a left", File("1", Widget("\"Edit\"", "\"x\"", "-32769")),
     "bad.vlt: widget 2: \"left\": -32769 is outside -32768..32767"},
    {"a left as text", File("1", Widget("\"Edit\"", "\"x\"", "\"20\"")),
     "bad.vlt: widget 2: \"left\": should be a whole number, not \"20\""},
    {"a fractional left", File("1", Widget("\"Edit\"", "\"x\"", "2.5")),
     "bad.vlt: widget 2: \"left\": should be a whole number, not 2.5"},
    {"a text as number", File("1", Widget("\"Edit\"", "7", "1")),
     "bad.vlt: widget 2: \"text\": should be a string, not 7"},
    {"unknown class", File("1", Widget("\"Slider\"", "\"x\"", "1")),
     "bad.vlt: widget 2: \"class\": unknown class \"Slider\""},
    {"euro sign in a text", File("1", Widget("\"Edit\"", "\"5 \xe2\x82\xac\"", "1")),
     "bad.vlt: widget 2: \"text\": character U+20AC is not in Latin-1"},
    {"a widget not an object", File("1", "[]"), "bad.vlt: widget 2: should be an object, not []"},
    {"a missing key", File("1", R"({"class": "Edit", "text": "x"})"),
     "bad.vlt: widget 2: \"left\": missing"},
    {"widgets not a list",
     R"({"format": "Vorlentia layout", "version": 1, "dialog": {"width": 1, "height": 1},
         "textHeight": 16, "widgetCounter": 0, "widgets": {}})",
     "bad.vlt: \"widgets\": should be a list, not {}"},
    {"a bad widget before a bad format: the format first",
     R"({"widgets": [)" + Widget("\"Slider\"", "\"x\"", "1") + R"(], "format": "Other"})",
     "bad.vlt: not a Vorlentia layout file"},
    {"a bad widget before a syntax error: the syntax first", File("1", Good + ", 5 6"),
     "bad.vlt: line 5, column 0: syntax error while parsing array - unexpected number literal; "
     "expected ']'"},
    {"a dialog height out of range",
     R"({"format": "Vorlentia layout", "version": 1, "dialog": {"width": 1, "height": 99999}})",
     "bad.vlt: \"dialog\": \"height\": 99999 is outside -32768..32767"},
};

} // namespace

TEST(LayoutFile, RefusesBadFilesNamingTheFileAndThePlace) {
    for (const BadFile& bad : BadFiles) {
        try {
            ParseLayout(bad.text, "bad.vlt");
            ADD_FAILURE() << bad.what << ": read without complaint";
        } catch (const LayoutFileError& error) {
            EXPECT_EQ(error.what(), bad.message) << bad.what;
        }
    }
}

TEST(LayoutFile, RefusesRandomBytesAndUnreadableFiles) {
    TempDir dir;
    WriteFile(dir / "noise.vlt", RandomBytes(1 << 20));
    try {
        LoadLayoutFile(dir / "noise.vlt");
        FAIL();
    } catch (const LayoutFileError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(dir / "noise.vlt: line 1, column ", 0), 0u)
            << error.what();
    }

    // A FIFO would wait for a writer and /dev/zero never end: neither is read.
    ASSERT_EQ(::mkfifo((dir / "fifo.vlt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.vlt");
    const std::pair<std::string, std::string> unreadable[] = {
        {dir / "absent.vlt", "File not found"},
        {dir.Path().string(), "not a regular file"},
        {dir / "fifo.vlt", "not a regular file"},
        {dir / "zero.vlt", "not a regular file"},
    };
    for (const auto& [path, message] : unreadable) {
        try {
            LoadLayoutFile(path);
            ADD_FAILURE() << path << ": read without complaint";
        } catch (const LayoutFileError& error) {
            EXPECT_EQ(error.what(), path + ": " + message);
        }
    }
}
