#pragma once
#include "commands/WindowMeasures.h"
#include "ports/Canvas.h"

class QWidget;

namespace vorlentia {

// The main window's measures as the outputs read them: the canvas's line and
// the size of the panel that holds the canvas, both taken when asked.
class AreaMeasures final : public WindowMeasures {
  public:
    AreaMeasures(Canvas& canvas, const QWidget& area) : canvas_(canvas), area_(area) {}
    Int16 TextHeight() const override { return LineHeight(canvas_); }
    ParentSize Area() const override;

  private:
    Canvas& canvas_;
    const QWidget& area_;
};

} // namespace vorlentia
