#pragma once
#include "model/Int16.h"
#include "ports/ShiftState.h"
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace vorlentia {

class QtCanvas;

// The image control that shows the canvas raster; until the raster exists
// it paints nothing and the panel behind it shows through. Mouse events reach
// the callbacks as a shift state and a canvas position, wrapped to 16 bits
// and passed on even when it lies outside the canvas.
class CanvasView : public QWidget {
  public:
    using MouseHandler = std::function<void(ShiftState, Int16 x, Int16 y)>;

    CanvasView(QtCanvas& canvas, QWidget* parent);
    // Pushes the changed part of the raster to the screen.
    void Flush();

    // Flushes the view when it goes out of scope, by a return or by an exception.
    class FlushOnExit {
      public:
        explicit FlushOnExit(CanvasView& view) : view_(view) {}
        FlushOnExit(const FlushOnExit&) = delete;
        FlushOnExit& operator=(const FlushOnExit&) = delete;
        ~FlushOnExit() { view_.Flush(); }

      private:
        CanvasView& view_;
    };

    // A shown selected widget: a dashed outline and eight handles, or none, and a
    // tie from the middle of each side it is anchored to, toward that side of the dialog.
    struct SelectionMark {
        QRect Outline;
        std::array<QRect, 8> Handles;
        std::vector<QRect> Ties;
        bool operator==(const SelectionMark&) const = default;
    };
    // Marks painted on the view above the raster, never on it: the selection, the
    // band being drawn as a dotted outline, and the grid as dots every gridSize
    // pixels (none for 0).
    void SetMarks(std::vector<SelectionMark> selection, std::optional<QRect> band, int gridSize);

    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void PaintMarks(QPainter& painter, const QRect& area) const;

    QtCanvas& canvas_;
    std::vector<SelectionMark> selection_;
    std::optional<QRect> band_;
    int gridSize_ = 0;
};

// The shift state of a Qt mouse event: its held buttons and modifier keys.
ShiftState ShiftOf(const QMouseEvent& event);

} // namespace vorlentia
