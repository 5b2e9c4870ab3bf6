/*
 * Offers the copies left by ended editors, opens the picked one as an unsaved layout and then
 * hands its protection over to this editor's own copy.
 */
#include "RecoverUnsaved.h"
#include <optional>
#include <string>

namespace vorlentia {

void RecoverUnsaved(RecoveryCopyKeeper& keeper, LayoutDocument& document, MessageBoxes& messages,
                    ChoiceDialog& dialog) {
    const std::vector<RecoveryCopy> copies = keeper.Left();
    if (copies.empty() || (document.Modified() && !messages.Confirm("Are you sure")))
        return;
    std::vector<std::string> entries;
    for (const RecoveryCopy& copy : copies)
        entries.push_back(RecoveryEntry(copy));
    const std::optional<std::size_t> chosen = dialog.Choose("Recover Unsaved Layout", entries);
    if (!chosen)
        return;
    document.OpenUnsaved(copies[*chosen].Copy.string());
    keeper.Update();
    // A failed flush leaves the chosen copy in the folder, to be offered again.
    if (keeper.Flush())
        RecoveryFolder::Forget(copies[*chosen]);
}

} // namespace vorlentia
