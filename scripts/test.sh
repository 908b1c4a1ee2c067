#!/bin/sh
# Installs what is missing, builds everything and runs every test:
#   1. the Release build and its whole suite (build/), with, when run as root,
#      the Debian package built, checked, installed, played and removed;
#   2. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
#      where any report fails its test (build-asan/), without the package;
#   3. the journal fuzzer, built with clang, on its seeds and then for about a
#      minute (build-fuzz/; KELVOR_FUZZ_SECONDS changes the minute);
#   4. the registry search built for Windows and tested under Wine
#      (build-windows/; scripts/test-windows.sh, which also runs on its own).
# Every stage runs; the script fails if any of them failed, and also when the
# tests left something behind in /tmp or $HOME (scripts/leftovers.sh).
#
# The machine is kept busy: while one suite runs (its tests spend most of
# their time waiting for windows, servers and disks), the next build compiles
# beside it at a lower priority, and the fuzzer and the Windows stage run
# beside the sanitizer suite. Each suite runs its tests in parallel (ctest -j);
# a stage that ran in the background shows its output when it is done. At the
# end the script says how long each stage took.
set -eu
cd "$(dirname "$0")/.."
# The tests find the program's controls by their English names, and those about
# another language choose it themselves: whatever the desktop speaks, the
# suites run in English.
LANG=C.UTF-8
export LANG
unset LANGUAGE LC_ALL LC_MESSAGES
mkdir -p build-logs
logs=$PWD/build-logs
watched="${TMPDIR:-/tmp} $HOME"
jobs=$(nproc)
# New build folders are made for Ninja, which starts each step far quicker than
# make; a folder made for make before keeps its generator.
export CMAKE_GENERATOR=Ninja
failed=""
: >"$logs/stage-times.txt"

now() { date +%s; }
# took NAME START: notes how long a stage took since START.
took() {
    echo "$1 took $(($(now) - $2)) s" | tee -a "$logs/stage-times.txt"
}
# in_background NAME LOG COMMAND...: runs a stage in the background, its output
# in LOG; its status goes to LOG.status. Wait for it with `wait_for LOG`.
in_background() {
    name=$1 log=$2
    shift 2
    rm -f "$log.status"
    (
        start=$(now)
        set +e
        "$@" >"$log" 2>&1
        status=$?
        echo "$name took $(($(now) - start)) s" >>"$log"
        echo "$status" >"$log.status"
    ) &
}
# wait_for LOG: waits for the stages started by in_background, shows the output
# of the one writing LOG and notes its time; fails (returns 1) when it failed.
wait_for() {
    wait
    cat "$1"
    tail -n 1 "$1" >>"$logs/stage-times.txt"
    [ "$(cat "$1.status" 2>/dev/null || echo 1)" -eq 0 ]
}

echo "== Checking the Debian packages the tests need"
start=$(now)
sh scripts/install-deps.sh test
sh scripts/install-deps.sh windows
took "Installing the packages" "$start"
# Taken after the packages are in: what their own scripts put into the home is
# not the tests' doing.
# shellcheck disable=SC2086
sh scripts/leftovers.sh snapshot "$logs/before-tests.txt" $watched
# Outside a desktop session there is no runtime folder, and Qt would make one
# in /tmp that outlives the run: the tests get one of their own instead.
own_runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    own_runtime=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-runtime.XXXXXX")
    trap 'rm -rf "$own_runtime"' EXIT
    XDG_RUNTIME_DIR=$own_runtime
    export XDG_RUNTIME_DIR
fi

# The package test installs the package into this system: only as root.
package_test=ON
if [ "$(id -u)" -ne 0 ]; then
    package_test=OFF
    echo "Not root: the Debian package test is left out (it installs the package)." >&2
fi

