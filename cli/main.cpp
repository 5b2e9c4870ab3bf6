// vorlentia-gen: writes source code from a layout file without a window.
#include "Holds.h"
#include "SameFile.h"
#include "Target.h"
#include "fileio/EndingSignals.h"
#include "fileio/ReplaceTogether.h"
#include "fileio/TextOutput.h"
#include "layoutfile/LayoutFileIo.h"
#include "outputs/Outputs.h"
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace vorlentia;

namespace {

constexpr int UsageError = 2;
constexpr int Failure = 1;
// With --check: an output would change.
constexpr int Stale = 1;

// With the text height and dialog area saved in the file, the bytes are those
// the editor wrote when it saved.
void Write(const Output& output, OutputFile& file, const LayoutFile& layout) {
    output.Write(file, layout.Widgets, layout.Header.TextHeight,
                 {layout.Header.DialogWidth, layout.Header.DialogHeight});
}

// "Write ... source, as File > Output MOTIF does".
std::string Help(const Output& output) {
    return std::string(output.Summary) + ", as File > " + std::string(output.Caption) + " does";
}

std::string RefuseEmpty(const std::string& name) {
    return name.empty() ? "the file name is empty" : "";
}

// A value that starts with - is most likely the next option, taken as the file name
// of an output whose own was left out.
std::string RefuseOptionLike(const std::string& name) {
    if (name == StandardOutput || !name.starts_with('-'))
        return "";
    return name + " looks like an option, not a file name (a file of that name is ./" + name + ")";
}

// No output may overwrite the layout or another output: the run would lose one of them.
// An output with files beside its own, and a check, need a file: standard output has
// nothing beside it and keeps nothing to compare.
void CheckTargetsApart(const std::string& layoutPath, const std::vector<std::string>& targets,
                       bool check) {
    const NamedFile layout = Identify(layoutPath);
    std::vector<NamedFile> files(Outputs.size());
    for (std::size_t i = 0; i < Outputs.size(); ++i) {
        if (targets[i].empty())
            continue;
        const std::string option(Outputs[i].Option);
        if (targets[i] == StandardOutput && (check || Outputs[i].Companions))
            throw CLI::ValidationError(option, check ? "--check compares files, not standard output"
                                                     : "writes a file beside its own: - has none");
        files[i] = Identify(targets[i]);
        if (SameFile(files[i], layout))
            throw CLI::ValidationError(option, targets[i] + " is the layout file");
        for (std::size_t j = 0; j < i; ++j)
            if (!targets[j].empty() && SameFile(files[i], files[j]))
                throw CLI::ValidationError(option, targets[i] + " is the same file as " +
                                                       std::string(Outputs[j].Option));
    }
}

// Help and version end the run successfully once they are written; everything else is
// a usage error. An unknown argument is named before any option found missing.
int EndParse(const CLI::App& app, const CLI::ParseError& error) {
    if (dynamic_cast<const CLI::RequiredError*>(&error) && !app.remaining().empty())
        return EndParse(app, CLI::ExtrasError(app.remaining()));
    if (app.exit(error) != 0)
        return UsageError;
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::cerr << "vorlentia-gen: " << StandardOutputFailure(errno) << "\n";
        return Failure;
    }
    return 0;
}

using CompanionsOfOutputs = std::vector<std::vector<CompanionFile>>;

// The files beside each output named, read and merged before anything is written.
CompanionsOfOutputs CompanionsOf(const std::vector<std::string>& targets,
                                 const LayoutFile& layout) {
    CompanionsOfOutputs companions(Outputs.size());
    for (std::size_t i = 0; i < Outputs.size(); ++i)
        if (!targets[i].empty() && Outputs[i].Companions)
            companions[i] = Outputs[i].Companions(targets[i], layout.Widgets);
    return companions;
}

