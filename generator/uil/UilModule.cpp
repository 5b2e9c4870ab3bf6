/*
 * Turns a layout into UIL source for Mrm, and into a C file of empty callback procedures to go
 * with it. Both writers take their names from ResourceNames and pair names[i] with widgets[i], so
 * the two must keep the same order. The module goes out in one pass: procedure declarations,
 * callback table, the dialog with its list of children, then each widget followed by its items.
 * CallbackReason picks the widgets for declarations, table and stubs alike, which keeps the three
 * in step.
 */
#include "UilModule.h"
#include "ResourceNames.h"
#include "UilAttachments.h"
#include "UilString.h"
#include "generator/LineWriter.h"
#include "preview/ItemCaption.h"
#include "preview/ItemSize.h"
#include <algorithm>
#include <optional>
#include <string_view>

namespace vorlentia {

namespace {

constexpr std::string_view Header =
    "! A dialog written by Vorlentia: compile it with uil -o dialog.uid dialog.uil\n"
    "! and fetch \"dialog\" with Mrm; the labels may come from X resources instead.\n";

// A check box and a radio button become containers here; their toggles come from WriteItems. The
// dialog's controls list and the object's own declaration both take the class from this function,
// since the two have to agree.
std::string_view UilClass(ClassId kind) {
    switch (kind) {
    case ClassId::Button:
        return "XmPushButton";
    case ClassId::CheckBox:
        return "XmRowColumn";
    case ClassId::DrawingArea:
        return "XmDrawingArea";
    case ClassId::Edit:
        return "XmTextField";
    case ClassId::EditMultiLine:
        return "XmScrolledText";
    case ClassId::Label:
        return "XmLabel";
    case ClassId::ListBox:
        return "XmList";
    case ClassId::RadioButton:
        return "XmRadioBox";
    }
    return {};
}

// The callback reason a widget's procedure is called for, as the Motif file
// registers it; none for a label or a multi-line edit.
std::optional<std::string_view> CallbackReason(ClassId kind) {
    switch (kind) {
    case ClassId::Button:
    case ClassId::Edit:
        return "XmNactivateCallback";
    case ClassId::DrawingArea:
        return "XmNexposeCallback";
    case ClassId::ListBox:
        return "XmNbrowseSelectionCallback";
    // For the two boxes only the presence of a reason counts: it gets them a procedure, a table
    // entry and a stub. WriteItems registers the callback on each toggle by itself.
    case ClassId::CheckBox:
    case ClassId::RadioButton:
        return "XmNvalueChangedCallback";
    case ClassId::EditMultiLine:
    case ClassId::Label:
        return std::nullopt;
    }
    return std::nullopt;
}

// A negative count becomes 0, as does that of a class without items, so callers can loop up to the
// result without asking the class again.
Int16 ItemsOf(const Build& widget, Int16 textHeight) {
    return IsItemList(widget) ? std::max<Int16>(ItemCount(widget, textHeight), 0) : 0;
}

// Only these two show the widget's own text as XmNlabelString; a box's captions go on its toggles
// in WriteItems.
bool HasCaption(ClassId kind) {
    return kind == ClassId::Button || kind == ClassId::Label;
}

void WriteProcedures(LineWriter& out, const WidgetList& widgets,
                     const std::vector<std::string>& names) {
    bool any = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!CallbackReason(widgets[i].WidgetClass))
            continue;
        // The keyword waits for the first widget with a callback, so a dialog of labels alone gets
        // no empty section.
        if (!any)
            out.Line("procedure");
        any = true;
        out.Line("    f_", names[i], "(integer);");
    }
    if (any)
        out.Line();
}

void WriteCallbackTable(LineWriter& out, const WidgetList& widgets,
                        const std::vector<std::string>& names) {
    bool any = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!CallbackReason(widgets[i].WidgetClass))
            continue;
        if (!any)
            out.Line("value\n    ", UilCallbackTableName, " : exported asciz_table(");
        else
            out.Line(",");
        // The entry's line is left open, because only the next round knows whether a comma or the
        // closing bracket follows: names a and b give 'f_a', on one line and 'f_b'); on the next.
        out.Add("        'f_", names[i], "'");
        any = true;
    }
    if (any)
        out.Line(");\n");
}

bool HasKeys(const WidgetList& widgets) {
    // One insensitive widget, mnemonic found in its text or button role is enough to give the
    // whole dialog its tab groups; a layout with none of them is written without navigation
    // resources.
    return std::ranges::any_of(widgets.All(), [](const Build& widget) {
        return !widget.Sensitive || MnemonicIndex(widget) >= 0 || widget.Role != ButtonRole::None;
    });
}

