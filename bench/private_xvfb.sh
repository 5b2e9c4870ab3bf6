# Sourced by the benchmark scripts: start_private_xvfb WORK starts an X server of
# its own (Xvfb picks a free display and writes its number once it accepts
# connections), sets xvfb_pid for the caller's cleanup, and points DISPLAY, Qt and
# XDG_RUNTIME_DIR at it and at WORK.
start_private_xvfb() {
    local work=$1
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
}
