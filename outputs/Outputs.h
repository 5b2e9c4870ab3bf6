#pragma once
#include "Output.h"
#include "generator/appdefaults/AppDefaults.h"
#include "generator/athena/AthenaProgram.h"
#include "generator/motif/MotifFile.h"
#include "generator/motifapart/CreationFile.h"
#include "generator/motifapart/MotifApart.h"
#include "generator/tcltk/TclTkScript.h"
#include "generator/uil/UilModule.h"
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace vorlentia {

// Every output, in the order of the File menu; the menu, its save dialogs and
// vorlentia-gen's options are made from these rows.
inline constexpr auto Outputs = std::to_array<Output>({
    {"Output MOTIF", "OutputMOTIF1", "C Motif *.c", "*.c", "--motif", "Write OSF/Motif C source",
     WriteMotifFile},
    {"Output Athena", "OutputAthena1", "C Athena *.c", "*.c", "--athena",
     "Write an Athena C program", WriteAthenaProgram},
    {"OutPut Tcl-tk", "OutPutTcltk1", "Tcl/Tk script *.tcl", "*.tcl", "--tcltk",
     "Write a Tcl/Tk script", WriteTclTkScript},
    {"Output MOTIF, Callbacks Apart", "OutputMOTIFApart1", "C Motif *.c", "*.c", "--motif-apart",
     "Write OSF/Motif C source with the callbacks in a file beside it, merged with their code",
     WriteCreationFile, CallbacksBeside},
    {"Output UIL", "OutputUIL1", "UIL module *.uil", "*.uil", "--uil", "Write a UIL module for Mrm",
     WriteUilModule},
    {"Output App-defaults", "OutputAppdefaults1", "App-defaults file *.ad", "*.ad",
     "--app-defaults", "Write the UIL module's labels as an app-defaults file", WriteAppDefaults},
});

// The row whose File menu command has this caption. Used as a constant, a
// caption that is no row's stops the build.
constexpr const Output& OutputNamed(std::string_view caption) {
    const auto row = std::ranges::find(Outputs, caption, &Output::Caption);
    if (row == Outputs.end())
        throw std::logic_error("no output of that caption");
    return *row;
}

} // namespace vorlentia
