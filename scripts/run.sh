#!/bin/sh
# Installs what is missing, builds the game in Release and starts it. Without a
# display (X11 or Wayland) it says so at once, still installs and builds, and
# then says where the game is and fails. What apt and the build print goes to
# log files in build-logs/, shown only when that step fails.
set -eu
cd "$(dirname "$0")/.."
logs=$PWD/build-logs
mkdir -p "$logs"

display=yes
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    display=""
    echo "There is no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the game will be built, but not started."
fi

# step DESCRIPTION LOG COMMAND [ARGUMENT...]: one line, the output to LOG.
step() {
    description=$1
    log=$2
    shift 2
    echo "$description (output in $log)"
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "$description failed; its output is above and in $log" >&2
        exit 1
    fi
}

echo "Checking the Debian packages the game needs"
KELVOR_APT_LOG="$logs/apt.log" sh scripts/install-deps.sh run
step "Configuring the build in build/" "$logs/configure.log" \
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKELVOR_BUILD_TESTS=OFF -DKELVOR_BUILD_BENCH=OFF
step "Building the game" "$logs/build.log" \
    cmake --build build --target kelvor -j"$(nproc)"

if [ -z "$display" ]; then
    echo "The game is built as $PWD/build/kelvor, but there is no display to start it on." >&2
    exit 1
fi
echo "Starting build/kelvor"
exec build/kelvor
