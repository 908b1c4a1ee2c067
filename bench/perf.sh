#!/bin/sh
# Re-runs the performance figures of the README:
#   sh bench/perf.sh [RUNS [BUILD_FOLDER]]
# Builds the program, the floor and the benchmarks in Release (build/),
# starts a private Xvfb, then measures
#   - start-up to the first painted frame and peak memory, Kelvor against the
#     smallest Qt program of the same shape (RUNS runs each, default 15);
#   - move latency and Start Game in the real board window;
#   - what many files and oversized pictures in the program folder cost.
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
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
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
"$build/startup_bench" --runs "$runs" "$build/kelvor" "$build/minimal_mdi"
echo
"$build/move_latency_bench" --moves 1000 --starts 200
echo
"$build/picture_files_bench" --moves 200
