#include "BitmapFile.h"
#include "fileio/BitmapHeader.h"
#include <QByteArray>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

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

} // namespace

QImage LoadBitmapFile(const std::string& name) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw std::runtime_error("Cannot open file " + name);
    std::array<unsigned char, BitmapHeaderSize> header;
    const std::size_t headerSize =
        ReadUpTo(file.Get(), reinterpret_cast<char*>(header.data()), header.size());
    const std::int64_t size =
        std::min<std::int64_t>(BitmapBytes({header.data(), headerSize}), status.st_size);
    if (size <= 0)
        throw std::runtime_error("Bitmap image is not valid");
    // The header, then the rest of the bitmap as far as the file holds it.
    QByteArray bytes(std::max<qsizetype>(size, qsizetype(headerSize)), Qt::Uninitialized);
    std::copy_n(header.begin(), headerSize, bytes.begin());
    bytes.truncate(qsizetype(headerSize + ReadUpTo(file.Get(), bytes.data() + headerSize,
                                                   std::size_t(bytes.size()) - headerSize)));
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
