#include "BitmapFile.h"
#include <QByteArray>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

// A widget bitmap is a small picture; a larger one is refused before its pixels are read,
// and one this size stays below Qt's own allocation limit, which would log a warning.
constexpr std::int64_t MaxSide = 4096;
// The file header and the Windows information header; the older OS/2 one is shorter.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t WindowsHeaderSize = 40;
constexpr std::size_t Os2HeaderSize = 12;
// Headers, colour masks and palette come before the pixels, well within this.
constexpr std::int64_t MaxPixelOffset = 64 * 1024;

// The start of the file, as far as it reaches; what lies beyond its end reads as zero.
struct Header {
    std::array<unsigned char, FileHeaderSize + WindowsHeaderSize> bytes{};
    std::size_t size = 0;

    std::uint32_t Unsigned16(std::size_t at) const { return bytes[at] | (bytes[at + 1] << 8); }
    std::uint32_t Unsigned32(std::size_t at) const {
        return Unsigned16(at) | (Unsigned16(at + 2) << 16);
    }
};

// Closes the file on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

// Reads up to `count` bytes from where the file stands; fewer at its end. Returns how
// many it read.
std::size_t ReadUpTo(int fd, char* into, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, into + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// The most bytes the bitmap can take up, from its headers; 0 for a broken header or
// a picture larger than a widget bitmap can be.
std::int64_t BitmapBytes(const Header& header) {
    if (header.size < FileHeaderSize + Os2HeaderSize || header.bytes[0] != 'B' ||
        header.bytes[1] != 'M')
        return 0;
    const std::int64_t pixelOffset = header.Unsigned32(10);
    const std::uint32_t infoSize = header.Unsigned32(14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (infoSize == Os2HeaderSize) {
        width = header.Unsigned16(18);
        height = header.Unsigned16(20);
    } else if (infoSize >= WindowsHeaderSize && header.size == header.bytes.size()) {
        width = static_cast<std::int32_t>(header.Unsigned32(18));
        // A negative height marks rows stored top to bottom.
        height = std::abs(std::int64_t(static_cast<std::int32_t>(header.Unsigned32(22))));
    }
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
        pixelOffset > MaxPixelOffset)
        return 0;
    // No encoding spends more than four bytes on a pixel, row ends included.
    return pixelOffset + (width + 1) * height * 4;
}

} // namespace

QImage LoadBitmapFile(const std::string& name) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw std::runtime_error("Cannot open file " + name);
    Header header;
    header.size =
        ReadUpTo(file.Get(), reinterpret_cast<char*>(header.bytes.data()), header.bytes.size());
    const std::int64_t size = std::min<std::int64_t>(BitmapBytes(header), status.st_size);
    if (size <= 0)
        throw std::runtime_error("Bitmap image is not valid");
    // The header, then the rest of the bitmap as far as the file holds it.
    QByteArray bytes(std::max<qsizetype>(size, qsizetype(header.size)), Qt::Uninitialized);
    std::copy_n(header.bytes.begin(), header.size, bytes.begin());
    bytes.truncate(qsizetype(header.size + ReadUpTo(file.Get(), bytes.data() + header.size,
                                                    std::size_t(bytes.size()) - header.size)));
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        throw std::runtime_error("Bitmap image is not valid");
    return image.convertToFormat(QImage::Format_RGB32);
}

std::string FindBitmapFile(const std::string& name, const std::filesystem::path& dataFolder) {
    std::error_code unreadable;
    // symlink_status: a link of that name is the user's choice, even a broken one.
    if (std::filesystem::exists(std::filesystem::symlink_status(name, unreadable)))
        return name;
    const std::filesystem::path installed = dataFolder / name;
    if (std::filesystem::exists(std::filesystem::symlink_status(installed, unreadable)))
        return installed.string();
    return name;
}

} // namespace vorlentia
