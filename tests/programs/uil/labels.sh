#!/bin/sh
# Writes a sample's app-defaults file and reads it back with Xrm: every label
# must come back as the preview captions its control.
# Usage: labels.sh <write_uil_sample> <sample>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" "$2" "$work"
gcc -std=c99 -Wall -Werror "$(dirname "$0")/xrm_labels.c" -o "$work/xrm_labels" -lX11
"$work/xrm_labels" "$work/Dialog" "$work/labels"
