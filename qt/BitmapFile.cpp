#include "BitmapFile.h"
#include <QFile>
#include <stdexcept>

namespace vorlentia {

QImage LoadBitmapFile(const std::string& name) {
    QFile file(QString::fromLocal8Bit(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file " + name);
    QImage image;
    if (!image.loadFromData(file.readAll(), "BMP"))
        throw std::runtime_error("Bitmap image is not valid");
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace vorlentia
