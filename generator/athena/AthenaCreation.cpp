/*
 * Generates Creation_Widget, the C function that builds the dialog in an Athena Form, and ahead of
 * it the focus list and key actions when HasKeys asks for them. The function sizes the Form,
 * creates each control through one CreationWriter, then binds the keys and registers the resize
 * handler, both of which need the widgets or the Form to be set up. The text calls Place,
 * StackInOrder and the f_ procedures and uses diag and the widget variables without declaring
 * them, so they must come earlier in the generated file.
 */
#include "AthenaSections.h"
#include "AthenaVariable.h"
#include <algorithm>
#include <optional>
#include <string>

namespace vorlentia {

namespace {

// The switch has no default; a value outside its cases ends at the last return and gives the plain
// core class.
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
    // Place restarts the argument list and returns its length; what follows is appended at
    // args[n]. Beyond Place's own entries a control adds at most four resources and XtNsensitive,
    // and all of them must fit in the args[16] of Creation_Widget.
    void WriteControl(const PlannedControl& control, Variable variable) {
        const int border = control.Kind == ClassId::Label ? 0 : 1;
        out_.Add("\n    n = Place(args, ", control.Left, ", ", control.Top, ", ", control.Width,
                 ", ", control.Height, ", ", border, ");\n");
        WriteArguments(control);
        if (!control.Sensitive)
            Argument("XtNsensitive", "False");
        // Press_Button looks a button up by this widget name, so "w_<id>" must match what KeyTable
        // writes.
        out_.Add("    ", variable, " = XtCreateManagedWidget(\"w_", variable.Widget.Id, "\", ",
                 WidgetClass(control.Kind), ", father, args, n);\n");
        // Comes after the creation, as the callbacks and translations are attached to the widget
        // the variable now holds.
        WriteConnection(variable);
    }

