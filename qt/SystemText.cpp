/*
 * Decodes system text by its explicit length, needing no terminating null.
 */
#include "SystemText.h"

namespace vorlentia {

QString FromSystem(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vorlentia
