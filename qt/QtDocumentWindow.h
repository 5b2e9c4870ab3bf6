#pragma once
#include "ports/DocumentWindow.h"

class QWidget;

namespace vorlentia {

// A top-level window and the area inside it that holds the layout canvas.
class QtDocumentWindow final : public DocumentWindow {
  public:
    QtDocumentWindow(QWidget& window, QWidget& area) : window_(window), area_(area) {}

    int AreaWidth() const override;
    int AreaHeight() const override;
    void ResizeArea(int width, int height) override;
    void SetCaption(std::string_view caption) override;

  private:
    QWidget& window_;
    QWidget& area_;
};

} // namespace vorlentia
