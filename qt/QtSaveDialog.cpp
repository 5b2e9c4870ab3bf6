#include "QtSaveDialog.h"
#include "FocusReturn.h"
#include "Latin1.h"
#include <QFile>
#include <QFileDialog>

namespace vorlentia {

QtSaveDialog::QtSaveDialog(QWidget* owner) : owner_(owner) {}

QFileDialog& QtSaveDialog::Dialog() {
    if (dialog_)
        return *dialog_;
    dialog_ = new QFileDialog(owner_);
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setOption(QFileDialog::DontConfirmOverwrite);
    // The entry shows its description alone; the pattern is in it already.
    dialog_->setOption(QFileDialog::HideNameFilterDetails);
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setFileMode(QFileDialog::AnyFile);
    return *dialog_;
}

void QtSaveDialog::SetFilter(std::string_view description, std::string_view pattern) {
    Dialog().setNameFilter(FromLatin1(description) + QStringLiteral(" (") + FromLatin1(pattern) +
                           QLatin1Char(')'));
}

bool QtSaveDialog::Execute() {
    Dialog().selectFile(QFile::decodeName(QByteArray::fromStdString(fileName_)));
    const bool accepted = dialog_->exec() == QDialog::Accepted;
    ReturnFocus(*owner_);
    if (!accepted || dialog_->selectedFiles().isEmpty())
        return false;
    fileName_ = QFile::encodeName(dialog_->selectedFiles().constFirst()).toStdString();
    return true;
}

} // namespace vorlentia
