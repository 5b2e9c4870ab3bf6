#pragma once
#include "ports/DocumentWindow.h"

class QWidget;

namespace vorlentia {

// A top-level window and the area inside it that holds the layout canvas. The
// area keeps to the sides a layout file may have, so that Save writes only what
// Open reads again: the window may grow beyond them, the area does not.
class QtDocumentWindow final : public DocumentWindow {
  public:
    QtDocumentWindow(QWidget& window, QWidget& area);

    void ResizeArea(int width, int height) override;
    void SetCaption(std::string_view caption) override;

  private:
    QWidget& window_;
    QWidget& area_;
};

} // namespace vorlentia
