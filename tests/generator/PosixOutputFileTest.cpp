/*
 * Checks the mapping from errno values to messages, and the buffered file that raises those
 * messages as exceptions. Real files in a TempDir show which bytes arrive, and /dev/full shows
 * when a failed write surfaces.
 */
#include "generator/PosixOutputFile.h"
#include "generator/IoError.h"
#include "support/TempDir.h"
#include <cerrno>
#include <gtest/gtest.h>

using namespace vorlentia;

TEST(IoErrorMessage, NamesTheCommonFailures) {
    const std::pair<int, std::string> cases[] = {
        {ENOSPC, "Disk full"},           {EDQUOT, "Disk full"},
        {EACCES, "File access denied"},  {EPERM, "File access denied"},
        {EROFS, "File access denied"},   {ENOENT, "File not found"},
        {ENOTDIR, "Invalid filename"},   {ENAMETOOLONG, "Invalid filename"},
        {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"},
        {ENXIO, "Invalid drive"},        {EIO, "I/O error 5"},
        {EFBIG, "I/O error 27"},
    };
    // Errors without a wording of their own fall back to their number, as EIO does with 5.
    for (const auto& [error, message] : cases)
        EXPECT_EQ(IoErrorMessage(error), message) << error;
}

TEST(PosixOutputFile, WritesEveryByteThroughItsBuffer) {
    TempDir dir;
    const std::string path = dir / "out.c";
    auto file = PosixOutputFile::Create(path);
    ASSERT_TRUE(file);
    std::string expected;
    // Enough lines to fill the buffer many times, with every byte value in them.
    for (int i = 0; i < 4000; ++i) {
        std::string piece(static_cast<std::size_t>(i % 300), static_cast<char>(i % 256));
        file->Write(piece);
        file->EndLine();
        // Write cuts a piece at 255 bytes, so lengths 256 to 299 lose their tail, and EndLine adds
        // CR LF.
        expected += piece.substr(0, 255) + "\r\n";
    }
    file->Close();
    EXPECT_EQ(ReadFile(path), expected);
}

TEST(PosixOutputFile, BytesLargerThanItsBufferArriveWhole) {
    TempDir dir;
    const std::string path = dir / "out.tcl";
    auto file = PosixOutputFile::Create(path);
    ASSERT_TRUE(file);
    std::string large(1 << 20, 'x');
    for (std::size_t i = 0; i < large.size(); i += 997)
        large[i] = static_cast<char>(i % 251);
    file->WriteBytes("head\n");
    // WriteBytes does not cut: the whole mebibyte must land between head and tail, in order.
    file->WriteBytes(large);
    file->WriteBytes("tail\n");
    file->Close();
    EXPECT_EQ(ReadFile(path), "head\n" + large + "tail\n");
}

TEST(PosixOutputFile, CreateEmptiesAnOldFile) {
    TempDir dir;
    const std::string path = dir / "old.c";
    WriteFile(path, "old content");
    PosixOutputFile::Create(path)->Close();
    EXPECT_EQ(ReadFile(path), "");
}

// The device opens normally and refuses data with ENOSPC, so a small write may sit in the buffer
// until Close.
TEST(PosixOutputFile, FullDeviceFailsAtTheLatestOnClose) {
    auto file = PosixOutputFile::Create("/dev/full");
    ASSERT_TRUE(file);
    file->Write("x");
    file->EndLine();
    try {
        file->Close();
        FAIL() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Disk full");
    }
}

TEST(PosixOutputFile, FullDeviceStopsTheWriterOnceTheBufferSpills) {
    auto file = PosixOutputFile::Create("/dev/full");
    ASSERT_TRUE(file);
    const std::string piece(200, 'x');
    // Up to 200,000 bytes are offered without a Close, so the buffer must be smaller than that for
    // the test to hold.
    EXPECT_THROW(for (int i = 0; i < 1000; ++i) file->Write(piece), std::runtime_error);
}
