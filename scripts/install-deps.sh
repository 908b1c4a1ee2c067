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
# ninja-build: the test builds' generator, quicker than make to start each step.
# qt6-tools-dev, qt6-l10n-tools: Qt's CMake support for the message catalogues,
# lupdate and lrelease. qt6-translations-l10n: Qt's own texts in the player's
# language. gettext, appstream: the desktop entry and AppStream data merged with
# their translations (msgfmt, with AppStream's rules for what is translatable).
RUN_PACKAGES="g++ cmake make qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream
fonts-liberation dpkg-dev file
pkg-config libcanberra-dev libcanberra0 libcanberra-pulse sound-theme-freedesktop qt6-wayland"
TEST_PACKAGES="ninja-build googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils
imagemagick util-linux clang libclang-rt-dev python3 libx11-dev lintian desktop-file-utils
appstream locales devscripts acl e2fsprogs mount bindfs
qt6-base-private-dev
qt6-gtk-platformtheme qt6ct pulseaudio pulseaudio-utils sox
sway wtype grim wayland-protocols libwayland-dev libwayland-bin openbox dbus dbus-x11
orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core
python3-pyatspi gir1.2-atspi-2.0 python3-gi alsa-utils libasound2-plugins"
WINDOWS_PACKAGES="cmake ninja-build g++-mingw-w64-x86-64-posix wine64 wine"
# What the game's Debian package recommends. A player's apt installs these,
# and what they recommend in turn, together with the package; the package test
# installs it the same way and wants nothing new to come with it, so the tests
# install them as apt would for a player: with their recommendations.
PACKAGE_RECOMMENDS="xdg-utils qt6-wayland libcanberra-pulse sound-theme-freedesktop qt6-translations-l10n
fonts-noto-cjk"

case "${1:-run}" in
run) wanted="$RUN_PACKAGES" ;;
test) wanted="$RUN_PACKAGES $TEST_PACKAGES" ;;
windows) wanted="$WINDOWS_PACKAGES" ;;
*) echo "usage: $0 run|test|windows" >&2; exit 2 ;;
esac

not_installed() {
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf ' %s' "$package"
        fi
    done
}
# shellcheck disable=SC2086
missing=$(not_installed $wanted)
recommended=""
if [ "${1:-run}" = test ]; then
    # shellcheck disable=SC2086
    recommended=$(not_installed $PACKAGE_RECOMMENDS)
fi
# The tests of letter case under a Turkish locale need that locale; the
# tests of the game in German and French, and in English under en_US, theirs.
need_locale=""
if [ "${1:-run}" = test ]; then
    for wanted_locale in tr_TR de_DE fr_FR en_US; do
        if ! locale -a 2>/dev/null | grep -qi "^$wanted_locale\.utf-\?8\$"; then
            need_locale="$need_locale $wanted_locale"
        fi
    done
fi
[ -z "$missing" ] && [ -z "$recommended" ] && [ -z "$need_locale" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and neither root nor sudo is at hand:$missing$recommended $need_locale" >&2
    exit 1
fi
log=${KELVOR_APT_LOG:-$(cd "$(dirname "$0")/.." && pwd)/build-logs/apt.log}
mkdir -p "$(dirname "$log")"
# sudo asks for its password before apt's output is sent to the log.
if [ -n "$as_root" ] && { [ -n "$missing" ] || [ -n "$recommended" ]; }; then
    sudo -v
fi
updated=""
# apt_install [--no-install-recommends] PACKAGE...
apt_install() {
    if [ -z "$updated" ]; then
        $as_root apt-get update -q >>"$log" 2>&1 || updated=failed
        [ "$updated" = failed ] || updated=yes
    fi
    # shellcheck disable=SC2086
    if [ "$updated" = failed ] ||
        ! $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@" >>"$log" 2>&1; then
        cat "$log" >&2
        echo "Installing the packages failed; apt's output is above and in $log" >&2
        exit 1
    fi
}
: >"$log"
if [ -n "$missing" ]; then
    echo "Installing:$missing (apt's output: $log)"
    # shellcheck disable=SC2086
    apt_install --no-install-recommends $missing
fi
if [ -n "$recommended" ]; then
    echo "Installing what the game's package recommends, as a player's apt would:$recommended"
    # shellcheck disable=SC2086
    apt_install $recommended
fi
for wanted_locale in $need_locale; do
    echo "Generating the locale $wanted_locale.UTF-8"
    $as_root localedef -i "$wanted_locale" -f UTF-8 "$wanted_locale.UTF-8"
done
