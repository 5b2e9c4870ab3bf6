// Resident memory of the editor after 10 and after 200 Test-and-close cycles with its
// main window at the designed size, and the ratio of the two: a closed preview must
// leave nothing behind. bench/preview_memory.sh runs it on an X server of its own.
#include "app/MainWindow.h"
#include "model/Build.h"
#include "model/Catalogue.h"
#include "support/Child.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

double ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Test, wait for the preview to be shown and painted, close it, and let the event loop
// run what the close left to do.
void TestAndClose(vorlentia::MainWindow& form) {
    vorlentia::Child<QAction>(form, "Test1")->trigger();
    // The newest preview is the last child of that name.
    const QList<QWidget*> previews =
        form.findChildren<QWidget*>(QStringLiteral("TestForm"), Qt::FindDirectChildrenOnly);
    QWidget* preview = previews.isEmpty() ? nullptr : previews.back();
    if (!preview || !QTest::qWaitForWindowExposed(preview)) {
        std::fprintf(stderr, "preview_memory: no preview was shown\n");
        std::exit(1);
    }
    preview->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The editor reads its bitmaps from the working directory.
    QDir::setCurrent(QStringLiteral(VORLENTIA_ASSETS));
    vorlentia::QtMessageBoxes messages;
    vorlentia::MainWindow form(messages);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // One widget of every class, side by side.
    vorlentia::Int16 left = 10;
    for (const vorlentia::CatalogueEntry& entry : vorlentia::Catalogue) {
        form.Model().Widgets.Append(vorlentia::NewBuild(left, 40, entry.ClassName, entry.Class));
        left = static_cast<vorlentia::Int16>(left + 50);
    }

    for (int cycle = 0; cycle < 10; ++cycle)
        TestAndClose(form);
    const double after10 = ResidentMebibytes();
    for (int cycle = 10; cycle < 200; ++cycle)
        TestAndClose(form);
    const double after200 = ResidentMebibytes();
    std::printf("resident memory after 10 Test-and-close cycles:  %.1f MiB\n", after10);
    std::printf("resident memory after 200 Test-and-close cycles: %.1f MiB\n", after200);
    std::printf("ratio: %.3f (goal: within 1.05)\n", after200 / after10);
    return 0;
}
