#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vorlentia {

// Where a tool window of `tool`'s outer size opens beside its owner, both with the frames
// a window manager draws: to the owner's right when it fits on the screen's free area,
// else to its left, else over it, level with its top. The window is then moved as far
// as needed to lie on that area, its top-left corner first, so that its caption bar can
// always be reached.
QPoint PlaceBeside(const QRect& owner, const QSize& tool, const QRect& screen);

} // namespace vorlentia
