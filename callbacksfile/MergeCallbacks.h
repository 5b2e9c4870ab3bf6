#pragma once
#include "CallbacksText.h"
#include <string>
#include <vector>

namespace vorlentia {

// A block the dialog has: its callback's marker name and class word, and the
// whole block a new file gets, markers and line ends included.
struct WantedBlock {
    std::string Name;
    std::string ClassWord;
    std::string FreshText;
};

// The callbacks file for a dialog whose blocks are `wanted` (in list order,
// one per name), from what the file holds. A block is known by its name and
// class word. Every block and everything outside the blocks stays byte for
// byte; a block in use that is not wanted goes, whole, to the end of the
// section no longer used (which is made at the end of the file when there is
// none); a wanted block the file has in that section comes back from it; a
// wanted block the file lacks gets its fresh text. Blocks coming in stand
// after the block of the widget before them in the list, or, when no widget
// before them has one, before the first block in use, or where the blocks in
// use end. New text is written with CR LF line ends, as the Motif file is.
std::string MergeCallbacks(const CallbacksText& file, const std::vector<WantedBlock>& wanted);

} // namespace vorlentia
