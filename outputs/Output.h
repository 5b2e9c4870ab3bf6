#pragma once
#include "fileio/OutputFile.h"
#include "model/ParentSize.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include <string_view>

namespace vorlentia {

// One kind of source the program writes: its File menu command and save
// dialog filter, its vorlentia-gen option, and its writer. textHeight is one
// line of the canvas font; area is the size of the dialog.
struct Output {
    std::string_view Caption;
    // The File menu entry's object name, by which tests find it.
    std::string_view EntryName;
    std::string_view FilterDescription;
    std::string_view FilterPattern;
    std::string_view Option;
    // What the output is, for the command line's help.
    std::string_view Summary;
    void (*Write)(OutputFile& file, const WidgetList& widgets, Int16 textHeight, ParentSize area);
};

} // namespace vorlentia
