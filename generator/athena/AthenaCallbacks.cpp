/*
 * Writes the C functions that the generated creation code connects to its widgets, each named f_
 * plus the widget's identifier. Toggles, texts and lists store their new value in the diag field
 * t_ plus the same identifier, while buttons and drawing areas get an empty body to be filled in.
 */
#include "AthenaSections.h"

namespace vorlentia {

namespace {

void WriteCallback(LineWriter& out, const AthenaWidget& widget) {
    const std::string& id = widget.Id;
    switch (widget.Kind) {
    case ClassId::Button:
        out.Add("void f_", id, "(Widget w, XtPointer client, XtPointer call)\n{\n}\n\n");
        return;
    // One function serves all items of a widget: client carries the item's index from 0, so the
    // third item stores its state in element [2].
    case ClassId::CheckBox:
    case ClassId::RadioButton:
        out.Add("void f_", id,
                "(Widget w, XtPointer client, XtPointer call)\n"
                "{\n"
                "    Boolean state;\n"
                "    XtVaGetValues(w, XtNstate, &state, NULL);\n"
                "    diag.t_",
                id,
                "[(intptr_t)client] = state;\n"
                "}\n\n");
        return;
    case ClassId::DrawingArea:
        // Connected with XtAddEventHandler rather than as a callback, hence the event and dispatch
        // parameters.
        out.Add("void f_", id,
                "(Widget w, XtPointer client, XEvent *event, Boolean *dispatch)\n{\n}\n\n");
        return;
    // The record owns its string: the old copy is freed and a new one made, since the text fetched
    // belongs to the source. The creation code already calls this function once, so the field must
    // hold NULL or an Xt-allocated string before that.
    case ClassId::Edit:
    case ClassId::EditMultiLine:
        // Called by the text's source, which holds the text.
        out.Add("void f_", id,
                "(Widget w, XtPointer client, XtPointer call)\n"
                "{\n"
                "    String text;\n"
                "    XtVaGetValues(w, XtNstring, &text, NULL);\n"
                "    XtFree(diag.t_",
                id, ");\n    diag.t_", id,
                " = XtNewString(text);\n"
                "}\n\n");
        return;
    case ClassId::ListBox:
        out.Add("void f_", id,
                "(Widget w, XtPointer client, XtPointer call)\n"
                "{\n"
                "    diag.t_",
                id,
                " = ((XawListReturnStruct *)call)->list_index;\n"
                "}\n\n");
        return;
    case ClassId::Label:
        // An Athena label reports nothing.
        return;
    }
}

} // namespace

void WriteAthenaCallbacks(LineWriter& out, const AthenaDialog& dialog) {
    out.Add("/* Callbacks: each records its widget's value in diag. */\n");
    for (const AthenaWidget& widget : dialog.Widgets())
        WriteCallback(out, widget);
}

} // namespace vorlentia
