// The keys of a dialog in its UIL module, fetched by Mrm under Xvfb: Tab from
// the initial focus, Return, Escape and Alt with a mnemonic, driven with real
// X input and reported by the module checker.
#include "fileio/PosixOutputFile.h"
#include "generator/uil/ResourceNames.h"
#include "generator/uil/UilModule.h"
#include "support/DialogKeys.h"
#include "support/TempDir.h"
#include "xharness/Input.h"
#include "xharness/Process.h"
#include "xharness/XServer.h"
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <unistd.h>

using namespace vorlentia;

namespace {

// Lines from a pipe, each waited for at most a while; none once it is quiet.
class Lines {
  public:
    explicit Lines(int fd) : fd_(fd) {}
    ~Lines() { close(fd_); }
    std::optional<std::string> Next(std::chrono::milliseconds wait) {
        for (;;) {
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd readable{fd_, POLLIN, 0};
            char chunk[4096];
            if (poll(&readable, 1, int(wait.count())) <= 0)
                return std::nullopt;
            const ssize_t got = read(fd_, chunk, sizeof chunk);
            if (got <= 0)
                return std::nullopt;
            buffer_.append(chunk, std::size_t(got));
        }
    }
    std::vector<std::string> All(std::chrono::milliseconds wait = std::chrono::seconds(1)) {
        std::vector<std::string> lines;
        while (const auto line = Next(wait))
            lines.push_back(*line);
        return lines;
    }

  private:
    int fd_;
    std::string buffer_;
};

std::vector<std::string> Calls(const std::optional<std::string>& name) {
    return name ? std::vector<std::string>{"called " + *name} : std::vector<std::string>{};
}

} // namespace

TEST(UilKeys, KeysVisitCallAndSkipAsTheLayoutSays) {
    for (const WidgetList& widgets : KeyLayouts()) {
        TempDir dir;
        {
            auto file = PosixOutputFile::Create(dir / "dialog.uil");
            WriteUilModule(*file, widgets, TestTextHeight, {420, 218});
            file->Close();
        }
        e2e::ProcessOptions here;
        here.workingDirectory = dir.Path().string();
        e2e::Output({"uil", "-o", "dialog.uid", "dialog.uil"}, here);
        e2e::Output({"gcc", "-std=c99", "-Wall", "-Werror", "-I" MOTIF_DIR, MODULE_CHECK, "-o",
                     "module_check", "-lMrm", "-lXm", "-lXt", "-lX11"},
                    here, e2e::Seconds(60));
        e2e::XServer server;
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        e2e::ProcessOptions options = here;
        options.environment = server.Environment();
        options.stdoutFd = fds[1];
        e2e::Process checker({dir / "module_check", "--keys"}, options);
        close(fds[1]);
        Lines lines(fds[0]);
        ASSERT_EQ(lines.Next(std::chrono::seconds(20)), "ready");

        const DialogKeys keys =
            ExpectedKeys(widgets, ResourceNames(widgets, TestTextHeight), TestTextHeight, "_");
        const e2e::Input input(server.Environment());
        // Motif gives the first control the focus; Tab goes round from there.
        input.Keys(std::vector<std::string>(keys.TabOrder.size(), "Tab"));
        std::vector<std::string> expected;
        for (const std::string& control : keys.TabOrder)
            expected.push_back("focus " + control);
        expected.push_back("focus " + keys.TabOrder.front());
        EXPECT_EQ(lines.All(), expected);
        // Return in a text field activates it too, before the default button.
        std::vector<std::string> onReturn = Calls(keys.OnReturn);
        if (widgets[0].WidgetClass == ClassId::Edit)
            onReturn.insert(onReturn.begin(), "called " + keys.TabOrder.front());
        input.Keys({"Return"});
        EXPECT_EQ(lines.All(), onReturn) << "Return";
        input.Keys({"Escape"});
        EXPECT_EQ(lines.All(), Calls(keys.OnEscape)) << "Escape";
        for (const auto& [key, name] : keys.Mnemonics) {
            input.Keys({"alt+" + key});
            EXPECT_EQ(lines.All(), Calls(name)) << "Alt+" << key;
        }
    }
}