// The bulletin board's own keys: Return activates its default button and
// Escape its cancel button.
void WriteRoles(LineWriter& out, const std::vector<std::string>& names, const WidgetList& widgets) {
    // XmForm inherits both resources from XmBulletinBoard, so these lines hold for either kind of
    // dialog. They name buttons whose objects come later in the module, which UIL allows.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Build& widget = widgets[i];
        if (widget.WidgetClass != ClassId::Button || widget.Role == ButtonRole::None)
            continue;
        const std::string_view resource =
            widget.Role == ButtonRole::Default ? "XmNdefaultButton" : "XmNcancelButton";
        out.Line("        ", resource, " = XmPushButton ", names[i], ";");
    }
}

void WriteDialog(LineWriter& out, const std::vector<std::string>& names, const WidgetList& widgets,
                 ParentSize area) {
    const bool anchored = HasAnchors(widgets);
    const std::string_view kind = anchored ? "XmForm" : "XmBulletinBoard";
    out.Line("object ", UilDialogName, " : exported ", kind, " {");
    out.Line("    arguments {");
    out.Line("        XmNwidth = ", area.Width, ";");
    out.Line("        XmNheight = ", area.Height, ";");
    // Attachment positions are fractions of this base, a resource that a bulletin board does not
    // have.
    if (anchored)
        out.Line("        XmNfractionBase = ", FractionBase(area), ";");
    // With Motif's default margins a widget laid out at the area's edge would be pushed inwards.
    out.Line("        XmNmarginWidth = 0;");
    out.Line("        XmNmarginHeight = 0;");
    // The shadow a bulletin board straight under a shell draws, as the Motif
    // file's father does in its program.
    out.Line("        XmNshadowThickness = 1;");
    WriteRoles(out, names, widgets);
    out.Line("    };");
    if (!names.empty()) {
        out.Line("    controls {");
        for (std::size_t i = 0; i < names.size(); ++i)
            out.Line("        ", UilClass(widgets[i].WidgetClass), " ", names[i], ";");
        out.Line("    };");
    }
    out.Line("};");
}

void WriteGeometry(LineWriter& out, int x, int y, int width, int height) {
    out.Line("        XmNx = ", x, ";");
    out.Line("        XmNy = ", y, ";");
    out.Line("        XmNwidth = ", width, ";");
    out.Line("        XmNheight = ", height, ";");
}

void WriteCaption(LineWriter& out, std::string_view caption) {
    out.Line("        XmNlabelString = compound_string(", UilText{caption},
             ", character_set = iso_latin1);");
}

// A check box's or radio button's items, as the companion header places and
// captions the Motif file's: from the box's top, a text line apart.
// With keys, Tab steps through every control and item in list order, each a
// tab group of its own in the order the module creates them; a drawing area,
// which Motif would visit too, takes no focus, as in every other output.
void WriteNavigation(LineWriter& out, bool keys, ClassId kind = ClassId::Button) {
    // Without keys nothing is written, so a drawing area too keeps Motif's own traversal setting.
    if (!keys)
        return;
    out.Line("        XmNnavigationType = XmEXCLUSIVE_TAB_GROUP;");
    if (kind == ClassId::DrawingArea)
        out.Line("        XmNtraversalOn = false;");
}

void WriteItems(LineWriter& out, const Build& widget, const std::string& name, Int16 items,
                Int16 textHeight, bool keys) {
    const ItemSize size =
        widget.WidgetClass == ClassId::RadioButton ? RadioButtonItemSize : CheckBoxItemSize;
    // The objects are named name_0, name_1 and so on, just as WriteWidget lists them in the box's
    // controls; change both together.
    for (Int16 item = 0; item < items; ++item) {
        out.Line();
        out.Line("object ", name, "_", item, " : XmToggleButton {");
        out.Line("    arguments {");
        // The position counts from the box, not the dialog: with a text height of 16, item 2
        // stands at y = 32.
        WriteGeometry(out, 0, item * textHeight, size.Width, size.Height);
        // Otherwise the toggle could resize itself to fit its caption.
        out.Line("        XmNrecomputeSize = false;");
        WriteCaption(out, ItemCaption(widget, item, item + 1 == items).Text());
        WriteNavigation(out, keys);
        out.Line("    };");
        out.Line("    callbacks {");
        // The items share the box's one procedure, which can tell them apart by this tag.
        out.Line("        XmNvalueChangedCallback = procedure f_", name, "(", item, ");");
        out.Line("    };");
        out.Line("};");
    }
}

