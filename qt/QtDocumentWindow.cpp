#include "QtDocumentWindow.h"
#include "SystemText.h"
#include "model/DialogArea.h"
#include <QWidget>

namespace vorlentia {

QtDocumentWindow::QtDocumentWindow(QWidget& window, QWidget& area) : window_(window), area_(area) {
    area_.setMinimumSize(1, 1);
    area_.setMaximumSize(MaxDialogSide, MaxDialogSide);
}

// The window grows or shrinks by what the area lacks or has too much; the
// rest of the window keeps its size.
void QtDocumentWindow::ResizeArea(int width, int height) {
    window_.resize(window_.width() + width - area_.width(),
                   window_.height() + height - area_.height());
}

void QtDocumentWindow::SetCaption(std::string_view caption) {
    window_.setWindowTitle(FromSystem(caption));
}

} // namespace vorlentia
