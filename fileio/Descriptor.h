#pragma once
#include <utility>

namespace vorlentia {

// An open file descriptor, closed when its owner goes; -1 owns none.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    // Closes without a word: a failure that matters is seen through Close.
    ~Descriptor();

    int Get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    // Closes now, throwing as ThrowIoError does: the last of a file's write errors may
    // come only here.
    void Close();

  private:
    int descriptor_ = -1;
};

} // namespace vorlentia
