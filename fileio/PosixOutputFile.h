#pragma once
#include "Descriptor.h"
#include "OutputFile.h"
#include <memory>
#include <string>

namespace vorlentia {

// The output file on disk, written through a buffer. A failed write or close
// throws std::runtime_error with the message of IoErrorMessage; the file then
// keeps what reached it.
class PosixOutputFile final : public OutputFile {
  public:
    // Creates the file, emptying one of that name; null when it cannot be created or
    // is a FIFO that nobody reads.
    static std::unique_ptr<PosixOutputFile> Create(const std::string& path);
    // Takes over a descriptor open for writing; its writes wait for a slow reader.
    static std::unique_ptr<PosixOutputFile> Adopt(Descriptor descriptor);

    PosixOutputFile(const PosixOutputFile&) = delete;
    PosixOutputFile& operator=(const PosixOutputFile&) = delete;

    // Writes out the buffer and closes the file.
    void Close();
    // Writes out the buffer and waits until the system has the file on disk.
    void Sync();

  protected:
    void Put(std::string_view bytes) override;

  private:
    explicit PosixOutputFile(Descriptor descriptor);
    void Flush();
    void WriteOut(std::string_view bytes);

    // Closed without a word when Close was not reached (a failure is under way).
    Descriptor descriptor_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

} // namespace vorlentia
