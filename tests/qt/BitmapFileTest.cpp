/*
 * Builds bitmap files byte by byte and checks which ones load, which error the others give, and
 * where a file name is looked up. The helpers write a header and stretch the file to the length it
 * claims, so huge pictures are cheap to make. A Watch, created once the file is written, captures
 * Qt's messages and the process's read count, to show that a refusal is silent and comes before
 * the pixels are read. All Watches share one log, which each new one empties, so they must not
 * overlap.
 */
#include "qt/BitmapFile.h"
#include "support/TempDir.h"
#include <QtGlobal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorlentia;

namespace {

// Low byte first, the byte order of bitmap headers; Put32 builds on this by writing its low half
// first.
void Put16(std::string& bytes, std::uint32_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& bytes, std::uint32_t value) {
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// Rows are padded to a multiple of four bytes: width 3 needs 9 bytes and gives 12 / 4 * 4 = 12.
std::int64_t RowBytes(std::int64_t width) {
    return (width * 3 + 3) / 4 * 4;
}

// The 54 header bytes of an uncompressed 24-bit Windows bitmap.
std::string WindowsHeader(std::int32_t width, std::int32_t height) {
    // Computed in 64 bits; the largest case, 20000 x 20000, gives 60000 * 20000 = 1,200,000,000,
    // which still fits the 32-bit field.
    const auto pixels = static_cast<std::uint32_t>(RowBytes(width) * std::abs(height));
    std::string bytes = "BM";
    Put32(bytes, 54 + pixels);
    Put32(bytes, 0);
    Put32(bytes, 54);
    Put32(bytes, 40);
    Put32(bytes, static_cast<std::uint32_t>(width));
    // A negative height is stored as its two's complement and means the rows run top-down; the
    // pixel size above uses the absolute value.
    Put32(bytes, static_cast<std::uint32_t>(height));
    Put16(bytes, 1);
    Put16(bytes, 24);
    Put32(bytes, 0);
    Put32(bytes, pixels);
    for (int rest = 0; rest < 4; ++rest)
        Put32(bytes, 0);
    return bytes;
}

// A bitmap file as long as its header says, its pixels a hole that costs no disk.
void WriteBitmap(const std::string& path, std::int32_t width, std::int32_t height) {
    WriteFile(path, WindowsHeader(width, height));
    std::filesystem::resize_file(path, 54 + std::uintmax_t(RowBytes(width) * std::abs(height)));
}

// What Qt logs while it runs, and how many bytes the process reads meanwhile.
class Watch {
  public:
    Watch() : readBefore_(BytesRead()), previous_(qInstallMessageHandler(&Record)) {
        Logged().clear();
    }
    ~Watch() { qInstallMessageHandler(previous_); }
    // Static because Qt's message handler is a plain function pointer and cannot carry a Watch
    // object.
    static std::vector<std::string>& Logged() {
        static std::vector<std::string> logged;
        return logged;
    }
    std::int64_t Read() const { return BytesRead() - readBefore_; }

  private:
    static void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
        Logged().push_back(message.toStdString());
    }
    // Every byte that read calls returned to this process so far.
    static std::int64_t BytesRead() {
        std::ifstream io("/proc/self/io");
        std::string key;
        std::int64_t value = 0;
        while (io >> key >> value)
            if (key == "rchar:")
                return value;
        return 0;
    }

    std::int64_t readBefore_;
    QtMessageHandler previous_;
};

// Success returns "loaded", which matches none of the expected messages, so a file accepted by
// mistake fails the comparison with a readable text.
std::string LoadError(const std::string& path) {
    try {
        LoadBitmapFile(path);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "loaded";
}

} // namespace

TEST(BitmapFile, LargeOrBrokenBitmapIsRefusedFromItsHeaderAloneAndQuietly) {
    struct Case {
        const char* what;
        std::int32_t width;
        std::int32_t height;
    };
    // The 4097 cases lie one past the 4096 that the next test loads, in either direction and for
    // both row orders.
    const Case cases[] = {
        {"20000 x 20000", 20000, 20000},
        {"8000 x 8000", 8000, 8000},
        {"one too wide", 4097, 1},
        {"one too high", 1, 4097},
        {"top-down, one too high", 1, -4097},
        {"no width", 0, 16},
        {"no height", 16, 0},
    };
    TempDir dir;
    const std::string path = dir / "big.bmp";
    for (const Case& c : cases) {
        WriteBitmap(path, c.width, c.height);
        const Watch watch;
        EXPECT_EQ(LoadError(path), "Bitmap image is not valid") << c.what;
        // The pixels of the 8000 x 8000 case alone take 192,000,000 bytes, so staying under 64 KiB
        // shows they were not read.
        EXPECT_LT(watch.Read(), 64 * 1024) << c.what;
        EXPECT_EQ(Watch::Logged(), std::vector<std::string>{}) << c.what;
    }

    // Here the file contradicts its header or has no whole one. The last case promises 48 * 16 =
    // 768 pixel bytes and ends after the 54 header bytes.
    const std::pair<const char*, std::string> broken[] = {
        {"empty", ""},
        {"cut inside the header", WindowsHeader(16, 16).substr(0, 30)},
        {"no BM", "XY" + WindowsHeader(16, 16).substr(2)},
        {"pixels missing", WindowsHeader(16, 16)},
    };
    for (const auto& [what, bytes] : broken) {
        WriteFile(path, bytes);
        const Watch watch;
        EXPECT_EQ(LoadError(path), "Bitmap image is not valid") << what;
        EXPECT_EQ(Watch::Logged(), std::vector<std::string>{}) << what;
    }
}

TEST(BitmapFile, BitmapsUpToTheSizeBoundLoadBottomUpTopDownAndInTheOs2Header) {
    TempDir dir;
    const std::string path = dir / "edge.bmp";
    for (const auto& [width, height] :
         {std::pair(4096, 1), std::pair(1, 4096), std::pair(3, -4096)}) {
        WriteBitmap(path, width, height);
        const QImage image = LoadBitmapFile(path);
        EXPECT_EQ(image.size(), QSize(width, std::abs(height)));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
    }

    // The OS/2 header is 12 bytes: a 2 x 2 picture fits in 42 bytes, shorter than a
    // Windows header.
    std::string os2 = "BM";
    // 14 bytes of file header, 12 of OS/2 header and two rows of 8 make 42; the pixels start at 14
    // + 12 = 26.
    Put32(os2, 42);
    Put32(os2, 0);
    Put32(os2, 26);
    Put32(os2, 12);
    // Width and height take 16 bits each in this header, against 32 in the Windows one.
    Put16(os2, 2);
    Put16(os2, 2);
    Put16(os2, 1);
    Put16(os2, 24);
    // The explicit length is needed because the data holds zero bytes, at which a plain C string
    // would end. Each pixel is blue, green, red, and two padding bytes fill the row.
    os2 += std::string("\x00\x00\xff"
                       "\xff\xff\xff"
                       "\x00\x00",
                       8); // bottom row: red, white
    os2 += std::string("\x00\x00\x00"
                       "\xff\x00\x00"
                       "\x00\x00",
                       8); // top row: black, blue
    WriteFile(path, os2);
    const QImage image = LoadBitmapFile(path);
    ASSERT_EQ(image.size(), QSize(2, 2));
    // The file's first row must come out as y = 1. Red and blue in opposite corners would expose
    // swapped rows as well as swapped colour channels.
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
}

TEST(BitmapFile, FileThatIsNoRegularFileIsRefusedAsUnopenable) {
    TempDir dir;
    // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test;
    // /dev/zero below would never reach an end.
    const std::string fifo = dir / "fifo.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir / "zero.bmp";
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string folder = dir / "folder.bmp";
    std::filesystem::create_directory(folder);
    for (const std::string& path : {fifo, zero, folder, dir / "missing.bmp"})
        EXPECT_EQ(LoadError(path), "Cannot open file " + path);
}

// The working directory's entry of the name wins whatever it is, as it always has; only
// where it has none is the installed data folder asked.
TEST(BitmapFile, FoundInTheWorkingDirectoryFirstThenInTheDataFolder) {
    enum class Entry { None, File, Folder, BrokenLink };
    const auto make = [](const std::filesystem::path& path, Entry entry) {
        if (entry == Entry::File)
            WriteFile(path.string(), "BM");
        else if (entry == Entry::Folder)
            std::filesystem::create_directory(path);
        else if (entry == Entry::BrokenLink)
            std::filesystem::create_symlink("nowhere.bmp", path);
    };
    // A broken link counts as an entry in either place: in the working directory it hides the
    // installed file, and in the data folder it is still the answer.
    const struct {
        Entry working;
        Entry installed;
        bool fromDataFolder;
    } cases[] = {
        {Entry::File, Entry::File, false},       {Entry::None, Entry::File, true},
        {Entry::None, Entry::None, false},       {Entry::Folder, Entry::File, false},
        {Entry::BrokenLink, Entry::File, false}, {Entry::None, Entry::BrokenLink, true},
    };
    const std::filesystem::path before = std::filesystem::current_path();
    for (const auto& c : cases) {
        TempDir working;
        TempDir data;
        make(working.Path() / "button.bmp", c.working);
        make(data.Path() / "button.bmp", c.installed);
        std::filesystem::current_path(working.Path());
        const std::string found = FindBitmapFile("button.bmp", data.Path());
        // Restored before the check and before the temporary directories go out of scope, so the
        // process is no longer inside one of them by then.
        std::filesystem::current_path(before);
        EXPECT_EQ(found, c.fromDataFolder ? data / "button.bmp" : "button.bmp")
            << int(c.working) << " " << int(c.installed);
    }
    // A data folder that is not there leaves the name as it is.
    EXPECT_EQ(FindBitmapFile("absent.bmp", "/nonexistent"), "absent.bmp");
}
