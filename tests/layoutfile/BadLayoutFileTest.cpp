// Files that cannot be read: each is refused with a message naming the file and
// the place, and nothing is built from it.
#include "layoutfile/LayoutFileIo.h"
#include "support/Layouts.h"
#include "support/SavedForm.h"
#include "support/TempDir.h"
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace vorlentia;

namespace {

// One row of a table: a text the reader must refuse and the complaint it must give. Rows are
// filled by position, so the order of these members is also the order of the values in BadFiles
// and in the table of the large file test further down.
struct BadFile {
    // Printed when a case fails, and no part of the check itself. Some rows with two faults also
    // say here which of the two should be told.
    const char* what;
    std::string text;
    // Compared with the whole of what(), from the file name to the last dot. For syntax errors
    // that includes the JSON parser's own words, so a parser that words them differently fails
    // those rows although the file is still refused.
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

// The arguments are raw JSON, so a string brings its own quotes: "\"Edit\"" is a class name, while
// 7 as the text or "\"20\"" as the left makes a value of the wrong type. Only these three values
// vary; the top and the size are always good, so they add no second fault.
std::string Widget(const std::string& cls, const std::string& text, const std::string& left) {
    return "{\"class\": " + cls + ", \"text\": " + text + ", \"left\": " + left +
           ", \"top\": 5, \"width\": 36, \"height\": 30}";
}

// The seed is fixed and the standard defines what mt19937 yields for it, so every run gets the
// same bytes and a failure can be repeated. Each byte is the low eight bits of one 32-bit result.
std::string RandomBytes(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// The strings defined at this level are built at start-up in the order they stand in, and BadFiles
// copies them into its rows. They have to stay above it, or its rows would be made from strings
// not yet built.
const std::string Good = Widget("\"Edit\"", "\"x\"", "1");

// An edit field with one more key.
std::string EditWith(const std::string& key) {
    // An Edit is the wrong class for a mnemonic or a role, so those keys are refused here whatever
    // their value. The sensitive key is refused for its value instead: 0 is not false.
    return R"({"class": "Edit", "text": "x", "left": 1, "top": 5, "width": 36, "height": 30, )" +
           key + "}";
}

// A button with one more key.
std::string Button(const std::string& key) {
    // A Button may have both a mnemonic and a role, so here it is the value that is refused.
    // Several of these joined by commas follow the good Button of File as widgets 2, 3 and 4,
    // which is how a second default button comes to be told as widget 4, after widget 2.
    return R"({"class": "Button", "text": "Ok", "left": 1, "top": 5, "width": 36, "height": 30, )" +
           key + "}";
}

// A check box with these item captions, as the file spells them.
std::string Items(const std::string& captions) {
    // A CheckBox may have captions, so what is refused is the list itself. `captions` is the whole
    // JSON value with its brackets, which lets a case pass a bare "\"a\"" in place of a list.
    return R"({"class": "CheckBox", "text": "x", "left": 1, "top": 5, "width": 36, )"
           R"("height": 30, "items": )" +
           captions + "}";
}

// Joins `times` copies with commas but adds no brackets. The first copy is there before the loop,
// so a count below 1 still gives one. The captions case asks for 32768, one more than the 32767
// allowed.
std::string Repeated(const std::string& value, int times) {
    std::string list = value;
    for (int i = 1; i < times; ++i)
        list += ", " + value;
    return list;
}

// A good widget with one more key, which is skipped.
std::string WidgetWith(const std::string& later) {
    // Skipping a key does not leave its value unread: a number too large for a double or nesting
    // too deep is still refused inside it, and the message names "later" as the place.
    return R"({"class": "Edit", "text": "x", "left": 1, "top": 5, "width": 36, "height": 30, )"
           R"("later": )" +
           later + "}";
}

// A good widget with these anchors.
std::string WidgetWithAnchors(const std::string& anchors) {
    return R"({"class": "Edit", "text": "x", "left": 1, "top": 5, "width": 36, "height": 30, )"
           R"("anchors": )" +
           anchors + "}";
}

// Lists within lists, `depth` of them, all closed. What surrounds them counts too: under a
// widget's key they already lie within the file's object, the widgets list and the widget, so
// Nested(6) reaches 3 + 6 = 9 levels, the first depth past the limit of 8.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A file whose header has these dialog and text height values.
std::string FileWithHeader(const std::string& width, const std::string& height,
                           const std::string& textHeight = "16") {
    // The values go in as they are, so a caller can pass "\"16\"" to get a string, or "420,
    // \"later\": ..." to slip one more key in behind the width. The widgets list is empty, which
    // leaves the header as the one place a fault can be.
    return R"({"format": "Vorlentia layout", "version": 1, "dialog": {"width": )" + width +
           R"(, "height": )" + height + R"(}, "textHeight": )" + textHeight +
           R"(, "widgetCounter": 0, "widgets": []})";
}

// 1,048,576 letters, to show that a message stays short. A quoted value is cut after 40 bytes,
// here the opening quote and 39 letters, and gets three dots; if the cut falls within a character,
// that character is kept whole. In the unclosed text, 12 bytes come before the letters and the end
// counts as one more, so the column is 13 + 1,048,576 = 1,048,589.
const std::string Megabyte(1 << 20, 'a');

// Well formed but of an unknown class. The rows that use it write their own widgets list without
// the good Button of File, so it is told as widget 1 there.
const std::string Slider = Widget("\"Slider\"", "\"x\"", "1");

// The editor's own form, its second widget as given, then what ends the file.
std::string SavedFile(const std::string& left, const std::string& end) {
    // `end` has to close the list and the file's object. A case adds one brace too many to get a
    // syntax error behind the bad widget, and expects to hear of the widget, since that comes
    // first in the text.
    return SavedHead +
           "    {\"class\": \"Button\", \"text\": \"Ok\", \"left\": 20, \"top\": 20, "
           "\"width\": 36, \"height\": 30},\n"
           "    {\"class\": \"Edit\", \"text\": \"x\", \"left\": " +
           left + ", \"top\": 5, \"width\": 36, \"height\": 30}" + end;
}

// Each text is read under the name bad.vlt. Rows about captions, dialog keys and anchors are
// version 2 files; the others say version 1 unless the version is what they test. Version 3 stands
// for a newer format, so once the reader accepts 3, those rows and the "reads version 2" in their
// messages have to change as well.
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
    {"a bad widget before a bad format: the format first",
     R"({"widgets": [)" + Widget("\"Slider\"", "\"x\"", "1") + R"(], "format": "Other"})",
     "bad.vlt: not a Vorlentia layout file"},
    {"a bad widget before a syntax error: the widget first", File("1", Good + ", 5 6"),
     "bad.vlt: widget 3: should be an object, not 5"},
    // The first fault in the text is told, once the file is known to be a layout
    // of a version this reader reads; what follows it is never read.
    {"a bad widget before a bad text height: the widget first",
     R"({"format": "Vorlentia layout", "version": 1, "widgets": [)" + Slider +
         R"(], "textHeight": 0})",
     "bad.vlt: widget 1: \"class\": unknown class \"Slider\""},
    {"a bad widget before the version: the widget, once the version is read",
     R"({"format": "Vorlentia layout", "widgets": [)" + Slider + R"(], "version": 1})",
     "bad.vlt: widget 1: \"class\": unknown class \"Slider\""},
    {"a bad widget before a newer version: the version first",
     R"({"format": "Vorlentia layout", "widgets": [)" + Slider + R"(], "version": 3})",
     "bad.vlt: made by a newer Vorlentia (format version 3); this one reads version 2"},
    {"a bad widget and no version: the version first",
     R"({"format": "Vorlentia layout", "widgets": [)" + Slider + R"(]})",
     "bad.vlt: \"version\": missing"},
    {"a newer version before the format", R"({"version": 3, "format": "Vorlentia layout"})",
     "bad.vlt: made by a newer Vorlentia (format version 3); this one reads version 2"},
    {"a newer version before another format", R"({"version": 3, "format": "Other"})",
     "bad.vlt: not a Vorlentia layout file"},
    {"a bad widget of a saved file before a syntax error", SavedFile("40000", "\n  ]\n}\n}"),
     "bad.vlt: widget 2: \"left\": 40000 is outside -32768..32767"},
    {"a bad text height of a saved file before a bad widget",
     [] {
         // Two faults in one text: the left of 40000 stays in widget 2, and the text height is
         // spoiled as well. The height comes earlier in the file, so it alone is told.
         std::string text = SavedFile("40000", "\n  ]\n}\n");
         // Relies on the first "16" of the saved form being the text height. If the head of that
         // form ever holds another 16 before it, this changes the wrong number and the expected
         // message no longer comes.
         text.replace(text.find("16"), 2, "3");
         return text;
     }(),
     "bad.vlt: \"textHeight\": 3 is outside 4..255"},
    {"another format", R"({"format": "Other", "version": 1})",
     "bad.vlt: not a Vorlentia layout file"},
    {"version 3", File("3", Good),
     "bad.vlt: made by a newer Vorlentia (format version 3); this one reads version 2"},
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
    // Class names match exactly: no output ever sees a class it does not know.
    {"a class in other case", File("1", Widget("\"checkbox\"", "\"x\"", "1")),
     "bad.vlt: widget 2: \"class\": unknown class \"checkbox\""},
    {"a class with a trailing space", File("1", Widget("\"ListBox \"", "\"x\"", "1")),
     "bad.vlt: widget 2: \"class\": unknown class \"ListBox \""},
    {"euro sign in a text", File("1", Widget("\"Edit\"", "\"5 \xe2\x82\xac\"", "1")),
     "bad.vlt: widget 2: \"text\": character U+20AC is not in Latin-1"},
    {"a widget not an object", File("1", "[]"), "bad.vlt: widget 2: should be an object, not []"},
    {"a missing key", File("1", R"({"class": "Edit", "text": "x"})"),
     "bad.vlt: widget 2: \"left\": missing"},
    {"widgets not a list",
     R"({"format": "Vorlentia layout", "version": 1, "dialog": {"width": 1, "height": 1},
         "textHeight": 16, "widgetCounter": 0, "widgets": {}})",
     "bad.vlt: \"widgets\": should be a list, not {}"},
    {"a dialog height out of range",
     R"({"format": "Vorlentia layout", "version": 1, "dialog": {"width": 1, "height": 99999}})",
     "bad.vlt: \"dialog\": \"height\": 99999 is outside 1..8192"},

