#pragma once
#include "model/Layout.h"
#include "preview/TestFormControls.h"
#include <span>
#include <string>
#include <vector>

namespace vorlentia {

// A widget as the Athena file writes it: its identifier, the kind of control
// the preview makes for it, and those controls (none for an item list without
// items, which then has no field, variable or callback either).
struct AthenaWidget {
    std::string Id;
    ClassId Kind;
    std::span<const PlannedControl> Controls;
};

// The layout as the Test preview shows it, widget by widget.
class AthenaDialog {
  public:
    AthenaDialog(const WidgetList& widgets, Int16 textHeight);
    AthenaDialog(const AthenaDialog&) = delete;
    AthenaDialog& operator=(const AthenaDialog&) = delete;

    const std::vector<AthenaWidget>& Widgets() const { return widgets_; }

  private:
    std::vector<PlannedControl> controls_;
    std::vector<AthenaWidget> widgets_;
};

// Kinds whose widget holds a value in the record, with one entry per control.
inline bool IsToggle(ClassId kind) {
    return kind == ClassId::CheckBox || kind == ClassId::RadioButton;
}
inline bool IsText(ClassId kind) {
    return kind == ClassId::Edit || kind == ClassId::EditMultiLine;
}

} // namespace vorlentia
