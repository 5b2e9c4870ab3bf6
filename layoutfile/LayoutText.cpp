#include "LayoutText.h"
#include <algorithm>
#include <cstring>

namespace vorlentia {

namespace {

constexpr std::size_t SearchStep = 64 * 1024;

} // namespace

std::string_view LayoutText::Upto(std::size_t size) {
    if (readMore_) {
        while (!ended_ && read_.size() < size)
            ended_ = !readMore_(read_);
        bytes_ = read_;
    }
    // What is handed out is searched once, so a text is searched only as far
    // as it is read; bytes already held are searched a step ahead.
    const std::size_t available =
        readMore_ ? read_.size() : std::min(bytes_.size(), std::max(size, searched_ + SearchStep));
    if (!nul_ && searched_ < available) {
        const void* found = std::memchr(bytes_.data() + searched_, '\0', available - searched_);
        if (found != nullptr)
            nul_ = static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data());
        searched_ = available;
    }
    return bytes_.substr(0, nul_ ? *nul_ : searched_);
}

} // namespace vorlentia