# The sanitizer build: -O1 as the sanitizers' own documentation advises, line
# tables for the reports' stacks. A sanitized program is slow to start, so each
# GoogleTest suite runs as one test there; the layer checks only compile, and
# the Release build has made them already. Fortified calls would hide overflows
# from the sanitizers: no Debian build flags. Nobody edits in this folder, so
# it is built as a unity build: each library's and suite's sources compiled
# together, an eighth less work than one by one.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
build_sanitized() {
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
        -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS" \
        -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
        -DKELVOR_BUILD_TESTS=ON -DKELVOR_BUILD_BENCH=OFF -DKELVOR_TEST_PACKAGE=OFF \
        -DKELVOR_TEST_EACH_CASE=OFF -DKELVOR_DEBIAN_BUILD_FLAGS=OFF &&
        nice -n 10 cmake --build build-asan -j"$jobs"
}
fuzz_seconds=${KELVOR_FUZZ_SECONDS:-60}
fuzz() {
    echo "== 3/4 The journal fuzzer (build-fuzz/): its seeds, then $fuzz_seconds seconds of fuzzing"
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_UNITY_BUILD=ON -DKELVOR_BUILD_FUZZ=ON -DKELVOR_BUILD_TESTS=OFF -DKELVOR_BUILD_BENCH=OFF \
        -DKELVOR_FUZZ_SECONDS="$fuzz_seconds" &&
        cmake --build build-fuzz -j"$jobs" --target journal_fuzzer &&
        echo "Fuzzing the journal reader for $fuzz_seconds seconds" &&
        (cd build-fuzz && ctest --output-on-failure --timeout 600)
}
windows() {
    echo "== 4/4 The registry search built for Windows, tested under Wine (build-windows/)"
    sh scripts/test-windows.sh
}

echo "== 1/4 Release build and its tests (build/)"
start=$(now)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKELVOR_BUILD_TESTS=ON -DKELVOR_BUILD_BENCH=ON \
    -DKELVOR_TEST_PACKAGE=$package_test
cmake --build build -j"$jobs"
took "Building build/" "$start"
echo "(building build-asan/ beside the tests, output in $logs/build-asan.log)"
in_background "Building build-asan/" "$logs/build-asan.log" build_sanitized
start=$(now)
(cd build && ctest --output-on-failure --timeout 600 -j"$jobs") || failed="$failed release"
took "The tests of build/" "$start"
echo "== The sanitizer build, made beside the tests above"
wait_for "$logs/build-asan.log" || failed="$failed sanitizers-build"

echo "== 2/4 The tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
echo "(stages 3 and 4 run beside them, output in $logs/fuzz.log and $logs/windows.log)"
in_background "Fuzzing" "$logs/fuzz.log" fuzz
in_background "Windows" "$logs/windows.log" windows
start=$(now)
case "$failed" in
*sanitizers-build*) ;;
*)
    # Named before the cd: the file is in the sources, not the build folder.
    leaks_to_ignore=$PWD/tests/support/system_library_leaks.supp
    (cd build-asan &&
        ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1" \
        LSAN_OPTIONS="suppressions=$leaks_to_ignore" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --output-on-failure --timeout 600 -j"$jobs" -LE layers) || failed="$failed sanitizers"
    ;;
esac
took "The tests of build-asan/" "$start"
wait_for "$logs/fuzz.log" || failed="$failed fuzz"
wait_for "$logs/windows.log" || failed="$failed windows"

echo "== Checking that the tests left nothing in $watched"
# The runtime folder made above is the test command's own.
if [ -n "$own_runtime" ]; then
    rm -rf "$own_runtime"
fi
# shellcheck disable=SC2086
sh scripts/leftovers.sh check "$logs/before-tests.txt" $watched || failed="$failed leftovers"

echo "== How long each stage took"
cat "$logs/stage-times.txt"
if [ -n "$failed" ]; then
    echo "FAILED:$failed" >&2
    exit 1
fi
echo "All tests passed: release, sanitizers, fuzz, windows, and nothing left behind."
