#pragma once
#include <string>

// Gives "é" a key of its own on that X server. Without one, xdotool maps a
// spare key for each keystroke and maps it back at once, and a program that
// reads the key map only after that sees nothing typed.
void GiveEacuteAKey(const std::string& displayName);
