#pragma once
#include <string>
#include <string_view>

namespace vorlentia {

// The caption of error reports: the program's file name without directory and
// extension, all letters but the first in lower case ("vorlentia" -> "Vorlentia").
std::string ApplicationTitle(std::string_view programPath);

} // namespace vorlentia
