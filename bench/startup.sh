#!/usr/bin/env bash
# bench/startup.sh [-r ROUNDS] [BUILD_DIR]
# Start-up benchmark of isuplab and mtp2labs, run by hand (not part of the
# tests). Under a private Xvfb display it launches, round after round, four
# programs in an order that rotates by one each round:
#   bare      a bare Qt Widgets window of the lab's size (bench/bare.cpp)
#   bareline  the same window drawing one line in the lab's font
#             (bench/bareline.cpp with common/labfonts.cpp): the floor
#   isuplab   up to its title page
#   mtp2labs  up to its splash
# and measures for each launch the time to the first mapped window, the time
# to the first paint into it (X DAMAGE after the map: what the student sees),
# the peak resident memory and the processor time of the process (it is ended
# half a second after its first paint). Launches that fail (no window, no
# paint, an early end) are dropped and counted, not fed into the figures.
# It prints medians with their quartiles, the ratios of the medians against
# both yardsticks, and the machine's load before and after.
#
# BUILD_DIR is an existing build of the programs, best a Release one (e.g.
# cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel
# --target isuplab mtp2labs); it is not rebuilt. Without it the programs are
# built once, Release, into the benchmark's own folder bench/out/build.
# The yardsticks and the watcher are compiled into bench/out.
# Targets: isuplab first paint <= 1.40 x bare, mtp2labs <= 1.10 x bare,
# isuplab peak RSS <= 33 MB.
set -euo pipefail
rounds=25
while getopts r: o; do
  case $o in
    r) rounds=$OPTARG ;;
    *) echo "usage: $0 [-r ROUNDS] [BUILD_DIR]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/bench/out
mkdir -p "$out"

"$root/scripts/setup.sh" --bench

if [ $# -ge 1 ]; then
  build=$(cd "$1" && pwd)
else
  build=$out/build
  if [ ! -x "$build/isuplab/isuplab" ] || [ ! -x "$build/mtp2labs/mtp2labs" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target isuplab mtp2labs -j2 >/dev/null
  fi
fi
for p in isuplab mtp2labs; do
  [ -x "$build/$p/$p" ] || { echo "no $build/$p/$p: build it first" >&2; exit 1; }
done
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[ "$type" = Release ] || echo "note: $build is a '${type:-?}' build, not Release" >&2

# The helpers are rebuilt only when their sources change.
cc -O2 -Wall -o "$out/firstpaint" "$root/bench/firstpaint.c" $(pkg-config --cflags --libs x11 xdamage)
qtflags=$(pkg-config --cflags --libs Qt6Widgets)
[ "$out/bare" -nt "$root/bench/bare.cpp" ] ||
  g++ -std=c++20 -O2 -fPIC -o "$out/bare" "$root/bench/bare.cpp" $qtflags
[ "$out/bareline" -nt "$root/bench/bareline.cpp" ] && [ "$out/bareline" -nt "$root/common/labfonts.cpp" ] ||
  g++ -std=c++20 -O2 -fPIC -I"$root/common" -o "$out/bareline" "$root/bench/bareline.cpp" \
      "$root/common/labfonts.cpp" $qtflags

disp=:$(( (RANDOM % 300) + 600 ))
Xvfb "$disp" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null' EXIT
export DISPLAY=$disp
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export XDG_RUNTIME_DIR=$out/xdg; mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

names=(bare bareline isuplab mtp2labs)
dirs=("$out" "$out" "$build/isuplab" "$build/mtp2labs")
progs=("$out/bare" "$out/bareline" "$build/isuplab/isuplab" "$build/mtp2labs/mtp2labs")
raw=$out/startup-$(date +%H%M%S).raw
: > "$raw"
declare -A failed=([bare]=0 [bareline]=0 [isuplab]=0 [mtp2labs]=0)

launch() {  # launch INDEX: appends "name map paint kb cpu" to the raw file
  local i=$1 line
  if line=$(cd "${dirs[$i]}" && "$out/firstpaint" 20000 "${progs[$i]}" 2>/dev/null); then
    echo "${names[$i]} $line" >> "$raw"
  else
    failed[${names[$i]}]=$(( ${failed[${names[$i]}]} + 1 ))
  fi
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# One warm-up launch each (file cache, fontconfig cache), not counted.
for i in 0 1 2 3; do (cd "${dirs[$i]}" && "$out/firstpaint" 20000 "${progs[$i]}" >/dev/null 2>&1) || true; done
for r in $(seq 0 $((rounds - 1))); do
  for k in 0 1 2 3; do launch $(( (r + k) % 4 )); done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# stats NAME COLUMN: "median q1 q3 n" of one column of one program's launches
stats() {
  awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$raw" | sort -g | awk '
    function q(p,   h, l) { h = (NR - 1) * p + 1; l = int(h); return a[l] + (h - l) * (a[l + 1 <= NR ? l + 1 : l] - a[l]) }
    { a[NR] = $1 }
    END { if (NR == 0) print "nan nan nan 0"; else printf "%.1f %.1f %.1f %d\n", q(0.5), q(0.25), q(0.75), NR }'
}

echo "start-up of the first window, $rounds interleaved rounds; $(nproc) processors, load $load_before before, $load_after after"
printf '%-9s %5s %5s  %-22s %-22s %-18s %s\n' program ok fail "first paint ms (IQR)" "map ms (IQR)" "peak RSS MB (IQR)" "cpu ms"
declare -A paint map cpu
for n in "${names[@]}"; do
  read -r pm pq1 pq3 cnt < <(stats "$n" 3)
  read -r mm mq1 mq3 _ < <(stats "$n" 2)
  read -r km kq1 kq3 _ < <(stats "$n" 4)
  read -r cm _ _ _ < <(stats "$n" 5)
  paint[$n]=$pm; map[$n]=$mm; cpu[$n]=$cm
  printf '%-9s %5s %5s  %-22s %-22s %-18s %s\n' "$n" "$cnt" "${failed[$n]}" \
    "$pm ($pq1-$pq3)" "$mm ($mq1-$mq3)" \
    "$(awk -v m="$km" -v a="$kq1" -v b="$kq3" 'BEGIN { printf "%.1f (%.1f-%.1f)", m/1024, a/1024, b/1024 }')" "$cm"
done
echo "ratios of medians     paint/bare  paint/bareline  map/bare  map/bareline  cpu/bare  cpu/bareline"
for n in bareline isuplab mtp2labs; do
  awk -v n="$n" -v p="${paint[$n]}" -v m="${map[$n]}" -v pb="${paint[bare]}" -v pl="${paint[bareline]}" \
      -v mb="${map[bare]}" -v ml="${map[bareline]}" -v c="${cpu[$n]}" -v cb="${cpu[bare]}" -v cl="${cpu[bareline]}" \
      'BEGIN { printf "%-20s %10.2f %15.2f %9.2f %13.2f %9.2f %13.2f\n", n, p / pb, p / pl, m / mb, m / ml, c / cb, c / cl }'
done
echo "targets: isuplab paint/bare <= 1.40, mtp2labs paint/bare <= 1.10, isuplab peak RSS <= 33 MB"
echo "raw launches: $raw"
