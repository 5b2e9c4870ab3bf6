/*
 * Writes the C declarations that hold an Athena dialog's data: the record of user-set values, its
 * variable diag and the Widget variables. The widgets are walked once for the record's fields and
 * once more for the variables, with the same Id in both, so the t_ and w_ names of one control
 * match.
 */
#include "AthenaSections.h"

namespace vorlentia {

namespace {

int Count(const AthenaWidget& widget) {
    return static_cast<int>(widget.Controls.size());
}

// Has to accept the same kinds WriteField writes a line for; WriteAthenaRecord relies on it to
// decide whether the placeholder member is needed.
bool HasField(const AthenaWidget& widget) {
    return IsToggle(widget.Kind) || IsText(widget.Kind) || widget.Kind == ClassId::ListBox;
}

void WriteField(LineWriter& out, const AthenaWidget& widget) {
    if (IsToggle(widget.Kind))
        out.Add("    int t_", widget.Id, "[", Count(widget), "];\n");
    else if (IsText(widget.Kind))
        out.Add("    char *t_", widget.Id, ";\n");
    else if (widget.Kind == ClassId::ListBox)
        out.Add("    int t_", widget.Id, ";\n");
}

} // namespace

void WriteAthenaRecord(LineWriter& out, const AthenaDialog& dialog) {
    out.Add("/* What the user has set: a toggle's state, an edit field's text, a list's\n"
            "   selected position (XAW_LIST_NONE when none is). */\n"
            "typedef struct dialog {\n");
    bool anyField = false;
    for (const AthenaWidget& widget : dialog.Widgets()) {
        WriteField(out, widget);
        anyField = anyField || HasField(widget);
    }
    // C allows no record without members.
    if (!anyField)
        out.Add("    int none;\n");
    out.Add("} DIALOG;\n"
            "DIALOG diag;\n"
            "\n"
            "/* One widget per control. */\n");
    for (const AthenaWidget& widget : dialog.Widgets()) {
        if (IsToggle(widget.Kind))
            out.Add("Widget w_", widget.Id, "[", Count(widget), "];\n");
        else
            out.Add("Widget w_", widget.Id, ";\n");
    }
    out.Add("\n");
}

} // namespace vorlentia
