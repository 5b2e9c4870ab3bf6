#include "QtSaveDialog.h"
#include "Latin1.h"
#include <QFileDialog>

namespace vorlentia {

QtSaveDialog::QtSaveDialog(QWidget* owner, std::string_view title)
    : QtFileDialogFor(owner), title_(FromLatin1(title)) {}

void QtSaveDialog::Setup(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The entry shows its description alone; the pattern is in it already.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(title_);
}

} // namespace vorlentia
