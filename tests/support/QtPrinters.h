#pragma once
// GoogleTest shows a Qt string as its text, quoted as it shows a std::string, where it
// would otherwise list every character (or byte) of it as a number of its own. Every
// test binary with Qt includes this header first (see tests/CMakeLists.txt).
#include <QByteArray>
#include <QString>
#include <gtest/gtest-printers.h>
#include <ostream>
#include <string>

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}
