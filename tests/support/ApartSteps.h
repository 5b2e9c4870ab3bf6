#pragma once
#include "callbacksfile/CallbacksText.h"
#include "support/TestWidgets.h"
#include <string>
#include <vector>

namespace vorlentia {

// The dialog of the callbacks-apart tests: buttons the program test clicks,
// and a widget of each class that has state.
inline WidgetList ApartLayout() {
    WidgetList widgets;
    AddWidget(widgets, "Button", "Ok", 10, 10, 80, 30);
    AddWidget(widgets, "Edit", "Name", 100, 10, 120, 30);
    AddWidget(widgets, "CheckBox", "Choice", 10, 60, 100, 32);
    AddWidget(widgets, "ListBox", "Items", 120, 60, 100, 80);
    AddWidget(widgets, "Button", "Cancel", 10, 160, 80, 30);
    return widgets;
}

// A step on the dialog: what is done, and the widgets it leaves.
struct ApartStep {
    const char* Name;
    void (*Apply)(WidgetList& widgets);
};

inline std::size_t IndexNamed(const WidgetList& widgets, std::string_view text) {
    for (std::size_t i = 0; i < widgets.Count(); ++i)
        if (widgets[i].Text == text)
            return i;
    return widgets.Count();
}

inline void RemoveAt(WidgetList& widgets, std::size_t index) {
    const std::size_t at[] = {index};
    widgets.EraseAt(at);
}

// Each step starts from the widgets the one before leaves; an undo puts them
// back as they were before the step it takes back.
inline const std::vector<ApartStep>& ApartSteps() {
    static const std::vector<ApartStep> steps = {
        {"write anew", [](WidgetList&) {}},
        {"edit a body", [](WidgetList&) {}},
        {"add a widget",
         [](WidgetList& w) {
             const Build help = TestWidget("Button", 100, 160, 80, 30, "Help");
             w.Splice(1, 0, {&help, 1});
         }},
        {"undo the add", [](WidgetList& w) { RemoveAt(w, IndexNamed(w, "Help")); }},
        {"delete a widget", [](WidgetList& w) { RemoveAt(w, IndexNamed(w, "Cancel")); }},
        {"undo the delete",
         [](WidgetList& w) { AddWidget(w, "Button", "Cancel", 10, 160, 80, 30); }},
        {"rename", [](WidgetList& w) { w[IndexNamed(w, "Ok")].Text = "Yes"; }},
        {"undo the rename", [](WidgetList& w) { w[IndexNamed(w, "Yes")].Text = "Ok"; }},
        {"reorder",
         [](WidgetList& w) {
             const Build items = w[IndexNamed(w, "Items")];
             RemoveAt(w, IndexNamed(w, "Items"));
             w.Splice(0, 0, {&items, 1});
         }},
        {"undo the reorder",
         [](WidgetList& w) {
             const Build items = w[0];
             RemoveAt(w, 0);
             w.Splice(3, 0, {&items, 1});
         }},
        {"change a class",
         [](WidgetList& w) { w[IndexNamed(w, "Choice")].WidgetClass = ClassId::RadioButton; }},
        {"undo the class change",
         [](WidgetList& w) { w[IndexNamed(w, "Choice")].WidgetClass = ClassId::CheckBox; }},
    };
    return steps;
}

// The user's code put into every block in use that has none yet: after the
// function's "{", a line that prints the callback's name and `since` (the
// step that wrote it), so that a click shows which body ran.
inline std::string EditBodies(const std::string& text, const std::string& since = "") {
    const CallbacksText file = ReadCallbacksText(text, "callbacks");
    std::string edited;
    for (const CallbacksText::Piece& piece : file.Pieces) {
        std::string bytes(piece.Bytes);
        if (piece.What == CallbacksText::Kind::Block && !file.Blocks[piece.Block].Unused &&
            bytes.find("printf") == std::string::npos) {
            const std::string& name = file.Blocks[piece.Block].Name;
            bytes.insert(bytes.find("{\r\n") + 3, "printf(\"ran " + name + " since " + since +
                                                      "\\n\");fflush(stdout); /* mine */\r\n");
        }
        edited += bytes;
    }
    return edited;
}

// The user's second edit of one body: a line more in the block of f_Ok.
inline std::string EditOkAgain(const std::string& text) {
    std::string edited = text;
    const std::size_t mine = edited.find("/* mine */\r\n", edited.find("begin f_Ok ("));
    edited.insert(mine + 12, "    /* and more of mine */\r\n");
    return edited;
}

} // namespace vorlentia
