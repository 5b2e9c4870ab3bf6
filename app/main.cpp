#include "CommandLine.h"
#include "MainWindow.h"
#include "SignalEnd.h"
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <csignal>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace {

// The editor from its start to its end; `signal` is the one that ended it, if any.
int RunEditor(const vorlentia::CommandLine& commandLine, char** argv, int& signal) {
    // fontconfig parses its whole configuration at first use, which takes about as long
    // as setting up the application; doing both at once shortens start-up. The join
    // comes before the first font is loaded.
    std::thread fontConfiguration([] { FcInit(); });
    // Qt sees no arguments: the command line is the editor's alone.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    fontConfiguration.join();
    // Ties the window to the installed desktop entry, for the desktop's task list.
    QGuiApplication::setDesktopFileName(QStringLiteral("vorlentia"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.png")));
    vorlentia::QtMessageBoxes messages;
    vorlentia::MainWindow window(messages);
    const vorlentia::SignalEnd signalEnd([&window] { window.EndBySignal(); });
    window.show();
    // Without a window manager no one gives the new window the focus, and a box
    // closed during start-up has left it on the root window.
    window.activateWindow();
    // vorlentia FILE.vlt: the file is opened once the window is up, so that a
    // failure is reported over it and leaves the empty editor.
    if (commandLine.layoutFile)
        QTimer::singleShot(
            0, &window, [&window, path = *commandLine.layoutFile] { window.OpenLayoutFile(path); });
    const int status = application.exec();
    signal = signalEnd.Received();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // Help, version and usage errors are answered before any display is opened.
    const vorlentia::CommandLine commandLine = vorlentia::ParseCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    // A reader that goes away or a file-size limit must fail the write (EPIPE, EFBIG),
    // which is reported, instead of ending the editor and losing the layout.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    int signal = 0;
    const int status = RunEditor(commandLine, argv, signal);
    // The window has ended its Test in runs and removed their folders by now.
    if (signal)
        vorlentia::SignalEnd::Reraise(signal);
    return status;
}
