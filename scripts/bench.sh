#!/usr/bin/env bash
# The benchmarks, side by side in one run (under a minute): each prints its
# figure as `razao`, the measured value over its bound, beside `limite`, the
# most it may reach. Not part of CI.
#   bash scripts/bench.sh [benchmark options, e.g. --benchmark_filter=Comando]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT772_BENCH=ON -DKT772_TESTES=OFF >/dev/null
cmake --build build-bench --target kt772_bench
echo "machine: $(uname -srm), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
exec build-bench/bench/kt772_bench --benchmark_counters_tabular=true "$@"
