/*
 * Splits C source into tokens in one forward pass and gives up at the first thing it cannot
 * accept. CTokens turns away trigraphs, then a Lexer takes each token off the front of the text it
 * has not read yet. Literals are decoded, while other tokens keep their spelling. An empty result
 * from a helper ends the whole run, so a partial token list never gets out.
 */
#include "CTokens.h"
#include <algorithm>

namespace vorlentia {

namespace {

bool IsIdentifierByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Any base other than 8 is taken as 16.
bool IsDigit(char c, int base) {
    if (base == 8)
        return c >= '0' && c <= '7';
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Needs a byte that IsDigit accepted. Setting bit 0x20 folds upper case to lower, so 'F' becomes
// 'f' and gives 5 + 10 = 15.
int DigitValue(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Good for one pass, since reading uses up rest_. That is a view, so the source must outlive the
// Lexer.
class Lexer {
  public:
    explicit Lexer(std::string_view source) : rest_(source) {}

    std::optional<std::vector<CToken>> Tokens() {
        std::vector<CToken> tokens;
        // The loop ends only on an open comment; the end of the text returns from inside it.
        while (SkipBlanksAndComments()) {
            if (rest_.empty())
                return tokens;
            const char c = rest_.front();
            if (c == '"' || c == '\'') {
                auto literal = Literal(c);
                if (!literal)
                    return std::nullopt;
                tokens.push_back(
                    {c == '"' ? CToken::Kind::String : CToken::Kind::Character, *literal});
            } else if (IsIdentifierByte(c)) {
                // A number also takes dots, so 1.5 is one token, but a sign ends it: 1e+5 gives
                // 1e, + and 5.
                const bool number = c >= '0' && c <= '9';
                std::size_t length = 1;
                while (length < rest_.size() &&
                       (IsIdentifierByte(rest_[length]) || (number && rest_[length] == '.')))
                    ++length;
                tokens.push_back({number ? CToken::Kind::Number : CToken::Kind::Identifier,
                                  std::string(Take(length))});
            } else if (c > ' ' && c < 0x7F) {
                // Operators are not joined: -> comes out as two tokens.
                tokens.push_back({CToken::Kind::Punctuator, std::string(Take(1))});
            } else {
                // Tabs and carriage returns end up here too, as only spaces and line feeds are
                // skipped.
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

  private:
    std::string_view Take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    // False for a comment left open.
    bool SkipBlanksAndComments() {
        while (!rest_.empty()) {
            if (rest_.front() == ' ' || rest_.front() == '\n') {
                rest_.remove_prefix(1);
            } else if (rest_.starts_with("/*")) {
                const auto end = rest_.find("*/", 2);
                if (end == std::string_view::npos)
                    return false;
                rest_.remove_prefix(end + 2);
            } else if (rest_.starts_with("//")) {
                // Without a line feed, find gives npos and min cuts that to what is left.
                rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
            } else {
                break;
            }
        }
        return true;
    }

    // The bytes of the literal that starts here with `quote`.
    std::optional<std::string> Literal(char quote) {
        rest_.remove_prefix(1);
        std::string bytes;
        while (!rest_.empty()) {
            const char c = rest_.front();
            if (c < ' ' || c > '~')
                return std::nullopt;
            rest_.remove_prefix(1);
            if (c == quote)
                return bytes;
            if (c != '\\') {
                bytes += c;
                continue;
            }
            const auto escaped = Escape();
            if (!escaped)
                return std::nullopt;
            bytes += *escaped;
        }
        return std::nullopt;
    }

    // What the escape after a backslash stands for.
    std::optional<char> Escape() {
        if (rest_.empty())
            return std::nullopt;
        static constexpr std::string_view Simple = "\"\\'?abfnrtv";
        static constexpr std::string_view Meaning = "\"\\'?\a\b\f\n\r\t\v";
        // Simple and Meaning run in parallel: n is at index 7 in one, the line feed at index 7 in
        // the other.
        if (const auto at = Simple.find(rest_.front()); at != std::string_view::npos) {
            rest_.remove_prefix(1);
            return Meaning[at];
        }
        const bool hex = rest_.front() == 'x';
        if (hex)
            rest_.remove_prefix(1);
        const int base = hex ? 16 : 8;
        // Octal stops after three digits, so \0017 is byte 1 and then the character 7; hex runs on
        // as long as digits follow.
        const std::size_t most = hex ? rest_.size() : 3;
        std::size_t digits = 0;
        int value = 0;
        while (digits < most && digits < rest_.size() && IsDigit(rest_[digits], base)) {
            value = value * base + DigitValue(rest_[digits]);
            // Tested per digit, so a long hex escape cannot overflow value; \400 is 256 and is
            // refused.
            if (value > 0xFF)
                return std::nullopt;
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        rest_.remove_prefix(digits);
        return static_cast<char>(value);
    }

    std::string_view rest_;
};

// Trigraphs are replaced before anything else, even inside literals and after
// a backslash.
bool HasTrigraph(std::string_view source) {
    for (auto at = source.find("??"); at != std::string_view::npos; at = source.find("??", at + 1))
        if (at + 2 < source.size() &&
            std::string_view("=(/)'<!>-").find(source[at + 2]) != std::string_view::npos)
            return true;
    return false;
}

} // namespace

std::optional<std::vector<CToken>> CTokens(std::string_view source) {
    if (HasTrigraph(source))
        return std::nullopt;
    return Lexer(source).Tokens();
}

} // namespace vorlentia
