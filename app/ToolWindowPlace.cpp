#include "ToolWindowPlace.h"
#include <algorithm>

namespace vorlentia {

namespace {

// The place nearest `start` at which `length` fits between `low` and `high` (one past
// the end); `low` itself when it cannot fit.
int Within(int start, int length, int low, int high) {
    return std::max(std::min(start, high - length), low);
}

} // namespace

QPoint PlaceBeside(const QRect& owner, const QSize& tool, const QRect& screen) {
    const int screenEnd = screen.left() + screen.width();
    const int right = owner.left() + owner.width();
    const int left = owner.left() - tool.width();
    int x = owner.left();
    if (right + tool.width() <= screenEnd)
        x = right;
    else if (left >= screen.left())
        x = left;
    return {Within(x, tool.width(), screen.left(), screenEnd),
            Within(owner.top(), tool.height(), screen.top(), screen.top() + screen.height())};
}

} // namespace vorlentia
