#pragma once

namespace vorlentia {

// The four widget bitmaps, named by what they picture. The canvas holds
// them; painting code refers to them only by name.
enum class Picture { Button, Check, Radio, Drawing };

} // namespace vorlentia
