#include "QtLayoutDialogs.h"
#include <QFileDialog>

namespace vorlentia {

void QtOpenDialog::Setup(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
}

void QtSaveAsDialog::Setup(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("vlt"));
}

} // namespace vorlentia
