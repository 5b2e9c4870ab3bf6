#pragma once
#include <QImage>
#include <string>

namespace vorlentia {

// Loads a bitmap file by name, relative to the working directory. Throws
// "Cannot open file <name>" or "Bitmap image is not valid".
QImage LoadBitmapFile(const std::string& name);

} // namespace vorlentia
