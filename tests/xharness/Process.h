#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

using Seconds = std::chrono::duration<double>;

struct ProcessOptions {
    std::string workingDirectory;         // empty: the caller's
    std::vector<std::string> environment; // NAME=value entries added to the caller's
    int passFd = -1;                      // a descriptor the child gets as its fd 3
    int stdoutFd = -1;                    // where the child's stdout goes; -1: the caller's
};

// A child process in a process group of its own. It dies with the test process, and
// dropping it kills the whole group, so no exit path of a test leaves it behind.
class Process {
  public:
    explicit Process(const std::vector<std::string>& command, const ProcessOptions& options = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // The exit code (128 + signal when killed by one), or nothing if it still runs after timeout.
    std::optional<int> Wait(Seconds timeout);
    bool Running();
    void Kill();
    pid_t Id() const { return pid_; }

  private:
    bool Reap(int flags);

    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

// Runs a command to its end and returns what it wrote to stdout. Throws when it cannot
// start, exits with a code other than 0 or runs longer than the timeout.
std::string Output(const std::vector<std::string>& command, const ProcessOptions& options = {},
                   Seconds timeout = Seconds(20));

} // namespace e2e
