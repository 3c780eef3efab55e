#!/usr/bin/env bash
# clean_install.sh DEB [CHROOT]
# Run by hand (root, network): installs the package on a clean Debian 12 and
# starts isuplab the way the desktop menu does, then checks what a teacher
# would check on a fresh classroom PC. CHROOT (default /var/tmp/ss7labs-bookworm)
# is made with debootstrap --variant=minbase when it is missing; a fresh one
# for every check is the honest choice (rm -rf it first).
#   1. apt-get install ./ss7labs_*.deb pulls every dependency from Debian;
#   2. isuplab is started from its desktop entry (Exec= in the folder Path=),
#      walked by an assistive-technology client to question 1 of part one
#      and answered, and its sound is heard by a PulseAudio sink: the sound
#      module from the installed library folder, the WAV from the installed
#      data folder.
# The test tools (Xvfb, D-Bus, AT-SPI, PulseAudio) are installed after the
# package, so the package's own dependencies are checked on a clean system.
set -euo pipefail
deb=$(readlink -f "$1")
root=${2:-/var/tmp/ss7labs-bookworm}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

if [ ! -x "$root/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { apt-get update -qq; apt-get install -y -qq debootstrap; }
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mounted=()
cleanup() { for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done; }
trap cleanup EXIT
for m in proc sys dev dev/pts; do
  mountpoint -q "$root/$m" || { mount --bind "/$m" "$root/$m"; mounted+=("$root/$m"); }
done

mkdir -p "$root/check"
cp "$deb" "$root/check/"
cp "$repo/tests/a11y/atspi_check.py" "$here/clean_install_walk.py" "$root/check/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== installing $(basename "$deb") on a clean Debian 12"
in_root sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./check/$(basename "$deb") >/check/apt.log 2>&1" \
  || { tail -30 "$root/check/apt.log"; exit 1; }
in_root dpkg -s ss7labs | grep -E '^(Status|Version|Depends):'

echo "== test tools (not the package's)"
in_root sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  xvfb xdotool dbus dbus-x11 at-spi2-core python3-gi gir1.2-atspi-2.0 pulseaudio pulseaudio-utils \
  desktop-file-utils >/check/tools.log 2>&1" || { tail -30 "$root/check/tools.log"; exit 1; }
in_root desktop-file-validate /usr/share/applications/io.github.ss7labs.isuplab.desktop \
  /usr/share/applications/io.github.ss7labs.mtp2labs.desktop && echo "desktop entries valid"

echo "== isuplab from its desktop entry"
# X displays are shared with the host (abstract sockets): the server takes
# the first free number. Everything started here is ended here.
in_root dbus-run-session -- sh -c '
  set -e
  export XDG_RUNTIME_DIR=/tmp/xdg; mkdir -p -m 700 $XDG_RUNTIME_DIR
  rm -f /tmp/display
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log &
  xvfb=$!
  for i in $(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 /tmp/display)"
  for i in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n \
    --load=module-native-protocol-unix --load="module-null-sink sink_name=classroom" \
    --load=module-always-sink >/tmp/pulse.log 2>&1
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  sleep 1
  rc=0
  python3 /check/clean_install_walk.py /usr/share/applications/io.github.ss7labs.isuplab.desktop || rc=$?
  pulseaudio --kill || true
  kill $bus $xvfb 2>/dev/null || true
  exit $rc'