    // Item captions: a list of texts of an item list, one line each.
    {"captions of a button",
     File("2", R"({"class": "Button", "text": "x", "left": 1, "top": 5, "width": 36, )"
               R"("height": 30, "items": ["a"]})"),
     "bad.vlt: widget 2: \"items\": only a CheckBox or RadioButton has item captions"},
    {"captions not a list", File("2", Items("\"a\"")),
     "bad.vlt: widget 2: \"items\": should be a list of captions, not \"a\""},
    {"a caption as number", File("2", Items("[\"a\", 7]")),
     "bad.vlt: widget 2: \"items\": caption 2: should be a string, not 7"},
    {"a caption with a line break", File("2", Items(R"(["a", "b", "c\nd"])")),
     "bad.vlt: widget 2: \"items\": caption 3: a caption holds no line break"},
    {"a caption with a carriage return", File("2", Items(R"(["c\r"])")),
     "bad.vlt: widget 2: \"items\": caption 1: a caption holds no line break"},
    {"a euro sign in a caption", File("2", Items("[\"\xe2\x82\xac\"]")),
     "bad.vlt: widget 2: \"items\": caption 1: character U+20AC is not in Latin-1"},
    {"an escaped NUL in a caption", File("2", Items(R"(["a\u0000"])")),
     "bad.vlt: widget 2: \"items\": caption 1: character U+0000 is not allowed in a text"},
    {"captions nested in a caption", File("2", Items("[[\"a\"]]")),
     "bad.vlt: widget 2: \"items\": caption 1: should be a string, not [\"a\"]"},
    {"more captions than items can be", File("2", Items("[" + Repeated("\"a\"", 32768) + "]")),
     "bad.vlt: widget 2: \"items\": more than 32767 captions, the most items a height gives"},

