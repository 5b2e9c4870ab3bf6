# Sources a written dialog and builds it in ".", titled resize-check, then
# reports, one Tcl list a line on stdout, after each resize of "." (the first
# at the size the script gives it), once the placer has followed:
#   size <width> <height>
#   control <path> <x> <y> <width> <height>     for each placed control, in order
#   done
# Usage: wish8.6 check_resize.tcl <dialog.tcl>
fconfigure stdout -buffering line
source [lindex $argv 0]
wm geometry . +0+0
wm title . resize-check
Creation_Widget .
update

proc Report {} {
    update idletasks
    puts [list size [winfo width .] [winfo height .]]
    foreach control [winfo children .] {
        if {[winfo manager $control] eq "place"} {
            puts [list control $control [winfo x $control] [winfo y $control] \
                [winfo width $control] [winfo height $control]]
        }
    }
    puts done
}

bind . <Configure> {
    if {"%W" eq "."} {
        after cancel Report
        after 20 Report
    }
}
Report
