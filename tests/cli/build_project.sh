#!/bin/sh
# Builds the small CMake project in project/ from a copy of it, with the README's
# snippet and its dialog generated from a layout file by vorlentia-gen: once from
# the build tree, once from an installation of it. From the build tree it then
# changes the layout file and checks that the next build regenerates the dialog,
# and only then. With "broken" as last argument the snippet is first changed so
# that it cannot build (the companion header is no longer included), and the
# build must fail.
# Arguments: the build folder, the source folder, [broken].
set -eu
build=$1
source=$2
mode=${3:-}
gen=$build/vorlentia-gen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { cat "$work/log"; exit 1; }
cp "$source/README.md" "$work/README.md"
if [ "$mode" = broken ]; then
    sed -i '/-include vorlentia_motif.h/d' "$work/README.md"
fi
cp -r "$(dirname "$0")/project" "$work/source"
cp "$source/motif/example.c" "$work/source/main.c"

# From the build tree: both places given.
if ! cmake -S "$work/source" -B "$work/build" -DVORLENTIA_README="$work/README.md" \
    -DVORLENTIA_GEN="$gen" -DVORLENTIA_INCLUDE="$source/motif" >"$work/log" 2>&1 ||
    ! cmake --build "$work/build" >"$work/log" 2>&1; then
    if [ "$mode" = broken ]; then
        echo "the changed snippet does not build"
        exit 0
    fi
    fail
fi
if [ "$mode" = broken ]; then
    echo "the changed snippet still builds"
    exit 1
fi
"$gen" --motif "$work/expected.c" "$work/source/dialog.vlt"
cmp "$work/build/dialog.c" "$work/expected.c"
test -x "$work/build/dialog"

# Nothing changed: the dialog is not written again.
touch "$work/built"
cmake --build "$work/build" >"$work/log" 2>&1 || fail
test -z "$(find "$work/build/dialog.c" -newer "$work/built")"

# A renamed widget in the layout file reaches the built dialog.
sed -i 's/"Ok"/"Accept"/' "$work/source/dialog.vlt"
cmake --build "$work/build" >"$work/log" 2>&1 || fail
grep -q 'w_Accept=XmCreatePushButton' "$work/build/dialog.c"

# From an installation: found on the prefix path alone.
cmake --install "$build" --prefix "$work/prefix" >"$work/log" 2>&1 || fail
cmake -S "$work/source" -B "$work/installed" -DVORLENTIA_README="$work/README.md" \
    -DCMAKE_PREFIX_PATH="$work/prefix" >"$work/log" 2>&1 || fail
cmake --build "$work/installed" >"$work/log" 2>&1 || fail
grep -q "VORLENTIA_GEN:FILEPATH=$work/prefix/bin/vorlentia-gen" "$work/installed/CMakeCache.txt"
test -x "$work/installed/dialog"
echo "the README's snippet builds the dialog and regenerates it from the layout file"
