#pragma once
#include "toolkit/Picture.h"
#include <QImage>
#include <string>
#include <utility>

namespace vorlentia {

// The four widget bitmaps and the files they are read from, in loading order.
inline constexpr std::pair<Picture, const char*> BitmapFiles[] = {
    {Picture::Button, "button.bmp"},
    {Picture::Check, "check.bmp"},
    {Picture::Radio, "radio.bmp"},
    {Picture::Drawing, "drawing.bmp"},
};

// Loads a bitmap file by name, relative to the working directory. Throws
// "Cannot open file <name>" or "Bitmap image is not valid".
QImage LoadBitmapFile(const std::string& name);

} // namespace vorlentia
