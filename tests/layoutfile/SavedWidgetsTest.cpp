// A file in the form the editor saves is read without the JSON parser. What that
// reading takes must come out exactly as the general reading gives it, and what
// it leaves must still be read, or refused with the same message.
#include "layoutfile/SavedWidgets.h"
#include "layoutfile/LayoutFormat.h"
#include "model/Catalogue.h"
#include "support/SavedForm.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

using namespace vorlentia;

namespace {

// The first widget of each file built here. It is in the saved form, so the second line, the head
// or the end decides whether the scan takes the file. The comma after it comes from SavedFile.
const std::string Saved =
    "    {\"class\": \"Button\", \"text\": \"Ok\", \"left\": 20, \"top\": 20, "
    "\"width\": 36, \"height\": 30}";

std::string SavedFile(const std::string& secondLine, const std::string& head = SavedHead,
                      const std::string& end = "\n  ]\n}\n") {
    return head + Saved + ",\n" + secondLine + end;
}

// A widget line as saved, with its text, left and height as given.
std::string Line(const std::string& className, const std::string& text, const std::string& left,
                 const std::string& height = "4") {
    // Left and height are strings, so that a case can give what no number would print, such as 01
    // or 1.5. A height of 4 followed by further keys adds those keys to the widget.
    return "    {\"class\": \"" + className + "\", \"text\": \"" + text + "\", \"left\": " + left +
           ", \"top\": 2, \"width\": 3, \"height\": " + height + "}";
}

// A widget line as saved with these item captions.
std::string WithItems(const std::string& className, const std::string& captions) {
    std::string line = Line(className, "t", "1");
    // Goes in just before the closing brace, after the height. The captions are put between the
    // brackets as they are, so a case can close the list itself and open an anchors list, which
    // the last bracket then ends.
    line.insert(line.size() - 1, ", \"items\": [" + captions + "]");
    return line;
}

// A widget line as saved with these anchors.
std::string Anchored(const std::string& anchors) {
    return "    {\"class\": \"Edit\", \"text\": \"e\", \"left\": 1, \"top\": 2, \"width\": 3, "
           "\"height\": 4, \"anchors\": " +
           anchors + "}";
}

// The layout read, or the message it was refused with.
using Outcome = std::variant<LayoutFile, std::string>;

// Turns a refusal into a value, so that the messages of two readings can be compared. Any other
// exception is let through and fails the test.
Outcome Read(const std::string& text) {
    try {
        return ParseLayout(text, "form.vlt");
    } catch (const LayoutFileError& error) {
        return std::string(error.what());
    }
}

void ExpectSameOutcome(const Outcome& a, const Outcome& b, const std::string& what) {
    // Both must be layouts or both messages. This comes first because std::get throws when the
    // other alternative is held.
    ASSERT_EQ(a.index(), b.index()) << what;
    if (const auto* message = std::get_if<std::string>(&a)) {
        EXPECT_EQ(*message, std::get<std::string>(b)) << what;
        return;
    }
    const LayoutFile& x = std::get<LayoutFile>(a);
    const LayoutFile& y = std::get<LayoutFile>(b);
    EXPECT_EQ(std::tuple(x.Header.DialogWidth, x.Header.DialogHeight, x.Header.TextHeight,
                         x.Header.WidgetCounter),
              std::tuple(y.Header.DialogWidth, y.Header.DialogHeight, y.Header.TextHeight,
                         y.Header.WidgetCounter))
        << what;
    ASSERT_EQ(x.Widgets.Count(), y.Widgets.Count()) << what;
    for (std::size_t i = 0; i < x.Widgets.Count(); ++i)
        EXPECT_EQ(x.Widgets[i], y.Widgets[i]) << what << ", widget " << i + 1;
}

// One file, and whether ScanSavedWidgets takes its widget list. That is separate from whether the
// file is good: cases named as refused occur with both values, because ParseLayout still has to
// judge the whole file.
struct Form {
    const char* what;
    std::string text;
    bool scanned; // read without the JSON parser
};

const Form Forms[] = {
    {"as saved", SavedFile(Line("Label", "Name: ", "1")), true},
    {"a class with a space", SavedFile(Line("Drawing Area", "d", "0")), true},
    {"an empty text", SavedFile(Line("Edit", "", "-1")), true},
    {"the ends of the range", SavedFile(Line("Edit", "e", "-32768", "32767")), true},
    {"a text cut to 255", SavedFile(Line("Label", std::string(300, 'x'), "1")), true},
    {"every plain character",
     SavedFile(Line("Label", " !#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~", "1")), true},
    {"a newer version, refused",
     SavedFile(Line("Label", "a", "1"),
               [] {
                   std::string head = SavedHead;
                   // Changes the version from 1 to 3 and leaves the widgets in their saved form.
                   // The scan is still expected to succeed, so the refusal has to come from a
                   // later step.
                   head.replace(head.find("1,"), 1, "3");
                   return head;
               }()),
     true},
    {"item captions", SavedFile(WithItems("CheckBox", R"("Match case", "Whole word")")), true},
    {"one caption", SavedFile(WithItems("RadioButton", R"("")")), true},
    {"a caption cut to 255",
     SavedFile(WithItems("CheckBox", "\"" + std::string(300, 'c') + "\", \"d\"")), true},
    {"no captions", SavedFile(WithItems("CheckBox", "")), false},
    {"an escaped caption", SavedFile(WithItems("CheckBox", R"("\u00e9")")), false},
    {"a caption with a line break, refused", SavedFile(WithItems("CheckBox", R"("a\nb")")), false},
    {"captions of a label, refused", SavedFile(WithItems("Label", R"("a")")), false},
    {"a caption as number, refused", SavedFile(WithItems("CheckBox", "1")), false},
    {"captions without a space", SavedFile(WithItems("CheckBox", R"("a","b")")), false},
    {"captions past the first 4096 bytes of a line",
     SavedFile(WithItems("CheckBox",
                         [] {
                             // Forty captions of 255 characters, with quotes and separators, make
                             // 257 + 39 * 259 = 10,358 bytes, more than twice the 4096 in the
                             // case's name. The loop starts at 1 because the first caption has no
                             // comma before it.
                             std::string captions = "\"" + std::string(255, 'c') + "\"";
                             for (int i = 1; i < 40; ++i)
                                 captions += ", \"" + std::string(255, 'c') + "\"";
                             return captions;
                         }())),
     true},
    {"captions, then anchors", SavedFile(WithItems("CheckBox", R"("a"], "anchors": ["right")")),
     true},
    {"anchors, then captions", SavedFile(Anchored(R"(["right"], "items": ["a"])")), false},
    {"the keys of a dialog, left to the general reading",
     SavedFile(Line("Button", "Ok", "1", "4, \"sensitive\": false, \"role\": \"default\"")), false},
    {"anchors as saved", SavedFile(Anchored(R"(["left", "top", "right"])")), true},
    {"every side", SavedFile(Anchored(R"(["left", "top", "right", "bottom"])")), true},
    {"no side", SavedFile(Anchored("[]")), true},
    {"sides in another order", SavedFile(Anchored(R"(["right", "left"])")), false},
    {"a side twice, refused", SavedFile(Anchored(R"(["top", "top"])")), false},
    {"an unknown side, refused", SavedFile(Anchored(R"(["middle"])")), false},
    {"sides spaced otherwise", SavedFile(Anchored(R"(["left","top"])")), false},
    {"anchors not a list, refused", SavedFile(Anchored(R"("left")")), false},
    {"-0", SavedFile(Line("Label", "a", "-0")), false},
    {"a leading zero, refused", SavedFile(Line("Label", "a", "01")), false},
    {"one below the range, refused", SavedFile(Line("Label", "a", "-32769")), false},
    {"one above the range, refused", SavedFile(Line("Label", "a", "1", "32768")), false},
    {"six digits, refused", SavedFile(Line("Label", "a", "100000")), false},
    {"a fraction, refused", SavedFile(Line("Label", "a", "1.5")), false},
    {"an exponent, refused", SavedFile(Line("Label", "a", "1e2")), false},
    {"a minus alone, refused", SavedFile(Line("Label", "a", "-")), false},
    {"an escaped quote", SavedFile(Line("Label", "say \\\"hi\\\"", "1")), false},
    {"an escaped backslash", SavedFile(Line("Label", "a\\\\", "1")), false},
    {"a character beyond ASCII", SavedFile(Line("Label", "caf\xc3\xa9", "1")), false},
    {"a raw control character, refused", SavedFile(Line("Label", "a\tb", "1")), false},
    {"an unknown class, refused", SavedFile(Line("Slider", "a", "1")), false},
    {"an extra key",
     SavedFile("    {\"class\": \"Label\", \"text\": \"a\", \"left\": 1, \"top\": 2, \"width\": 3, "
               "\"height\": 4, \"colour\": \"red\"}"),
     false},
    {"keys in another order",
     SavedFile("    {\"text\": \"a\", \"class\": \"Label\", \"left\": 1, \"top\": 2, \"width\": 3, "
               "\"height\": 4}"),
     false},
    {"more after the end, refused", SavedFile(Line("Label", "a", "1"), SavedHead, "\n  ]\n}\n[]"),
     false},
    {"no line end at the end", SavedFile(Line("Label", "a", "1"), SavedHead, "\n  ]\n}"), false},
    {"the list nested in another key, refused",
     SavedFile(Line("Label", "a", "1"),
               [] {
                   std::string head = SavedHead;
                   // Opens an object before the widget list that the usual end does not close. The
                   // widget lines remain as saved, so the scan takes them, although the file as a
                   // whole is not valid JSON.
                   head.replace(head.find("  \"widgets\""), 0, "  \"old\": {\n");
                   return head;
               }()),
     true},
};

} // namespace

