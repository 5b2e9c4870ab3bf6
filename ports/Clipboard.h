#pragma once
#include "model/Build.h"
#include <span>
#include <vector>

namespace vorlentia {

// The system clipboard as the editor sees it: widgets of ours, or none.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Replaces what the clipboard holds with the widgets, at least one.
    virtual void PutWidgets(std::span<const Build> widgets) = 0;
    // The widgets on the clipboard; none when it holds something else or nothing.
    // Widgets of ours that cannot be read throw, saying why, the first time only: the
    // same content again counts as nothing, so that it is reported once.
    virtual std::vector<Build> Widgets() = 0;
};

} // namespace vorlentia
