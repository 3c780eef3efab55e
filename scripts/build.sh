#!/usr/bin/env bash
# Configures and builds both programs and their tests into build/;
# `scripts/build.sh asan` builds the sanitizer variant into build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "asan" ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_SANITIZE=ON >/dev/null
  cmake --build build-asan -j"$(nproc)"
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)"
fi
