#!/bin/sh
# Builds the program of each step (its creation file through its callbacks
# file, the companion header and the example program) with -Wall -Werror, runs
# it under a virtual X server of its own (one program at a time, so its
# window is the one of class Dialog), clicks each button and checks that
# the program prints what that button's body prints.
# Usage: build_and_click.sh <write_apart_steps> editor|vorlentia-gen <vorlentia-gen> <motif dir>
set -eu
writer=$1
column=$2
gen=$3
motif=$4
work=$(mktemp -d)
xvfb=
program=
trap '[ -z "$program" ] || kill "$program" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

"$writer" "$column" "$work" "$gen"

# Xvfb picks a free display itself and writes its number to fd 3 once it
# accepts connections, so parallel runs cannot race for the same display.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" &
xvfb=$!
read -r number <"$work/display" || true
[ -n "$number" ] || { echo "Xvfb did not report a display" >&2; exit 1; }
export DISPLAY=":$number"

for step in "$work"/[0-9]*; do
    name=$(head -n 1 "$step/clicks")
    gcc -std=c99 -Wall -Werror -I"$motif" -include vorlentia_motif.h \
        "$step/dialog_callbacks.c" "$motif/example.c" -o "$step/program" -lXm -lXt -lX11 ||
        { echo "step \"$name\": the program does not build" >&2; exit 1; }
    "$step/program" >"$step/printed" &
    program=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --class Dialog | head -n 1)
    [ -n "$window" ] || { echo "step \"$name\": no window" >&2; exit 1; }
    tail -n +2 "$step/clicks" | while read -r x y printed; do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        tries=0
        until grep -qx "$printed" "$step/printed"; do
            tries=$((tries + 1))
            [ "$tries" -lt 100 ] || { echo "step \"$name\": no \"$printed\"" >&2; exit 1; }
            sleep 0.05
        done
    done
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=
done
