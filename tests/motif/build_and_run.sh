#!/bin/sh
# Generates the sample dialog, builds it with the companion header (once with
# the example program, once with the checking program) and runs the check
# under a virtual X server.
# Usage: build_and_run.sh <write_motif_sample> <motif dir> <check_sample.c>
set -eu
writer=$1
motif=$2
check=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$writer" "$work/dialog.c" "$work/expected.h"
flags="-std=c99 -Wall -Werror -I$motif -include vorlentia_motif.h"
libs="-lXm -lXt -lX11"
gcc $flags "$work/dialog.c" "$motif/example.c" -o "$work/example" $libs
gcc $flags -I"$work" "$check" -o "$work/check" $libs
xvfb-run -a "$work/check"
