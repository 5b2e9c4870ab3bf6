#include "CentredMessageBox.h"
#include <QScreen>

namespace vorlentia {

// The box has its final size once the base class has laid it out, and is not
// yet on the screen.
void CentredMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    const QRect screenArea = screen()->geometry();
    const QSize outer = frameGeometry().size();
    move(screenArea.x() + (screenArea.width() - outer.width()) / 2,
         screenArea.y() + (screenArea.height() - outer.height()) / 2);
}

} // namespace vorlentia
