#!/bin/sh
# Writes a layout file's UIL module with vorlentia-gen and compiles it with uil,
# which must say nothing; a module uil refuses must hold an object of more than
# 1,000 children, more than uil is sure to take (see the README).
# Usage: compile_layout.sh <vorlentia-gen> <layout file>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --uil "$work/dialog.uil" "$2"
if uil -o "$work/dialog.uid" "$work/dialog.uil" >"$work/log" 2>&1 && [ ! -s "$work/log" ]; then
    test -s "$work/dialog.uid"
    exit 0
fi
most=$(awk '/^    controls \{$/ { n = 0; inside = 1; next }
    inside && /^    \};$/ { inside = 0; if (n > most) most = n; next }
    inside { ++n }
    END { print most + 0 }' "$work/dialog.uil")
if [ "$most" -le 1000 ]; then
    cat "$work/log"
    exit 1
fi
echo "uil refuses an object of $most children, as the README says it may"
