# Sourced by scripts that need an X display of their own:
#   start_xvfb WORK_FOLDER SCREEN [XVFB_OPTION...]
# starts Xvfb with SCREEN (e.g. 1024x768x24) on a free display, which the server
# picks and names, leaves its process id in `xvfb` and exports DISPLAY. The
# caller stops it (kill "$xvfb") and removes WORK_FOLDER.
start_xvfb() {
    xvfb_work=$1
    xvfb_screen=$2
    shift 2
    Xvfb -displayfd 1 -screen 0 "$xvfb_screen" -nolisten tcp "$@" \
        >"$xvfb_work/display" 2>"$xvfb_work/xvfb.log" &
    xvfb=$!
    xvfb_tries=0
    until [ -s "$xvfb_work/display" ]; do
        xvfb_tries=$((xvfb_tries + 1))
        if [ "$xvfb_tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$xvfb_work/xvfb.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    DISPLAY=":$(cat "$xvfb_work/display")"
    export DISPLAY
}