    // The keys of a dialog.
    {"sensitive as a number", File("2", EditWith(R"("sensitive": 0)")),
     "bad.vlt: widget 2: \"sensitive\": should be true or false, not 0"},
    {"a mnemonic of an edit field", File("2", EditWith(R"("mnemonic": "x")")),
     "bad.vlt: widget 2: \"mnemonic\": only a Button has one"},
    {"a role of an edit field", File("2", EditWith(R"("role": "default")")),
     "bad.vlt: widget 2: \"role\": only a Button has one"},
    {"a mnemonic of two letters", File("2", Button(R"("mnemonic": "Ok")")),
     "bad.vlt: widget 2: \"mnemonic\": should be one letter or digit, not \"Ok\""},
    {"a mnemonic that is no letter", File("2", Button(R"("mnemonic": "&")")),
     "bad.vlt: widget 2: \"mnemonic\": should be one letter or digit, not \"&\""},
    {"a mnemonic beyond ASCII", File("2", Button(R"("mnemonic": "\u00e9")")),
     "bad.vlt: widget 2: \"mnemonic\": should be one letter or digit, not \"\xc3\xa9\""},
    {"a mnemonic as a number", File("2", Button(R"("mnemonic": 7)")),
     "bad.vlt: widget 2: \"mnemonic\": should be one letter or digit, not 7"},
    {"an unknown role", File("2", Button(R"("role": "help")")),
     "bad.vlt: widget 2: \"role\": should be \"default\" or \"cancel\", not \"help\""},
    {"two default buttons",
     File("2", Button(R"("role": "default")") + ",\n" + Button(R"("role": "cancel")") + ",\n" +
                   Button(R"("role": "default")")),
     "bad.vlt: widget 4: \"role\": a second default button, after widget 2"},
    {"two cancel buttons",
     File("2", Button(R"("role": "cancel")") + ",\n" + Button(R"("role": "cancel")")),
     "bad.vlt: widget 3: \"role\": a second cancel button, after widget 2"},

