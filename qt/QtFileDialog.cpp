#include "QtFileDialog.h"
#include "FocusReturn.h"
#include "Latin1.h"
#include <QFile>
#include <QFileDialog>

namespace vorlentia {

QFileDialog& QtFileDialog::Dialog() {
    if (dialog_)
        return *dialog_;
    dialog_ = new QFileDialog(owner_);
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    Setup(*dialog_);
    return *dialog_;
}

void QtFileDialog::Filter(std::string_view description, std::string_view pattern) {
    Dialog().setNameFilter(FromLatin1(description) + QStringLiteral(" (") + FromLatin1(pattern) +
                           QLatin1Char(')'));
}

bool QtFileDialog::Run() {
    Dialog().selectFile(QFile::decodeName(QByteArray::fromStdString(fileName_)));
    const bool accepted = dialog_->exec() == QDialog::Accepted;
    ReturnFocus(*owner_);
    if (!accepted || dialog_->selectedFiles().isEmpty())
        return false;
    fileName_ = QFile::encodeName(dialog_->selectedFiles().constFirst()).toStdString();
    return true;
}

} // namespace vorlentia
