#!/usr/bin/env bash
# Regenerates the committed pictures: all of them, or the sets (or files)
# whose path contains one of the arguments, e.g.
#   tools/pictures.sh                       every picture
#   tools/pictures.sh isuplab/main/pictures one set
#   tools/pictures.sh title.jpg             one file
#   tools/pictures.sh --list                what there is, with sizes
# Builds the picturekit target in build/ (configuring it when needed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target picturekit >/dev/null
QT_QPA_PLATFORM=offscreen "$build/tools/picturekit/picturekit" --out "$root" "$@"
