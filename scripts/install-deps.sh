#!/bin/sh
# Installs the Debian packages that are missing for the given purpose:
#   install-deps.sh run    what building and playing the game needs
#   install-deps.sh test   that, plus what the test suite, the sanitizer and fuzz
#                          builds and the benchmarks need
set -eu

RUN_PACKAGES="g++ cmake make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation"
TEST_PACKAGES="googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils
imagemagick util-linux clang libclang-rt-14-dev python3 libx11-dev qt6-base-private-dev"

case "${1:-run}" in
run) wanted="$RUN_PACKAGES" ;;
test) wanted="$RUN_PACKAGES $TEST_PACKAGES" ;;
*) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=""
for package in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and neither root nor sudo is at hand:$missing" >&2
    exit 1
fi
echo "Installing:$missing"
$as_root apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
