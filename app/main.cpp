#include "TForm1.h"
#include <QApplication>
#include <QIcon>
#include <csignal>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char** argv) {
    // A reader that goes away or a file-size limit must fail the write (EPIPE, EFBIG),
    // which is reported, instead of ending the editor and losing the layout.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // fontconfig parses its whole configuration at first use, which takes about as long
    // as setting up the application; doing both at once shortens start-up. The join
    // comes before the first font is loaded.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication application(argc, argv);
    fontConfiguration.join();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.png")));
    vorlentia::QtMessageBoxes messages;
    vorlentia::TForm1 form(messages);
    form.show();
    // Without a window manager no one gives the new window the focus, and a box
    // closed during start-up has left it on the root window.
    form.activateWindow();
    return application.exec();
}
