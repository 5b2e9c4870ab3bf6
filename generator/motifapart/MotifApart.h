#pragma once
#include "fileio/ReplaceTogether.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include "model/ParentSize.h"
#include <string>
#include <vector>

namespace vorlentia {

// The callbacks file of a creation file: in the same folder, its name without
// a last ".c", then "_callbacks.c" (dialog.c -> dialog_callbacks.c, ui ->
// ui_callbacks.c).
std::string CallbacksPathFor(const std::string& creationPath);

// The most a callbacks file may hold.
inline constexpr long long MaxCallbacksFileBytes = 64LL * 1024 * 1024;

// The callbacks file beside the creation file at `creationPath`: its bytes,
// and those of it merged with the widgets' blocks (MergeCallbacks), or of a new
// one when there is none. One that cannot be read or is refused throws
// CallbacksFileError naming it (and the line).
std::vector<CompanionFile> CallbacksBeside(const std::string& creationPath,
                                           const WidgetList& widgets);

// Writes the Motif output with callbacks apart: the creation file at
// `creationPath`, whole, and its callbacks file, merged with the one there
// (MergeCallbacks) or new. A callbacks file that cannot be read or is refused
// throws CallbacksFileError naming it (and the line), and nothing is written.
// The callbacks file is made in memory first, replaced only when its bytes
// change, and put back as it was when the creation file then cannot be
// written (ReplaceTogether).
void WriteMotifApart(const std::string& creationPath, const WidgetList& widgets, Int16 textHeight,
                     ParentSize parent, FifoWithoutReader fifo = FifoWithoutReader::Refuse);

} // namespace vorlentia
