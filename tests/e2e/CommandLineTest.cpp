#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

using vorlentia::ReadFile;
using vorlentia::TempDir;

namespace {

struct Result {
    int code; // -1 when ended by a signal
    std::string out;
    std::string err;
};

// Runs a built program with the arguments, which hold no characters the shell treats
// specially, and without any display: a program that tried to open a window could not.
Result RunWithoutDisplay(const std::string& program, const std::string& arguments) {
    const TempDir dir;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + program +
                                " " + arguments + " >" + (dir / "stdout") + " 2>" +
                                (dir / "stderr") + " </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "stdout"),
            ReadFile(dir / "stderr")};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

// Help, version and usage errors are answered before the editor opens a display.
TEST(CommandLine, HelpVersionAndUsageErrorsNeedNoWindow) {
    const std::string usage = "Usage: vorlentia [OPTIONS] [FILE.vlt]";
    const struct {
        std::string arguments;
        int code;
        std::string out; // a part of standard output; empty: nothing at all
        std::string err; // a part of standard error; empty: nothing at all
    } cases[] = {
        {"--help", 0, usage, ""},
        {"-h", 0, usage, ""},
        {"--version", 0, "vorlentia " VORLENTIA_VERSION "\n", ""},
        {"--help dialog.vlt", 0, usage, ""},
        {"--bogus", 2, "", "--bogus"},
        {"-x dialog.vlt", 2, "", "-x"},
        {"one.vlt two.vlt", 2, "", "two.vlt"},
    };
    for (const auto& c : cases) {
        const Result run = RunWithoutDisplay(VORLENTIA_PROGRAM, c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments << "\n" << run.err;
        if (c.out.empty())
            EXPECT_EQ(run.out, "") << c.arguments;
        else
            EXPECT_TRUE(Contains(run.out, c.out)) << c.arguments << "\n" << run.out;
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "") << c.arguments;
        } else {
            EXPECT_TRUE(Contains(run.err, c.err)) << c.arguments << "\n" << run.err;
            EXPECT_TRUE(Contains(run.err, usage)) << c.arguments << "\n" << run.err;
        }
    }
}

// What the cases above rely on: the editor that starts for real fails without a display.
TEST(CommandLine, AFileAloneStartsTheEditorWhichNeedsADisplay) {
    const Result run = RunWithoutDisplay(VORLENTIA_PROGRAM, "dialog.vlt");
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.code, 2);
    EXPECT_TRUE(Contains(run.err, "could not connect to display")) << run.err;
}

TEST(CommandLine, GeneratorGivesTheProgramVersionWithTheLayoutFormatVersion) {
    const Result run = RunWithoutDisplay(VORLENTIA_GEN, "--version");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "vorlentia-gen " VORLENTIA_VERSION ", layout format version 2\n");
    EXPECT_EQ(run.err, "");
}
