#pragma once
#include "Anchors.h"
#include "Catalogue.h"
#include "Int16.h"
#include <memory>
#include <string>
#include <string_view>

namespace vorlentia {

// One widget on the layout canvas.
struct Build {
    Int16 Left = 0;
    Int16 Top = 0;
    Int16 Height = 0;
    Int16 Width = 0;
    std::string Text;
    ClassId WidgetClass = ClassId::Button;
    Anchors Anchored = DefaultAnchors;

    bool operator==(const Build&) const = default;
};

// A new widget for a press at (x, y), with the text field's content and the
// chosen class: the default size is 8 pixels a character plus 20, 30 high.
std::unique_ptr<Build> NewBuild(Int16 x, Int16 y, std::string_view textProp, ClassId widgetClass);

// CheckBox and RadioButton widgets are drawn, generated and previewed as item lists.
bool IsItemList(const Build& widget);

// Items of an item list: its height divided by the canvas text height. A text
// height of 0 or less (no usable font) means no items rather than a division by zero.
Int16 ItemCount(const Build& widget, Int16 textHeight);

} // namespace vorlentia
