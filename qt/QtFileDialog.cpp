#include "QtFileDialog.h"
#include "FocusReturn.h"
#include "Latin1.h"
#include <QCompleter>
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
    Dialog().setNameFilters(QStringList{FromLatin1(description) + QStringLiteral(" (") +
                                        FromLatin1(pattern) + QLatin1Char(')')} +
                            MoreFilters());
}

void QtFileDialog::StartIn(const std::string& folder, const std::string& name) {
    start_.emplace(folder, name);
}

// A name typed before the folder has been read finds no completion; once the folder is
// read the completer tries again and, the dialog gone, would pop its list up over the
// owner and take the next key. Without a widget it cannot; the name field gives it back
// when it next takes the focus.
void QtFileDialog::ForgetCompletion() {
    for (QCompleter* completer : dialog_->findChildren<QCompleter*>())
        completer->setWidget(nullptr);
}

bool QtFileDialog::Run() {
    if (start_) {
        Dialog().setDirectory(QFile::decodeName(QByteArray::fromStdString(start_->first)));
        dialog_->selectFile(QFile::decodeName(QByteArray::fromStdString(start_->second)));
        start_.reset();
    } else {
        Dialog().selectFile(QFile::decodeName(QByteArray::fromStdString(fileName_)));
    }
    const bool accepted = dialog_->exec() == QDialog::Accepted;
    ForgetCompletion();
    ReturnFocus(*owner_);
    if (!accepted || dialog_->selectedFiles().isEmpty())
        return false;
    fileName_ = QFile::encodeName(dialog_->selectedFiles().constFirst()).toStdString();
    return true;
}

} // namespace vorlentia
