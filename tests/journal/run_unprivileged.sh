#!/bin/sh
# Runs a test program as the unprivileged user "nobody" when started as root,
# from a copy in a folder that user can reach (the build folder may not be).
set -e
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
program=$1
shift
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cp "$program" "$workdir/"
chmod 755 "$workdir"
# A home and a runtime folder of its own, so that nothing it or Qt writes
# there outlives the run.
mkdir -m 700 "$workdir/home" "$workdir/runtime"
chown nobody:nogroup "$workdir/home" "$workdir/runtime"
cd "$workdir"
TMPDIR=/tmp HOME="$workdir/home" XDG_RUNTIME_DIR="$workdir/runtime" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$workdir/$(basename "$program")" "$@"
