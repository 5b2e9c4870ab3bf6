#!/usr/bin/env bash
# Preview memory benchmark: the editor's resident memory after 10 and after 200
# Test-and-close cycles, and their ratio, on an X server of its own.
# Usage: bench/preview_memory.sh [build-dir]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target preview_memory >/dev/null

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$build/bench/preview_memory"
