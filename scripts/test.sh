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
# Every stage runs; the script fails if any of them failed.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
jobs=$(nproc)
failed=""

# The package test installs the package into this system: only as root.
package_test=ON
if [ "$(id -u)" -ne 0 ]; then
    package_test=OFF
    echo "Not root: the Debian package test is left out (it installs the package)." >&2
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKELVOR_BUILD_TESTS=ON -DKELVOR_BUILD_BENCH=ON \
    -DKELVOR_TEST_PACKAGE=$package_test
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure --timeout 600) || failed="$failed release"

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
    -DKELVOR_BUILD_TESTS=ON -DKELVOR_BUILD_BENCH=OFF -DKELVOR_TEST_PACKAGE=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan &&
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --output-on-failure --timeout 600) || failed="$failed sanitizers"

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELVOR_BUILD_FUZZ=ON -DKELVOR_BUILD_TESTS=OFF -DKELVOR_BUILD_BENCH=OFF \
    -DKELVOR_FUZZ_SECONDS="${KELVOR_FUZZ_SECONDS:-60}"
cmake --build build-fuzz -j"$jobs" --target journal_fuzzer
(cd build-fuzz && ctest --output-on-failure --timeout 600) || failed="$failed fuzz"

sh scripts/test-windows.sh || failed="$failed windows"

if [ -n "$failed" ]; then
    echo "FAILED:$failed" >&2
    exit 1
fi
echo "All tests passed: release, sanitizers, fuzz, windows."
