/*
 * Measures and deepens bracket nesting by scanning text rather than parsing it. ForEachBracket
 * steps over strings and hands each bracket to a callback, which counts depth in BalancedDepth and
 * keeps a stack of open positions in NestDeeper. Neither tells [ from {, so [} counts as a pair.
 */
#include "JsonNesting.h"
#include <algorithm>
#include <vector>

namespace vorlentia {

namespace {

// Where each bracketed value outside strings opens and closes, for balanced text.
struct Value {
    std::size_t Open;
    std::size_t Close;
};

// Calls `bracket(at, opens)` for each bracket outside strings.
template <class Bracket> void ForEachBracket(std::string_view text, Bracket bracket) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped byte, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{' || c == ']' || c == '}') {
            if (!bracket(i, c == '[' || c == '{'))
                return;
        }
    }
}

} // namespace

std::size_t BalancedDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool balanced = true;
    ForEachBracket(text, [&](std::size_t, bool opens) {
        if (opens) {
            deepest = std::max(deepest, ++depth);
            return true;
        }
        // Without this stop, ][ would end at depth 0 and pass as balanced.
        if (depth == 0)
            return balanced = false;
        --depth;
        return true;
    });
    return balanced && depth == 0 ? deepest : 0;
}

std::string NestDeeper(std::string_view text, std::size_t maxSize, std::minstd_rand& random) {
    std::vector<Value> values;
    std::vector<std::size_t> open;
    ForEachBracket(text, [&](std::size_t at, bool opens) {
        if (opens) {
            open.push_back(at);
        } else if (!open.empty()) {
            // Closers with no opener are ignored and openers left open are never recorded, so
            // unbalanced text works too.
            values.push_back({open.back(), at});
            open.pop_back();
        }
        return true;
    });
    // A pair costs two bytes: 95 bytes with a limit of 100 leave room for 2. The comparison keeps
    // the unsigned subtraction from wrapping.
    const std::size_t room = maxSize > text.size() ? (maxSize - text.size()) / 2 : 0;
    if (values.empty() || room == 0)
        return std::string(text);
    const Value value = values[random() % values.size()];
    const std::size_t pairs = std::min<std::size_t>(1 + random() % 256, room);
    // With 2 pairs, {"a":[1]} becomes {"a":[[[1]]]} when the inner value is picked.
    std::string nested(text.substr(0, value.Open));
    nested.append(pairs, '[');
    nested += text.substr(value.Open, value.Close + 1 - value.Open);
    nested.append(pairs, ']');
    nested += text.substr(value.Close + 1);
    return nested;
}

} // namespace vorlentia
