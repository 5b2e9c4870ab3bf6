#pragma once
#include <string>

namespace vorlentia {

// Puts "é" on a free key of the X server. Typed without one, xdotool maps a key
// for a moment and back, and a program that looks the key up late sees the
// mapping already restored.
void MapEAcute(const std::string& display);

} // namespace vorlentia
