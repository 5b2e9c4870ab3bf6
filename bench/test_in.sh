#!/usr/bin/env bash
# Test in Motif benchmark: time from choosing Test in > Motif (its keys sent to the
# editor) to the dialog's window mapped, against writing the same file with
# vorlentia-gen, building it by hand with the same compiler command and starting
# it, on an X server of its own. Both wait for the window the same way. Prints the
# medians of several runs and their ratio (goal: 1.2 at most).
# Usage: bench/test_in.sh [build-dir] [runs]   (defaults: build, 9)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-9}
cmake --build "$build" --target vorlentia vorlentia-gen >/dev/null

. "$root/bench/workplace.sh"
enter_workplace

# A dialog of every class but the items, as the screenshots' font dialog has it.
cat >"$work/dialog.vlt" <<'LAYOUT'
{
  "format": "Vorlentia layout",
  "version": 1,
  "dialog": {"width": 420, "height": 218},
  "textHeight": 16,
  "widgetCounter": 9,
  "widgets": [
    {"class": "Label", "text": "Name", "left": 16, "top": 14, "width": 52, "height": 30},
    {"class": "Edit", "text": "Family", "left": 90, "top": 14, "width": 140, "height": 30},
    {"class": "ListBox", "text": "Fonts", "left": 250, "top": 14, "width": 100, "height": 90},
    {"class": "CheckBox", "text": "Bold", "left": 16, "top": 60, "width": 97, "height": 48},
    {"class": "RadioButton", "text": "Size", "left": 120, "top": 60, "width": 113, "height": 48},
    {"class": "Drawing Area", "text": "Sample", "left": 16, "top": 120, "width": 200, "height": 60},
    {"class": "Button", "text": "Ok", "left": 250, "top": 150, "width": 60, "height": 30},
    {"class": "Button", "text": "Cancel", "left": 320, "top": 150, "width": 80, "height": 30}
  ]
}
LAYOUT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# waits for a mapped window named "dialog" that is none of the ones given.
new_dialog() {
    local id
    for _ in $(seq 2000); do
        for id in $(xdotool search --onlyvisible --name '^dialog$' 2>/dev/null); do
            [[ " $* " == *" $id "* ]] || { echo "$id"; return; }
        done
    done
    echo "no dialog window appeared" >&2
    exit 1
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

(cd "$work" && exec "$build/vorlentia" dialog.vlt) >/dev/null 2>&1 &
bench_pids+=($!)
main=$(timeout 20 xdotool search --sync --onlyvisible --name 'dialog.vlt - Vorlentia' | head -n1)
known=""
editor_times=()
for _ in $(seq "$runs"); do
    start=$(now_ms)
    xdotool windowfocus --sync "$main" key alt+i m
    known="$known $(new_dialog $known)"
    editor_times+=($(($(now_ms) - start)))
done

hand_times=()
for run in $(seq "$runs"); do
    folder="$work/hand$run"
    mkdir "$folder"
    start=$(now_ms)
    (
        cd "$folder"
        "$build/vorlentia-gen" --motif dialog.c "$work/dialog.vlt"
        cp "$root/motif/vorlentia_motif.h" "$root/motif/example.c" .
        gcc -std=c99 -Wall -Werror -Wno-unused-variable -I. -include vorlentia_motif.h \
            dialog.c example.c -o dialog -lXm -lXt -lX11
    )
    "$folder/dialog" -geometry +0+0 >/dev/null 2>&1 &
    bench_pids+=($!)
    known="$known $(new_dialog $known)"
    hand_times+=($(($(now_ms) - start)))
done

editor=$(printf '%s\n' "${editor_times[@]}" | median)
hand=$(printf '%s\n' "${hand_times[@]}" | median)
echo "Test in Motif to window mapped: median ${editor} ms over $runs runs"
echo "by hand (vorlentia-gen, gcc, start): median ${hand} ms"
awk -v e="$editor" -v h="$hand" 'BEGIN {printf "ratio: %.2f (goal: 1.20 at most)\n", e / h}'
