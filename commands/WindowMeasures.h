#pragma once
#include "model/ParentSize.h"
#include "model/Int16.h"

namespace vorlentia {

// What the outputs read from the main window when they write: one line of the
// canvas font, which counts and spaces the items, and the size of the area the
// dialog is composed in. Read at the moment of writing, after the save dialog
// has closed.
class WindowMeasures {
  public:
    virtual ~WindowMeasures() = default;
    virtual Int16 TextHeight() const = 0;
    virtual ParentSize Area() const = 0;
};

} // namespace vorlentia
