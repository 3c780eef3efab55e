#!/usr/bin/env bash
# Builds the generator and writes the pictures into pictures/mtp2labs/shell/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" >/dev/null
mkdir -p "$root/pictures/mtp2labs/shell"
QT_QPA_PLATFORM=offscreen "$build/shellpictures" "$root/pictures/mtp2labs/shell"
