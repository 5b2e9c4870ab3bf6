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

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cp "$root"/assets/*.bmp "$work/"
cd "$work"
"$build/bench/large_layout_files" "$count" "$work"
# Canvas pixel (50, 35) lies between two rows of the grid: the click makes a widget.
"$build/bench/undo_probe" "$build/vorlentia" "$count.vlt" 50 35 2>/dev/null
