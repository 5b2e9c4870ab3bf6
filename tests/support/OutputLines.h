/*
 * Runs one output's writer on a layout, in memory and at fixed sizes, then checks that the
 * expected lines occur in the resulting text in their listed order.
 */
#pragma once
#include "fileio/OutputFile.h"
#include "model/ParentSize.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorlentia {

using Writer = void (*)(OutputFile&, const WidgetList&, Int16, ParentSize);

inline std::string Written(Writer write, const WidgetList& widgets) {
    RecordingFile file;
    write(file, widgets, TestTextHeight, {420, 218});
    return file.Bytes;
}

// Lines one output must write for a layout.
struct OutputLines {
    const char* name;
    Writer write;
    std::vector<std::string> lines; // each found whole, in this order
};

inline void ExpectLinesInOrder(const OutputLines& output, const std::string& text) {
    std::size_t at = 0;
    for (const std::string& line : output.lines) {
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << output.name << ": " << line << "\n" << text;
        // Searching resumes past this match, so a line listed twice must be written twice; other
        // text may stand between matches.
        at = found + line.size();
    }
}

} // namespace vorlentia
