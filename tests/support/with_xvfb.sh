#!/bin/sh
# Runs a command on an X display of its own: with_xvfb.sh COMMAND [ARGUMENT...]
# Xvfb picks a free display and says which; it is stopped again afterwards.
set -eu
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-xvfb.XXXXXX")
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

. "$(dirname "$0")/start_xvfb.sh"
start_xvfb "$work" 1024x768x24
QT_QPA_PLATFORM=xcb "$@"
