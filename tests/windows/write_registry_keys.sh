#!/bin/sh
# Puts the registry in the state one case of windows_registry_test needs, as
# the test lists it, with the reg tool of the Windows it runs on (Wine's):
#   write_registry_keys.sh WINE TEST_PROGRAM CASE
set -eu
wine=$1
test_program=$2
case_name=$3
# Never the user's own prefix: scripts/test-windows.sh makes a scratch one.
if [ -z "${WINEPREFIX:-}" ]; then
    echo "WINEPREFIX is not set: run these tests through scripts/test-windows.sh" >&2
    exit 1
fi

# Runs a Wine program, keeping its standard output in $output; reg prints its
# errors there, so it is shown when the program fails. A failing program is
# tried once more: on a heavily loaded machine Wine very rarely fails to start
# one, while a real error fails both times.
run() {
    if output=$("$wine" "$@"); then
        return 0
    else
        status=$?
    fi
    echo "wine $* ended with $status:" >&2
    printf '%s\n' "$output" >&2
    sleep 1
    if output=$("$wine" "$@"); then
        echo "and passed when tried again" >&2
        return 0
    else
        status=$?
    fi
    echo "and again with $status:" >&2
    printf '%s\n' "$output" >&2
    return "$status"
}

run "$test_program" --keys "$case_name"
changes=$(printf '%s\n' "$output" | tr -d '\r')
printf '%s\n' "$changes" | while IFS='|' read -r action key name type data; do
    case $action in
    delete)
        # Gives an error when the key is not there, which is fine: a key left
        # behind would show in the case's own checks.
        "$wine" reg delete "HKLM\\$key" /f >/dev/null 2>&1 || true
        ;;
    add)
        run reg add "HKLM\\$key" /v "$name" /t "$type" /d "$data" /f
        ;;
    *)
        echo "unknown registry change: $action" >&2
        exit 1
        ;;
    esac
done
