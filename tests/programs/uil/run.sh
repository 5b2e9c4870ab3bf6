#!/bin/sh
# Builds a sample's Motif program and its UIL program (the Mrm main program with
# callbacks that print their name and client data, by the README's commands) and runs both on an X server
# of its own: their windows must hold the same geometry in the same stacking
# order; a click on each button and item must call its f_<name> with 0 or the
# item's number; -xrm relabels exactly the control it names; a German
# app-defaults file found through XFILESEARCHPATH with %L relabels every control.
# Usage: run.sh <write_uil_sample> <sample> <motif dir> <README.md>
set -eu
writer=$1
sample=$2
motif=$3
readme=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=
program=
trap '[ -z "$program" ] || kill "$program" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
"$writer" "$sample" "$work"
gcc -std=c99 -w -I"$motif" -include vorlentia_motif.h $(cat flags) dialog.c "$motif/example.c" \
    -o motif_program -lXm -lXt -lX11
{
    echo '#include <Xm/Xm.h>'
    echo '#include <stdint.h>'
    echo '#include <stdio.h>'
    sed -n '/^procedure/,/^$/s/^ *\(f_[A-Za-z0-9_]*\).*/void \1(Widget w, XtPointer client, XtPointer call) { printf("\1 %d\\n", (int)(intptr_t)client); fflush(stdout); }/p' dialog.uil
} >callbacks.c
# The README's own commands, as they stand there.
ln -s "$motif" motif
commands=$(sed -n 's/^    \(uil -o dialog.uid dialog.uil\|gcc -std=c99 -Wall -rdynamic .*\)$/\1/p' "$readme")
[ "$(echo "$commands" | wc -l)" = 2 ] || { echo "the README gives no UIL commands" >&2; exit 1; }
sh -e -c "$commands"

gcc -std=c99 -Wall -Werror "$here/pixels.c" -o pixels -lX11

mkfifo display
# A server whose script was killed (a test's timeout) ends with it, and leaves
# no display to wedge the next run's programs. The display is one of its own
# far from :0, which other X servers of the machine may come and take over
# while the test runs; Xvfb writes its number once it accepts connections, or
# ends when the display is in use, and the next one is tried.
number=
candidate=$((100 + $$ % 800))
for _ in $(seq 20); do
    setpriv --pdeathsig KILL Xvfb ":$candidate" -displayfd 3 -screen 0 1280x1024x24 \
        -nolisten tcp 3>display 2>xvfb.log &
    xvfb=$!
    read -r number <display || true
    [ -z "$number" ] || break
    wait "$xvfb" 2>/dev/null || true
    candidate=$((candidate + 1))
done
[ -n "$number" ] || { echo "Xvfb did not report a display" >&2; exit 1; }
export DISPLAY=":$number"

# Starts the program and waits for its window. On a busy machine a client now
# and then cannot connect to a server that runs on ("Can't open display"); such
# a start is tried again, twice at most.
shown() {
    for _ in 1 2 3; do
        "$@" >out 2>&1 &
        program=$!
        for _ in $(seq 100); do
            xwininfo -root -tree 2>/dev/null | grep -q '"Dialog")' && break
            kill -0 "$program" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$program" 2>/dev/null || ! grep -q "Can't open display" out || continue
        break
    done
    sleep 0.5
}
ended() {
    kill "$program" 2>/dev/null || {
        echo "the program ended by itself, saying:" >&2
        cat out >&2
        kill -0 "$xvfb" 2>/dev/null || { echo "and Xvfb ended, saying:" >&2; cat xvfb.log >&2; }
        exit 1
    }
    wait "$program" 2>/dev/null || true
    program=
}
# The shell's window tree, top first: each window's depth and geometry.
tree() {
    xwininfo -root -tree | sed -n '/"Dialog")/,$p' | grep -E '[0-9]+x[0-9]+[+-]' |
        sed -E 's/^( *)0x[0-9a-f]+ .*\) +([0-9]+x[0-9]+[^ ]*) .*/\1 \2/' |
        awk -v skip="$1" '{ level = int((match($0, /[^ ]/) - 6) / 3) }
            NR > 1 && level == 0 { exit }
            level - skip >= 2 { print level - skip, $NF }'
}
# The controls lie in the Motif program's father, in the UIL program's dialog,
# one level deeper. Controls (depth 2) and items (depth 3) must agree in place,
# size and order; the parts of a scrolled text are ordered apart by the two
# programs and overlap nothing, so they are compared as a set.
shown ./motif_program
tree 0 >motif.tree
./pixels grab 420 218 >motif.pixels
ended
shown ./dialog
tree 1 >uil.tree
./pixels grab 420 218 >uil.pixels
[ -s uil.tree ] || { echo "no controls shown" >&2; exit 1; }
sort motif.tree >motif.sorted
sort uil.tree >uil.sorted
ordered() { grep -E '^2 | (97|113)x17\+0\+' "$1"; }
if ! diff motif.sorted uil.sorted || ! diff "$(ordered motif.tree >motif.order; echo motif.order)" \
    "$(ordered uil.tree >uil.order; echo uil.order)"; then
    echo "the UIL program's windows differ from the Motif program's" >&2
    exit 1
fi
cmp -s motif.pixels uil.pixels || { echo "the two programs' pictures differ" >&2; exit 1; }

# A click at each control's centre (and Return in an edit field) calls its
# f_<name> with its client data, which the program prints last.
while read -r kind name x y width height shown callback; do
    [ "$shown" = shown ] && [ "$callback" != - ] || continue
    xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 1
    [ "$kind" != edit ] || xdotool key Return
    for _ in $(seq 50); do
        [ "$(tail -n 1 out)" = "$callback" ] && break
        sleep 0.1
    done
    [ "$(tail -n 1 out)" = "$callback" ] || {
        echo "a click on $name printed $(tail -n 1 out), not $callback" >&2
        exit 1
    }
done <controls
ended

# -xrm relabels the one control it names: the picture changes there only (and
# there at all where it is not covered).
while read -r kind name x y width height shown callback; do
    [ "$kind" = label ] || continue
    shown ./dialog -xrm "*$name.labelString: Qq"
    ./pixels grab 420 218 >relabelled.pixels
    ended
    set -- $(./pixels compare uil.pixels relabelled.pixels 420 "$x" "$y" "$width" "$height")
    { [ "$1" -gt 0 ] || [ "$shown" = covered ]; } && [ "$2" -eq 0 ] || {
        echo "-xrm for $name changed $1 pixels of it and $2 elsewhere" >&2
        exit 1
    }
done <controls

# A German file of the dialog's class, for the locale LANG names, relabels
# every control.
mkdir de_DE.UTF-8
sed 's/\(labelString:\).*/\1 Schlie\\337en/' Dialog >de_DE.UTF-8/Dialog
LANG=de_DE.UTF-8 XFILESEARCHPATH="$work/%L/%N:$work/%N" shown ./dialog
./pixels grab 420 218 >german.pixels
ended
while read -r kind name x y width height shown callback; do
    [ "$kind" = label ] && [ "$shown" = shown ] || continue
    set -- $(./pixels compare uil.pixels german.pixels 420 "$x" "$y" "$width" "$height")
    [ "$1" -gt 0 ] || { echo "the German file leaves $name as it was" >&2; exit 1; }
done <controls
echo "the same geometry, stacking and pixels; callbacks, -xrm and the German labels reach" \
    "$(grep -c . controls) controls"
