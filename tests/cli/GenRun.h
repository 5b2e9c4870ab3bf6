#pragma once
#include "support/TempDir.h"
#include <filesystem>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlentia {

// The user nobody, whom root becomes to be refused as a user is.
inline constexpr uid_t Nobody = 65534;
inline constexpr gid_t NoGroup = 65534;

struct GenRun {
    int code;
    std::string out;
    std::string err;
};

// How the shell opens standard output on GenStart::stdoutTo.
enum class Opened {
    Emptied,   // >
    Appending, // >>
    ForReading // 1<
};

struct GenStart {
    // Where standard output goes, "&-" for nowhere (closed); empty for a file whose bytes
    // GenRun::out holds.
    std::string stdoutTo = {};
    Opened opened = Opened::Emptied;
    // Run as nobody, with no group of root's.
    bool asNobody = false;
};

// vorlentia-gen where the user nobody can start it: the build folder may lie where
// nobody cannot enter (a clone in root's home, mode 0700), so a copy goes into a fresh
// folder that anyone may enter and only its owner may change, made once per test binary.
class GenCopy {
  public:
    GenCopy() {
        std::filesystem::permissions(dir_.Path(), std::filesystem::perms(0755));
        std::filesystem::copy_file(VORLENTIA_GEN, path_);
    }
    const std::string& Path() const { return path_; }

  private:
    TempDir dir_;
    std::string path_ = dir_ / "vorlentia-gen";
};

inline const std::string& GenForNobody() {
    static const GenCopy copy;
    return copy.Path();
}

// Starts vorlentia-gen through the shell, as a user starts it, in the folder, with the
// arguments, which hold no characters the shell treats specially; -1 when it cannot be
// started.
inline pid_t StartGen(const TempDir& dir, const std::string& arguments,
                      const GenStart& start = {}) {
    std::filesystem::remove(dir / "stdout");
    std::filesystem::remove(dir / "stderr");
    const std::string out = start.stdoutTo.empty() ? dir / "stdout" : start.stdoutTo;
    const char* const redirections[] = {" >", " >>", " 1<"};
    const std::string program = start.asNobody ? GenForNobody() : VORLENTIA_GEN;
    const std::string command = program + " " + arguments +
                                redirections[static_cast<int>(start.opened)] + out + " 2>" +
                                (dir / "stderr");
    const pid_t child = ::fork();
    if (child == 0) {
        // Relative names lead into the folder, never into the one the tests run in.
        if (::chdir(dir.Path().c_str()) != 0)
            ::_exit(126);
        if (start.asNobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0))
            ::_exit(126);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// Waits for the run StartGen started.
inline GenRun FinishGen(pid_t child, const TempDir& dir, const GenStart& start = {}) {
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {-1, "", "cannot run the shell"};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            start.stdoutTo.empty() ? ReadFile(dir / "stdout") : "", ReadFile(dir / "stderr")};
}

inline GenRun Gen(const TempDir& dir, const std::string& arguments, const GenStart& start = {}) {
    return FinishGen(StartGen(dir, arguments, start), dir, start);
}

} // namespace vorlentia
