#!/bin/sh
# Builds the small CMake project in project/ from a copy of it, with its dialog
# generated from a layout file by vorlentia-gen; then changes the layout file and
# checks that the next build regenerates the dialog, and only then.
# Arguments: vorlentia-gen, the folder of the Motif companion header.
set -eu
gen=$1
motif=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$here/project" "$work/source"
cmake -S "$work/source" -B "$work/build" -DVORLENTIA_GEN="$gen" -DVORLENTIA_MOTIF_DIR="$motif" \
    >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
cmake --build "$work/build" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
"$gen" --motif "$work/expected.c" "$work/source/dialog.vlt"
cmp "$work/build/dialog.c" "$work/expected.c"
test -x "$work/build/dialog"

# Nothing changed: the dialog is not written again.
touch "$work/built"
cmake --build "$work/build" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
test -z "$(find "$work/build/dialog.c" -newer "$work/built")"

# A renamed widget in the layout file reaches the built dialog.
sed -i 's/"Ok"/"Accept"/' "$work/source/dialog.vlt"
cmake --build "$work/build" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
grep -q 'w_Accept=XmCreatePushButton' "$work/build/dialog.c"
echo "the project regenerates its dialog from the layout file"
