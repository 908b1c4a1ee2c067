#!/bin/sh
# Installs the Debian packages that are missing for the given purpose:
#   install-deps.sh run    what building, packaging and playing the game needs
#   install-deps.sh test   that, plus what the test suite, the sanitizer and fuzz
#                          builds, the package checks and the benchmarks need
#   install-deps.sh windows  what the Windows build of the registry search and
#                          its run under Wine need
set -eu

RUN_PACKAGES="g++ cmake make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation dpkg-dev"
TEST_PACKAGES="googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils
imagemagick util-linux clang libclang-rt-14-dev python3 libx11-dev lintian desktop-file-utils
appstream locales
qt6-base-private-dev
orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox at-spi2-core dbus dbus-x11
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
    echo "Installing:$missing"
    $as_root apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
fi
if [ -n "$need_locale" ]; then
    echo "Generating the locale tr_TR.UTF-8"
    $as_root localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
fi
