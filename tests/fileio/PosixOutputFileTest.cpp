/*
 * Checks the texts given for errno values and drives PosixOutputFile against real files, /dev/full
 * and a FIFO. The writing tests share one path: Create yields the file or null, WriteBytes may
 * hold bytes back in a buffer, and Close pushes out the rest, so contents are compared only after
 * Close. Failures to write surface as exceptions from either WriteBytes or Close.
 */
#include "fileio/PosixOutputFile.h"
#include "fileio/IoError.h"
#include "support/TempDir.h"
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vorlentia;

TEST(IoErrorMessage, NamesTheCommonFailures) {
    const std::pair<int, std::string> cases[] = {
        {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EROFS, "File access denied"},
        {ENOENT, "File not found"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {ELOOP, "Too many levels of symbolic links"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {ENXIO, "Invalid drive"},
        {EIO, "I/O error 5"},
        {EFBIG, "Disk full"},
        {EPIPE, "I/O error 32"},
    };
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
        const std::string line =
            std::string(static_cast<std::size_t>(i % 300), static_cast<char>(i % 256)) + "\r\n";
        file->WriteBytes(line);
        expected += line;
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
    // These five bytes come first so that the large block meets a buffer already in use, which
    // would show bytes written out of order.
    file->WriteBytes("head\n");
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

TEST(PosixOutputFile, FullDeviceFailsAtTheLatestOnClose) {
    auto file = PosixOutputFile::Create("/dev/full");
    ASSERT_TRUE(file);
    // Stands outside the try block, so a throw here fails the test: three bytes must stay buffered
    // until Close.
    file->WriteBytes("x\r\n");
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
    // Close is not called, so the exception has to come from WriteBytes, within 200,000 bytes.
    EXPECT_THROW(for (int i = 0; i < 1000; ++i) file->WriteBytes(piece), std::runtime_error);
}

TEST(PosixOutputFile, FifoWithoutAReaderIsRefusedAndASlowReaderGetsEveryByte) {
    TempDir dir;
    const std::string fifo = dir / "out.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(PosixOutputFile::Create(fifo), nullptr);

    // O_NONBLOCK lets this open return without waiting for a writer; the read end must exist
    // before the next Create can succeed.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // A buffer of one page, which the writer fills at once and many times over.
    ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    auto file = PosixOutputFile::Create(fifo);
    ASSERT_TRUE(file);
    std::string received;
    std::thread slowReader([&] {
        ::fcntl(reader, F_SETFL, 0);
        char chunk[1024];
        ssize_t got = 0;
        // read returns 0 only when no write end is open, so the loop lasts until the file is
        // closed.
        while ((got = ::read(reader, chunk, sizeof chunk)) > 0) {
            received.append(chunk, static_cast<std::size_t>(got));
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ::close(reader);
    });
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
        const std::string line = "line " + std::to_string(i) + "\r\n";
        file->WriteBytes(line);
        expected += line;
    }
    // A throw escaping here would destroy a joinable thread and terminate the program; catching it
    // lets the join below run.
    EXPECT_NO_THROW(file->Close());
    file.reset(); // the reader sees the end however Close went
    // Joining first makes it safe to read the string the thread was appending to.
    slowReader.join();
    EXPECT_EQ(received, expected);
}
