#!/usr/bin/env bash
# The editor and vorlentia-gen beside their peers, on the large layouts of the
# benchmarks (bench/LargeLayout.h: every text its own, about a hundred widgets on
# the canvas) and the same designs written for the peers:
#   - opening: `vorlentia N.vlt` and `fluid N.fl`, each on an X server of its
#     own making, timed from the start until the program has shown its window and
#     settled (bench/SettleProbe.cpp), with its peak resident memory;
#   - generating: `vorlentia-gen --motif` against `uic` on the equivalent .ui at
#     100,000 widgets, and against `cp` of its own output at 10,000, like for
#     like: replacing the file safely (flushed to disk, then renamed) against
#     `cp` then `sync`, and writing to standard output redirected to the file
#     against `cp` alone, with `vorlentia-gen --version` for its start-up
#     alone; medians of several runs.
# Needs Debian's fluid and qt6-base-dev-tools (uic), which only this script uses.
# Usage: bench/peers.sh [build-dir] [counts...]   (defaults: build, 10000 100000)
# FLUID takes minutes to open 100,000 widgets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
counts=("${@:-10000}")
[ $# -gt 0 ] || counts=(10000 100000)
uic=/usr/lib/qt6/libexec/uic
for tool in fluid "$uic" Xvfb; do
    command -v "$tool" >/dev/null || { echo "peers.sh: $tool is missing" >&2; exit 1; }
done
cmake --build "$build" --target vorlentia vorlentia-gen settle_probe large_layout_files >/dev/null

. "$root/bench/workplace.sh"
enter_workplace

# Median wall time in milliseconds of RUNS runs of a command, by bash's own clock.
median_ms() {
    local runs=$1
    shift
    local times=()
    for _ in $(seq "$runs"); do
        local start=$EPOCHREALTIME
        "$@" >/dev/null
        local end=$EPOCHREALTIME
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m }'
}

# A copy that is on disk, as vorlentia-gen's output is before it replaces the old one.
cp_and_sync() {
    cp "$1" "$2" && sync "$2"
}

# The output written in place through standard output, as cp writes its copy.
gen_to_stdout() {
    "$build/vorlentia-gen" --motif - "$1" >"$2"
}

echo "Opening: from the start to the window shown and settled, and peak resident memory"
printf '| widgets | Vorlentia | FLUID |\n|---|---|---|\n'
for count in "${counts[@]}"; do
    "$build/bench/large_layout_files" "$count" "$work"
    read -r ours_ms ours_mib < <("$build/bench/settle_probe" "$build/vorlentia" "$count.vlt" 2>/dev/null)
    read -r fluid_ms fluid_mib < <("$build/bench/settle_probe" fluid "$count.fl" 2>/dev/null)
    printf '| %s | %s ms, %s MiB | %s ms, %s MiB |\n' \
        "$count" "$ours_ms" "$ours_mib" "$fluid_ms" "$fluid_mib"
done

echo
echo "Generating (medians)"
printf '| widgets | vorlentia-gen --motif | its start-up (--version) | peer | ratio |\n'
printf '|---|---|---|---|---|\n'
for count in "${counts[@]}"; do
    [ -f "$count.vlt" ] || "$build/bench/large_layout_files" "$count" "$work"
    gen=$(median_ms 7 "$build/vorlentia-gen" --motif "$count.c" "$count.vlt")
    start=$(median_ms 7 "$build/vorlentia-gen" --version)
    if [ "$count" -ge 100000 ]; then
        peer=$(median_ms 7 "$uic" "$count.ui" -o "$count.h")
        ratio=$(awk -v a="$gen" -v b="$peer" 'BEGIN { printf "%.2f", a / b }')
        printf '| %s | %s ms | %s ms | uic on the same design: %s ms | %s x |\n' \
            "$count" "$gen" "$start" "$peer" "$ratio"
    else
        synced=$(median_ms 21 cp_and_sync "$count.c" "$count.copy.c")
        piped=$(median_ms 21 gen_to_stdout "$count.vlt" "$count.c")
        copied=$(median_ms 21 cp "$count.c" "$count.copy.c")
        printf '| %s | %s ms | %s ms | cp of its output, then sync: %s ms | %s x |\n' "$count" "$gen" \
            "$start" "$synced" "$(awk -v a="$gen" -v b="$synced" 'BEGIN { printf "%.2f", a / b }')"
        printf '| %s | to standard output: %s ms | | cp of its output: %s ms | %s x (the safe write against cp: %s x) |\n' \
            "$count" "$piped" "$copied" "$(awk -v a="$piped" -v b="$copied" 'BEGIN { printf "%.2f", a / b }')" \
            "$(awk -v a="$gen" -v b="$copied" 'BEGIN { printf "%.2f", a / b }')"
    fi
done
