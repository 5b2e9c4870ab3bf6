#pragma once
#include "model/Text.h"
#include <string_view>

namespace vorlentia {

// The generated file as the section writers see it: pieces of text and line
// ends. A piece keeps its first 255 characters and drops the rest; lines end
// with CR LF whatever the platform.
class OutputFile {
  public:
    virtual ~OutputFile() = default;
    void Write(std::string_view piece) { Put(piece.substr(0, MaxTextLength)); }
    void EndLine() { Put("\r\n"); }

  protected:
    // Receives the bytes as they go to the file.
    virtual void Put(std::string_view bytes) = 0;
};

} // namespace vorlentia
