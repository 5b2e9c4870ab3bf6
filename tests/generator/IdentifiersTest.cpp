/*
 * Checks how free texts become C identifiers: IdentifierBody maps bytes one by one, and
 * WidgetIdentifiers numbers repeats across a whole widget list, which IdentifiersOf builds from
 * bare texts.
 */
#include "generator/Identifiers.h"
#include "support/Layouts.h"
#include <cctype>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

std::vector<std::string> IdentifiersOf(std::vector<std::string> texts) {
    WidgetList widgets;
    for (const auto& text : texts)
        AddWidget(widgets, "Button", text, 0, 0, 10, 10);
    return WidgetIdentifiers(widgets);
}

} // namespace

TEST(Identifiers, BodyKeepsIdentifierBytesAndReplacesEveryOther) {
    EXPECT_EQ(IdentifierBody(""), "_");
    EXPECT_EQ(IdentifierBody("OK_2"), "OK_2");
    EXPECT_EQ(IdentifierBody("9 lives"), "9_lives");
    EXPECT_EQ(IdentifierBody("Caf\xe9"), "Caf_");
    // The `\?` keeps the compiler from reading a trigraph. Seven symbols, a space and four symbols
    // each give one underscore.
    EXPECT_EQ(IdentifierBody("?\?=*/$[exec rm]{}\\"), "_______exec_rm____");
    std::string expected(255, '_');
    for (int byte = 1; byte <= 255; ++byte)
        if (std::isalnum(byte) && byte < 128)
            expected[byte - 1] = static_cast<char>(byte);
    expected['_' - 1] = '_';
    EXPECT_EQ(IdentifierBody(EveryByte()), expected);
}

// A suffix skips names already taken: with "x_2" first, the second "x" becomes "x_3".
TEST(Identifiers, AreMadeUniqueInListOrderWithTheFirstFreeSuffix) {
    const struct {
        std::vector<std::string> texts;
        std::vector<std::string> identifiers;
    } cases[] = {
        {{"int", "int", "int_2"}, {"int", "int_2", "int_2_2"}},
        {{"", "", "_"}, {"_", "__2", "__3"}},
        {{"a b", "a_b", "a-b", "a_b_2"}, {"a_b", "a_b_2", "a_b_3", "a_b_2_2"}},
        {{"x_2", "x", "x"}, {"x_2", "x", "x_3"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdentifiersOf(c.texts), c.identifiers);
}
