#!/usr/bin/env bash
# `vorlentia-gen --uil` against `uic` on the equivalent Qt Designer file, on the
# large layout of the benchmarks (bench/LargeLayout.h) at 100,000 widgets, or
# the counts given: both read a design and write its source, medians of 7 runs.
# uic (Debian qt6-base-dev-tools) is a peer measured here only: without it the
# script says so and measures vorlentia-gen alone.
# Usage: bench/uil_peer.sh [build-dir] [counts...]   (defaults: build, 100000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
counts=("${@:-100000}")
[ $# -gt 0 ] || counts=(100000)
uic=/usr/lib/qt6/libexec/uic
cmake --build "$build" --target vorlentia-gen large_layout_files >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Median wall time in milliseconds of 7 runs of a command, by bash's own clock.
median_ms() {
    local times=()
    for _ in $(seq 7); do
        local start=$EPOCHREALTIME
        "$@" >/dev/null
        local end=$EPOCHREALTIME
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[4] }'
}

[ -x "$uic" ] || echo "uil_peer.sh: $uic is missing (qt6-base-dev-tools): vorlentia-gen alone"
printf '| widgets | vorlentia-gen --uil | uic on the same design | ratio |\n|---|---|---|---|\n'
for count in "${counts[@]}"; do
    "$build/bench/large_layout_files" "$count" "$work"
    gen=$(median_ms "$build/vorlentia-gen" --uil "$count.uil" "$count.vlt")
    if [ -x "$uic" ]; then
        peer=$(median_ms "$uic" "$count.ui" -o "$count.h")
        printf '| %s | %s ms | %s ms | %s x |\n' "$count" "$gen" "$peer" \
            "$(awk -v a="$gen" -v b="$peer" 'BEGIN { printf "%.2f", a / b }')"
    else
        printf '| %s | %s ms | - | - |\n' "$count" "$gen"
    fi
done
