// Entry point of the test binaries that need Qt: one QApplication for all
// tests, on the offscreen platform unless one is chosen (also during discovery).
// Each test binary starts in the build's tests folder, which holds the widget
// bitmaps, so it runs the same by hand from any folder as under CTest. The
// user's configuration and state folders are a fresh one of the binary's own:
// a test never reads or leaves settings and recovery copies of the user's.
#include "support/TempDir.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (chdir(VORLENTIA_TEST_DIR) != 0)
        return 1;
    const vorlentia::TempDir home;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home / "config"));
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(home / "state"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
