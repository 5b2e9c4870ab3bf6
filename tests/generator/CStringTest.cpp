#include "generator/CString.h"
#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace vorlentia;

namespace {

// The literal as a line gets it.
std::string CStringLiteral(std::string_view text) {
    const CString literal{text};
    std::string written(literal.Capacity(), '\0');
    written.resize(static_cast<std::size_t>(literal.WriteAt(written.data()) - written.data()));
    return written;
}

} // namespace

TEST(CStringLiteral, EscapesWhatCWouldReadOtherwise) {
    const struct {
        std::string text;
        std::string literal;
    } cases[] = {
        {"", "\"\""},
        {"Ok 1", "\"Ok 1\""},
        // A trigraph would turn ??= into # under -std=c99.
        {"?\?=", "\"\\077\\077=\""},
        {"*/", "\"*/\""},
        {"$[exec rm]{x}", "\"$[exec rm]{x}\""},
        {"a\"b\\c", "\"a\\042b\\134c\""},
        // Octal escapes have three digits, so a digit after one stays a digit.
        {"\x01"
         "7",
         "\"\\0017\""},
        {"\tx\n", "\"\\011x\\012\""},
        {"Caf\xe9", "\"Caf\\351\""},
        {"\x7f\x80\xff", "\"\\177\\200\\377\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStringLiteral(c.text), c.literal) << c.text;
}

// Every non-zero byte comes back from its escape as the same byte, and the
// literal is printable ASCII between its quotes.
TEST(CStringLiteral, EveryByteSurvives) {
    for (int byte = 1; byte <= 255; ++byte) {
        const std::string literal = CStringLiteral(std::string(1, static_cast<char>(byte)));
        const std::string inner = literal.substr(1, literal.size() - 2);
        for (const char c : inner)
            ASSERT_TRUE(c >= 0x20 && c <= 0x7E && c != '"') << byte;
        int decoded = 0;
        if (inner.size() == 1) {
            decoded = static_cast<unsigned char>(inner[0]);
        } else {
            ASSERT_EQ(inner.size(), 4u) << byte;
            ASSERT_EQ(inner[0], '\\') << byte;
            decoded = std::stoi(inner.substr(1), nullptr, 8);
        }
        EXPECT_EQ(decoded, byte);
        EXPECT_EQ(inner.size() == 1,
                  byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\' && byte != '?')
            << byte;
    }
}
