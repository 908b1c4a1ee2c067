#!/bin/sh
# Installs the Debian packages that are missing for the given purpose:
#   install-deps.sh run    what building, packaging and playing the game needs
#   install-deps.sh test   that, plus what the test suite, the sanitizer and fuzz
#                          builds, the package checks and the benchmarks need
#   install-deps.sh windows  what the Windows build of the registry search and
#                          its run under Wine need
# apt's own output goes to a log file (KELVOR_APT_LOG, by default
# build-logs/apt.log beside the sources), shown only when apt fails.
set -eu

# file: cpack's Debian generator looks at every file it packs with it.
# libxkbcommon-dev: Qt's configuration looks for it and says so when it is missing.
# libcanberra: the winner's sound through the desktop's sound server.
RUN_PACKAGES="g++ cmake make qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
fonts-liberation dpkg-dev file
pkg-config libcanberra-dev libcanberra0 libcanberra-pulse sound-theme-freedesktop qt6-wayland"
TEST_PACKAGES="googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils
imagemagick util-linux clang libclang-rt-14-dev python3 libx11-dev lintian desktop-file-utils
appstream locales devscripts acl e2fsprogs mount bindfs
qt6-base-private-dev
qt6-gtk-platformtheme qt6ct pulseaudio pulseaudio-utils sox
sway wtype grim wayland-protocols libwayland-dev libwayland-bin openbox dbus dbus-x11
orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core
python3-pyatspi gir1.2-atspi-2.0 python3-gi alsa-utils libasound2-plugins"
WINDOWS_PACKAGES="cmake make g++-mingw-w64-x86-64-posix wine64 wine"

case "${1:-run}" in
run) wanted="$RUN_PACKAGES" ;;
test) wanted="$RUN_PACKAGES $TEST_PACKAGES" ;;
windows) wanted="$WINDOWS_PACKAGES" ;;
*) echo "usage: $0 run|test|windows" >&2; exit 2 ;;
esac

missing=""
for package in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $package"
    fi
done
# The tests of letter case under a Turkish locale need that locale.
need_locale=""
if [ "${1:-run}" = test ] && ! locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
    need_locale=yes
fi
[ -z "$missing" ] && [ -z "$need_locale" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and neither root nor sudo is at hand:$missing $need_locale" >&2
    exit 1
fi
if [ -n "$missing" ]; then
    log=${KELVOR_APT_LOG:-$(cd "$(dirname "$0")/.." && pwd)/build-logs/apt.log}
    mkdir -p "$(dirname "$log")"
    echo "Installing:$missing (apt's output: $log)"
    # sudo asks for its password before apt's output is sent to the log.
    if [ -n "$as_root" ]; then
        sudo -v
    fi
    # shellcheck disable=SC2086
    if ! { $as_root apt-get update -q &&
        $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
            $missing; } >"$log" 2>&1; then
        cat "$log" >&2
        echo "Installing the packages failed; apt's output is above and in $log" >&2
        exit 1
    fi
fi
if [ -n "$need_locale" ]; then
    echo "Generating the locale tr_TR.UTF-8"
    $as_root localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
fi
