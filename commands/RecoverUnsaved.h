#pragma once
#include "LayoutDocument.h"
#include "RecoveryFolder.h"
#include "ports/ChoiceDialog.h"
#include "ports/MessageBoxes.h"
#include <vector>

namespace vorlentia {

// What recovering needs of the keeper of this editor's own recovery copy.
class RecoveryCopyKeeper {
  public:
    virtual ~RecoveryCopyKeeper() = default;
    // The copies that editors which have ended left.
    virtual std::vector<RecoveryCopy> Left() const = 0;
    // Follows the document: after it changed.
    virtual void Update() = 0;
    // Writes this editor's copy now if one is due; false when that failed (and was reported).
    virtual bool Flush() = 0;
};

// File > Recover Unsaved Layout: the chosen copy becomes this editor's layout, unsaved and
// without a file. Its own copy is written at once, and the chosen one goes once that is
// on disk, so that the changes are on disk all along.
void RecoverUnsaved(RecoveryCopyKeeper& keeper, LayoutDocument& document, MessageBoxes& messages,
                    ChoiceDialog& dialog);

} // namespace vorlentia
