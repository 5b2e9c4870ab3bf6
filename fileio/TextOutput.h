#pragma once
#include "OutputFile.h"
#include <string>

namespace vorlentia {

// A generated file kept in memory, to be compared or put together before
// anything is written.
class TextOutput final : public OutputFile {
  public:
    std::string Text;

  protected:
    void Put(std::string_view bytes) override { Text += bytes; }
};

} // namespace vorlentia
