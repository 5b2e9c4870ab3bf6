#pragma once
#include "generator/Identifiers.h"
#include "model/Build.h"
#include "model/Layout.h"
#include "support/Layouts.h"
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vorlentia {

// What the keys of a written dialog must do, worked out from the layout alone:
// Tab from the initial focus visits the sensitive focusable controls in list
// order (a control is named by its widget's identifier, an item's followed by
// a joint and its number); Return and Escape call the sensitive default and cancel
// buttons; Alt with each button's mnemonic calls it when it is sensitive.
struct DialogKeys {
    std::vector<std::string> TabOrder;
    std::optional<std::string> OnReturn, OnEscape;
    // The key xdotool names (a lower-case letter or digit) and what it calls.
    std::vector<std::pair<std::string, std::optional<std::string>>> Mnemonics;
};

inline bool TakesFocus(ClassId kind) {
    return kind != ClassId::Label && kind != ClassId::DrawingArea;
}

// How Tab treats radio items: each a stop, or all of the dialog one group that
// Tab stops at once (arrows move in it), as Qt's radio buttons of one window are.
enum class RadioStops { Each, One };

// `ids` name the controls as the output does, `item` joins an item's number.
inline DialogKeys ExpectedKeys(const WidgetList& widgets, const std::vector<std::string>& ids,
                               Int16 textHeight, const std::string& item = "-",
                               RadioStops radios = RadioStops::Each) {
    DialogKeys keys;
    bool radioStop = false;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Build& widget = widgets[i];
        const std::optional<std::string> calls =
            widget.Sensitive ? std::optional(ids[i]) : std::nullopt;
        if (widget.Sensitive && TakesFocus(widget.WidgetClass)) {
            if (IsItemList(widget))
                for (Int16 number = 0; number < ItemCount(widget, textHeight); ++number) {
                    const bool radio = widget.WidgetClass == ClassId::RadioButton;
                    if (radio && radios == RadioStops::One && std::exchange(radioStop, true))
                        continue;
                    keys.TabOrder.push_back(ids[i] + item + std::to_string(number));
                }
            else
                keys.TabOrder.push_back(ids[i]);
        }
        if (widget.WidgetClass != ClassId::Button)
            continue;
        if (widget.Role == ButtonRole::Default)
            keys.OnReturn = calls;
        if (widget.Role == ButtonRole::Cancel)
            keys.OnEscape = calls;
        if (MnemonicIndex(widget) >= 0) {
            char key = widget.Mnemonic;
            if (key >= 'A' && key <= 'Z')
                key = char(key - 'A' + 'a');
            keys.Mnemonics.push_back({std::string(1, key), calls});
        }
    }
    return keys;
}

// The layouts whose keys are tried: a dialog with every key; one with an
// insensitive default button and no cancel button, item lists, a list, and
// controls that take no focus; and one that resizes, its widgets anchored.
inline std::vector<WidgetList> KeyLayouts() {
    std::vector<WidgetList> layouts;
    layouts.push_back(KeysLayout());
    WidgetList other;
    AddWidget(other, "Label", "Title", 10, 0, 80, 20);
    AddWidget(other, "RadioButton", "Size", 10, 10, 113, 32);
    AddWidget(other, "ListBox", "Fonts", 150, 10, 80, 60);
    AddWidget(other, "Drawing Area", "Sample", 150, 80, 80, 40);
    Build& close = AddWidget(other, "Button", "Close", 250, 10, 80, 30);
    close.Role = ButtonRole::Default;
    close.Sensitive = false;
    AddWidget(other, "CheckBox", "Off", 10, 150, 97, 16).Sensitive = false;
    AddWidget(other, "Button", "Reset", 250, 50, 80, 30).Mnemonic = 's';
    layouts.push_back(std::move(other));
    WidgetList anchored;
    AddWidget(anchored, "Edit", "Find", 10, 10, 220, 24).Anchored = {true, true, true, false};
    Build& options = AddWidget(anchored, "CheckBox", "Options", 10, 40, 120, 32);
    options.Items = {"Match case", "Wrap"};
    options.Anchored = {true, true, false, true};
    Build& find = AddWidget(anchored, "Button", "Find next", 250, 10, 80, 30);
    find.Anchored = {false, true, true, false};
    find.Role = ButtonRole::Default;
    find.Mnemonic = 'n';
    Build& cancel = AddWidget(anchored, "Button", "Close", 250, 50, 80, 30);
    cancel.Anchored = {false, false, true, true};
    cancel.Role = ButtonRole::Cancel;
    layouts.push_back(std::move(anchored));
    return layouts;
}

} // namespace vorlentia
