#pragma once
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vorlentia {

// A widget's class: what every output, the canvas and the preview tell the
// widgets apart by.
enum class ClassId {
    Button,
    CheckBox,
    DrawingArea,
    Edit,
    EditMultiLine,
    Label,
    ListBox,
    RadioButton
};

struct CatalogueEntry {
    // The name the class list shows and layout files keep, exactly.
    std::string_view ClassName;
    ClassId Class;
};

// In the order the class list receives them; the list sorts them itself.
inline constexpr std::array<CatalogueEntry, 8> Catalogue{{
    {"Drawing Area", ClassId::DrawingArea},
    {"Edit", ClassId::Edit},
    {"CheckBox", ClassId::CheckBox},
    {"RadioButton", ClassId::RadioButton},
    {"ListBox", ClassId::ListBox},
    {"Label", ClassId::Label},
    {"Button", ClassId::Button},
    {"EditMultiLine", ClassId::EditMultiLine},
}};

constexpr std::string_view ClassNameOf(ClassId id) {
    return std::ranges::find(Catalogue, id, &CatalogueEntry::Class)->ClassName;
}

// The classes whose widgets are lists of items, one control each.
constexpr bool IsItemClass(ClassId id) {
    return id == ClassId::CheckBox || id == ClassId::RadioButton;
}

// The class of that exact name; none for any other text.
constexpr std::optional<ClassId> ClassNamed(std::string_view name) {
    const auto entry = std::ranges::find(Catalogue, name, &CatalogueEntry::ClassName);
    if (entry == Catalogue.end())
        return std::nullopt;
    return entry->Class;
}

} // namespace vorlentia
