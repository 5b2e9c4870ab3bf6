/*
 * Tests how widget texts turn into identifiers, first one text at a time, then over a whole list
 * where names must not clash. The list tests build widgets in the order of the texts, because an
 * earlier widget takes a name before a later one. The random test works out its expected names
 * with a plain search that relies on IdentifierBody, which the first test checks against written
 * results.
 */
#include "generator/Identifiers.h"
#include "support/Layouts.h"
#include <cctype>
#include <gtest/gtest.h>
#include <random>
#include <set>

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
    EXPECT_EQ(IdentifierBody("?\?=*/$[exec rm]{}\\"), "_______exec_rm____");
    std::string expected(255, '_');
    // Byte n stands at index n - 1, since the text starts at byte 1. The bound of 128 keeps a
    // locale's accented letters out of the expected result.
    for (int byte = 1; byte <= 255; ++byte)
        if (std::isalnum(byte) && byte < 128)
            expected[byte - 1] = static_cast<char>(byte);
    expected['_' - 1] = '_';
    EXPECT_EQ(IdentifierBody(EveryByte()), expected);
}

// In the first case the second int takes int_2, so the widget whose own text is int_2 has to
// become int_2_2. In the fourth, x_2 is already taken and the second x goes on to x_3.
TEST(Identifiers, AreMadeUniqueInListOrderWithTheFirstFreeSuffix) {
    const struct {
        std::vector<std::string> texts;
        std::vector<std::string> identifiers;
    } cases[] = {
        {{"int", "int", "int_2"}, {"int", "int_2", "int_2_2"}},
        {{"", "", "_"}, {"_", "__2", "__3"}},
        {{"a b", "a_b", "a-b", "a_b_2"}, {"a_b", "a_b_2", "a_b_3", "a_b_2_2"}},
        {{"x_2", "x", "x"}, {"x_2", "x", "x_3"}},
        {{"x", "x_3", "x", "x", "x"}, {"x", "x_3", "x_2", "x_4", "x_5"}},
        {{"x", "x", "x_2", "x_2", "x"}, {"x", "x_2", "x_2_2", "x_2_3", "x_3"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdentifiersOf(c.texts), c.identifiers);
}

// Texts that take one another's suffixed names, in random orders, get what
// trying every suffix from 2 on for each widget gives.
TEST(Identifiers, AreTheFirstFreeSuffixWhateverTheOrder) {
    // Some texts share a body, such as a_2 and "a 2", and others equal a suffixed form of another,
    // so clashes are frequent.
    const std::vector<std::string> texts{"a", "a_2", "a_3", "a_2_2", "a 2", "", "_", "__2"};
    std::mt19937 random(29);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> drawn;
        for (int i = 0; i < 60; ++i)
            drawn.push_back(texts[random() % texts.size()]);
        std::set<std::string> taken;
        std::vector<std::string> expected;
        for (const std::string& text : drawn) {
            std::string identifier = IdentifierBody(text);
            for (int suffix = 2; taken.contains(identifier); ++suffix)
                identifier = IdentifierBody(text) + "_" + std::to_string(suffix);
            taken.insert(identifier);
            expected.push_back(identifier);
        }
        EXPECT_EQ(IdentifiersOf(drawn), expected) << "round " << round;
    }
}
