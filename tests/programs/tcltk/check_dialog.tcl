# Sources a written dialog, builds it in "." and reports from inside the
# running program what it shows, one Tcl list a line on stdout:
#   dialog <root x> <root y> <width> <height>
#   control <path> <class> <manager> <x> <y> <width> <height> <caption as character codes>
#   window <path> <X window id> <X id of its parent>
#   font <path> <the control's font, its text's for a multi-line edit; none without one>
# and for each check and radio control
#   fit <path> <caption's width in its font> <width it asks for, indicator and padding included>
# then "ready". With "input" as second argument it stays running for real
# input: list boxes get three rows, each one's second row is reported as
#   row <path> <root x> <root y> <width> <height>
# and the whole of ::diag is reported after every change as
#   diag <key> <value as character codes> ...
# With "toplevel" it builds the dialog in a toplevel .host instead, as a program
# that sources it may, then makes a label .outside of its own and reports
#   outside <the label's font>
# With "keys" it stays running for keys instead: every callback f_<name> that
# is called is reported as
#   called <name>
# and each control that gets the focus as
#   focus <path>
# Usage: wish8.6 check_dialog.tcl <dialog.tcl> [input|toplevel|keys]
fconfigure stdout -buffering line
lassign $argv dialog mode
source $dialog
set father .
if {$mode eq "toplevel"} {
    wm withdraw .
    set father [toplevel .host]
}
wm geometry $father +0+0
Creation_Widget $father
update

proc Codes {text} {
    set codes {}
    foreach char [split $text ""] {
        lappend codes [scan $char %c]
    }
    return $codes
}

proc Caption {control} {
    switch [winfo class $control] {
        Button - Label - Checkbutton - Radiobutton {return [$control cget -text]}
        Entry {return [$control get]}
        Frame {return [$control.text get 1.0 end-1c]}
        default {return ""}
    }
}

proc Font {control} {
    if {[winfo class $control] eq "Frame"} {
        set control $control.text
    }
    if {[catch {$control cget -font} font]} {
        return none
    }
    return $font
}

puts [list dialog [winfo rootx $father] [winfo rooty $father] [winfo width $father] \
    [winfo height $father]]
foreach control [winfo children $father] {
    puts [list control $control [winfo class $control] [winfo manager $control] \
        [winfo x $control] [winfo y $control] [winfo width $control] [winfo height $control] \
        [Codes [Caption $control]]]
    puts [list window $control [winfo id $control] [winfo id [winfo parent $control]]]
    puts [list font $control [Font $control]]
    if {[winfo class $control] in {Checkbutton Radiobutton}} {
        puts [list fit $control [font measure [$control cget -font] [$control cget -text]] \
            [winfo reqwidth $control]]
    }
}
if {$mode eq "toplevel"} {
    puts [list outside [[label .outside -text outside] cget -font]]
}
if {$mode eq "keys"} {
    foreach callback [info procs f_*] {
        rename $callback $callback.written
        proc $callback {args} "puts {called [string range $callback 2 end]}
            $callback.written {*}\$args"
    }
    bind all <FocusIn> {if {"%W" ne "."} {puts [list focus %W]}}
    focus -force .
    puts ready
    return
}
if {$mode ne "input"} {
    puts ready
    exit 0
}

proc ReportDiag {args} {
    set report diag
    foreach key [lsort [array names ::diag]] {
        lappend report $key [Codes $::diag($key)]
    }
    puts $report
}
foreach control [winfo children .] {
    if {[winfo class $control] eq "Listbox"} {
        $control insert end first second third
    }
}
update
foreach control [winfo children .] {
    if {[winfo class $control] eq "Listbox"} {
        lassign [$control bbox 1] x y width height
        puts [list row $control [expr {[winfo rootx $control] + $x}] \
            [expr {[winfo rooty $control] + $y}] $width $height]
    }
}
# No window manager gives the dialog the keyboard.
focus -force .
trace add variable ::diag write ReportDiag
ReportDiag
puts ready
