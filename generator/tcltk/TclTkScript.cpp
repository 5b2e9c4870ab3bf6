/*
 * Writes a dialog's layout as a Tcl script that builds it in Tk. WriteTclTkScript sends the parts
 * through one LineWriter in the order the script needs: the font header, the callback procs, then
 * the body of Creation_Widget with father's size, the font option, the controls and the keys, and
 * a footer that closes that body. The identifiers, one per widget in list order, tie the parts
 * together: the f_ procs, the w_ windows and the t_ entries of diag are spelt from the same id in
 * separate functions, so a spelling changed in one must change in the others.
 */
#include "TclTkScript.h"
#include "AnchoredPlace.h"
#include "TclString.h"
#include "generator/Identifiers.h"
#include "generator/LineWriter.h"
#include "model/Text.h"
#include "preview/ItemCaption.h"
#include "preview/ItemPlace.h"
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vorlentia {

namespace {

// Tk reads a negative font size as pixels, so the 1 the loop adds makes the face smaller: -11, -10
// and so on, ending at -6 even if the text still measures more than 81. The test on the font names
// lets the script be sourced again, as creating a font that exists is an error.
constexpr std::string_view Header =
    "package require Tk 8.6\n"
    "# A dialog written by Vorlentia. Run it alone with wish8.6, or source it and\n"
    "# call Creation_Widget with a frame or toplevel; the dialog's values are in\n"
    "# the global array diag.\n"
    "\n"
    "# Captions are sized for an 11-pixel sans face, as the editor's preview draws\n"
    "# them; Tk's default face is larger and would cut them off. The narrow face\n"
    "# of fonts-liberation fits every item caption the editor proposes in the 81\n"
    "# pixels a 97-pixel check item leaves beside its indicator; without it the\n"
    "# sans face shrinks until the widest one fits.\n"
    "if {\"VorlentiaFont\" ni [font names]} {\n"
    "    font create VorlentiaFont -family {Liberation Sans Narrow} -size -11\n"
    "    if {[font actual VorlentiaFont -family] ne \"Liberation Sans Narrow\"} {\n"
    "        font configure VorlentiaFont -family Helvetica\n"
    "        while {[font measure VorlentiaFont CheckBox3276799] > 81 &&\n"
    "               [font configure VorlentiaFont -size] < -6} {\n"
    "            font configure VorlentiaFont -size [expr {[font configure VorlentiaFont -size] + "
    "1}]\n"
    "        }\n"
    "    }\n"
    "}\n"
    "\n";

// The first brace closes the Creation_Widget proc that WriteTclTkScript opens. The test for argv0
// comes first because an interpreter that sources the script need not have set it, and reading an
// unset variable is an error.
constexpr std::string_view Footer =
    "}\n"
    "\n"
    "# Run directly, not sourced: the dialog fills the main window.\n"
    "if {[info exists ::argv0] && $::argv0 eq [info script]} {\n"
    "    Creation_Widget .\n"
    "}\n";

// Writes the proc that a control from WriteControls or WriteItems calls, with the parameters that
// call passes. The classes must match theirs: an edit, a label and a drawing area name no f_
// command there, so they get no proc here. For item lists and buttons the body is empty.
void WriteCallback(LineWriter& script, const Build& widget, std::string_view id) {
    if (IsItemList(widget)) {
        script.Line("proc f_", id, " {item} {");
    } else if (widget.WidgetClass == ClassId::Button) {
        script.Line("proc f_", id, " {} {");
    } else if (widget.WidgetClass == ClassId::EditMultiLine) {
        script.Line("proc f_", id, " {text} {");
        // A Tk text ends in a newline of its own, which end-1c leaves out. Clearing the modified
        // flag afterwards lets the next edit set it again and so raise the Modified event once
        // more.
        script.Line("    set ::diag(t_", id, ") [$text get 1.0 end-1c]");
        script.Line("    $text edit modified 0");
    } else if (widget.WidgetClass == ClassId::ListBox) {
        script.Line("proc f_", id, " {list} {");
        // curselection gives a list of indices, empty when nothing is selected: the stored value
        // is then -1, otherwise the first index, so choosing the third line stores 2.
        script.Line("    set selected [$list curselection]");
        script.Line("    set ::diag(t_", id,
                    ") [expr {$selected eq \"\" ? -1 : [lindex $selected 0]}]");
    } else {
        return;
    }
    script.Line("}");
    script.Line();
}

// The control $base.w_<id>, or item <item> of it when it is one; a control
// anchored left and top is placed as it always was.
void WritePlace(LineWriter& script, std::string_view id, int item, const Build& widget,
                ControlBox box, ParentSize area) {
    // The common line is handed over whole: the writer checks its room once a call.
    if (widget.Anchored == DefaultAnchors && item < 0)
        return script.Line("    place $base.w_", id, " -x ", box.Left, " -y ", box.Top, " -width ",
                           box.Width, " -height ", box.Height);
    if (widget.Anchored == DefaultAnchors)
        return script.Line("    place $base.w_", id, "-", item, " -x ", box.Left, " -y ", box.Top,
                           " -width ", box.Width, " -height ", box.Height);
    // Add leaves the line open and the last Line ends it. A negative item means the control as a
    // whole: for an id of a, -1 gives w_a and 2 gives w_a-2.
    script.Add("    place $base.w_", id);
    if (item >= 0)
        script.Add("-", item);
    script.Line(AnchoredPlace(box, widget.Anchored, area));
}

bool HasAnchors(const WidgetList& widgets) {
    return std::ranges::any_of(
        widgets.All(), [](const Build& widget) { return widget.Anchored != DefaultAnchors; });
}

void WriteItems(LineWriter& script, const Build& widget, std::string_view id, Int16 textHeight,
                ParentSize area) {
    const bool radio = widget.WidgetClass == ClassId::RadioButton;
    // With a count of zero the loop writes nothing; InputWindows asks for the same count, so the
    // keys never name an item that was not created.
    const Int16 items = ItemCount(widget, textHeight);
    for (Int16 item = 0; item < items; ++item) {
        const ItemPlace place = PlaceOfItem(widget, item, textHeight);
        const ItemCaption caption(widget, item, item + 1 == items);
        // Radio items of all widgets share diag(radio) and differ by value: item 1 of id a stores
        // t_a,1 there. Check items each have an entry of their own, diag(t_a,1), set to 0, Tk's
        // default off value, before the control is made.
        if (radio) {
            script.Line("    radiobutton $base.w_", id, "-", item, " -text ",
                        TclWord{caption.Text()},
                        " -anchor w -padx 0 -pady 0 -borderwidth 0 -highlightthickness 0 -variable "
                        "::diag(radio) -value t_",
                        id, ",", item, " -command {f_", id, " ", item, "}");
        } else {
            script.Line("    set ::diag(t_", id, ",", item, ") 0");
            script.Line("    checkbutton $base.w_", id, "-", item, " -text ",
                        TclWord{caption.Text()},
                        " -anchor w -padx 0 -pady 0 -borderwidth 0 -highlightthickness 0 -variable "
                        "::diag(t_",
                        id, ",", item, ") -command {f_", id, " ", item, "}");
        }
        WritePlace(script, id, item, widget,
                   {place.Left, place.Top, place.Size.Width, place.Size.Height}, area);
    }
}

void WriteMemo(LineWriter& script, const Build& widget, std::string_view id) {
    const TclWord content{widget.Text};
    // The array entry is set first and the text is later filled from it, so the content is spelt
    // once and both start out equal.
    script.Line("    set ::diag(t_", id, ") ", content);
    script.Line("    frame $base.w_", id);
    // A size of one character keeps the text's own request small; the frame gets its size from
    // place, and packing stretches the text to fill it.
    script.Line("    text $base.w_", id,
                ".text -wrap word -width 1 -height 1 -yscrollcommand [list $base.w_", id,
                ".scroll set]");
    script.Line("    scrollbar $base.w_", id, ".scroll -command [list $base.w_", id,
                ".text yview]");
    // Packed before the text, the scrollbar takes its width first, so a narrow frame cuts the text
    // and not the bar.
    script.Line("    pack $base.w_", id, ".scroll -side right -fill y");
    script.Line("    pack $base.w_", id, ".text -side left -fill both -expand 1");
    script.Line("    $base.w_", id, ".text insert end $::diag(t_", id, ")");
    // The insertion above set the modified flag; it is cleared so that the user's first edit
    // changes it again, which is what raises the event.
    script.Line("    $base.w_", id, ".text edit modified 0");
    script.Line("    bind $base.w_", id, ".text <<Modified>> {f_", id, " %W}");
}

// The widget's controls: one for most classes, one per item for check boxes
// and radio buttons.
void WriteControls(LineWriter& script, const Build& widget, std::string_view id, Int16 textHeight,
                   ParentSize area) {
    const TclWord text{widget.Text};
    switch (widget.WidgetClass) {
    case ClassId::Button:
        // A negative index means no mnemonic, and the -underline option is then left out.
        if (const int underline = MnemonicIndex(widget); underline >= 0)
            script.Line("    button $base.w_", id, " -text ", text, " -command f_", id,
                        " -underline ", underline);
        else
            script.Line("    button $base.w_", id, " -text ", text, " -command f_", id);
        break;
    case ClassId::DrawingArea:
        script.Line("    canvas $base.w_", id,
                    " -background white -borderwidth 1 -relief solid -highlightthickness 0");
        break;
    case ClassId::Edit:
        script.Line("    set ::diag(t_", id, ") ", text);
        script.Line("    entry $base.w_", id, " -textvariable ::diag(t_", id, ")");
        break;
    case ClassId::EditMultiLine:
        WriteMemo(script, widget, id);
        break;
    case ClassId::Label:
        script.Line("    label $base.w_", id, " -text ", text, " -anchor w -justify left");
        break;
    case ClassId::ListBox:
        script.Line("    set ::diag(t_", id, ") -1");
        // With an exported selection, selecting text in another control would clear the list's
        // choice.
        script.Line("    listbox $base.w_", id, " -exportselection 0");
        script.Line("    bind $base.w_", id, " <<ListboxSelect>> {f_", id, " %W}");
        break;
    case ClassId::CheckBox:
    case ClassId::RadioButton:
        // Each item is placed by WriteItems at its own box, so this case returns past the common
        // placing below.
        WriteItems(script, widget, id, textHeight, area);
        return;
    }
    // Tk gives a placed control at least one pixel, so an empty one stays unplaced.
    if (widget.Width > 0 && widget.Height > 0)
        WritePlace(script, id, -1, widget, {widget.Left, widget.Top, widget.Width, widget.Height},
                   area);
}

// The windows of a widget that may take the focus or input: its control, its
// items, a multi-line edit's text.
std::vector<std::string> InputWindows(const Build& widget, std::string_view id, Int16 textHeight) {
    const std::string window = "$base.w_" + std::string(id);
    switch (widget.WidgetClass) {
    case ClassId::CheckBox:
    case ClassId::RadioButton: {
        std::vector<std::string> items;
        for (Int16 item = 0; item < ItemCount(widget, textHeight); ++item)
            items.push_back(window + "-" + Decimal(item));
        return items;
    }
    // The outer window is a frame, which has no -state option: the configure that WriteKeys writes
    // for an insensitive widget would fail on it.
    case ClassId::EditMultiLine:
        return {window + ".text"};
    default:
        return {window};
    }
}

// One insensitive widget, mnemonic or button role is enough; with none of them the script gets no
// key tag and no bindings.
bool HasKeys(const WidgetList& widgets) {
    return std::ranges::any_of(widgets.All(), [](const Build& widget) {
        return !widget.Sensitive || MnemonicIndex(widget) >= 0 || widget.Role != ButtonRole::None;
    });
}

// Insensitive controls are disabled, which also keeps the focus away; Return,
// Escape and Alt with a mnemonic are bound on a tag of the dialog's own that
// every control of it carries, so that a program sourcing the script keeps its
// keys elsewhere. Return in a multi-line edit stays a line break.
void WriteKeys(LineWriter& script, const WidgetList& widgets, const std::vector<std::string>& ids,
               Int16 textHeight) {
    // The tag goes in at index 1, after the window's own name and before its class, so the
    // dialog's bindings run ahead of Tk's class bindings and Vorlentia_Return can stop those with
    // its break. The name ends in $base, which gives dialogs built in different fathers separate
    // tags.
    script.Add("    # The dialog's keys, for father and its own controls.\n"
               "    set keys VorlentiaKeys$base\n"
               "    bindtags $father [linsert [bindtags $father] 1 $keys]\n");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (const std::string& window : InputWindows(widgets[i], ids[i], textHeight)) {
            script.Line("    bindtags ", window, " [linsert [bindtags ", window, "] 1 $keys]");
            // Disabling has to come after WriteControls: a disabled Tk text ignores insertions, so
            // a multi-line edit disabled earlier would stay empty.
            if (!widgets[i].Sensitive)
                script.Line("    ", window, " configure -state disabled");
        }
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Build& widget = widgets[i];
        if (widget.WidgetClass != ClassId::Button)
            continue;
        // %W passes the window that has the focus, by which the proc tells a multi-line edit from
        // the rest. Escape needs no such test and invokes its button directly.
        if (widget.Role == ButtonRole::Default)
            script.Line("    bind $keys <Return> [list Vorlentia_Return %W $base.w_", ids[i], "]");
        if (widget.Role == ButtonRole::Cancel)
            script.Line("    bind $keys <Escape> [list $base.w_", ids[i], " invoke]");
        if (const int at = MnemonicIndex(widget); at >= 0) {
            const char key = widget.Text[static_cast<std::size_t>(at)];
            // Tk tells the keysyms s and S apart, so a letter is bound in both cases to work with
            // Shift or Caps Lock too: S gives lower s and upper S, two lines. For 5 both stay 5
            // and one line is written.
            const char lower = key >= 'A' && key <= 'Z' ? char(key - 'A' + 'a') : key;
            const char upper = lower >= 'a' && lower <= 'z' ? char(lower - 'a' + 'A') : lower;
            script.Line("    bind $keys <Alt-Key-", std::string(1, lower), "> [list $base.w_",
                        ids[i], " invoke]");
            if (upper != lower)
                script.Line("    bind $keys <Alt-Key-", std::string(1, upper), "> [list $base.w_",
                            ids[i], " invoke]");
        }
    }
}

// The control's own Return (a check item's toggle) gives way to the button.
constexpr std::string_view ReturnProc =
    "# Return presses the dialog's default button, but in a multi-line edit.\n"
    "proc Vorlentia_Return {window button} {\n"
    "    if {[winfo class $window] eq \"Text\"} {\n"
    "        return\n"
    "    }\n"
    "    $button invoke\n"
    "    return -code break\n"
    "}\n"
    "\n";

bool HasDefaultButton(const WidgetList& widgets) {
    // The same condition, class and role, under which WriteKeys binds Return; if the two differed,
    // the script could bind a proc it does not define.
    return std::ranges::any_of(widgets.All(), [](const Build& widget) {
        return widget.WidgetClass == ClassId::Button && widget.Role == ButtonRole::Default;
    });
}

bool HasRadioItems(const WidgetList& widgets, Int16 textHeight) {
    return std::ranges::any_of(widgets.All(), [&](const Build& widget) {
        return widget.WidgetClass == ClassId::RadioButton && ItemCount(widget, textHeight) > 0;
    });
}

} // namespace

