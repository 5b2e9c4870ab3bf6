# Sourced by the benchmark scripts, after they set root: enter_workplace makes a
# scratch folder, $work, holding the widget bitmaps the editor reads from its
# working directory, starts an X server of its own there (Xvfb picks a free
# display and writes its number once it accepts connections), points DISPLAY,
# Qt and XDG_RUNTIME_DIR at them, and changes into the folder. On exit the
# processes in bench_pids end, the newest first, then the server, and the folder
# goes.
bench_pids=()

leave_workplace() {
    local i
    for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do
        kill "${bench_pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}

enter_workplace() {
    work=$(mktemp -d)
    trap leave_workplace EXIT
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    bench_pids+=($!)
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
}
