/*
 * Turns a toolkit into the paths, companion files and command lines that build and start a dialog,
 * and writes the sources those commands use. StepsFor only describes the work: WriteDialog and
 * WriteCallbacks fill the source and callbacks files it names, and must do so before the build
 * commands run. For failures, FirstLines shortens a command's output and MissingPackage searches
 * it for a package, while PackageOfProgram answers for a program that did not start. No state is
 * kept between calls.
 */
#include "TestIn.h"
#include "generator/uil/UilModule.h"
#include "outputs/Outputs.h"
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace vorlentia {

namespace {

// The X Toolkit's own option, which each program passes on to it.
const std::vector<std::string> TopLeft = {"-geometry", "+0+0"};

std::vector<std::string> Joined(std::vector<std::string> command,
                                const std::vector<std::string>& more) {
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

} // namespace

// The compiler commands are the README's; -Wno-unused-variable is the one it gives
// for a layout without check boxes or radio buttons. They run in the folder and
// name its files as they stand, so that the compiler's messages name no folder.
ToolkitSteps StepsFor(Toolkit toolkit, const std::string& folder, Int16 textHeight) {
    const std::string program = folder + "/dialog";
    switch (toolkit) {
    case Toolkit::Motif:
        return {folder + "/dialog.c",
                {},
                {"vorlentia_motif.h", "example.c"},
                {{"gcc", "-std=c99", "-Wall", "-Werror", "-Wno-unused-variable",
                  "-DVORLENTIA_TEXT_HEIGHT=" + std::to_string(textHeight), "-I.", "-include",
                  "vorlentia_motif.h", "dialog.c", "example.c", "-o", "dialog", "-lXm", "-lXt",
                  "-lX11"}},
                Joined({program}, TopLeft)};
    case Toolkit::Athena:
        return {folder + "/dialog.c",
                {},
                {},
                {{"gcc", "-std=c99", "-DVORLENTIA_MAIN", "dialog.c", "-o", "dialog", "-lXaw",
                  "-lXmu", "-lXt", "-lX11"}},
                Joined({program}, TopLeft)};
    // The script is named without its folder, so wish too has to be started inside it.
    case Toolkit::Tk:
        return {folder + "/dialog.tcl", {}, {}, {}, Joined({"wish8.6", "dialog.tcl"}, TopLeft)};
    // The order matters only for reporting: uil compiles the dialog, gcc the program. -rdynamic
    // puts the program's functions in its dynamic symbol table, where they can be looked up by
    // name at run time.
    case Toolkit::MotifUil:
        return {folder + "/dialog.uil",
                folder + "/callbacks.c",
                {"vorlentia_motif.h", "uil_main.c"},
                {{"uil", "-o", "dialog.uid", "dialog.uil"},
                 {"gcc", "-std=c99", "-Wall", "-Werror", "-rdynamic", "-I.", "uil_main.c",
                  "callbacks.c", "-o", "dialog", "-lMrm", "-lXm", "-lXt", "-lX11"}},
                Joined({program}, TopLeft)};
    }
    // Reached only by a value outside the enumeration, which gets empty steps; OutputOf throws for
    // it.
    return {};
}

std::string FirstLines(std::string_view output) {
    std::size_t end = std::string_view::npos;
    for (int line = 0; line < ShownLines; ++line) {
        // npos + 1 wraps to 0, so the first search starts at the beginning.
        end = output.find('\n', end + 1);
        // A newline that ends the output starts no further line: 20 full lines come back
        // unchanged, while a 21st, even unfinished, is replaced by "...".
        if (end == std::string_view::npos || end + 1 == output.size())
            return std::string(output);
    }
    return std::string(output.substr(0, end + 1)) + "...\n";
}

namespace {

const Output& OutputOf(Toolkit toolkit) {
    // Bound at compile time, so writing does no lookup by name.
    static constexpr const Output& Motif = OutputNamed("Output MOTIF");
    static constexpr const Output& Athena = OutputNamed("Output Athena");
    static constexpr const Output& Tk = OutputNamed("OutPut Tcl-tk");
    static constexpr const Output& Uil = OutputNamed("Output UIL");
    switch (toolkit) {
    case Toolkit::Motif:
        return Motif;
    case Toolkit::Athena:
        return Athena;
    case Toolkit::Tk:
        return Tk;
    case Toolkit::MotifUil:
        return Uil;
    }
    throw std::logic_error("no such toolkit");
}

} // namespace

void WriteDialog(Toolkit toolkit, OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                 ParentSize area) {
    OutputOf(toolkit).Write(file, widgets, textHeight, area);
}

void WriteCallbacks(OutputFile& file, const WidgetList& widgets, Int16 textHeight) {
    WriteUilCallbackStubs(file, widgets, textHeight);
}

std::string MissingPackage(std::string_view output) {
    // What gcc says of a missing header or library, and the package that has it.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> Parts{{
        {"Xm/Xm.h: No such file", "libmotif-dev"},
        {"cannot find -lXm:", "libmotif-dev"},
        {"Mrm/MrmPublic.h: No such file", "libmotif-dev"},
        {"cannot find -lMrm:", "libmotif-dev"},
        {"X11/Xaw/AsciiText.h: No such file", "libxaw7-dev"},
        {"cannot find -lXaw:", "libxaw7-dev"},
        {"cannot find -lXmu:", "libxmu-dev"},
        {"X11/Intrinsic.h: No such file", "libxt-dev"},
        {"cannot find -lXt:", "libxt-dev"},
        {"X11/Xlib.h: No such file", "libx11-dev"},
        {"cannot find -lX11:", "libx11-dev"},
        {"stdint.h: No such file", "libc6-dev"},
    }};
    // The first match in table order wins, not the first in the output: with both -lXt and -lXaw
    // missing, the answer is libxaw7-dev. The colon after a library keeps -lXm from matching a
    // complaint about -lXmu.
    for (const auto& [says, package] : Parts)
        if (output.find(says) != std::string_view::npos)
            return std::string(package);
    return {};
}

std::string PackageOfProgram(std::string_view program) {
    // Other programs, such as gcc and uil, are taken to be in a package of their own name.
    return program == "wish8.6" ? "tk8.6" : std::string(program);
}

} // namespace vorlentia
