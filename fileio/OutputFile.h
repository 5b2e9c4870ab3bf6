#pragma once
#include <string_view>

namespace vorlentia {

// The generated file as the writers see it: bytes as they stand, line ends
// included, which the writers hand over through their line writer.
class OutputFile {
  public:
    virtual ~OutputFile() = default;
    void WriteBytes(std::string_view bytes) { Put(bytes); }

  protected:
    // Receives the bytes as they go to the file.
    virtual void Put(std::string_view bytes) = 0;
};

} // namespace vorlentia
