/*
 * Plans the controls of the whole layout at once, then gives each widget its identifier and its
 * own slice of them.
 */
#include "AthenaDialog.h"
#include "generator/Identifiers.h"

namespace vorlentia {

AthenaDialog::AthenaDialog(const WidgetList& widgets, Int16 textHeight)
    : controls_(TestFormControls(widgets, textHeight)) {
    std::vector<std::string> ids = WidgetIdentifiers(widgets);
    widgets_.reserve(ids.size());
    std::size_t first = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Controls lie in widget order, so counts of 1, 3 and 1 give slices starting at 0, 1 and
        // 4. The spans point into controls_, which must not change size afterwards.
        const std::size_t count = ControlCount(widgets[i], textHeight);
        const std::span<const PlannedControl> controls(controls_.data() + first, count);
        first += count;
        if (!controls.empty())
            widgets_.push_back({std::move(ids[i]), widgets[i].WidgetClass, controls});
    }
}

} // namespace vorlentia