    // Anchors: a list of distinct sides.
    {"anchors not a list", File("2", WidgetWithAnchors(R"("left right")")),
     "bad.vlt: widget 2: \"anchors\": should be a list of sides, not \"left right\""},
    {"an unknown side", File("2", WidgetWithAnchors(R"(["left", "middle"])")),
     "bad.vlt: widget 2: \"anchors\": \"middle\" is not a side: left, top, right or bottom"},
    {"a side in other case", File("2", WidgetWithAnchors(R"(["Left"])")),
     "bad.vlt: widget 2: \"anchors\": \"Left\" is not a side: left, top, right or bottom"},
    {"a side as a number", File("2", WidgetWithAnchors("[1]")),
     "bad.vlt: widget 2: \"anchors\": 1 is not a side: left, top, right or bottom"},
    {"a side given twice", File("2", WidgetWithAnchors(R"(["right", "top", "right"])")),
     "bad.vlt: widget 2: \"anchors\": \"right\" is given twice"},

    // The ends of the ranges, one past each.
    {"32768 as a left", File("1", Widget("\"Edit\"", "\"x\"", "32768")),
     "bad.vlt: widget 2: \"left\": 32768 is outside -32768..32767"},
    {"32768 as the text height", FileWithHeader("420", "218", "32768"),
     "bad.vlt: \"textHeight\": 32768 is outside 4..255"},
    // One line of a canvas font, 4 to 255 pixels: a text height of 1 would let a
    // small file make an output of gigabytes.
    {"3 as the text height", FileWithHeader("420", "218", "3"),
     "bad.vlt: \"textHeight\": 3 is outside 4..255"},
    {"0 as the text height", FileWithHeader("420", "218", "0"),
     "bad.vlt: \"textHeight\": 0 is outside 4..255"},
    {"-16 as the text height", FileWithHeader("420", "218", "-16"),
     "bad.vlt: \"textHeight\": -16 is outside 4..255"},
    {"256 as the text height", FileWithHeader("420", "218", "256"),
     "bad.vlt: \"textHeight\": 256 is outside 4..255"},
    {"a text height as text", FileWithHeader("420", "218", "\"16\""),
     "bad.vlt: \"textHeight\": should be a whole number, not \"16\""},
    {"a dialog 0 wide", FileWithHeader("0", "218"),
     "bad.vlt: \"dialog\": \"width\": 0 is outside 1..8192"},
    {"a dialog -1 high", FileWithHeader("420", "-1"),
     "bad.vlt: \"dialog\": \"height\": -1 is outside 1..8192"},
    {"a dialog 8193 wide", FileWithHeader("8193", "218"),
     "bad.vlt: \"dialog\": \"width\": 8193 is outside 1..8192"},
    {"a dialog 8193 high", FileWithHeader("420", "8193"),
     "bad.vlt: \"dialog\": \"height\": 8193 is outside 1..8192"},

