// Entry point of the test binaries without Qt. Each test binary starts in the
// build's tests folder, which holds the widget bitmaps, so it runs the same by
// hand from any folder as under CTest.
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (chdir(VORLENTIA_TEST_DIR) != 0)
        return 1;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
