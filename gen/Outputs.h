#pragma once
#include "generator/OutputFile.h"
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

// Each output is one entry: the command line offers an option for each.
inline constexpr std::array<GeneratedOutput, 1> Outputs{{
    {"--motif", "Write OSF/Motif C source, as File > Output MOTIF does", WriteMotif},
}};

} // namespace vorlentia
