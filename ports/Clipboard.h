#pragma once
#include "model/Build.h"
#include <optional>

namespace vorlentia {

// The system clipboard as the editor sees it: one widget of ours, or none.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Replaces what the clipboard holds with the widget.
    virtual void PutWidget(const Build& widget) = 0;
    // The widget on the clipboard; none when it holds something else or nothing. A
    // widget of ours that cannot be read throws, saying why, the first time only: the
    // same content again counts as nothing, so that it is reported once.
    virtual std::optional<Build> Widget() = 0;
};

} // namespace vorlentia
