#!/bin/sh
# Builds the registry search for Windows with MinGW-w64 (build-windows/) and
# runs its test under Wine, against Wine's own registry in a scratch prefix
# that is removed afterwards. Installs what is missing first.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh windows

# As in the test command: a new build folder is made for Ninja.
export CMAKE_GENERATOR=Ninja
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
test_program=build-windows/windows_registry_test.exe

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-wine.XXXXXX")
export WINEPREFIX
export WINEDEBUG=-all,err+all # only Wine's errors, which a failing test shows
# No .NET or browser engine to set up, and no menu entries or file
# associations written into the desktop's folders.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Whatever Wine still writes for the desktop stays in the scratch prefix.
export HOME="$WINEPREFIX/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
# Wine 10's server aborts whenever TMPDIR is set, whatever it names.
unset TMPDIR
unset DISPLAY # console programs only: no X server needed
# Wine 10 leaves a /tmp/wine-XXXXXX folder of its own behind: those this run
# made are removed with the prefix.
wine_folders() { find /tmp -maxdepth 1 -name 'wine-??????' -user "$(id -u)" | sort; }
wine_folders_before=$(wine_folders)
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    wine_folders | while read -r folder; do
        printf '%s\n' "$wine_folders_before" | grep -qxF "$folder" || rm -rf "$folder"
    done
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# One server for the whole run keeps each Wine program quick to start; the
# prefix is made while the test builds.
mkdir -p "$HOME"
"$wineserver" -p
"$wine" wineboot --init >/dev/null 2>&1 &
prefix_made=$!

cmake -S tests/windows -B build-windows -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine"
cmake --build build-windows -j"$(nproc)"

# The test goes through the system's own registry calls, not a stand-in.
imports=$(x86_64-w64-mingw32-objdump -p "$test_program" |
    awk '/DLL Name:/ { dll = tolower($3) } dll == "advapi32.dll" { print $NF }')
for call in RegOpenKeyExA RegQueryValueExA RegCloseKey; do
    if ! printf '%s\n' "$imports" | grep -qx "$call"; then
        echo "$test_program does not import $call from advapi32.dll" >&2
        exit 1
    fi
done
echo "$test_program imports RegOpenKeyExA, RegQueryValueExA and RegCloseKey from advapi32.dll"

if ! wait "$prefix_made"; then
    echo "Wine could not make a prefix in $WINEPREFIX" >&2
    exit 1
fi
cd build-windows
ctest --output-on-failure --timeout 120
