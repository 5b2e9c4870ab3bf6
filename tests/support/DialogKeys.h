#pragma once
#include "generator/Identifiers.h"
#include "model/Build.h"
#include "model/Layout.h"
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vorlentia {

// What the keys of a written dialog must do, worked out from the layout alone:
// Tab from the initial focus visits the sensitive focusable controls in list
// order (a control is named by its widget's identifier, an item's followed by
// "-" and its number); Return and Escape call the sensitive default and cancel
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

inline DialogKeys ExpectedKeys(const WidgetList& widgets, Int16 textHeight) {
    const std::vector<std::string> ids = WidgetIdentifiers(widgets);
    DialogKeys keys;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Build& widget = widgets[i];
        const std::optional<std::string> calls =
            widget.Sensitive ? std::optional(ids[i]) : std::nullopt;
        if (widget.Sensitive && TakesFocus(widget.WidgetClass)) {
            if (IsItemList(widget))
                for (Int16 item = 0; item < ItemCount(widget, textHeight); ++item)
                    keys.TabOrder.push_back(ids[i] + "-" + std::to_string(item));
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

} // namespace vorlentia
