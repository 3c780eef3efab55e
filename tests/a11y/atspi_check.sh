#!/usr/bin/env bash
# Reads both programs' accessibility trees as a screen reader would: its own
# X server (Xvfb), a private D-Bus session and the AT-SPI bus, then
# atspi_check.py. Exits 77 (skipped) only when one of those tools is not
# installed; scripts/setup.sh installs them all.
# usage: atspi_check.sh ISUPLAB_BINARY MTP2LABS_BINARY
set -u
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $1 is not installed"; exit 77; }

if [ "${1:-}" != "--inside" ]; then
  command -v Xvfb >/dev/null || skip Xvfb
  command -v dbus-run-session >/dev/null || skip dbus-run-session
  command -v xdotool >/dev/null || skip xdotool
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip at-spi2-core
  /usr/bin/python3 -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi" \
    2>/dev/null || skip "python3-gi with gir1.2-atspi-2.0"
  exec dbus-run-session -- "$0" --inside "$@"
fi
shift

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# A display of our own: the first free number, told by the server itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start"; cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"
# On a loaded machine the server may not take clients yet: wait until one gets in.
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The accessibility bus of this session (its registry is started on demand).
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
sleep 1

export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
/usr/bin/python3 "$here/atspi_check.py" "$@"
