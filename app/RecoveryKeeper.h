#pragma once
#include "commands/LayoutDocument.h"
#include "commands/RecoverUnsaved.h"
#include "commands/RecoveryFolder.h"
#include "commands/RecoveryPlan.h"
#include "model/Layout.h"
#include <QTimer>
#include <functional>

namespace vorlentia {

// Keeps this editor's recovery copy in step with the document: a timer writes it
// while there are unsaved changes, as the plan allows, and it goes once there are
// none. An event only starts the timer, so no write ever delays painting. A write
// that fails goes to `report` and is tried again at the next change.
class RecoveryKeeper final : public RecoveryCopyKeeper {
  public:
    RecoveryKeeper(const LayoutDocument& document, const Editor& editor, const Layout& layout,
                   std::function<void(const std::exception&)> report);

    // After every handler.
    void Update() override;
    // Writes the copy now if one is due: at the end of the editor, or on taking over a copy.
    // False when the write failed (and was reported).
    bool Flush() override;
    // The editor ends with nothing left unsaved.
    void Remove();
    std::vector<RecoveryCopy> Left() const override { return folder_.Left(); }
    const RecoveryFolder& Folder() const { return folder_; }

  private:
    bool Write();

    const LayoutDocument& document_;
    const Editor& editor_;
    const Layout& layout_;
    std::function<void(const std::exception&)> report_;
    RecoveryFolder folder_{DefaultRecoveryFolder()};
    RecoveryPlan plan_;
    QTimer timer_;
};

} // namespace vorlentia
