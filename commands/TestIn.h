#pragma once
#include "fileio/OutputFile.h"
#include "model/ParentSize.h"
#include "model/Layout.h"
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// The toolkits of Test in: each shows the dialog that its Output command
// writes.
enum class Toolkit { Motif, Athena, Tk, MotifUil };

// How Test in builds and starts the dialog in a folder of its own: the file the
// dialog is written to, the file of callbacks doing nothing that the program is
// built with (none when the dialog brings its own), the companion files beside
// them, the commands that build it, one after the other (none for Tk), and the
// program's, with the window at the top-left corner.
struct ToolkitSteps {
    std::string Source;
    std::string Callbacks;
    std::vector<std::string> Companions;
    std::vector<std::vector<std::string>> Build;
    std::vector<std::string> Run;
};

// textHeight is the canvas line the Motif companion header steps items by.
ToolkitSteps StepsFor(Toolkit toolkit, const std::string& folder, Int16 textHeight);

// Writes the bytes of the toolkit's Output command.
void WriteDialog(Toolkit toolkit, OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                 ParentSize area);

// Writes the file of callbacks doing nothing that the steps name (Motif (UIL)'s).
void WriteCallbacks(OutputFile& file, const WidgetList& widgets, Int16 textHeight);

// The first lines of a failure's output, as many as a box on the screen shows,
// and "..." after them when there are more.
inline constexpr int ShownLines = 20;
std::string FirstLines(std::string_view output);

// The Debian package that a step's output shows missing (a header, a library),
// or the one that holds a program that could not be started; empty for none.
std::string MissingPackage(std::string_view output);
std::string PackageOfProgram(std::string_view program);

} // namespace vorlentia
