#!/usr/bin/env bash
# Regenerates the pictures of isuplab's main window into pictures/isuplab/main/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cmake -S "$here" -B "$root/build-tools/isuplab-pictures" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-tools/isuplab-pictures" -j2 >/dev/null
mkdir -p "$root/pictures/isuplab/main"
QT_QPA_PLATFORM=offscreen "$root/build-tools/isuplab-pictures/isuplab_pictures" "$root/pictures/isuplab/main"