void WriteTclTkScript(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                      ParentSize area) {
    // ids[i] belongs to widgets[i] in every loop below, so the list must keep its order.
    const std::vector<std::string> ids = WidgetIdentifiers(widgets);
    LineWriter script(file);
    script.Add(Header);
    for (std::size_t i = 0; i < ids.size(); ++i)
        WriteCallback(script, widgets[i], ids[i]);
    if (HasDefaultButton(widgets))
        script.Add(ReturnProc);
    script.Line("proc Creation_Widget {father} {");
    // A father of "." becomes an empty base, so $base.w_a reads .w_a and not ..w_a; a father .top
    // stays as it is.
    script.Line("    set base [string trimright $father .]");
    script.Line("    $father configure -width ", area.Width, " -height ", area.Height);
    if (HasAnchors(widgets)) {
        script.Add("    # Below the dialog area's size the anchored controls would leave their\n"
                   "    # places: a toplevel father is made no smaller.\n"
                   "    if {[winfo toplevel $father] eq $father} {\n");
        script.Line("        wm minsize $father ", area.Width, " ", area.Height);
        script.Add("    }\n");
    }
    // Set once where Tk looks for fonts, for father's controls only: a program
    // that sources the script keeps its own fonts elsewhere.
    script.Add("    # The dialog's font for every control made inside father.\n"
               "    option add [regsub {^\\.} $base *]*font VorlentiaFont\n");
    // All radio items form one group; no item holds the start value, and it is
    // not Tk's tristate value "", which would show every item half set.
    if (HasRadioItems(widgets, textHeight))
        script.Line("    set ::diag(radio) none");
    // Tk reads the option database when a control is made, so the font option above must come
    // before these lines. The keys follow them, as bindtags and configure need windows that exist.
    for (std::size_t i = 0; i < ids.size(); ++i)
        WriteControls(script, widgets[i], ids[i], textHeight, area);
    if (HasKeys(widgets))
        WriteKeys(script, widgets, ids, textHeight);
    script.Add(Footer);
    script.Flush();
}

} // namespace vorlentia