    // Characters beyond Latin-1, and NUL, which no text holds.
    {"U+0100 in a text", File("1", Widget("\"Edit\"", "\"\xc4\x80\"", "1")),
     "bad.vlt: widget 2: \"text\": character U+0100 is not in Latin-1"},
    {"a four-byte character in a text", File("1", Widget("\"Edit\"", "\"a\xf0\x9f\x98\x80\"", "1")),
     "bad.vlt: widget 2: \"text\": character U+1F600 is not in Latin-1"},
    {"an escaped four-byte character in a text",
     File("1", Widget("\"Edit\"", R"("\ud83d\ude00")", "1")),
     "bad.vlt: widget 2: \"text\": character U+1F600 is not in Latin-1"},
    {"an escaped NUL in a text", File("1", Widget("\"Edit\"", R"("a\u0000b")", "1")),
     "bad.vlt: widget 2: \"text\": character U+0000 is not allowed in a text"},
    {"an escaped NUL in a class", File("1", Widget(R"("Edit\u0000")", "\"x\"", "1")),
     "bad.vlt: widget 2: \"class\": character U+0000 is not allowed in a text"},

    // A NUL byte ends nothing: what follows it is read, and the byte itself is refused.
    {"garbage after a NUL byte", File("1", Good) + std::string("\0garbage", 8),
     "bad.vlt: line 6, column 3: a NUL byte"},
    {"a bad widget before a NUL byte: the widget first",
     File("1", Widget("\"Edit\"", "\"x\"", "40000")) + std::string(1, '\0'),
     "bad.vlt: widget 2: \"left\": 40000 is outside -32768..32767"},
    {"a NUL byte in a text", File("1", Widget("\"Edit\"", std::string("\"a\0b\"", 5), "1")),
     "bad.vlt: line 5, column 31: a NUL byte"},

    // Numbers beyond a double, told by their place and not by the library's words.
    {"1e999999999 as a left", File("1", Widget("\"Edit\"", "\"x\"", "1e999999999")),
     "bad.vlt: widget 2: \"left\": 1e999999999 is too large a number"},
    {"1e999999999 as a widget", File("1", "1e999999999"),
     "bad.vlt: widget 2: 1e999999999 is too large a number"},
    {"1e999999999 as the version", File("1e999999999", Good),
     "bad.vlt: \"version\": 1e999999999 is too large a number"},
    {"-1e999999999 as a dialog width", FileWithHeader("-1e999999999", "218"),
     "bad.vlt: \"dialog\": \"width\": -1e999999999 is too large a number"},
    {"1e999999999 in a skipped list", File("1", WidgetWith("[1, 1e999999999]")),
     "bad.vlt: widget 2: \"later\": 1e999999999 is too large a number"},
    {"a million digits as a left",
     File("1", Widget("\"Edit\"", "\"x\"", "1" + std::string(1000000, '0'))),
     "bad.vlt: widget 2: \"left\": 1000000000000000000000000000000000000000... is too large a "
     "number"},

