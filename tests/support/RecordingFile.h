#pragma once
#include "fileio/OutputFile.h"
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// Keeps the bytes the writers send.
class RecordingFile final : public OutputFile {
  public:
    std::string Bytes;

    // The lines of a file whose lines end in CR LF, without their ends; what
    // follows the last line end is not a line.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        std::size_t start = 0;
        for (std::size_t end; (end = Bytes.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            texts.push_back(Bytes.substr(start, end - start));
        return texts;
    }

  protected:
    void Put(std::string_view bytes) override { Bytes += bytes; }
};

} // namespace vorlentia
