#!/bin/sh
# scripts/leftovers.sh: what the tests add to a watched folder fails the check,
# with its name; what was there before, what went away, and the servers'
# socket folders do not.
#   leftovers_test.sh SOURCE_DIRECTORY
set -eu
check=$1/scripts/leftovers.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-leftovers.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME EXPECTED_STATUS CHANGE: a fresh pair of folders, a snapshot, the
# change (a command run in $work), then the check.
case_() {
    name=$1 expected=$2 change=$3
    rm -rf "$work/tmp" "$work/home"
    mkdir -p "$work/tmp/old" "$work/home"
    touch "$work/home/.profile"
    sh "$check" snapshot "$work/list" "$work/tmp" "$work/home"
    (cd "$work" && eval "$change")
    set +e
    sh "$check" check "$work/list" "$work/tmp" "$work/home" 2>"$work/stderr"
    status=$?
    set -e
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL $name: exit status $status, expected $expected"
        sed 's/^/  /' "$work/stderr"
        failures=$((failures + 1))
    elif [ "$expected" -ne 0 ] && ! grep -q "$4" "$work/stderr"; then
        echo "FAIL $name: '$4' is not named"
        sed 's/^/  /' "$work/stderr"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

case_ "nothing changed" 0 "true"
case_ "something removed, something inside an old folder" 0 "rm home/.profile; touch tmp/old/inside"
case_ "the X server's and Wine's folders" 0 "mkdir tmp/.X11-unix tmp/.ICE-unix tmp/.wine-$(id -u)"
case_ "a folder left in the temporary folder" 1 "mkdir -p tmp/Kelvor-Ab12Cd/x" "tmp/Kelvor-Ab12Cd$"
case_ "a hidden file in the home" 1 "mkdir -p home/.config/menus" "home/.config$"
case_ "a name that is not UTF-8" 1 "mkdir tmp/\$(printf 'lat\\374n')" "tmp/lat"
case_ "another user's Wine folder" 1 "mkdir tmp/.wine-99999" "tmp/.wine-99999$"

[ "$failures" -eq 0 ]
