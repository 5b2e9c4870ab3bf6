#pragma once
#include "AthenaDialog.h"
#include <algorithm>
#include <charconv>

namespace vorlentia {

// The variable that stores a control: "w_Id", or "w_Id[j]" for item j; a part
// of a line in a form of its own.
struct Variable {
    const AthenaWidget& Widget;
    int Item;

    std::size_t Capacity() const { return Widget.Id.size() + 15; } // "w_", "[", 11 digits, "]"
    char* WriteAt(char* out) const {
        out = std::copy_n("w_", 2, out);
        out = std::ranges::copy(Widget.Id, out).out;
        if (!IsToggle(Widget.Kind))
            return out;
        *out++ = '[';
        out = std::to_chars(out, out + 11, Item).ptr;
        *out++ = ']';
        return out;
    }
};

} // namespace vorlentia
