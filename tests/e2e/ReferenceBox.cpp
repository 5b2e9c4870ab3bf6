// Shows a message box as the toolkit draws it for the given kind and text: the
// picture that the end-to-end test expects of the program's own box.
//   reference_box error CAPTION TEXT   the standard error box
//   reference_box warning TEXT         the warning box with "&OK"
//   reference_box confirm TEXT         the warning box with "&Yes" and "&No"
#include "qt/CentredMessageBox.h"
#include "qt/QtMessageBoxes.h"
#include <QApplication>
#include <string_view>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (kind == "error" && argc == 4) {
        // The program's caption comes from its own file name, so it is given here.
        vorlentia::CentredMessageBox box(QMessageBox::Critical, QString::fromLocal8Bit(argv[2]),
                                         QString::fromLocal8Bit(argv[3]));
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        return box.exec();
    }
    vorlentia::QtMessageBoxes messages;
    if (kind == "warning" && argc == 3)
        messages.Warning(argv[2]);
    else if (kind == "confirm" && argc == 3)
        messages.Confirm(argv[2]);
    else
        return 2;
    return 0;
}
