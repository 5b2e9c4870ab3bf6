/*
 * Sets up the Open and Save As dialogs, both of which offer all files after the filter that was
 * set.
 */
#include "QtLayoutDialogs.h"
#include <QFileDialog>

namespace vorlentia {

namespace {

QStringList AllFiles() {
    return {QStringLiteral("All files (*)")};
}

} // namespace

void QtOpenDialog::Setup(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
}

QStringList QtOpenDialog::MoreFilters() const {
    return AllFiles();
}

QStringList QtSaveAsDialog::MoreFilters() const {
    return AllFiles();
}

void QtSaveAsDialog::Setup(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // For example, "plan" becomes "plan.vlt".
    dialog.setDefaultSuffix(QStringLiteral("vlt"));
}

} // namespace vorlentia
