// Entry point of the test binaries that need Qt: one QApplication for all
// tests, on the offscreen platform unless one is chosen (also during discovery).
// Each test binary starts in the build's tests folder, which holds the widget
// bitmaps, so it runs the same by hand from any folder as under CTest. The
// editor's remembered options and files, and its recovery copies, go to scratch
// configuration and state folders, never the user's.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (chdir(VORLENTIA_TEST_DIR) != 0)
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
