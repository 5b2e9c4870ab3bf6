// A second reference for the start-up benchmark: the minimal window holding one line
// of text whose size is measured before the window is shown, as any window laid out
// around its text is. The difference to the minimal window is what Qt's font set-up
// costs before the first text can be measured.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Widget"));
    window.setWindowTitle(QStringLiteral("Labelled"));
    window.resize(420, 317);
    window.sizeHint(); // measures the text, as a layout would before showing
    window.show();
    return application.exec();
}
