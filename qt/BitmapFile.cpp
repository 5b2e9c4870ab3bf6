#include "BitmapFile.h"
#include <QByteArray>
#include <algorithm>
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

std::uint32_t Unsigned16(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return b[0] | (b[1] << 8);
}

std::uint32_t Unsigned32(const QByteArray& bytes, qsizetype at) {
    return Unsigned16(bytes, at) | (Unsigned16(bytes, at + 2) << 16);
}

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

// Appends up to `count` bytes from where the file stands; fewer at its end.
void ReadMore(int fd, QByteArray& bytes, std::int64_t count) {
    qsizetype done = bytes.size();
    bytes.resize(done + static_cast<qsizetype>(count));
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, std::size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    bytes.truncate(done);
}

// The most bytes the bitmap can take up, from its headers; 0 for a broken header or
// a picture larger than a widget bitmap can be.
std::int64_t BitmapBytes(const QByteArray& header) {
    if (header.size() < qsizetype(FileHeaderSize + Os2HeaderSize) || !header.startsWith("BM"))
        return 0;
    const std::int64_t pixelOffset = Unsigned32(header, 10);
    const std::uint32_t infoSize = Unsigned32(header, 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (infoSize == Os2HeaderSize) {
        width = Unsigned16(header, 18);
        height = Unsigned16(header, 20);
    } else if (infoSize >= WindowsHeaderSize &&
               header.size() >= qsizetype(FileHeaderSize + WindowsHeaderSize)) {
        width = static_cast<std::int32_t>(Unsigned32(header, 18));
        // A negative height marks rows stored top to bottom.
        height = std::abs(std::int64_t(static_cast<std::int32_t>(Unsigned32(header, 22))));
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
    QByteArray bytes;
    ReadMore(file.Get(), bytes, FileHeaderSize + WindowsHeaderSize);
    const std::int64_t size = BitmapBytes(bytes);
    if (size == 0)
        throw std::runtime_error("Bitmap image is not valid");
    const std::int64_t rest = std::min<std::int64_t>(size, status.st_size) - bytes.size();
    ReadMore(file.Get(), bytes, std::max<std::int64_t>(rest, 0));
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        throw std::runtime_error("Bitmap image is not valid");
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace vorlentia