namespace {

// A text read as a file is, 1,000 bytes at a time.
LayoutText::ReadMore InPieces(const std::string& text) {
    // Each call adds up to 1,000 bytes and returns whether it added any: 2,500 bytes come as
    // 1,000, 1,000 and 500, then false. The position lives inside the lambda, hence mutable. The
    // text is held by reference, so it has to outlive the reader made from it.
    return [&text, handed = std::size_t{0}](std::string& bytes) mutable {
        const std::size_t size = std::min<std::size_t>(1000, text.size() - handed);
        bytes.append(text, handed, size);
        handed += size;
        return size > 0;
    };
}

} // namespace

TEST(SavedWidgets, ReadsWhatItTakesAsTheGeneralReadingDoesAndLeavesTheRest) {
    for (const Form& form : Forms) {
        // Each form is scanned as a whole text and again in pieces, since a piece may end in the
        // middle of a line and that must not change the result.
        LayoutText text(form.text);
        EXPECT_EQ(ScanSavedWidgets(text).has_value(), form.scanned) << form.what;
        LayoutText read(InPieces(form.text));
        EXPECT_EQ(ScanSavedWidgets(read).has_value(), form.scanned) << form.what << ", read";
        // The respaced copy is not in the saved form and so goes to the JSON parser. For a form
        // that the scan takes, this sets the two ways of reading side by side.
        ExpectSameOutcome(Read(form.text), Read(Respaced(form.text)), form.what);
    }
}

