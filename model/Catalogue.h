#pragma once
#include <array>
#include <string_view>

namespace vorlentia {

// The kind of real control the preview makes for a widget class.
enum class ControlKind { PushButton, CheckBox, Shape, Edit, Memo, Label, ListBox, RadioButton };

namespace ClassName {
inline constexpr std::string_view Button = "Button";
inline constexpr std::string_view CheckBox = "CheckBox";
inline constexpr std::string_view DrawingArea = "Drawing Area";
inline constexpr std::string_view Edit = "Edit";
inline constexpr std::string_view EditMultiLine = "EditMultiLine";
inline constexpr std::string_view Label = "Label";
inline constexpr std::string_view ListBox = "ListBox";
inline constexpr std::string_view RadioButton = "RadioButton";
} // namespace ClassName

struct CatalogueEntry {
    std::string_view ClassName;
    ControlKind ControlClass;
};

// In the order the class list receives them; the list sorts them itself.
inline constexpr std::array<CatalogueEntry, 8> Catalogue{{
    {ClassName::DrawingArea, ControlKind::Shape},
    {ClassName::Edit, ControlKind::Edit},
    {ClassName::CheckBox, ControlKind::CheckBox},
    {ClassName::RadioButton, ControlKind::RadioButton},
    {ClassName::ListBox, ControlKind::ListBox},
    {ClassName::Label, ControlKind::Label},
    {ClassName::Button, ControlKind::PushButton},
    {ClassName::EditMultiLine, ControlKind::Memo},
}};

} // namespace vorlentia
