#pragma once
#include "fileio/OutputFile.h"
#include "fileio/ReplaceTogether.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include "model/ParentSize.h"
#include <string>
#include <string_view>
#include <vector>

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
    // For an output of more than one file: the files it writes beside the one
    // Write writes, found from that file's name, each with what it holds and
    // what this regeneration gives it; both files go through ReplaceTogether.
    // Throws, naming the file and line, for one it cannot read or merge.
    std::vector<CompanionFile> (*Companions)(const std::string& path,
                                             const WidgetList& widgets) = nullptr;
};

} // namespace vorlentia
