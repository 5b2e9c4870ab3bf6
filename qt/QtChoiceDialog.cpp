/*
 * Asks the user to pick one of several entries in a modal dialog that is built anew for each call.
 * Rows are added in the order of the entries, so the chosen row is also the index into them.
 */
#include "QtChoiceDialog.h"
#include "FocusReturn.h"
#include "Latin1.h"
#include "SystemText.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace vorlentia {

std::optional<std::size_t> QtChoiceDialog::Choose(std::string_view title,
                                                  const std::vector<std::string>& entries) {
    QDialog dialog(&owner_);
    dialog.setWindowTitle(FromLatin1(title));
    auto* column = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("Choices"));
    for (const std::string& entry : entries)
        list->addItem(FromSystem(entry));
    // Return can then accept at once; an empty list keeps row -1.
    list->setCurrentRow(0);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 40);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    column->addWidget(list);
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    list->setFocus();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Comes before either return, so the owner gets the focus after Cancel too.
    ReturnFocus(owner_);
    // OK on an empty list also ends here, as no row is current.
    if (!accepted || list->currentRow() < 0)
        return std::nullopt;
    return std::size_t(list->currentRow());
}

} // namespace vorlentia