TEST(SavedWidgets, ASavedLayoutIsScannedWhole) {
    WidgetList widgets;
    for (const CatalogueEntry& entry : Catalogue)
        widgets.Append(NewBuild(-32768, 32767, std::string(entry.ClassName) + "1", entry.Class));
    // Entries 2 and 3 must be classes that may have captions, as a file with captions on a label
    // is refused; this relies on the catalogue's order.
    widgets[2].Items = {"Match case", "", std::string(255, 'w')};
    widgets[2].Anchored = {false, true, true, true};
    // Makes a single line of more than 25,000 bytes, which spans many of the 1,000-byte pieces.
    widgets[3].Items.assign(100, std::string(255, 'r'));
    for (int sides = 0; sides < 16; ++sides)
        widgets.Append(NewBuild(1, 2, "a", ClassId::Edit)).Anchored = {
            (sides & 1) != 0, (sides & 2) != 0, (sides & 4) != 0, (sides & 8) != 0};
    const std::string text = DumpLayout({420, 218, 16, 9}, widgets);
    for (const bool inPieces : {false, true}) {
        LayoutText scanned = inPieces ? LayoutText(InPieces(text)) : LayoutText(text);
        const std::optional<WidgetList> saved = ScanSavedWidgets(scanned);
        ASSERT_TRUE(saved.has_value()) << inPieces;
        ASSERT_EQ(saved->Count(), widgets.Count());
        for (std::size_t i = 0; i < widgets.Count(); ++i)
            EXPECT_EQ((*saved)[i], widgets[i]);
        // The head is the text up to the bracket that opens the widget list, closed again so that
        // it is a complete file with no widgets. The first bracket in the text is that one, since
        // the keys before it hold no lists.
        EXPECT_EQ(SavedHeadOf(scanned), text.substr(0, text.find('[') + 1) + "]\n}");
    }
}
