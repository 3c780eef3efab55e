#!/usr/bin/env bash
# CPU of the link lab window while it plays: bench/linklabbench.sh [SECONDS [PRESET [SPEED...]]]
# (preset 5: congestion, a loaded link; speeds as the window lists them, default ×1 and ×100).
# Runs under a private Xvfb display when Xvfb is there (what a student's screen
# costs, X11 included), else offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target mtp2labs_linklabbench -j2 >/dev/null
mkdir -p build/xdg-runtime && chmod 700 build/xdg-runtime
export XDG_RUNTIME_DIR=$PWD/build/xdg-runtime
secs=${1:-10}; preset=${2:-5}; shift $(( $# > 2 ? 2 : $# )) || true
if command -v Xvfb >/dev/null; then
  n=$(( (RANDOM % 400) + 500 ))
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
  trap 'kill $xpid 2>/dev/null' EXIT
  sleep 1
  DISPLAY=":$n" QT_QPA_PLATFORM=xcb build/bench/mtp2labs_linklabbench "$secs" "$preset" "$@"
else
  QT_QPA_PLATFORM=offscreen build/bench/mtp2labs_linklabbench "$secs" "$preset" "$@"
fi
