/*
 * Starts commands as child processes and ends each one together with its process group. The
 * constructor forks and execs; Reap collects the exit status once and keeps it in exitCode_, and
 * Wait, Running and Kill rely on that, since a second waitpid for the same child would fail.
 * Output builds on this with a pipe: it reads the child's stdout to its end and then waits for the
 * exit code, with one deadline over both.
 */
#include "Process.h"
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

std::string Joined(const std::vector<std::string>& command) {
    std::string text;
    for (const std::string& part : command)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

// Gives the child `fd` as `target`, open across exec.
bool Inherit(int fd, int target) {
    if (fd < 0)
        return true;
    // dup2 onto the same number does nothing and would leave a close-on-exec flag set, so the flag
    // is cleared by hand; a real dup2 copy starts without it.
    if (fd == target)
        return fcntl(fd, F_SETFD, 0) == 0;
    return dup2(fd, target) == target;
}

// Runs in the forked child of the single-threaded test; ends in exec or _exit.
[[noreturn]] void Exec(const std::vector<std::string>& command, const ProcessOptions& options,
                       pid_t parent) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before prctl took effect, and then no death signal would ever come.
    if (getppid() != parent)
        _exit(127);
    if (!Inherit(options.passFd, 3) || !Inherit(options.stdoutFd, STDOUT_FILENO))
        _exit(127);
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0)
        _exit(127);
    // putenv keeps the pointer instead of copying; the strings live on until exec replaces the
    // process.
    for (const std::string& entry : options.environment)
        putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

pid_t Spawn(const std::vector<std::string>& command, const ProcessOptions& options) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot fork for " + Joined(command));
    if (pid == 0)
        Exec(command, options, parent);
    setpgid(pid, pid); // also here, so the group exists before the parent may kill it
    return pid;
}

int ExitCode(int status) {
    // A child killed by SIGKILL (9) gives 128 + 9 = 137, as a shell reports it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

Process::Process(const std::vector<std::string>& command, const ProcessOptions& options)
    : pid_(Spawn(command, options)) {}

Process::~Process() {
    Kill();
}

bool Process::Reap(int flags) {
    if (exitCode_)
        return true;
    int status = 0;
    const pid_t result = waitpid(pid_, &status, flags);
    if (result == pid_) {
        exitCode_ = ExitCode(status);
        kill(-pid_, SIGKILL); // whatever the child left behind in its group
    }
    return exitCode_.has_value();
}

std::optional<int> Process::Wait(Seconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // Reap comes first, so even a zero or negative timeout checks the child once.
    while (!Reap(WNOHANG) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return exitCode_;
}

bool Process::Running() {
    return !Reap(WNOHANG);
}

void Process::Kill() {
    if (exitCode_)
        return;
    kill(-pid_, SIGKILL);
    // Blocks until the child is collected, so no zombie stays; SIGKILL cannot be caught or
    // ignored.
    Reap(0);
}

std::string Output(const std::vector<std::string>& command, const ProcessOptions& options,
                   Seconds timeout) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    ProcessOptions withPipe = options;
    withPipe.stdoutFd = pipeFds[1];
    Process child(command, withPipe);
    // The parent's copy of the write end must go, or read would never report the end of the
    // output.
    close(pipeFds[1]);

    const auto deadline = Clock::now() + timeout;
    std::string output;
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{pipeFds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        const ssize_t count = read(pipeFds[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeFds[0]);
    const std::optional<int> exitCode = child.Wait(deadline - Clock::now());
    if (!exitCode)
        throw std::runtime_error(Joined(command) + " did not end in time");
    if (*exitCode != 0)
        throw std::runtime_error(Joined(command) + " failed with exit code " +
                                 std::to_string(*exitCode));
    return output;
}

} // namespace e2e
