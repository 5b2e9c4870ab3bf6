#pragma once
#include "model/Build.h"
#include "model/Int16.h"
#include "model/Text.h"
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace vorlentia {

// An item's caption as Test gives it: the one the widget gives it, or else the
// widget's text and the item's number, cut at 255 characters, the last item
// showing the text alone. Made in place, so a writer walking a large layout
// allocates nothing for it; it refers to itself or to the widget, so it is
// neither copied nor kept past the widget.
class ItemCaption {
  public:
    ItemCaption(const Build& widget, Int16 item, bool last) {
        if (HasOwnCaption(widget, item)) {
            caption_ = widget.Items[static_cast<std::size_t>(item)];
            return;
        }
        const std::string& text = widget.Text;
        if (last) {
            caption_ = text;
            return;
        }
        const std::size_t length = std::min(text.size(), MaxTextLength);
        std::memcpy(chars_.data(), text.data(), length);
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, int{item}).ptr;
        const std::size_t taken =
            std::min(static_cast<std::size_t>(end - digits), MaxTextLength - length);
        std::memcpy(chars_.data() + length, digits, taken);
        caption_ = {chars_.data(), length + taken};
    }
    ItemCaption(const ItemCaption&) = delete;
    ItemCaption& operator=(const ItemCaption&) = delete;

    std::string_view Text() const { return caption_; }

  private:
    std::array<char, MaxTextLength> chars_;
    std::string_view caption_;
};

} // namespace vorlentia
