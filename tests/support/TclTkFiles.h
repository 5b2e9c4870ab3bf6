#pragma once
#include <string>

namespace vorlentia {

// The parts of every Tcl/Tk script that do not depend on the layout, as the
// tests pin them; each test writes out the rest of its script around them.

// The package it needs, the comment on how to use it and the font it makes.
inline const std::string TclTkOpening =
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

// Creation_Widget's opening, sizing the father for a layout area of 420 x 218
// and giving the controls inside it the dialog's font.
inline const std::string TclTkCreation420x218 =
    "proc Creation_Widget {father} {\n"
    "    set base [string trimright $father .]\n"
    "    $father configure -width 420 -height 218\n"
    "    # The dialog's font for every control made inside father.\n"
    "    option add [regsub {^\\.} $base *]*font VorlentiaFont\n";

// What runs the dialog when the script is run directly.
inline const std::string TclTkEnding =
    "# Run directly, not sourced: the dialog fills the main window.\n"
    "if {[info exists ::argv0] && $::argv0 eq [info script]} {\n"
    "    Creation_Widget .\n"
    "}\n";

} // namespace vorlentia
