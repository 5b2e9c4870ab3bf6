// Shows a message box built straight from the toolkit's standard message box
// with the expected caption, icon and buttons: the picture that the end-to-end
// test expects of the program's own box. None of the program's code draws it;
// only its placement, checked on its own from outside, is the program's.
//   reference_box error CAPTION TEXT   the error box: stop icon, "OK"
//   reference_box warning TEXT         "Warning", warning icon, "&OK"
//   reference_box confirm TEXT         "Warning", warning icon, "&Yes" (the default) and "&No"
//   reference_box menu CAPTION         a drop-down menu of the one entry CAPTION, as the
//                                      program's menus draw their entries
#include "qt/CentredMessageBox.h"
#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <string_view>

namespace {

// A standard button with the expected caption; the program's buttons show no picture.
void Caption(QMessageBox& box, QMessageBox::StandardButton which, const QString& caption) {
    QAbstractButton* button = box.button(which);
    button->setText(caption);
    button->setIcon(QIcon());
}

// A menu that the pointer does not highlight, wherever it lies.
class StillMenu : public QMenu {
    void mouseMoveEvent(QMouseEvent*) override {}
};

} // namespace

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
    // Texts come in the system's encoding, as the program's file names and messages do.
    const QString text = QString::fromLocal8Bit(argc > 2 ? argv[2] : "");
    if (kind == "warning" && argc == 3) {
        vorlentia::CentredMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text,
                                         QMessageBox::Ok);
        Caption(box, QMessageBox::Ok, QStringLiteral("&OK"));
        return box.exec();
    }
    if (kind == "confirm" && argc == 3) {
        vorlentia::CentredMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text,
                                         QMessageBox::Yes | QMessageBox::No);
        Caption(box, QMessageBox::Yes, QStringLiteral("&Yes"));
        Caption(box, QMessageBox::No, QStringLiteral("&No"));
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec();
    }
    if (kind == "menu" && argc == 3) {
        StillMenu menu;
        menu.addAction(text);
        menu.exec(QPoint(0, 0));
        return 0;
    }
    return 2;
}
