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
set -eu
cd "$(dirname "$0")/.."
mkdir -p build-logs
watched="${TMPDIR:-/tmp} $HOME"
# shellcheck disable=SC2086
sh scripts/leftovers.sh snapshot build-logs/before-tests.txt $watched
# Outside a desktop session there is no runtime folder, and Qt would make one
# in /tmp that outlives the run: the tests get one of their own instead.
own_runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    own_runtime=$(mktemp -d "${TMPDIR:-/tmp}/kelvor-runtime.XXXXXX")
    trap 'rm -rf "$own_runtime"' EXIT
    XDG_RUNTIME_DIR=$own_runtime
    export XDG_RUNTIME_DIR
fi
echo "== Checking the Debian packages the tests need"
sh scripts/install-deps.sh test
jobs=$(nproc)
failed=""

# The package test installs the package into this system: only as root.
package_test=ON
if [ "$(id -u)" -ne 0 ]; then
    package_test=OFF
    echo "Not root: the Debian package test is left out (it installs the package)." >&2
fi

echo "== 1/4 Release build and its tests (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKELVOR_BUILD_TESTS=ON -DKELVOR_BUILD_BENCH=ON \
    -DKELVOR_TEST_PACKAGE=$package_test
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure --timeout 600) || failed="$failed release"

echo "== 2/4 The tests built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
# Fortified calls would hide overflows from the sanitizers: no Debian build flags.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
    -DKELVOR_BUILD_TESTS=ON -DKELVOR_BUILD_BENCH=OFF -DKELVOR_TEST_PACKAGE=OFF \
    -DKELVOR_DEBIAN_BUILD_FLAGS=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan &&
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --output-on-failure --timeout 600) || failed="$failed sanitizers"

fuzz_seconds=${KELVOR_FUZZ_SECONDS:-60}
echo "== 3/4 The journal fuzzer (build-fuzz/): its seeds, then $fuzz_seconds seconds of fuzzing"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVOR_BUILD_FUZZ=ON -DKELVOR_BUILD_TESTS=OFF -DKELVOR_BUILD_BENCH=OFF \
    -DKELVOR_FUZZ_SECONDS="$fuzz_seconds"
cmake --build build-fuzz -j"$jobs" --target journal_fuzzer
echo "Fuzzing the journal reader for $fuzz_seconds seconds"
(cd build-fuzz && ctest --output-on-failure --timeout 600) || failed="$failed fuzz"

echo "== 4/4 The registry search built for Windows, tested under Wine (build-windows/)"
sh scripts/test-windows.sh || failed="$failed windows"

echo "== Checking that the tests left nothing in $watched"
# The runtime folder made above is the test command's own.
if [ -n "$own_runtime" ]; then
    rm -rf "$own_runtime"
fi
# shellcheck disable=SC2086
sh scripts/leftovers.sh check build-logs/before-tests.txt $watched || failed="$failed leftovers"

if [ -n "$failed" ]; then
    echo "FAILED:$failed" >&2
    exit 1
fi
echo "All tests passed: release, sanitizers, fuzz, windows, and nothing left behind."
