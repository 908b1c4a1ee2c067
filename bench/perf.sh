#!/bin/sh
# Re-runs the performance figures of the README:
#   sh bench/perf.sh [RUNS [BUILD_FOLDER]]
# Builds the program, the floor and the benchmarks in Release (build/),
# starts a private Xvfb, then measures
#   - start-up to the first painted frame and peak memory, Kelvor against the
#     smallest Qt program of the same shape (RUNS runs each, default 15);
#   - move latency and Start Game in the real board window;
#   - what many files and oversized pictures in the program folder cost;
#   - start-up and move latency again with accessibility on, as with a screen
#     reader: a session bus and the accessibility bus of their own, and Qt's
#     bridge always on, for the game and the floor alike.
set -eu
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${2:-build}

sh scripts/install-deps.sh test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKELVOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kelvor minimal_mdi startup_bench move_latency_bench \
    picture_files_bench >/dev/null

work=$(mktemp -d)
xvfb=""
buses=""
cleanup() {
    # Each bus leads a process group with whatever it started.
    for bus in $buses; do
        kill -- "-$bus" 2>/dev/null
    done
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A screen of its own, black, 1920 x 1080.
. tests/support/start_xvfb.sh
start_xvfb "$work" 1920x1080x24 -br
unset QT_QPA_PLATFORM
# As in a desktop session, which always has one.
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime"
export XDG_RUNTIME_DIR

echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo |
    sed 's/.*: //'), Xvfb 1920x1080x24"
echo
"$build/startup_bench" --runs "$runs" --aim 1.05 "$build/kelvor" "$build/minimal_mdi"
echo
"$build/move_latency_bench" --moves 1000 --starts 200
echo
"$build/picture_files_bench" --moves 200

# Accessibility on: a session bus and the accessibility bus's launcher, each
# in a process group of its own.
echo
echo "With accessibility on (session bus, accessibility bus, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)"
DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
export DBUS_SESSION_BUS_ADDRESS
setsid dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" \
    >/dev/null 2>&1 </dev/null &
buses="$!"
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 </dev/null &
buses="$buses $!"
tries=0
until dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "the accessibility bus did not start:" >&2
        cat "$work/at-spi.log" >&2
        exit 1
    fi
    sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON
echo
"$build/startup_bench" --runs "$runs" --aim 1.10 "$build/kelvor" "$build/minimal_mdi"
echo
"$build/move_latency_bench" --moves 1000 --starts 200
