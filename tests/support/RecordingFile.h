#pragma once
#include "fileio/OutputFile.h"
#include <string>
#include <vector>

namespace vorlentia {

// Keeps what the writers send: the bytes, and each line as its pieces.
class RecordingFile final : public OutputFile {
  public:
    std::string Bytes;
    std::vector<std::vector<std::string>> Lines{{}};

    // Each line's pieces joined, without line ends.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i + 1 < Lines.size(); ++i) {
            std::string text;
            for (const std::string& piece : Lines[i])
                text += piece;
            texts.push_back(text);
        }
        return texts;
    }

  protected:
    // No piece is a bare CR LF: every one holds literal text besides any value.
    void Put(std::string_view bytes) override {
        Bytes += bytes;
        if (bytes == "\r\n")
            Lines.emplace_back();
        else
            Lines.back().emplace_back(bytes);
    }
};

} // namespace vorlentia
