#pragma once
#include "model/Layout.h"
#include "support/TestWidgets.h"
#include <string_view>

namespace vorlentia {

// The canvas text height the generator tests measure item counts with.
inline constexpr Int16 TestTextHeight = 16;

} // namespace vorlentia
