/*
 * Turns the program's arguments into an exit code or a layout file to open, never both. When
 * exitCode is set, the help, version or error text has been printed already and no window should
 * follow.
 */
#include "CommandLine.h"
#include <CLI/CLI.hpp>

namespace vorlentia {

namespace {

constexpr int UsageError = 2;

} // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    CLI::App app{"Composes a dialog box on a canvas and writes it as C for OSF/Motif or "
                 "Athena, or as a Tcl/Tk script.",
                 "vorlentia"};
    app.set_version_flag("--version", "vorlentia " VORLENTIA_VERSION);
    app.failure_message(CLI::FailureMessage::help);
    std::string layoutFile;
    app.add_option("FILE.vlt", layoutFile, "A layout file to open at start-up");
    CommandLine line;
    try {
        // Help and version leave parse as exceptions too, so the catch below sees them along with
        // the real errors.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version end the run successfully; everything else is a usage error.
        line.exitCode = app.exit(error) == 0 ? 0 : UsageError;
        return line;
    }
    // Without the argument layoutFile stays unset, rather than holding an empty path.
    if (app.count("FILE.vlt") > 0)
        line.layoutFile = layoutFile;
    return line;
}

} // namespace vorlentia
