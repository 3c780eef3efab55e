#!/usr/bin/env bash
# ./run.sh [isuplab|mtp2labs] : install what is missing, build, start a program.
set -euo pipefail
cd "$(dirname "$0")"
prog=${1:-isuplab}
case $prog in isuplab|mtp2labs) ;; *) echo "usage: $0 [isuplab|mtp2labs]" >&2; exit 2;; esac
scripts/setup.sh
scripts/build.sh
# isuplab reads sound/ relative to its working directory: start it beside it.
cd "build/$prog"
exec "./$prog"
