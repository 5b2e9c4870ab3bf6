/*
 * Converts text between Qt's strings and the model's Latin-1 bytes.
 */
#include "Latin1.h"
#include <QList>

namespace vorlentia {

std::string ToLatin1(const QString& text) {
    std::string bytes;
    // By code point, a surrogate pair gives one "?", not two.
    for (const uint c : text.toUcs4())
        bytes += c <= 0xFF ? static_cast<char>(c) : '?';
    return bytes;
}

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vorlentia
