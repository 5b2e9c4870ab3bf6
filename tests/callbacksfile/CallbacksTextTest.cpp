/*
 * Gives the reader of callbacks files short texts and checks what it makes of them. Broken markers
 * must be refused with the file name, the line and the reason. A good file must come back as
 * pieces that cover all its bytes, with its blocks listed apart from them.
 */
#include "callbacksfile/CallbacksText.h"
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Returns the message of the refusal, or "read" when the text was accepted, so that a broken text
// let through fails the comparison with its wanted message.
std::string Refusal(const std::string& text) {
    try {
        ReadCallbacksText(text, "dialog_callbacks.c");
    } catch (const CallbacksFileError& error) {
        return error.what();
    }
    return "read";
}

// These are macros because adjacent string literals join into one, which constants would not do.
// Each ends in one line feed and so counts as one line in the messages.
#define BEGIN_A "/* vorlentia: begin f_A (PushButton) */\n"
#define END_A "/* vorlentia: end f_A */\n"
#define BEGIN_B "/* vorlentia: begin f_B (PushButton) */\n"
#define END_B "/* vorlentia: end f_B */\n"
#define UNUSED                                                                                     \
    "#if 0 /* vorlentia: no longer used: the widgets of these blocks are gone, their code is "     \
    "kept here */\n"
#define UNUSED_END "#endif /* vorlentia: end of no longer used */\n"

TEST(CallbacksText, RefusesBrokenMarkersWithTheFileAndLine) {
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"#include \"dialog.c\"\n" BEGIN_A "void f_A() {}\n",
         "dialog_callbacks.c:2: the block of f_A has no end marker"},
        {"x\n" END_A, "dialog_callbacks.c:2: the end of f_A without its begin"},
        {BEGIN_A BEGIN_B END_B END_A,
         "dialog_callbacks.c:2: the begin of f_B inside the block of f_A begun at line 1"},
        {BEGIN_A END_B, "dialog_callbacks.c:2: the end of f_B in the block of f_A begun at line 1"},
        {BEGIN_A END_A "\n" BEGIN_A END_A,
         "dialog_callbacks.c:4: a second block of f_A (PushButton), the first begins at line 1"},
        {BEGIN_A END_A "/* vorlentia: begin f_A (List) */\n" END_A,
         "dialog_callbacks.c:3: a second block in use of f_A, the first begins at line 1"},
        {"/* vorlentia: begin f_A PushButton */\n",
         "dialog_callbacks.c:1: a marker changed by hand: the line is none of the vorlentia "
         "markers"},
        {BEGIN_A "/* vorlentia: end  f_A */\n", "dialog_callbacks.c:2: a marker changed by hand: "
                                                "the line is none of the vorlentia markers"},
        {"  /* vorlentia: end f_A */\n", "dialog_callbacks.c:1: a marker changed by hand: the line "
                                         "is none of the vorlentia markers"},
        {UNUSED UNUSED_END UNUSED UNUSED_END,
         "dialog_callbacks.c:3: a second section no longer used, the first begins at line 1"},
        {"\n" UNUSED BEGIN_A END_A,
         "dialog_callbacks.c:2: the section no longer used has no end marker"},
        {UNUSED_END,
         "dialog_callbacks.c:1: the end of the section no longer used without its begin"},
        {BEGIN_A UNUSED, "dialog_callbacks.c:2: the section no longer used inside the block of f_A "
                         "begun at line 1"},
        {UNUSED UNUSED_END BEGIN_A END_A,
         "dialog_callbacks.c:3: the block of f_A stands after the section no longer used"},
        {"a\nb\nc\0d\n", "dialog_callbacks.c:3: a NUL byte: this is no text file"},
    };
    for (const auto& c : cases) {
        // Built with a length because a plain conversion would stop at the NUL byte. For that case
        // length() gives 5, and the 3 added take in the NUL, the "d" and the line feed.
        const std::string text(
            c.Text,
            std::char_traits<char>::length(c.Text) +
                (std::string_view(c.Message).find("NUL") != std::string_view::npos ? 3 : 0));
        EXPECT_EQ(Refusal(text), c.Message) << c.Text;
    }
}

TEST(CallbacksText, CutsTheFileIntoItsPiecesWithCrLfOrLf) {
    // Both kinds of line end are mixed, even within the block of f_A, and the last line has none.
    const std::string text = "head\r\n" BEGIN_A "body\r\n" END_A "between\n" UNUSED BEGIN_B
                             "old\n" END_B UNUSED_END "tail";
    const CallbacksText file = ReadCallbacksText(text, "f.c");
    std::string joined;
    std::string kinds;
    for (const CallbacksText::Piece& piece : file.Pieces) {
        joined += piece.Bytes;
        // Turns each kind of piece into a letter by its enum value: O for text outside, B for a
        // block, u and e for the begin and end of the section no longer used.
        kinds += "OBue"[static_cast<int>(piece.What)];
    }
    // The pieces put together must give the input again, with no byte lost and no line end
    // changed.
    EXPECT_EQ(joined, text);
    EXPECT_EQ(kinds, "OBOuBeO");
    ASSERT_EQ(file.Blocks.size(), 2u);
    EXPECT_EQ(file.Blocks[0].Name, "f_A");
    EXPECT_EQ(file.Blocks[0].ClassWord, "PushButton");
    // The text of a block includes both its marker lines.
    EXPECT_EQ(file.Blocks[0].Text, BEGIN_A "body\r\n" END_A);
    EXPECT_EQ(file.Blocks[0].Line, 2u);
    EXPECT_FALSE(file.Blocks[0].Unused);
    EXPECT_EQ(file.Blocks[1].Name, "f_B");
    EXPECT_TRUE(file.Blocks[1].Unused);
}

} // namespace