    // XtSetArg is a macro that uses its first argument twice, so n++ has to be a statement of its
    // own.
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
            // The first radio item finds no leader and starts the group; the later ones name its
            // variable, which is already assigned when they are created.
            if (leader_)
                Argument("XtNradioGroup", *leader_);
            // Counted from 1 across the whole dialog: widgets with 3 and 2 items get 1 to 3 and 4
            // to 5. Zero is left out because XawToggleGetCurrent returns NULL when no item is set.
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
            // Set only after the leader's own arguments are written, so it is not told to join
            // itself.
            if (!leader_)
                leader_.emplace(variable);
            // A radio item shares the check box's callback: its place within its widget is the
            // client data, not the dialog-wide radio number.
            [[fallthrough]];
        case ClassId::CheckBox:
            out_.Add("    XtAddCallback(", variable, ", XtNcallback, f_", id,
                     ", (XtPointer)(intptr_t)", variable.Item, ");\n");
            return;
        case ClassId::Edit:
            // Return would otherwise put a line break into a one-line edit. If the dialog has a
            // default button, WriteKeys later overrides this binding with that button's.
            out_.Add("    XtOverrideTranslations(", variable,
                     ", XtParseTranslationTable(\"<Key>Return: no-op()\"));\n");
            [[fallthrough]];
        // The callback goes on the text source, since in Athena it is the source and not the
        // widget that reports changes. The direct call after it runs the procedure once at
        // creation.
        case ClassId::EditMultiLine:
            // The record starts with the text shown.
            out_.Add("    XtAddCallback(XawTextGetSource(", variable, "), XtNcallback, f_", id,
                     ", NULL);\n    f_", id, "(XawTextGetSource(", variable, "), NULL, NULL);\n");
            return;
        case ClassId::ListBox:
            // A new list has no selected item, and the record says so before any callback has run.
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

// One insensitive control, mnemonic or button role is enough. A negative Mnemonic means none,
// since from 0 up it is an index into the text. WriteAthenaCreation uses this test for both the
// actions and their binding, and one does not compile without the other.
bool HasKeys(const AthenaDialog& dialog) {
    for (const AthenaWidget& widget : dialog.Widgets())
        for (const PlannedControl& control : widget.Controls)
            if (!control.Sensitive || control.Mnemonic >= 0 || control.Role != ButtonRole::None)
                return true;
    return false;
}

// WriteFocusOrder and WriteKeys both go by this, so the controls Tab can reach are the ones that
// get the translations.
bool TakesFocus(ClassId kind) {
    return kind != ClassId::Label && kind != ClassId::DrawingArea;
}

// Athena has no keyboard traversal of its own: the controls that may take the
// focus are listed in order, and actions of the dialog's own move the
// keyboard along them and notify buttons.
constexpr std::string_view KeysSupport =
    "/* The dialog's keys. Athena moves no keyboard focus by itself: Tab gives\n"
    "   it to the next sensitive control of Focus_Order, Return and Escape\n"
    "   notify the default and cancel buttons, Alt with a mnemonic its button;\n"
    "   an insensitive button does nothing. */\n"
    "static void Focus_Next(Widget w, XEvent *event, String *params, Cardinal *count)\n"
    "{\n"
    "    Cardinal i, at = 0, n = XtNumber(Focus_Order);\n"
    "    for (i = 0; i < n; ++i)\n"
    "        if (*Focus_Order[i] == w)\n"
    "            at = i;\n"
    "    for (i = 1; i <= n; ++i)\n"
    "        if (XtIsSensitive(*Focus_Order[(at + i) % n])) {\n"
    "            XtSetKeyboardFocus(Key_Father, *Focus_Order[(at + i) % n]);\n"
    "            return;\n"
    "        }\n"
    "}\n"
    "\n"
    "static void Press_Button(Widget w, XEvent *event, String *params, Cardinal *count)\n"
    "{\n"
    "    Widget button = *count == 1 ? XtNameToWidget(Key_Father, params[0]) : NULL;\n"
    "    if (button && XtIsSensitive(button))\n"
    "        XtCallCallbacks(button, XtNcallback, NULL);\n"
    "}\n"
    "\n";

// The focus order, and the actions that support it, before Creation_Widget.
void WriteFocusOrder(LineWriter& out, const AthenaDialog& dialog) {
    // The list holds addresses because a static initializer needs constants and the widgets are
    // created later.
    out.Add("/* The controls that may take the keyboard focus, in list order; father\n"
            "   when there is none. */\n"
            "static Widget Key_Father;\n"
            "static Widget *Focus_Order[] = {");
    // The first separator also serves as a mark: while it is unchanged, no control has been
    // listed.
    std::string_view separator = "\n    ";
    for (const AthenaWidget& widget : dialog.Widgets()) {
        if (!TakesFocus(widget.Kind))
            continue;
        for (std::size_t item = 0; item < widget.Controls.size(); ++item) {
            out.Add(separator, "&", Variable{widget, static_cast<int>(item)});
            separator = ",\n    ";
        }
    }
    // Focus_Next takes its index modulo the number of entries, so the list must not be empty.
    if (separator == "\n    ")
        out.Add(separator, "&Key_Father");
    out.Add("\n};\n\n", KeysSupport);
}

// The translation table of the keys, as a C string's contents.
std::string KeyTable(const AthenaDialog& dialog, bool withReturn) {
    // The "\\n" parts put a backslash and an n into the generated C string, and the C compiler
    // turns them into the line ends that separate translations.
    std::string keys = "<Key>Tab: Focus_Next()";
    for (const AthenaWidget& widget : dialog.Widgets()) {
        if (widget.Kind != ClassId::Button)
            continue;
        const PlannedControl& button = widget.Controls.front();
        const std::string press = "Press_Button(w_" + widget.Id + ")";
        if (button.Role == ButtonRole::Default && withReturn)
            keys += "\\n<Key>Return: " + press;
        if (button.Role == ButtonRole::Cancel)
            keys += "\\n<Key>Escape: " + press;
        if (button.Mnemonic >= 0) {
            // Mnemonic counts from 0 in the button's text: "Open" with 0 gives Alt<Key>o. Capitals
            // are lowered because Alt without Shift sends the lower-case key.
            char key = button.Text[static_cast<std::size_t>(button.Mnemonic)];
            if (key >= 'A' && key <= 'Z')
                key = char(key - 'A' + 'a');
            keys += "\\nAlt<Key>" + std::string(1, key) + ": " + press;
        }
    }
    return keys;
}

// Every control that may take the focus gets the keys, father too; a
// multi-line edit keeps Return for a line break.
void WriteKeys(LineWriter& out, const AthenaDialog& dialog) {
    // The inner block lets the declarations follow statements, which C90 allows only at the start
    // of a block; memoKeys therefore has to come before the first assignment.
    out.Add("\n    /* The dialog's keys, with the focus on its first sensitive control. */\n"
            "    {\n"
            "        static XtActionsRec actions[] = {{\"Focus_Next\", Focus_Next},\n"
            "                                         {\"Press_Button\", Press_Button}};\n"
            "        XtTranslations keys = XtParseTranslationTable(\"",
            KeyTable(dialog, true), "\");\n");
    const bool memo = std::ranges::any_of(dialog.Widgets(), [](const AthenaWidget& widget) {
        return widget.Kind == ClassId::EditMultiLine;
    });
    if (memo)
        out.Add("        XtTranslations memoKeys = XtParseTranslationTable(\"",
                KeyTable(dialog, false), "\");\n");
    // Key_Father must be set before a key arrives, as both actions start from it. The 2 is the
    // number of entries in actions.
    out.Add("        Key_Father = father;\n"
            "        XtAppAddActions(XtWidgetToApplicationContext(father), actions, 2);\n"
            "        XtOverrideTranslations(father, keys);\n");
    // The focus starts on the first sensitive control in list order, the same order Tab follows.
    std::optional<Variable> first;
    for (const AthenaWidget& widget : dialog.Widgets()) {
        if (!TakesFocus(widget.Kind))
            continue;
        for (std::size_t item = 0; item < widget.Controls.size(); ++item) {
            const Variable variable{widget, static_cast<int>(item)};
            const std::string_view table =
                widget.Kind == ClassId::EditMultiLine ? "memoKeys" : "keys";
            out.Add("        XtOverrideTranslations(", variable, ", ", table, ");\n");
            if (!first && widget.Controls[item].Sensitive)
                first.emplace(variable);
        }
    }
    // With no sensitive control the call is left out, and the keys still work through the
    // translations on father.
    if (first)
        out.Add("        XtSetKeyboardFocus(father, ", *first, ");\n");
    out.Add("    }\n");
}

// HasKeys and HasAnchors are asked again inside the function's body, so each call written there
// has its C function written before it.
void WriteAthenaCreation(LineWriter& out, const AthenaDialog& dialog, ParentSize area) {
    if (HasKeys(dialog))
        WriteFocusOrder(out, dialog);
    // An X window covers at least one pixel each way.
    area = {std::max(area.Width, 1), std::max(area.Height, 1)};
    out.Add("/* Builds the dialog in father, an Athena Form. */\n"
            "void Creation_Widget(Widget father)\n"
            "{\n");
    // An Athena list given no list shows its own name as an item.
    if (HasList(dialog))
        out.Add("    static String noItems[] = {NULL};\n");
    // In an area of 300 by 200 the corner child is 1 by 1 at 299, 199, so it ends exactly at 300,
    // 200. It is managed, so the Form counts it, but not mapped, so it does not show.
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
    // One writer serves all widgets, because the radio leader and the radio numbers carry over
    // from one widget to the next.
    CreationWriter writer(out);
    for (const AthenaWidget& widget : dialog.Widgets())
        writer.Write(widget);
    // Written after the controls, since it uses their variables and its Return binding has to
    // replace the no-op of a one-line edit.
    if (HasKeys(dialog))
        WriteKeys(out, dialog);
    // WriteAthenaAnchors writes FollowAnchors under this same test; without it the name would be
    // undeclared here.
    if (HasAnchors(dialog))
        out.Add(
            "    XtAddEventHandler(father, StructureNotifyMask, False, FollowAnchors, NULL);\n");
    out.Add("}\n");
}

} // namespace vorlentia
