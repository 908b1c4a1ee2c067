#!/bin/sh
# The program's command line, answered without any display:
#   command_line_test.sh KELVOR_EXECUTABLE VERSION
# Each case: the arguments, the exit status, the stream that must carry the
# answer, and a line that answer must hold; the other stream must stay empty.
set -eu
program=$1
version=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-command-line.XXXXXX")
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0

check() { # check ARGUMENTS STATUS STREAM EXPECTED_LINE
    arguments=$1 status=$2 stream=$3 expected=$4
    # shellcheck disable=SC2086
    set +e
    timeout 20 "$program" $arguments >"$work/stdout" 2>"$work/stderr"
    actual=$?
    set -e
    quiet=stderr
    [ "$stream" = stderr ] && quiet=stdout
    problem=""
    if [ "$actual" -ne "$status" ]; then
        problem="exit status $actual, expected $status"
    elif ! grep -qxF -- "$expected" "$work/$stream"; then
        problem="no line '$expected' on $stream"
    elif [ -s "$work/$quiet" ]; then
        problem="$quiet is not empty"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL kelvor $arguments: $problem"
        sed 's/^/  stdout: /' "$work/stdout"
        sed 's/^/  stderr: /' "$work/stderr"
        failures=$((failures + 1))
    else
        echo "ok   kelvor $arguments"
    fi
}

usage="Usage: kelvor [options]"
check "--help" 0 stdout "$usage"
check "-h" 0 stdout "  -v, --version  Show the version and exit."
check "--version" 0 stdout "kelvor $version"
check "-v" 0 stdout "kelvor $version"
check "--help --version" 0 stdout "$usage"
check "--colour=red" 1 stderr "kelvor: Unknown option 'colour'."
check "--colour=red" 1 stderr "$usage"
check "-x" 1 stderr "$usage"
check "LastMove.dat" 1 stderr "kelvor: Unexpected argument 'LastMove.dat'."
check "-platform" 1 stderr "kelvor: Missing value after '-platform'."
# Every option the toolkit takes is left to it, whatever else is asked.
check "-icon kelvor.png --version" 0 stdout "kelvor $version"
# The desktop's session manager restarts the game with -session.
check "-session 10d2a8f3c7e1 --version" 0 stdout "kelvor $version"
check "-testability -qmljsdebugger=port:1 --version" 0 stdout "kelvor $version"

# An answer that cannot be written is a failure, said on standard error.
unwritable() { # unwritable ARGUMENT REDIRECTION EXPECTED_LINE
    set +e
    case $2 in
    full) LC_ALL=C timeout 20 "$program" "$1" >/dev/full 2>"$work/stderr" ;;
    closed) LC_ALL=C timeout 20 "$program" "$1" >&- 2>"$work/stderr" ;;
    esac
    actual=$?
    set -e
    if [ "$actual" -ne 1 ] || ! grep -qxF -- "$3" "$work/stderr"; then
        echo "FAIL kelvor $1 with standard output $2: exit status $actual"
        sed 's/^/  stderr: /' "$work/stderr"
        failures=$((failures + 1))
    else
        echo "ok   kelvor $1 with standard output $2"
    fi
}
unwritable --help full "kelvor: cannot write the help: No space left on device"
unwritable --version full "kelvor: cannot write the version: No space left on device"
unwritable --help closed "kelvor: cannot write the help: Bad file descriptor"
unwritable -v closed "kelvor: cannot write the version: Bad file descriptor"

# The help comes in the first of the player's languages that has a catalogue:
# a language the game or Qt does not know is passed over, English first wins.
help_in() { # help_in LANGUAGE_LIST: the help as a player with that list reads it
    LANGUAGE=$1 LC_ALL= LC_MESSAGES= LANG=C.UTF-8 timeout 20 "$program" --help 2>&1
}
english_help=$(help_in en)
language_order() { # language_order LANGUAGE_LIST SAME_AS_LIST
    if [ "$(help_in "$1")" = "$(help_in "$2")" ] &&
        { [ "$2" = en ] || [ "$(help_in "$2")" != "$english_help" ]; }; then
        echo "ok   LANGUAGE=$1 kelvor --help speaks as LANGUAGE=$2"
    else
        echo "FAIL LANGUAGE=$1 kelvor --help does not speak as LANGUAGE=$2"
        help_in "$1" | sed 's/^/  got: /'
        failures=$((failures + 1))
    fi
}
language_order de de
language_order csb:pl pl
language_order xx:de de
language_order bar:de de
language_order frp:fr fr
language_order en:de en
language_order en_GB:ja en
language_order pt_BR pt_BR

# The toolkit's own options reach the toolkit: an unknown platform is its
# refusal, not ours.
set +e
timeout 20 "$program" -platform no-such-platform >"$work/stdout" 2>"$work/stderr"
actual=$?
set -e
if [ "$actual" -eq 0 ] || [ "$actual" -eq 1 ] || grep -q '^kelvor:' "$work/stderr" ||
    ! grep -q 'no-such-platform' "$work/stderr"; then
    echo "FAIL kelvor -platform no-such-platform: exit status $actual"
    sed 's/^/  stderr: /' "$work/stderr"
    failures=$((failures + 1))
else
    echo "ok   kelvor -platform no-such-platform (left to the toolkit)"
fi

[ "$failures" -eq 0 ]
