/*
 * Joins a path fixed at build time to the executable's folder; the Qt application object must
 * exist first.
 */
#include "DataFolder.h"
#include <QCoreApplication>

namespace vorlentia {

std::filesystem::path DataFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
           VORLENTIA_DATA_FROM_BINARY;
}

} // namespace vorlentia
