#!/bin/sh
# scripts/run.sh with and without a display, and with a build that fails:
#   run_script_test.sh SOURCE_DIRECTORY
# The script runs in a copy of the tree where installing the packages and
# cmake are quick stand-ins that print a lot, as the real ones do.
set -eu
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-run-script.XXXXXX")
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/scripts" "$work/bin"
cp "$source_dir/scripts/run.sh" "$tree/scripts/"
cat >"$tree/scripts/install-deps.sh" <<'STANDIN'
echo "Nothing to install"
STANDIN
cat >"$work/bin/cmake" <<'STANDIN'
#!/bin/sh
if [ "$1" != --build ]; then
    echo "-- configuring (stand-in)"
    exit 0
fi
echo "[ 50%] compiling (stand-in)"
if [ -n "${BUILD_FAILS:-}" ]; then
    echo "main.cpp:1: error: the build broke"
    exit 2
fi
mkdir -p build
printf '#!/bin/sh\necho "game started on ${DISPLAY:-}${WAYLAND_DISPLAY:-}"\n' >build/kelvor
chmod +x build/kelvor
STANDIN
chmod +x "$work/bin/cmake"
failures=0

fail() {
    echo "FAIL $case: $1"
    sed 's/^/  stdout: /' "$work/stdout"
    sed 's/^/  stderr: /' "$work/stderr"
    failures=$((failures + 1))
}

# run CASE [VARIABLE=VALUE...]: runs the script with only these variables.
run() {
    case=$1
    shift
    rm -rf "$tree/build" "$tree/build-logs"
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" "$@" \
        sh "$tree/scripts/run.sh" >"$work/stdout" 2>"$work/stderr"
    status=$?
    set -e
}

no_display_line="There is no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the game will be built, but not started."
built_line="The game is built as $tree/build/kelvor, but there is no display to start it on."

run "no display"
if [ "$status" -eq 0 ]; then fail "exit status 0"
elif [ "$(head -n 1 "$work/stdout")" != "$no_display_line" ]; then fail "not said at once"
elif [ "$(cat "$work/stderr")" != "$built_line" ]; then fail "does not end with where the game is"
elif [ ! -x "$tree/build/kelvor" ]; then fail "the game was not built"
elif grep -q "game started" "$work/stdout"; then fail "the game was started"
elif grep -q "stand-in" "$work/stdout"; then fail "the build's output is on the terminal"
elif ! grep -q "compiling (stand-in)" "$tree/build-logs/build.log"; then fail "no build log"
else echo "ok   $case"; fi

for display in DISPLAY=:7 WAYLAND_DISPLAY=wayland-7; do
    run "$display" "$display"
    if [ "$status" -ne 0 ]; then fail "exit status $status"
    elif [ "$(tail -n 1 "$work/stdout")" != "game started on ${display#*=}" ]; then fail "not started"
    elif grep -q "no display" "$work/stdout" "$work/stderr"; then fail "says there is no display"
    elif grep -q "stand-in" "$work/stdout"; then fail "the build's output is on the terminal"
    else echo "ok   $case"; fi
done

run "failing build" DISPLAY=:7 BUILD_FAILS=yes
if [ "$status" -eq 0 ]; then fail "exit status 0"
elif ! grep -qx "main.cpp:1: error: the build broke" "$work/stderr"; then fail "the log is not shown"
elif ! grep -qx "Building the game failed; its output is above and in $tree/build-logs/build.log" \
    "$work/stderr"; then fail "the log is not named"
elif grep -q "game started" "$work/stdout"; then fail "the game was started"
else echo "ok   $case"; fi

[ "$failures" -eq 0 ]
