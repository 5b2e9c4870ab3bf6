#include "XServer.h"
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace e2e {

namespace {

// Xvfb writes its display number to the descriptor once it accepts connections.
std::string ReadDisplayNumber(int fd, Seconds timeout) {
    std::string number;
    const int milliseconds = static_cast<int>(timeout.count() * 1000);
    pollfd readable{fd, POLLIN, 0};
    char c = 0;
    while (poll(&readable, 1, milliseconds) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        number += c;
    if (number.empty())
        throw std::runtime_error("Xvfb did not report a display");
    return number;
}

} // namespace

XServer::XServer(const std::string& screenSize) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    ProcessOptions options;
    options.passFd = pipeFds[1];
    // No auto-repeat ("-r"): on a loaded machine a key held a moment too long between
    // xdotool's press and release would otherwise be typed again.
    process_ = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screenSize, "-nolisten",
                                 "tcp", "-noreset", "-r"},
        options);
    close(pipeFds[1]);
    display_ = ":" + ReadDisplayNumber(pipeFds[0], Seconds(20));
    close(pipeFds[0]);
}

std::vector<std::string> XServer::Environment() const {
    // The program must reach this server through xcb, whatever the caller's setting is.
    return {"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb"};
}

} // namespace e2e
