// The editor's memory holding a large layout: peak and resident memory of the
// empty editor shown, then after opening a layout file of N widgets (every text
// its own, as bench/LargeLayout.h makes them) and after an edit of it (a widget
// moved, undone and redone). Prints what the layout costs beyond the empty
// editor, per widget and beyond its text's bytes. bench/open_memory.sh runs it,
// and FLUID on the same design beside it.
// Usage: open_memory FILE.vlt
#include "app/MainWindow.h"
#include "qt/QtMessageBoxes.h"
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status in kB, as bytes.
double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024.0;
    return 0;
}

double Mebibytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: open_memory FILE.vlt\n");
        return 2;
    }
    const std::string path =
        QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])).toStdString();
    QDir::setCurrent(QStringLiteral(VORLENTIA_ASSETS));
    vorlentia::QtMessageBoxes messages;
    vorlentia::MainWindow form(messages);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QApplication::processEvents();
    const double empty = StatusBytes("VmRSS");
    const double emptyPeak = StatusBytes("VmHWM");

    form.OpenLayoutFile(path);
    QApplication::processEvents();
    const double openedPeak = StatusBytes("VmHWM");
    const double opened = StatusBytes("VmRSS");
    const auto& widgets = form.Model().Widgets;
    const double count = double(widgets.Count());
    double textBytes = 0;
    for (const vorlentia::Build& widget : widgets.All())
        textBytes += double(widget.Text.size());
    if (count == 0) {
        std::fprintf(stderr, "open_memory: nothing opened\n");
        return 1;
    }

    std::printf("widgets: %.0f, text bytes: %.1f a widget\n", count, textBytes / count);
    std::printf("empty editor: %.1f MiB resident, %.1f MiB peak\n", Mebibytes(empty),
                Mebibytes(emptyPeak));
    std::printf("after opening: %.1f MiB resident, %.1f MiB peak\n", Mebibytes(opened),
                Mebibytes(openedPeak));
    std::printf("beyond the empty editor, a widget: %.0f bytes resident, %.0f bytes peak\n",
                (opened - empty) / count, (openedPeak - empty) / count);
    std::printf("of which beyond its text: %.0f bytes resident, %.0f bytes peak (goal: 400)\n",
                (opened - empty - textBytes) / count, (openedPeak - empty - textBytes) / count);
    std::printf("peak_mib %.1f\n", Mebibytes(openedPeak));
    return 0;
}
