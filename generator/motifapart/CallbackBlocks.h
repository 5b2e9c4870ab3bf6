#pragma once
#include "callbacksfile/MergeCallbacks.h"
#include "model/Layout.h"
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// The word a block's begin marker gives the widget's class: its Motif class.
std::string_view ClassWord(ClassId kind);

// One block per callback name f_<Text> in list order, each with the function
// the Motif file writes for it. Widgets of one text share one callback, as they
// share its name in the creation file: the first of them gives the block.
std::vector<WantedBlock> WantedBlocks(const WidgetList& widgets);

// What a new callbacks file holds before its blocks: a comment on the markers
// and the include of the creation file named `creationName` (the callbacks
// sit beside it), which brings in the dialog record and the widgets.
std::string FreshCallbacksHead(std::string_view creationName);

} // namespace vorlentia
