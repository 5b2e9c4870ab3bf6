#!/bin/sh
# Generates a sample dialog, builds it with the companion header (once with
# the example program, once with the checking program) and runs the check
# under a virtual X server of its own.
# Usage: build_and_run.sh <write_motif_sample> <sample> <motif dir> <check_sample.c>
set -eu
writer=$1
sample=$2
motif=$3
check=$4
work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

"$writer" "$sample" "$work/dialog.c" "$work/expected.h" "$work/flags"
flags="-std=c99 -Wall -Werror -I$motif -include vorlentia_motif.h $(cat "$work/flags")"
libs="-lXm -lXt -lX11"
gcc $flags "$work/dialog.c" "$motif/example.c" -o "$work/example" $libs
gcc $flags -I"$work" "$check" -o "$work/check" $libs

# Xvfb picks a free display itself and writes its number to fd 3 once it
# accepts connections, so parallel runs cannot race for the same display.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" &
xvfb=$!
read -r number <"$work/display" || true
[ -n "$number" ] || { echo "Xvfb did not report a display" >&2; exit 1; }
DISPLAY=":$number" "$work/check"
