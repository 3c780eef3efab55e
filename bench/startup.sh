#!/usr/bin/env bash
# bench/startup.sh [RUNS]  (default 9)
# Start-up benchmark of isuplab and mtp2labs, run by hand: under a private
# Xvfb display it starts each program RUNS times (after one warm-up run) and
# reports the median time from launch to its first mapped window and its peak
# resident memory, side by side with a bare Qt Widgets window built here as
# the yardstick.
# Targets: within 1.3 x the bare window's time (mtp2labs: to its splash),
# under 80 MB.
set -euo pipefail
runs=${1:-9}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/build/bench
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
pkg-config --exists x11 || need+=(libx11-dev)
if [ ${#need[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null
fi
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target isuplab mtp2labs -j2 >/dev/null
mkdir -p "$out"
cc -O2 -o "$out/mapwatch" "$root/bench/mapwatch.c" $(pkg-config --cflags --libs x11)
g++ -std=c++20 -O2 -fPIC -o "$out/bare" "$root/bench/bare.cpp" $(pkg-config --cflags --libs Qt6Widgets)

disp=:$(( (RANDOM % 300) + 600 ))
Xvfb "$disp" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null' EXIT
export DISPLAY=$disp
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null || sleep 1
export XDG_RUNTIME_DIR=$out/xdg; mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# measure NAME DIR PROGRAM: prints "NAME median_ms peak_MB"
measure() {
  local name=$1 dir=$2 prog=$3 ms=() kb=0
  (cd "$dir" && "$out/mapwatch" "$prog" >/dev/null 2>&1) || true   # warm-up
  for _ in $(seq "$runs"); do
    read -r t m < <(cd "$dir" && "$out/mapwatch" "$prog" 2>/dev/null)
    ms+=("$t"); [ "$m" -gt "$kb" ] && kb=$m
  done
  local med
  med=$(printf '%s\n' "${ms[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}')
  echo "$name $med $(awk -v k="$kb" 'BEGIN{printf "%.1f", k/1024}')"
}
bare=$(measure bare "$out" "$out/bare")
labs=("$(measure isuplab "$root/build/isuplab" "$root/build/isuplab/isuplab")"
      "$(measure mtp2labs "$root/build/mtp2labs" "$root/build/mtp2labs/mtp2labs")")
printf '%-10s %16s %14s\n' program "median ms to map" "peak MB"
for r in "$bare" "${labs[@]}"; do set -- $r; printf '%-10s %16s %14s\n' "$1" "$2" "$3"; done
set -- $bare; b=$2
echo "runs: $runs each; targets: <= 1.30 x bare, peak < 80 MB"
for r in "${labs[@]}"; do
  set -- $r
  awk -v p="$1" -v b="$b" -v l="$2" 'BEGIN { printf "%s / bare = %.2f\n", p, l / b }'
done
