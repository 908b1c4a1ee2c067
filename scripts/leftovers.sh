#!/bin/sh
# Notes what lies in some folders, and later names what was added since:
#   leftovers.sh snapshot LIST FOLDER...   writes the entries of the folders to LIST
#   leftovers.sh check LIST FOLDER...      fails, naming them, when the folders hold
#                                          entries that LIST does not
# The test command checks /tmp and $HOME this way. Not counted are the folders
# that servers the tests start keep for all their runs and users: the X
# server's socket folders (.X11-unix, .ICE-unix, .XIM-unix, .font-unix,
# .Test-unix) and the one of Wine's server (.wine-UID).
set -eu
[ $# -ge 3 ] || { echo "usage: $0 snapshot|check LIST FOLDER..." >&2; exit 2; }
mode=$1
list=$2
shift 2

entries() {
    for folder in "$@"; do
        find "$folder" -mindepth 1 -maxdepth 1 2>/dev/null || true
    done | LC_ALL=C sort
}

case "$mode" in
snapshot)
    entries "$@" >"$list"
    ;;
check)
    added=$(entries "$@" | LC_ALL=C comm -13 "$list" - |
        LC_ALL=C grep -aEv "/\.(X11|ICE|XIM|font|Test)-unix$|/\.wine-$(id -u)$" || true)
    if [ -n "$added" ]; then
        echo "Left behind by the tests:" >&2
        printf '%s\n' "$added" | sed 's/^/  /' >&2
        exit 1
    fi
    ;;
*)
    echo "usage: $0 snapshot|check LIST FOLDER..." >&2
    exit 2
    ;;
esac
