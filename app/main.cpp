#include "TForm1.h"
#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.png")));
    vorlentia::QtMessageBoxes messages;
    vorlentia::TForm1 form(messages);
    form.show();
    return application.exec();
}
