#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace vorlentia {

// One character on screen is one byte in the model: a character Latin-1
// cannot hold becomes "?", whatever its size in UTF-16.
std::string ToLatin1(const QString& text);
QString FromLatin1(std::string_view text);

} // namespace vorlentia
