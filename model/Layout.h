#pragma once
#include "Build.h"
#include "Int16.h"
#include <cstddef>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// All widgets in creation order: the order of painting, hit-testing,
// generation and preview. Records are owned here and known by identity.
class WidgetList {
  public:
    std::size_t Count() const { return items_.size(); }
    Build& operator[](std::size_t index) { return *items_[index]; }
    const Build& operator[](std::size_t index) const { return *items_[index]; }

    Build& Append(std::unique_ptr<Build> widget);
    // Position of that very record, or -1 when it is not in the list.
    std::ptrdiff_t IndexOf(const Build* widget) const;
    // Puts copies of `widgets` in place of the `count` entries from `index` on.
    void Splice(std::size_t index, std::size_t count, std::span<const Build> widgets);
    // Removes the entries at these ascending positions, in one pass.
    void EraseAt(std::span<const std::size_t> positions);
    // Puts copies of `widgets` where they are to stand: at these ascending positions
    // of the list that results, in one pass.
    void InsertAt(std::span<const std::size_t> positions, std::span<const Build> widgets);
    void Clear() { items_.clear(); }

    auto All() const {
        return items_ | std::views::transform([](const auto& p) -> const Build& { return *p; });
    }

  private:
    std::vector<std::unique_ptr<Build>> items_;
};

// The layout model: the widgets, the selection and the naming counter.
struct Layout {
    WidgetList Widgets;
    // The widget selected first; null when nothing is selected: one state, so the
    // two cannot disagree.
    Build* SelectedWidget = nullptr;
    // The rest of the selection in the order it was selected; empty without a first.
    std::vector<Build*> AlsoSelected;
    Int16 WidgetCounter = 0;

    bool HasSelection() const { return SelectedWidget != nullptr; }
    std::size_t SelectionCount() const { return HasSelection() ? 1 + AlsoSelected.size() : 0; }
    // The first, then the rest.
    std::vector<Build*> Selection() const;
    bool IsSelected(const Build& widget) const;
    void ClearSelection() {
        SelectedWidget = nullptr;
        AlsoSelected.clear();
    }
    // That widget alone.
    void Select(Build& widget) {
        ClearSelection();
        SelectedWidget = &widget;
    }
    // Added last, unless it is selected already.
    void AddToSelection(Build& widget);
    // The next in order becomes the first when the first goes.
    void RemoveFromSelection(const Build& widget);
    // The counter counts creations, not widgets, and wraps from 32767 to -32768.
    void CountCreation() { WidgetCounter = Add16(WidgetCounter, 1); }
};

// The proposed name: the class name followed directly by the counter.
std::string NameProposal(std::string_view className, Int16 counter);

} // namespace vorlentia
