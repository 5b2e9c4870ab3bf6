#pragma once
#include "fileio/OutputFile.h"
#include "layoutfile/LayoutFormat.h"
#include <array>
#include <string_view>

namespace vorlentia {

// One kind of source the generator writes, chosen by its own option.
struct GeneratedOutput {
    std::string_view Option;
    std::string_view Description;
    void (*Write)(OutputFile& file, const LayoutFile& layout);
};

void WriteMotif(OutputFile& file, const LayoutFile& layout);
void WriteAthena(OutputFile& file, const LayoutFile& layout);
void WriteTclTk(OutputFile& file, const LayoutFile& layout);

// Each output is one entry: the command line offers an option for each.
inline constexpr std::array<GeneratedOutput, 3> Outputs{{
    {"--motif", "Write OSF/Motif C source, as File > Output MOTIF does", WriteMotif},
    {"--athena", "Write an Athena C program, as File > Output Athena does", WriteAthena},
    {"--tcltk", "Write a Tcl/Tk script, as File > OutPut Tcl-tk does", WriteTclTk},
}};

} // namespace vorlentia
