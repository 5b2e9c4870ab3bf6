// Shows the toolkit's standard error box with the caption and text given on the command
// line: the picture that the end-to-end test expects of the program's own error box.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    QMessageBox box(QMessageBox::Critical, QString::fromLocal8Bit(argv[1]),
                    QString::fromLocal8Bit(argv[2]));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    return box.exec();
}
