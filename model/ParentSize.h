#pragma once

namespace vorlentia {

// The size the generated code gives the parent: that of the panel holding
// the layout canvas when the file is written.
struct ParentSize {
    int Width = 0;
    int Height = 0;
};

} // namespace vorlentia
