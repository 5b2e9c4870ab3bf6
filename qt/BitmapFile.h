#pragma once
#include "ports/Picture.h"
#include <QImage>
#include <filesystem>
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
// "Cannot open file <name>" for a file that cannot be opened or is no regular file
// (a FIFO, a device), and "Bitmap image is not valid" for a broken header or a
// picture more than 4096 pixels on a side, before reading its pixels. Qt logs nothing.
QImage LoadBitmapFile(const std::string& name);

// Where a bitmap is read from: its name, relative to the working directory, when
// something of that name is there; else the same name in `dataFolder` when it is there;
// else the name, so that the failure names the file as the working directory knows it.
std::string FindBitmapFile(const std::string& name, const std::filesystem::path& dataFolder);

} // namespace vorlentia
