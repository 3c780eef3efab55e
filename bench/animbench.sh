#!/usr/bin/env bash
# Builds and runs the animation benchmark: bench/animbench.sh [pcr|base|msu|lssu|fisu|fas ...]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target mtp2labs_animbench -j2 >/dev/null
mkdir -p build/xdg-runtime && chmod 700 build/xdg-runtime
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$PWD/build/xdg-runtime build/bench/mtp2labs_animbench "$@"
