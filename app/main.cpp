#include "TForm1.h"
#include <QApplication>
#include <QIcon>
#include <QTimer>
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
    // vorlentia FILE.vlt: the file is opened once the window is up, so that a
    // failure is reported over it and leaves the empty editor.
    if (argc > 1)
        QTimer::singleShot(0, &form,
                           [&form, path = std::string(argv[1])] { form.OpenLayoutFile(path); });
    return application.exec();
}
