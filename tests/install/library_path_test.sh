#!/bin/sh
# The program must not tell the loader to search folders it does not choose:
# an empty entry in its library path means the current folder.
set -eu
program=$1
paths=$(readelf -d "$program" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
case ":$paths:" in
*::*)
    [ -z "$paths" ] && exit 0
    echo "FAILED: $program has empty entries in its library path: [$paths]" >&2
    exit 1
    ;;
esac
echo "library path: [${paths}]"
