#!/bin/sh
# run_bounded.sh FUZZER SECONDS WORKDIR SEEDS: fuzzes for SECONDS from the
# seeds, keeping what it finds in WORKDIR. Exits non-zero on any finding.
set -eu
fuzzer=$1 seconds=$2 workdir=$3 seeds=$4
mkdir -p "$workdir/corpus" "$workdir/fuzz-findings"
# Inputs past 4096 bytes matter: the reader stops there.
exec "$fuzzer" -max_total_time="$seconds" -max_len=5000 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$workdir/fuzz-findings/" \
    "$workdir/corpus" "$seeds"
