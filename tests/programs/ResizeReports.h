#pragma once
// What a checker inside a running dialog reports after each resize: the size
// and each control's place and size, read from its stdout; and the sizes a
// test resizes a dialog of the layout area to.
#include "preview/FollowAnchors.h"
#include "xharness/Process.h"
#include <cstdlib>
#include <fcntl.h>
#include <ostream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace vorlentia {

inline void PrintTo(const ControlBox& box, std::ostream* out) {
    *out << "(" << box.Left << ", " << box.Top << ") " << box.Width << " x " << box.Height;
}

struct ResizeReport {
    ParentSize Size;
    std::vector<ControlBox> Controls;
};

// The checker run with that environment (the X server's), and its stdout read as
// lines of "size W H", "control <name> X Y W H" and "done", each waited for at
// most 20 seconds.
class ResizeReports {
  public:
    ResizeReports(const std::vector<std::string>& command,
                  const std::vector<std::string>& environment)
        : pipe_(MakePipe()), checker_(command, WritingTo(pipe_.write, environment)) {
        close(pipe_.write);
    }
    ResizeReports(const ResizeReports&) = delete;
    ResizeReports& operator=(const ResizeReports&) = delete;
    ~ResizeReports() { close(pipe_.read); }

    // The next report at that size; the reports of sizes on the way are skipped.
    ResizeReport At(ParentSize size) {
        for (;;) {
            ResizeReport report = NextReport();
            if (report.Size.Width == size.Width && report.Size.Height == size.Height)
                return report;
        }
    }

  private:
    struct Pipe {
        int read;
        int write;
    };

    static Pipe MakePipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        return {fds[0], fds[1]};
    }

    static e2e::ProcessOptions WritingTo(int fd, const std::vector<std::string>& environment) {
        e2e::ProcessOptions options;
        options.environment = environment;
        options.stdoutFd = fd;
        return options;
    }

    ResizeReport NextReport() {
        ResizeReport report;
        for (;;) {
            std::istringstream words(Next());
            std::string kind;
            words >> kind;
            if (kind == "size") {
                report = {};
                words >> report.Size.Width >> report.Size.Height;
            } else if (kind == "control") {
                std::string name;
                ControlBox box;
                words >> name >> box.Left >> box.Top >> box.Width >> box.Height;
                report.Controls.push_back(box);
            } else if (kind == "done") {
                return report;
            }
        }
    }

    std::string Next() {
        for (;;) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd readable{pipe_.read, POLLIN, 0};
            char chunk[4096];
            if (poll(&readable, 1, 20000) <= 0)
                throw std::runtime_error("no line from the checker in time");
            const ssize_t count = read(pipe_.read, chunk, sizeof chunk);
            if (count <= 0)
                throw std::runtime_error("the checker ended early");
            buffer_.append(chunk, static_cast<std::size_t>(count));
        }
    }

    Pipe pipe_;
    e2e::Process checker_;
    std::string buffer_;
};

// Resizes the top-level window of that title as a user's window manager would.
inline void ResizeWindow(const std::vector<std::string>& environment, const std::string& title,
                         ParentSize size) {
    e2e::ProcessOptions options;
    options.environment = environment;
    e2e::Output({"xdotool", "search", "--name", "^" + title + "$", "windowsize", "%1",
                 std::to_string(size.Width), std::to_string(size.Height)},
                options);
}

// W x H to 2W x 2H, to 1.5W x H, and back.
inline std::vector<ParentSize> ResizeSteps(ParentSize area) {
    return {{2 * area.Width, 2 * area.Height}, {area.Width * 3 / 2, area.Height}, area};
}

// At most `tolerance` pixels off on each edge.
inline bool Near(const ControlBox& shown, const ControlBox& wanted, int tolerance) {
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(shown.Left, wanted.Left) && near(shown.Top, wanted.Top) &&
           near(shown.Left + shown.Width, wanted.Left + wanted.Width) &&
           near(shown.Top + shown.Height, wanted.Top + wanted.Height);
}

} // namespace vorlentia