    // A bad value is quoted short, whatever its size.
    {"a megabyte of text as a left", File("1", Widget("\"Edit\"", "\"x\"", "\"" + Megabyte + "\"")),
     "bad.vlt: widget 2: \"left\": should be a whole number, not \"" + Megabyte.substr(0, 39) +
         "..."},
    {"a megabyte of text as a class", File("1", Widget("\"" + Megabyte + "\"", "\"x\"", "1")),
     "bad.vlt: widget 2: \"class\": unknown class \"" + Megabyte.substr(0, 39) + "..."},
    {"a quote cut between the bytes of a character",
     File("1", Widget("\"Edit\"", "\"x\"", "\"" + std::string(38, 'a') + "\xc3\xa9\xc3\xa9\"")),
     "bad.vlt: widget 2: \"left\": should be a whole number, not \"" + std::string(38, 'a') +
         "\xc3\xa9..."},
    {"a list of 300,000 numbers as a widget",
     File(
         "1", "[" +
                  [] {
                      // Written with a space after each comma, yet expected in the message without
                      // one: the quote is made from the value as read, not from the file's bytes.
                      // Its 40 characters are the bracket, twenty ones and nineteen commas.
                      std::string numbers = "1";
                      for (int i = 1; i < 300000; ++i)
                          numbers += ", 1";
                      return numbers;
                  }() +
                  "]"),
     "bad.vlt: widget 2: should be an object, not [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1..."},
    {"an unclosed megabyte of text", R"({"format": ")" + Megabyte,
     // The parser counts the end of the text as a character.
     "bad.vlt: line 1, column " + std::to_string(13 + Megabyte.size()) +
         ": syntax error while parsing value - invalid string: missing closing quote; last "
         "read: '\"" +
         Megabyte.substr(0, 39) + "...'"},

    // Nesting deeper than a layout can have is refused before anything walks it.
    {"a widget of 70,000 lists", File("1", Nested(70000)),
     "bad.vlt: widget 2: lists and objects nested more than 8 deep"},
    {"a skipped key 9 deep", File("1", WidgetWith(Nested(6))),
     "bad.vlt: widget 2: \"later\": lists and objects nested more than 8 deep"},
    {"a skipped key of the dialog 70,000 deep",
     FileWithHeader("420, \"later\": " + Nested(70000), "218"),
     "bad.vlt: \"dialog\": \"later\": lists and objects nested more than 8 deep"},
    {"a skipped key of the file of 70,000 objects",
     R"({"format": "Vorlentia layout", "later": )" +
         [] {
             // 70,000 objects, each the value of the key "a" of the one around it, and none of
             // them closed. The expected message is about the depth and not the missing end, so
             // reading has to stop at the limit, long before the text runs out.
             std::string objects;
             for (int i = 0; i < 70000; ++i)
                 objects += R"({"a": )";
             return objects;
         }(),
     "bad.vlt: \"later\": \"a\": lists and objects nested more than 8 deep"},
    {"a file of 70,000 lists", Nested(70000), "bad.vlt: not a Vorlentia layout file"},
};

} // namespace

