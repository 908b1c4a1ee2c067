#!/bin/sh
# Installs what is missing, builds the game in Release and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKELVOR_BUILD_TESTS=OFF -DKELVOR_BUILD_BENCH=OFF
cmake --build build --target kelvor -j"$(nproc)"
exec build/kelvor
