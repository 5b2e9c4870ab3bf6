/*
 * Splits a UIL module into tokens in two steps. Bytes and line lengths are checked over the whole
 * text first; then one reader walks it from front to back. Its methods share a single position:
 * each starts there and leaves it just past what it took, so blanks, words and strings can follow
 * one another without passing offsets around. A failure comes up as an empty optional, so a caller
 * gets the tokens of the whole module or none.
 */
#include "UilTokens.h"
#include <algorithm>

namespace vorlentia {

namespace {

constexpr std::size_t LongestLine = 132;
constexpr std::size_t LongestName = 31;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_' || c == '$';
}

// Lengths leave out the line feed, so 132 characters and a line feed pass, while 133 fail. The
// loop sees only lines that a line feed ends; the last return tests what follows them, which may
// be nothing.
bool LinesFit(std::string_view module) {
    std::size_t start = 0;
    for (std::size_t end; (end = module.find('\n', start)) != std::string_view::npos;
         start = end + 1)
        if (end - start > LongestLine)
            return false;
    return module.size() - start <= LongestLine;
}

class Reader {
  public:
    explicit Reader(std::string_view module) : module_(module) {}

    std::optional<std::vector<UilToken>> Tokens() {
        std::vector<UilToken> tokens;
        for (SkipBlanks(); at_ < module_.size(); SkipBlanks()) {
            const char c = module_[at_];
            if (c == '\'') {
                std::optional<std::string> text = String();
                if (!text)
                    return std::nullopt;
                tokens.push_back({UilToken::Kind::String, std::move(*text)});
            } else if (IsNameCharacter(c)) {
                const std::size_t start = at_;
                while (at_ < module_.size() && IsNameCharacter(module_[at_]))
                    ++at_;
                const std::string_view word = module_.substr(start, at_ - start);
                const bool number = IsDigit(word[0]);
                // A word that starts with a digit must be digits throughout: 12 is a number, 12a
                // refuses the module. The length limit holds for names only.
                if (number ? !std::ranges::all_of(word, IsDigit) : word.size() > LongestName)
                    return std::nullopt;
                tokens.push_back(
                    {number ? UilToken::Kind::Number : UilToken::Kind::Name, std::string(word)});
            } else {
                tokens.push_back({UilToken::Kind::Punctuator, std::string(1, c)});
                ++at_;
            }
        }
        return tokens;
    }

  private:
    void SkipBlanks() {
        while (at_ < module_.size()) {
            if (module_[at_] == '!')
                at_ = std::min(module_.find('\n', at_), module_.size());
            else if (module_[at_] == ' ' || module_[at_] == '\n')
                ++at_;
            else
                return;
        }
    }

    // A string and the pieces joined to it, from the opening quote.
    std::optional<std::string> String() {
        std::string text;
        for (;;) {
            if (!Piece(text))
                return std::nullopt;
            // An & belongs to the string only if another quote follows. 'a' & 'b' goes round the
            // loop and gives ab; after 'a' & b the position returns here, and the & becomes a
            // punctuator.
            const std::size_t after = at_;
            SkipBlanks();
            if (at_ < module_.size() && module_[at_] == '&') {
                ++at_;
                SkipBlanks();
                if (at_ < module_.size() && module_[at_] == '\'')
                    continue;
            }
            at_ = after;
            return text;
        }
    }

    bool Piece(std::string& text) {
        for (++at_; at_ < module_.size(); ++at_) {
            const char c = module_[at_];
            if (c == '\n')
                return false;
            if (c == '\'') {
                ++at_;
                return true;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            if (++at_ == module_.size())
                return false;
            if (module_[at_] == '\\' || module_[at_] == '\'') {
                text += module_[at_];
                continue;
            }
            int code = 0;
            const std::size_t start = at_;
            while (at_ < module_.size() && IsDigit(module_[at_]) && at_ - start < 3)
                code = code * 10 + (module_[at_++] - '0');
            if (at_ == start || at_ == module_.size() || module_[at_] != '\\' || code > 255)
                return false;
            text += static_cast<char>(code);
        }
        return false;
    }

    std::string_view module_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<std::vector<UilToken>> UilTokens(std::string_view module) {
    if (!std::ranges::all_of(module, [](char c) { return (c >= ' ' && c <= '~') || c == '\n'; }) ||
        !LinesFit(module))
        return std::nullopt;
    return Reader(module).Tokens();
}

} // namespace vorlentia
