#pragma once
#include "model/Build.h"
#include "ports/Canvas.h"
#include <optional>

namespace vorlentia {

// Tells, by arithmetic on a widget's geometry and the canvas's reach, whether
// drawing or erasing the widget may change the raster, so that a full repaint
// costs what can show. It reckons with the places the paint routines give the
// canvas, wrapped in 16 bits as they are, and errs towards painting. Made once
// a repaint, it asks the canvas its size, reach and line height; on a canvas
// without a reach every widget may change the raster.
class RasterCull {
  public:
    explicit RasterCull(Canvas& canvas);

    bool MayDraw(const Build& widget) const;
    bool MayErase(const Build& widget) const;

  private:
    bool StretchedMayShow(const Build& widget) const;
    bool ItemsMayShow(const Build& widget) const;

    std::optional<PaintReach> reach_;
    int width_ = 0;
    int height_ = 0;
    Int16 line_ = 0;
};

} // namespace vorlentia
