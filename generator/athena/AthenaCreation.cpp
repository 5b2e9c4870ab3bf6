#include "AthenaSections.h"
#include "AthenaVariable.h"
#include <algorithm>
#include <optional>

namespace vorlentia {

namespace {

std::string_view WidgetClass(ClassId kind) {
    switch (kind) {
    case ClassId::Button:
        return "commandWidgetClass";
    case ClassId::CheckBox:
    case ClassId::RadioButton:
        return "toggleWidgetClass";
    case ClassId::DrawingArea:
        return "widgetClass";
    case ClassId::Edit:
    case ClassId::EditMultiLine:
        return "asciiTextWidgetClass";
    case ClassId::Label:
        return "labelWidgetClass";
    case ClassId::ListBox:
        return "listWidgetClass";
    }
    return "widgetClass";
}

// Walks the controls in order; radio items of all widgets form one group led
// by the first, and each has its own number as radio data.
class CreationWriter {
  public:
    explicit CreationWriter(LineWriter& out) : out_(out) {}

    void Write(const AthenaWidget& widget) {
        for (std::size_t item = 0; item < widget.Controls.size(); ++item)
            WriteControl(widget.Controls[item], {widget, static_cast<int>(item)});
    }

  private:
    void WriteControl(const PlannedControl& control, Variable variable) {
        const int border = control.Kind == ClassId::Label ? 0 : 1;
        out_.Add("\n    n = Place(args, ", control.Left, ", ", control.Top, ", ", control.Width,
                 ", ", control.Height, ", ", border, ");\n");
        WriteArguments(control);
        out_.Add("    ", variable, " = XtCreateManagedWidget(\"w_", variable.Widget.Id, "\", ",
                 WidgetClass(control.Kind), ", father, args, n);\n");
        WriteConnection(variable);
    }

    template <class Value> void Argument(std::string_view name, const Value& value) {
        out_.Add("    XtSetArg(args[n], ", name, ", ", value, "); n++;\n");
    }

    void WriteArguments(const PlannedControl& control) {
        switch (control.Kind) {
        case ClassId::Button:
        case ClassId::CheckBox:
            Argument("XtNlabel", CString{control.Text});
            return;
        case ClassId::RadioButton:
            Argument("XtNlabel", CString{control.Text});
            if (leader_)
                Argument("XtNradioGroup", *leader_);
            out_.Add("    XtSetArg(args[n], XtNradioData, (XtPointer)(intptr_t)", ++radioItems_,
                     "); n++;\n");
            return;
        case ClassId::Label:
            Argument("XtNlabel", CString{control.Text});
            Argument("XtNjustify", "XtJustifyLeft");
            return;
        case ClassId::Edit:
            Argument("XtNeditType", "XawtextEdit");
            Argument("XtNstring", CString{control.Text});
            return;
        case ClassId::EditMultiLine:
            Argument("XtNeditType", "XawtextEdit");
            Argument("XtNscrollVertical", "XawtextScrollAlways");
            Argument("XtNwrap", "XawtextWrapWord");
            Argument("XtNstring", CString{control.Text});
            return;
        case ClassId::ListBox:
            Argument("XtNlist", "noItems");
            Argument("XtNnumberStrings", "0");
            Argument("XtNdefaultColumns", "1");
            Argument("XtNforceColumns", "True");
            return;
        case ClassId::DrawingArea:
            Argument("XtNbackground", "WhitePixelOfScreen(XtScreen(father))");
            return;
        }
    }

    void WriteConnection(Variable variable) {
        const std::string& id = variable.Widget.Id;
        switch (variable.Widget.Kind) {
        case ClassId::Button:
            out_.Add("    XtAddCallback(", variable, ", XtNcallback, f_", id, ", NULL);\n");
            return;
        case ClassId::RadioButton:
            // A click on a set item leaves it set, as a radio button does.
            out_.Add("    XtOverrideTranslations(", variable,
                     ", XtParseTranslationTable(\"<Btn1Down>,<Btn1Up>: set() notify()\"));\n");
            if (!leader_)
                leader_.emplace(variable);
            [[fallthrough]];
        case ClassId::CheckBox:
            out_.Add("    XtAddCallback(", variable, ", XtNcallback, f_", id,
                     ", (XtPointer)(intptr_t)", variable.Item, ");\n");
            return;
        case ClassId::Edit:
            out_.Add("    XtOverrideTranslations(", variable,
                     ", XtParseTranslationTable(\"<Key>Return: no-op()\"));\n");
            [[fallthrough]];
        case ClassId::EditMultiLine:
            // The record starts with the text shown.
            out_.Add("    XtAddCallback(XawTextGetSource(", variable, "), XtNcallback, f_", id,
                     ", NULL);\n    f_", id, "(XawTextGetSource(", variable, "), NULL, NULL);\n");
            return;
        case ClassId::ListBox:
            out_.Add("    XtAddCallback(", variable, ", XtNcallback, f_", id,
                     ", NULL);\n    diag.t_", id, " = XAW_LIST_NONE;\n");
            return;
        case ClassId::DrawingArea:
            out_.Add("    XtAddEventHandler(", variable, ", ExposureMask, False, f_", id,
                     ", NULL);\n");
            return;
        case ClassId::Label:
            return;
        }
    }

    LineWriter& out_;
    std::optional<Variable> leader_;
    int radioItems_ = 0;
};

bool HasList(const AthenaDialog& dialog) {
    for (const AthenaWidget& widget : dialog.Widgets())
        if (widget.Kind == ClassId::ListBox)
            return true;
    return false;
}

} // namespace

void WriteAthenaCreation(LineWriter& out, const AthenaDialog& dialog, ParentSize area) {
    // An X window covers at least one pixel each way.
    area = {std::max(area.Width, 1), std::max(area.Height, 1)};
    out.Add("/* Builds the dialog in father, an Athena Form. */\n"
            "void Creation_Widget(Widget father)\n"
            "{\n");
    // An Athena list given no list shows its own name as an item.
    if (HasList(dialog))
        out.Add("    static String noItems[] = {NULL};\n");
    out.Add("    Arg args[16];\n"
            "    Cardinal n = 0;\n"
            "    XtSetArg(args[n], XtNwidth, ",
            area.Width,
            "); n++;\n"
            "    XtSetArg(args[n], XtNheight, ",
            area.Height,
            "); n++;\n"
            "    XtSetArg(args[n], XtNdefaultDistance, 0); n++;\n"
            "    XtSetValues(father, args, n);\n"
            "    /* The Form takes the size of its children: one at the far corner keeps\n"
            "       the size set above. */\n"
            "    n = Place(args, ",
            area.Width - 1, ", ", area.Height - 1,
            ", 1, 1, 0);\n"
            "    XtSetArg(args[n], XtNmappedWhenManaged, False); n++;\n"
            "    XtCreateManagedWidget(\"corner\", widgetClass, father, args, n);\n"
            "    XtAddEventHandler(father, StructureNotifyMask, False, StackInOrder, NULL);\n");
    CreationWriter writer(out);
    for (const AthenaWidget& widget : dialog.Widgets())
        writer.Write(widget);
    if (HasAnchors(dialog))
        out.Add(
            "    XtAddEventHandler(father, StructureNotifyMask, False, FollowAnchors, NULL);\n");
    out.Add("}\n");
}

} // namespace vorlentia
