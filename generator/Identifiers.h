#pragma once
#include "model/Layout.h"
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// A text as an identifier body: every byte outside [A-Za-z0-9_] becomes "_",
// and an empty text gives "_". Callers always put a prefix ("w_", "f_", ...)
// before it, so a body may be a keyword or start with a digit.
std::string IdentifierBody(std::string_view text);

// One identifier body per widget, in list order, unique across the list: a
// body already taken gets "_2", "_3", ... (the first one still free).
std::vector<std::string> WidgetIdentifiers(const WidgetList& widgets);

} // namespace vorlentia
