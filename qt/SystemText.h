#pragma once
#include <QString>
#include <string_view>

namespace vorlentia {

// Text that comes from the system rather than the canvas: file names, messages,
// what a program or a file said. It is in the system's encoding (UTF-8), where
// the canvas's texts are Latin-1.
QString FromSystem(std::string_view text);

} // namespace vorlentia