TEST(LayoutFile, RefusesBadFilesNamingTheFileAndThePlace) {
    // A failed row is reported and the loop goes on, so one run shows all rows that differ. An
    // exception of another type is not caught here and would end the test at that row.
    for (const BadFile& bad : BadFiles) {
        try {
            // The second argument is the name that opens every message. The layout returned is
            // dropped, as coming back at all is already the failure.
            ParseLayout(bad.text, "bad.vlt");
            ADD_FAILURE() << bad.what << ": read without complaint";
        } catch (const LayoutFileError& error) {
            EXPECT_EQ(error.what(), bad.message) << bad.what;
        }
    }
}

namespace {

// The text with `bytes` in place of the left of its widget `number` (from 1).
std::string WithLeft(std::string text, int number, const std::string& bytes) {
    // Starting at the "widgets" key keeps the search out of the header. Each round looks from one
    // past the last hit, so it moves on to the next widget instead of finding the same one again.
    std::size_t at = text.find("\"widgets\"");
    for (int i = 0; i < number; ++i)
        at = text.find("{\"class\"", at + 1);
    // The 8 is the length of "\"left\": " with its colon and space, so `left` is where the value
    // begins, and the value runs up to the next comma. This needs the spelling DumpLayout writes,
    // which is why a hand-written variant is respaced after this call and not before.
    const std::size_t left = text.find("\"left\": ", at) + 8;
    return text.replace(left, text.find(',', left) - left, bytes);
}

} // namespace

// A file is read only as far as its first fault: of 100,000 widgets, one at the
// third is refused when no more than two pieces of 64 KiB have been read.
TEST(LayoutFile, RefusesAFaultNearTheStartOfALargeFileHavingReadLittleOfIt) {
    // Enough widgets to make the text many times larger than the two pieces allowed below, so a
    // reader that took in the whole file before checking it would fail the last check.
    WidgetList widgets;
    for (int i = 0; i < 100000; ++i)
        AddWidget(widgets, "Button", "Button" + std::to_string(i), 1, 2, 3, 4);
    const std::string saved = DumpLayout({420, 218, 16, 0}, widgets);
    const std::string badLeft = "big.vlt: widget 3: \"left\": 40000 is outside -32768..32767";
    const BadFile faults[] = {
        {"a bad value in a saved file", WithLeft(saved, 3, "40000"), badLeft},
        {"a bad value in a hand-written file", Respaced(WithLeft(saved, 3, "40000")), badLeft},
        {"a bad text height", WithLeft(saved, 3, "1").replace(saved.find("16"), 2, "0"),
         "big.vlt: \"textHeight\": 0 is outside 4..255"},
        {"a NUL byte", WithLeft(saved, 3, std::string("1\0", 2)),
         "big.vlt: line 10, column 53: a NUL byte"},
        {"a syntax error", WithLeft(saved, 3, "1 1"),
         "big.vlt: line 10, column 54: syntax error while parsing object - unexpected number "
         "literal; expected '}'"},
    };
    constexpr std::size_t Piece = 64 * 1024;
    for (const BadFile& fault : faults) {
        // Counts the bytes given out for this fault, and is also the place where the next piece
        // starts. It is declared inside the loop so that each fault starts again from 0.
        std::size_t handed = 0;
        // The source the reader draws on: each call appends the next piece to `bytes` and returns
        // true, or appends nothing and returns false once the text is used up.
        LayoutText text([&](std::string& bytes) {
            // The last piece is shorter than 64 KiB, and after it the size is 0. Taking the
            // smaller number also keeps `handed` from passing the end of the text, where append
            // would throw.
            const std::size_t size = std::min(Piece, fault.text.size() - handed);
            bytes.append(fault.text, handed, size);
            handed += size;
            return size > 0;
        });
        try {
            ParseLayout(text, "big.vlt");
            ADD_FAILURE() << fault.what << ": read without complaint";
        } catch (const LayoutFileError& error) {
            EXPECT_EQ(error.what(), fault.message) << fault.what;
        }
        // Checked after the try block, so it holds the reader to at most 131,072 bytes whether the
        // message was right or not.
        EXPECT_LE(handed, 2 * Piece) << fault.what << ", of " << fault.text.size();
    }
}

