#pragma once
#include "fileio/OutputFile.h"
#include "ports/MessageBoxes.h"
#include "ports/SaveDialog.h"
#include <functional>
#include <string_view>

namespace vorlentia {

// What every output command does around its writer: asks for a file name with
// the filter given; a file that cannot be created gives the warning "error
// file"; otherwise writes through `write` and closes. A failed write or close
// throws, with the file keeping what reached it.
void RunOutputCommand(SaveDialog& dialog, MessageBoxes& messages, std::string_view description,
                      std::string_view pattern, const std::function<void(OutputFile&)>& write);

} // namespace vorlentia
