#pragma once
#include <QWidget>

namespace vorlentia {

class QtCanvas;

// The image control that shows the canvas raster; until the raster exists
// it paints nothing and the panel behind it shows through.
class CanvasView : public QWidget {
  public:
    CanvasView(QtCanvas& canvas, QWidget* parent);
    // Pushes the changed part of the raster to the screen.
    void Flush();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QtCanvas& canvas_;
};

} // namespace vorlentia
