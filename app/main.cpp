#include "TForm1.h"
#include <QApplication>
#include <QIcon>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char** argv) {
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
