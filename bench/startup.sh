#!/usr/bin/env bash
# Start-up benchmark: time from start to the main window being mapped, and peak memory,
# of the built editor against a minimal Qt 6 window built with the same Qt, on an X
# server of its own. A window with one measured label runs beside them for scale.
# Prints the medians of several runs and the ratios to the minimal window.
# Usage: bench/startup.sh [build-dir] [runs]   (defaults: build, 15)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
cmake --build "$build" --target vorlentia minimal_window labelled_window startup_probe >/dev/null

. "$root/bench/workplace.sh"
enter_workplace
"$build/bench/startup_probe" "$runs" "$build/bench/minimal_window" \
    "$build/bench/labelled_window" "$build/vorlentia"
