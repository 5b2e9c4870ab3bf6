// The floor for the start-up benchmark: the least a Qt Widgets program does to show a
// window of the editor's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(420, 317);
    window.show();
    return application.exec();
}
