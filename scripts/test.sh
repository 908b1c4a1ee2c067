#!/bin/sh
# Installs what is missing, builds everything and runs every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKELVOR_BUILD_TESTS=ON -DKELVOR_BUILD_BENCH=ON
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure --timeout 600
