# Sources a written dialog, builds it in "." and reports from inside the
# running program what it shows, one Tcl list a line on stdout:
#   dialog <root x> <root y> <width> <height>
#   control <path> <class> <manager> <x> <y> <width> <height> <caption as character codes>
#   window <path> <X window id> <X id of its parent>
# and for each check and radio control
#   fit <path> <caption's width in its font> <width it asks for, indicator and padding included>
# then "ready". With "input" as second argument it stays running for real
# input: list boxes get three rows, each one's second row is reported as
#   row <path> <root x> <root y> <width> <height>
# and the whole of ::diag is reported after every change as
#   diag <key> <value as character codes> ...
# Usage: wish8.6 check_dialog.tcl <dialog.tcl> [input]
fconfigure stdout -buffering line
lassign $argv dialog mode
source $dialog
wm geometry . +0+0
Creation_Widget .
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

puts [list dialog [winfo rootx .] [winfo rooty .] [winfo width .] [winfo height .]]
foreach control [winfo children .] {
    puts [list control $control [winfo class $control] [winfo manager $control] \
        [winfo x $control] [winfo y $control] [winfo width $control] [winfo height $control] \
        [Codes [Caption $control]]]
    puts [list window $control [winfo id $control] [winfo id [winfo parent $control]]]
    if {[winfo class $control] in {Checkbutton Radiobutton}} {
        puts [list fit $control [font measure [$control cget -font] [$control cget -text]] \
            [winfo reqwidth $control]]
    }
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
