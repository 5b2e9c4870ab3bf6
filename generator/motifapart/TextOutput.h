#pragma once
#include "fileio/OutputFile.h"
#include <string>

namespace vorlentia {

// A generated file kept in memory: both files of a regeneration are made
// whole before either is replaced.
class TextOutput final : public OutputFile {
  public:
    std::string Text;

  protected:
    void Put(std::string_view bytes) override { Text += bytes; }
};

} // namespace vorlentia
