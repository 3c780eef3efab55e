#!/usr/bin/env bash
# Builds and runs the link engine benchmark: one simulated hour of a loaded
# 64 kbit/s link (0.4 Erlang each way, BER 1e-5) with each error-correction
# method, and the same for 6 minutes to show memory stays flat as the
# simulated time grows tenfold. Goal: >= 10 000 simulated s per wall s,
# peak under 50 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target linklab_bench -j2 >/dev/null
for method in basic pcr; do
  for minutes in 6 60; do
    build/bench/linklab_bench --method "$method" --minutes "$minutes" --erlang 0.4 --ber 1e-5
  done
done
