#include "QtSaveDialog.h"
#include <QFileDialog>

namespace vorlentia {

void QtSaveDialog::Setup(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The entry shows its description alone; the pattern is in it already.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(QString::fromLatin1(title_));
}

} // namespace vorlentia
