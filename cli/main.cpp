// vorlentia-gen: writes source code from a layout file without a window.
#include "Outputs.h"
#include "fileio/ReplaceFile.h"
#include "layoutfile/LayoutFileIo.h"
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

using namespace vorlentia;

namespace {

constexpr int UsageError = 2;
constexpr int Failure = 1;

// Every output is written, each file replaced whole; the first failure ends the run.
int Generate(const std::string& layoutPath, const std::vector<std::string>& targets) {
    try {
        const LayoutFile layout = LoadLayoutFile(layoutPath);
        for (std::size_t i = 0; i < Outputs.size(); ++i) {
            if (targets[i].empty())
                continue;
            try {
                ReplaceFile(targets[i], [&](OutputFile& file) { Outputs[i].Write(file, layout); });
            } catch (const std::exception& error) {
                throw std::runtime_error(targets[i] + ": " + error.what());
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "vorlentia-gen: " << error.what() << "\n";
        return Failure;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the source code of a dialog from its Vorlentia layout file.",
                 "vorlentia-gen"};
    app.set_version_flag("--version", "vorlentia-gen " VORLENTIA_VERSION
                                      ", layout format version " +
                                          std::to_string(LayoutFormatVersion));
    std::string layoutPath;
    app.add_option("LAYOUT", layoutPath, "The layout file (.vlt)")->required();
    CLI::App* outputs = app.add_option_group("Outputs", "The files to write");
    std::vector<std::string> targets(Outputs.size());
    for (std::size_t i = 0; i < Outputs.size(); ++i)
        outputs
            ->add_option(std::string(Outputs[i].Option), targets[i],
                         std::string(Outputs[i].Description))
            ->type_name("FILE");
    outputs->require_option(1, 0);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version end the run successfully; everything else is a usage error.
        return app.exit(error) == 0 ? 0 : UsageError;
    }
    return Generate(layoutPath, targets);
}
