#pragma once
#include "model/Text.h"
#include <string_view>

namespace vorlentia {

// The generated file as the writers see it. For the Motif file: pieces of
// text and line ends; a piece keeps its first 255 characters and drops the
// rest, and lines end with CR LF whatever the platform. Outputs whose texts are
// not cut write their bytes, line ends included, with WriteBytes.
class OutputFile {
  public:
    virtual ~OutputFile() = default;
    void Write(std::string_view piece) { Put(piece.substr(0, MaxTextLength)); }
    void EndLine() { Put("\r\n"); }
    void WriteBytes(std::string_view bytes) { Put(bytes); }

  protected:
    // Receives the bytes as they go to the file.
    virtual void Put(std::string_view bytes) = 0;
};

} // namespace vorlentia
