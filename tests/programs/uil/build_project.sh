#!/bin/sh
# Builds the small CMake project in project/ from a copy of it, with the README's
# UIL snippet: vorlentia-gen writes the module and its labels from the layout
# file, uil compiles the module, and the Mrm main program is built with the
# project's callbacks. A changed layout file is regenerated and compiled again
# on the next build, and the callbacks file stays as it was.
# Arguments: the build folder, the source folder.
set -eu
build=$1
source=$2
gen=$build/vorlentia-gen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { cat "$work/log"; exit 1; }
cp -r "$(dirname "$0")/project" "$work/source"
cp "$source/motif/uil_main.c" "$work/source/uil_main.c"
cp "$work/source/callbacks.c" "$work/callbacks.c"

cmake -S "$work/source" -B "$work/build" -DVORLENTIA_README="$source/README.md" \
    -DVORLENTIA_GEN="$gen" -DVORLENTIA_INCLUDE="$source/motif" >"$work/log" 2>&1 || fail
cmake --build "$work/build" >"$work/log" 2>&1 || fail
"$gen" --uil "$work/expected.uil" --app-defaults "$work/Expected" "$work/source/dialog.vlt"
cmp "$work/build/dialog.uil" "$work/expected.uil"
cmp "$work/build/Dialog" "$work/Expected"
test -s "$work/build/dialog.uid"
test -x "$work/build/dialog"

# A renamed widget in the layout file reaches the compiled module.
sed -i 's/"Name"/"Surname"/' "$work/source/dialog.vlt"
sed -i 's/f_Name/f_Surname/' "$work/source/callbacks.c"
cp "$work/source/callbacks.c" "$work/callbacks.c"
cmake --build "$work/build" >"$work/log" 2>&1 || fail
grep -q 'object Surname : XmTextField' "$work/build/dialog.uil"
grep -q 'Surname' "$work/build/dialog.uid"
cmp "$work/source/callbacks.c" "$work/callbacks.c"
echo "the README's UIL snippet builds the dialog and regenerates it from the layout file"
