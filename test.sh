#!/usr/bin/env bash
# ./test.sh : install what is missing, build, run every test headless; then
# build the sanitizer variant (build-asan/: AddressSanitizer with leak
# checking, UndefinedBehaviorSanitizer) and run every test again under it.
# Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
scripts/build.sh asan
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