TEST(LayoutFile, RefusesRandomBytes) {
    TempDir dir;
    WriteFile(dir / "noise.vlt", RandomBytes(1 << 20));
    try {
        LoadLayoutFile(dir / "noise.vlt");
        FAIL();
    } catch (const LayoutFileError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(dir / "noise.vlt: line 1, column ", 0), 0u)
            << error.what();
    }
}

namespace {

// LoadLayoutFile's message, from a child process: a read that waits (for a FIFO's
// writer, say) fails the test after a few seconds instead of hanging it until
// CTest's timeout.
std::string RefusalWithin(const std::string& path, std::chrono::seconds limit) {
    // The child writes its message into channel[1] and the parent reads it from channel[0]. The
    // parent closes its own copy of the writing end after the fork; while that stayed open, the
    // read below would never see the end of the message.
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        // Stays as it is if the file loads, so a file wrongly accepted reaches the caller as a
        // message that matches no expected refusal.
        std::string message = "read without complaint";
        try {
            LoadLayoutFile(path);
        } catch (const LayoutFileError& error) {
            message = error.what();
        }
        // The child leaves by _exit, which skips the exit handlers and does not flush output
        // buffers copied from the parent. Otherwise it could go on as a second test run or print
        // the parent's pending output twice.
        const ssize_t written = ::write(channel[1], message.data(), message.size());
        ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    // One deadline for the whole message, not for each read, so a child that sends its text in
    // small parts gets no extra time. The steady clock does not jump when the system time is set.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string message;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{channel[0], POLLIN, 0};
        // The remaining time is tested before the call because poll takes a negative timeout as
        // "wait for ever". poll also wakes when the child closes its end without writing, and the
        // read then returns 0 and ends the loop.
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            ::kill(child, SIGKILL);
            // Replaces whatever part of a message had already arrived, so a late answer is not
            // taken for a complete one.
            message = "still reading after " + std::to_string(limit.count()) + " s";
            break;
        }
        char buffer[4096];
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        message.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    // By now the child has been waited for, so none is left behind as a zombie. One that dies
    // before it writes gives an empty message, which also fails the comparison.
    return message;
}

} // namespace

// A FIFO would wait for a writer, /dev/zero never end, and a huge file take long and
// fill memory: each is refused within seconds, the huge ones from their size.
TEST(LayoutFile, RefusesUnreadableAndOversizedFilesQuickly) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.vlt").c_str(), 0600), 0);
    // Reached through a link, so the refusal as "not a regular file" has to come from what the
    // link points to and not from the link itself.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.vlt");
    // Sparse files: past the layout they read as NUL bytes.
    const std::pair<std::string, std::uintmax_t> sizes[] = {
        {"bound.vlt", MaxLayoutFileBytes},
        {"over.vlt", MaxLayoutFileBytes + 1},
        {"huge.vlt", std::uintmax_t(3) << 30},
    };
    for (const auto& [name, size] : sizes) {
        WriteFile(dir / name, File("1", Good));
        std::filesystem::resize_file(dir / name, size);
    }
    // The limit is written out here while the file sizes come from MaxLayoutFileBytes, so a change
    // of that constant needs this text changed too.
    const std::string tooLarge = "larger than 128 MiB, more than a layout file may be";
    const std::pair<std::string, std::string> refused[] = {
        {dir / "absent.vlt", "File not found"},
        {dir.Path().string(), "not a regular file"},
        {dir / "fifo.vlt", "not a regular file"},
        {dir / "zero.vlt", "not a regular file"},
        {dir / "bound.vlt", "line 6, column 3: a NUL byte"},
        {dir / "over.vlt", tooLarge},
        {dir / "huge.vlt", tooLarge},
    };
    // Each file gets its own child and its own ten seconds, so one that hangs does not keep the
    // others from being checked.
    for (const auto& [path, message] : refused)
        EXPECT_EQ(RefusalWithin(path, std::chrono::seconds(10)), path + ": " + message);
}
