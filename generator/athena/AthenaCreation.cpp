#include "AthenaSections.h"
#include "generator/CString.h"

namespace vorlentia {

namespace {

// The text of the call that stores a control: "w_Id" or "w_Id[j]".
std::string Variable(const AthenaWidget& widget, std::size_t item) {
    if (!IsToggle(widget.Kind))
        return "w_" + widget.Id;
    return "w_" + widget.Id + "[" + std::to_string(item) + "]";
}

const char* WidgetClass(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return "commandWidgetClass";
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return "toggleWidgetClass";
    case ControlKind::Shape:
        return "widgetClass";
    case ControlKind::Edit:
    case ControlKind::Memo:
        return "asciiTextWidgetClass";
    case ControlKind::Label:
        return "labelWidgetClass";
    case ControlKind::ListBox:
        return "listWidgetClass";
    }
    return "widgetClass";
}

// Walks the controls in order; radio items of all widgets form one group led
// by the first, and each has its own number as radio data.
class CreationWriter {
  public:
    explicit CreationWriter(TextBuffer& out) : out_(out) {}

    void Write(const AthenaWidget& widget) {
        for (std::size_t item = 0; item < widget.Controls.size(); ++item)
            WriteControl(widget, item);
    }

  private:
    void WriteControl(const AthenaWidget& widget, std::size_t item) {
        const PlannedControl& control = widget.Controls[item];
        const std::string variable = Variable(widget, item);
        const int border = control.Kind == ControlKind::Label ? 0 : 1;
        out_.Add("\n    n = Place(args, ", control.Left, ", ", control.Top, ", ", control.Width,
                 ", ", control.Height, ", ", border, ");\n");
        WriteArguments(control);
        out_.Add("    ", variable, " = XtCreateManagedWidget(\"w_", widget.Id, "\", ",
                 WidgetClass(control.Kind), ", father, args, n);\n");
        WriteConnection(widget, variable, item);
    }

    void Argument(std::string_view name, std::string_view value) {
        out_.Add("    XtSetArg(args[n], ", name, ", ", value, "); n++;\n");
    }

    void WriteArguments(const PlannedControl& control) {
        switch (control.Kind) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
            Argument("XtNlabel", CStringLiteral(control.Text));
            return;
        case ControlKind::RadioButton:
            Argument("XtNlabel", CStringLiteral(control.Text));
            if (!leader_.empty())
                Argument("XtNradioGroup", leader_);
            Argument("XtNradioData", "(XtPointer)(intptr_t)" + std::to_string(++radioItems_));
            return;
        case ControlKind::Label:
            Argument("XtNlabel", CStringLiteral(control.Text));
            Argument("XtNjustify", "XtJustifyLeft");
            return;
        case ControlKind::Edit:
            Argument("XtNeditType", "XawtextEdit");
            Argument("XtNstring", CStringLiteral(control.Text));
            return;
        case ControlKind::Memo:
            Argument("XtNeditType", "XawtextEdit");
            Argument("XtNscrollVertical", "XawtextScrollAlways");
            Argument("XtNwrap", "XawtextWrapWord");
            Argument("XtNstring", CStringLiteral(control.Text));
            return;
        case ControlKind::ListBox:
            Argument("XtNlist", "noItems");
            Argument("XtNnumberStrings", "0");
            Argument("XtNdefaultColumns", "1");
            Argument("XtNforceColumns", "True");
            return;
        case ControlKind::Shape:
            Argument("XtNbackground", "WhitePixelOfScreen(XtScreen(father))");
            return;
        }
    }

    void WriteConnection(const AthenaWidget& widget, const std::string& variable,
                         std::size_t item) {
        const std::string& id = widget.Id;
        switch (widget.Kind) {
        case ControlKind::PushButton:
            out_.Add("    XtAddCallback(", variable, ", XtNcallback, f_", id, ", NULL);\n");
            return;
        case ControlKind::RadioButton:
            // A click on a set item leaves it set, as a radio button does.
            out_.Add("    XtOverrideTranslations(", variable,
                     ", XtParseTranslationTable(\"<Btn1Down>,<Btn1Up>: set() notify()\"));\n");
            if (leader_.empty())
                leader_ = variable;
            [[fallthrough]];
        case ControlKind::CheckBox:
            out_.Add("    XtAddCallback(", variable, ", XtNcallback, f_", id,
                     ", (XtPointer)(intptr_t)", static_cast<int>(item), ");\n");
            return;
        case ControlKind::Edit:
            out_.Add("    XtOverrideTranslations(", variable,
                     ", XtParseTranslationTable(\"<Key>Return: no-op()\"));\n");
            [[fallthrough]];
        case ControlKind::Memo:
            // The record starts with the text shown.
            out_.Add("    XtAddCallback(XawTextGetSource(", variable, "), XtNcallback, f_", id,
                     ", NULL);\n    f_", id, "(XawTextGetSource(", variable, "), NULL, NULL);\n");
            return;
        case ControlKind::ListBox:
            out_.Add("    XtAddCallback(", variable, ", XtNcallback, f_", id,
                     ", NULL);\n    diag.t_", id, " = XAW_LIST_NONE;\n");
            return;
        case ControlKind::Shape:
            out_.Add("    XtAddEventHandler(", variable, ", ExposureMask, False, f_", id,
                     ", NULL);\n");
            return;
        case ControlKind::Label:
            return;
        }
    }

    TextBuffer& out_;
    std::string leader_;
    int radioItems_ = 0;
};

bool HasList(const AthenaDialog& dialog) {
    for (const AthenaWidget& widget : dialog.Widgets())
        if (widget.Kind == ControlKind::ListBox)
            return true;
    return false;
}

} // namespace

void WriteAthenaCreation(TextBuffer& out, const AthenaDialog& dialog, ParentSize area) {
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
            "    XtCreateManagedWidget(\"corner\", widgetClass, father, args, n);\n");
    CreationWriter writer(out);
    for (const AthenaWidget& widget : dialog.Widgets())
        writer.Write(widget);
    out.Add("}\n");
}

} // namespace vorlentia
