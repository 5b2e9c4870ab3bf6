#!/usr/bin/env bash
# Undo and Redo of one change in the running editor holding a large layout
# (bench/LargeLayout.h, 100,000 widgets unless told), each timed from a real key
# event (XTEST) to the first damage of the main window (DAMAGE), on an X server
# of its own; medians and the slowest of several rounds.
# Usage: bench/undo_frame.sh [build-dir] [widgets]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
count=${2:-100000}
cmake --build "$build" --target vorlentia undo_probe large_layout_files >/dev/null

. "$root/bench/workplace.sh"
enter_workplace
"$build/bench/large_layout_files" "$count" "$work"
# Canvas pixel (50, 35) lies between two rows of the grid: the click makes a widget.
"$build/bench/undo_probe" "$build/vorlentia" "$count.vlt" 50 35 2>/dev/null
