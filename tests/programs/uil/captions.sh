#!/bin/sh
# Item captions of their own reach the UIL program byte for byte: in the
# module's labels, and in the app-defaults file's labels the Mrm main program
# gives its controls.
# Usage: captions.sh <write_uil_sample> <sample> <motif dir>
set -eu
writer=$1
sample=$2
motif=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
"$writer" "$sample" "$work"
uil -o dialog.uid dialog.uil
gcc -std=c99 -Wall -Werror -I"$motif" "$here/module_check.c" -o module_check -lMrm -lXm -lXt -lX11

mkfifo display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display &
xvfb=$!
read -r number <display || true
[ -n "$number" ] || { echo "Xvfb did not report a display" >&2; exit 1; }
export DISPLAY=":$number"

# Only the items with captions of their own are in the list; each must be found.
./module_check >module.labels
XFILESEARCHPATH="$work/%N" ./module_check --resources >resource.labels
for labels in module.labels resource.labels; do
    while read -r line; do
        grep -qxF "$line" "$labels" || { echo "$labels lacks: $line" >&2; cat "$labels" >&2; exit 1; }
    done <captions
done
echo "$(grep -c . captions) captions reach the module and the app-defaults labels"
