#!/bin/sh
# Writes a sample's UIL module and compiles it with uil, which must say nothing.
# Usage: compile.sh <write_uil_sample> <sample>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" "$2" "$work"
if ! uil -o "$work/dialog.uid" "$work/dialog.uil" >"$work/log" 2>&1 || [ -s "$work/log" ]; then
    cat "$work/log"
    exit 1
fi
test -s "$work/dialog.uid"