// A file beside an output may not be the layout or an output named either: the
// run would lose one of them. Empty when none is.
std::string Clash(const std::string& layoutPath, const std::vector<std::string>& targets,
                  const CompanionsOfOutputs& companions) {
    for (std::size_t i = 0; i < Outputs.size(); ++i)
        for (const CompanionFile& companion : companions[i]) {
            const NamedFile file = Identify(companion.Path);
            const std::string beside = std::string(Outputs[i].Option) + ": " + companion.Path +
                                       ", the file beside " + targets[i] + ", ";
            if (SameFile(file, Identify(layoutPath)))
                return beside + "is the layout file";
            for (std::size_t j = 0; j < Outputs.size(); ++j)
                if (!targets[j].empty() && SameFile(file, Identify(targets[j])))
                    return beside + "is the same file as " + std::string(Outputs[j].Option);
        }
    return "";
}

// Every output is written as ReplaceFile writes it, with the files beside it
// (ReplaceTogether); the first failure ends the run.
void Generate(const std::vector<std::string>& targets, const LayoutFile& layout,
              const CompanionsOfOutputs& companions) {
    for (std::size_t i = 0; i < Outputs.size(); ++i)
        if (!targets[i].empty())
            ReplaceTogether(companions[i], FifoWithoutReader::Wait, [&] {
                WriteTarget(targets[i], [&](OutputFile& file) { Write(Outputs[i], file, layout); });
            });
}

// Writes nothing: names each file that regeneration would change.
bool Current(const std::vector<std::string>& targets, const LayoutFile& layout,
             const CompanionsOfOutputs& companions) {
    bool current = true;
    for (std::size_t i = 0; i < Outputs.size(); ++i) {
        if (targets[i].empty())
            continue;
        TextOutput text;
        Write(Outputs[i], text, layout);
        std::vector<CompanionFile> files = companions[i];
        files.insert(files.begin(), {targets[i], std::nullopt, text.Text});
        for (const CompanionFile& file : files)
            if (file.Before ? file.Before != file.After : !Holds(file.Path, file.After)) {
                std::cerr << "vorlentia-gen: " << file.Path << " would change\n";
                current = false;
            }
    }
    return current;
}

int Run(const std::string& layoutPath, const std::vector<std::string>& targets, bool check) {
    try {
        const LayoutFile layout = LoadLayoutFile(layoutPath);
        const CompanionsOfOutputs companions = CompanionsOf(targets, layout);
        if (const std::string clash = Clash(layoutPath, targets, companions); !clash.empty()) {
            std::cerr << "vorlentia-gen: " << clash << "\n";
            return UsageError;
        }
        if (check)
            return Current(targets, layout, companions) ? 0 : Stale;
        Generate(targets, layout, companions);
    } catch (const std::exception& error) {
        std::cerr << "vorlentia-gen: " << error.what() << "\n";
        return Failure;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A run ended part-way leaves no temporary file beside its output.
    RemoveTemporariesOnEndingSignals();
    CLI::App app{"Writes the source code of a dialog from its Vorlentia layout file.",
                 "vorlentia-gen"};
    // Neither flag takes a value: --help=1 is a usage error, not a request for help.
    app.get_help_ptr()->disable_flag_override();
    app.set_version_flag("--version", "vorlentia-gen " VORLENTIA_VERSION
                                      ", layout format version " +
                                          std::to_string(LayoutFormatVersion))
        ->disable_flag_override();
    std::string layoutPath;
    app.add_option("LAYOUT", layoutPath, "The layout file (.vlt)")->required();
    bool check = false;
    app.add_flag("--check", check,
                 "Write nothing; exit 0 when every output named holds what it would be written "
                 "with, 1 when one would change (named on standard error)")
        ->disable_flag_override();
    CLI::App* outputs = app.add_option_group("Outputs", "The files to write; - is standard output");
    std::vector<std::string> targets(Outputs.size());
    for (std::size_t i = 0; i < Outputs.size(); ++i)
        outputs->add_option(std::string(Outputs[i].Option), targets[i], Help(Outputs[i]))
            ->type_name("FILE")
            ->check(RefuseEmpty)
            ->check(RefuseOptionLike);
    outputs->require_option(1, 0);
    try {
        app.parse(argc, argv);
        CheckTargetsApart(layoutPath, targets, check);
    } catch (const CLI::ParseError& error) {
        return EndParse(app, error);
    }
    return Run(layoutPath, targets, check);
}