// The area in form is set only when the dialog is an XmForm, and keys is the answer for the whole
// dialog, not for this widget.
void WriteWidget(LineWriter& out, const Build& widget, const std::string& name, Int16 textHeight,
                 std::optional<ParentSize> form, bool keys) {
    const ClassId kind = widget.WidgetClass;
    const Int16 items = ItemsOf(widget, textHeight);
    out.Line();
    out.Line("object ", name, " : ", UilClass(kind), " {");
    out.Line("    arguments {");
    WriteGeometry(out, widget.Left, widget.Top, widget.Width, widget.Height);
    if (form)
        WriteAttachments(out, widget, *form);
    if (HasCaption(kind))
        WriteCaption(out, widget.Text);
    if (IsItemList(widget)) {
        // The box keeps the layout's size and leaves its items where they are put.
        out.Line("        XmNpacking = XmPACK_NONE;");
        out.Line("        XmNresizeWidth = false;");
        out.Line("        XmNresizeHeight = false;");
    }
    if (!widget.Sensitive)
        out.Line("        XmNsensitive = false;");
    // Outside a menu Motif only underlines a mnemonic; the main program makes
    // the accelerator of its key work from every control.
    if (const int at = MnemonicIndex(widget); at >= 0) {
        // The mnemonic keeps the caption's case, as Motif looks for that very character to
        // underline, while the accelerator takes the lower-case letter: S gives keysym('S') but an
        // accelerator on s. A digit passes unchanged.
        const char key = widget.Text[std::size_t(at)];
        const char lower = key >= 'A' && key <= 'Z' ? char(key - 'A' + 'a') : key;
        out.Line("        XmNmnemonic = keysym('", std::string(1, key), "');");
        out.Line("        XmNaccelerators = translation_table('#override', 'Alt<Key>",
                 std::string(1, lower), ": ArmAndActivate()');");
    }
    // The items of a box are its tab groups.
    if (!IsItemList(widget))
        WriteNavigation(out, keys, kind);
    out.Line("    };");
    if (items > 0) {
        out.Line("    controls {");
        for (Int16 item = 0; item < items; ++item)
            out.Line("        XmToggleButton ", name, "_", item, ";");
        out.Line("    };");
    }
    const auto reason = CallbackReason(kind);
    // A box takes no callback itself, as its toggles carry them; any other widget with a reason
    // passes the tag 0.
    if (reason && !IsItemList(widget)) {
        out.Line("    callbacks {");
        out.Line("        ", *reason, " = procedure f_", name, "(0);");
        out.Line("    };");
    }
    out.Line("};");
    // Each item is an object of its own at module level, so it is written after the box's closing
    // brace; for other classes items is 0 and nothing follows.
    WriteItems(out, widget, name, items, textHeight, keys);
}

} // namespace

void WriteUilModule(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                    ParentSize area) {
    const std::vector<std::string> names = ResourceNames(widgets, textHeight);
    LineWriter out(file);
    out.Add(Header);
    out.Line("module ", UilModuleName);
    // Names that differ only in case stay distinct, but uil then takes its keywords in lower case
    // only, so keep them that way.
    out.Line("    names = case_sensitive");
    out.Line("    character_set = iso_latin1");
    out.Line();
    WriteProcedures(out, widgets, names);
    WriteCallbackTable(out, widgets, names);
    WriteDialog(out, names, widgets, area);
    // The same test as in WriteDialog, so the widgets get attachments exactly when their parent is
    // a form.
    const auto form = HasAnchors(widgets) ? std::optional(area) : std::nullopt;
    const bool keys = HasKeys(widgets);
    for (std::size_t i = 0; i < names.size(); ++i)
        WriteWidget(out, widgets[i], names[i], textHeight, form, keys);
    out.Line();
    out.Line("end module;");
    out.Flush();
}

// Pass the same widgets and text height as to WriteUilModule: the names are made from them, and a
// stub under another name would leave a procedure of the module undefined.
void WriteUilCallbackStubs(OutputFile& file, const WidgetList& widgets, Int16 textHeight) {
    const std::vector<std::string> names = ResourceNames(widgets, textHeight);
    LineWriter out(file);
    out.Line("#include <X11/Intrinsic.h>");
    for (std::size_t i = 0; i < names.size(); ++i)
        if (CallbackReason(widgets[i].WidgetClass))
            out.Line("void f_", names[i], "(Widget w, XtPointer client, XtPointer call) {}");
    out.Flush();
}

} // namespace vorlentia
