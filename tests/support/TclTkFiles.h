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
    "# them; Tk's default face is larger and would cut them off.\n"
    "if {\"VorlentiaFont\" ni [font names]} {\n"
    "    font create VorlentiaFont -family Helvetica -size -11\n"
    "}\n"
    "\n";

// Creation_Widget's opening, sizing the father for a layout area of 420 x 218.
inline const std::string TclTkCreation420x218 = "proc Creation_Widget {father} {\n"
                                                "    set base [string trimright $father .]\n"
                                                "    $father configure -width 420 -height 218\n";

// What runs the dialog when the script is run directly.
inline const std::string TclTkEnding =
    "# Run directly, not sourced: the dialog fills the main window.\n"
    "if {[info exists ::argv0] && $::argv0 eq [info script]} {\n"
    "    Creation_Widget .\n"
    "}\n";

} // namespace vorlentia
