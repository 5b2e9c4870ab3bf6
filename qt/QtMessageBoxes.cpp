/*
 * Shows each message in a box made for that call and waits until it closes. The questions then
 * compare the clicked button with the ones they added to find the answer.
 */
#include "QtMessageBoxes.h"
#include "CentredMessageBox.h"
#include "SystemText.h"
#include "ports/ApplicationTitle.h"
#include <QCoreApplication>
#include <QPushButton>

namespace vorlentia {

namespace {

// Parentless and application-modal: the box stands for the whole program.
int Run(QMessageBox& box) {
    box.setWindowModality(Qt::ApplicationModal);
    // The result of exec is of no use with custom buttons, so callers ask clickedButton instead.
    return box.exec();
}

} // namespace

void QtMessageBoxes::Warning(std::string_view text) {
    CentredMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), FromSystem(text));
    QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Escape and closing the window act as OK.
    box.setEscapeButton(ok);
    Run(box);
}

bool QtMessageBoxes::Confirm(std::string_view text) {
    CentredMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), FromSystem(text));
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    // Return answers Yes, while Escape answers No.
    box.setDefaultButton(yes);
    box.setEscapeButton(no); // closing the box counts as No
    Run(box);
    return box.clickedButton() == yes;
}

SaveAnswer QtMessageBoxes::AskToSave(std::string_view text) {
    CentredMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), FromSystem(text));
    QPushButton* save = box.addButton(QStringLiteral("&Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    Run(box);
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    // Whatever is neither Save nor Discard counts as Cancel, including Escape and closing the box,
    // so nothing is discarded without a click on that button.
    return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

void QtMessageBoxes::ErrorReport(std::string_view message) {
    const QString title = QString::fromStdString(
        ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    // The full stop is added here, so messages come without one: "Disk full" is shown as "Disk
    // full."
    CentredMessageBox box(QMessageBox::Critical, title, FromSystem(message) + QLatin1Char('.'));
    // As the only button, it also serves as the escape button.
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    Run(box);
}

} // namespace vorlentia
