#!/usr/bin/env bash
# clean_install.sh DEB [CHROOT]
# Run by hand (root, network): installs the package on a clean Debian 12 and
# checks what a teacher would check on a fresh classroom PC. CHROOT (default
# /var/tmp/ss7labs-bookworm) is made with debootstrap --variant=minbase when
# it is missing; a fresh one for every check is the honest choice (rm -rf it
# first).
#   1. apt-get install ./ss7labs_*.deb pulls every dependency from Debian
#      (waiting for an apt lock another apt holds);
#   2. as an ordinary user, under a private X server, D-Bus session, AT-SPI
#      bus and PulseAudio sink (clean_install_walk.py):
#      - isuplab from its menu entry (Exec= in the folder Path=), walked to
#        question 1 of part one and answered: its sound is heard, no error
#        window comes up;
#      - isuplab started in another folder: one error window (found by its
#        role, an alert) names the missing sound file, and the test goes on
#        in silence;
#      - mtp2labs from its menu entry, up to the menu window of a work: no
#        error window, and its windows carry the menu entry's StartupWMClass;
#   3. apt-get purge ss7labs leaves none of the package's files behind, and
#      the programs left nothing in the user's home.
# The test tools (Xvfb, D-Bus, AT-SPI, PulseAudio) are installed after the
# package, so the package's own dependencies are checked on a clean system.
set -euo pipefail
deb=$(readlink -f "$1")
root=${2:-/var/tmp/ss7labs-bookworm}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
apt=(apt-get -o DPkg::Lock::Timeout=600)

if [ ! -x "$root/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { "${apt[@]}" update -qq; "${apt[@]}" install -y -qq debootstrap; }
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
chmod -R a+rX "$root/check"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
fail=0

echo "== installing $(basename "$deb") on a clean Debian 12"
in_root sh -c "${apt[*]} update -qq && DEBIAN_FRONTEND=noninteractive ${apt[*]} install -y -qq ./check/$(basename "$deb") >/check/apt.log 2>&1" \
  || { tail -30 "$root/check/apt.log"; exit 1; }
in_root dpkg -s ss7labs | grep -E '^(Status|Version|Depends):'
in_root dpkg -L ss7labs >"$root/check/files"
echo "$(wc -l <"$root/check/files") paths installed"

echo "== test tools (not the package's)"
in_root sh -c "DEBIAN_FRONTEND=noninteractive ${apt[*]} install -y -qq --no-install-recommends \
  xvfb xdotool x11-utils dbus dbus-x11 at-spi2-core python3-gi gir1.2-atspi-2.0 pulseaudio pulseaudio-utils \
  desktop-file-utils >/check/tools.log 2>&1" || { tail -30 "$root/check/tools.log"; exit 1; }
in_root desktop-file-validate /usr/share/applications/io.github.ss7labs.isuplab.desktop \
  /usr/share/applications/io.github.ss7labs.mtp2labs.desktop && echo "desktop entries valid"
in_root sh -c 'id student >/dev/null 2>&1 || useradd -m -s /bin/sh student'
touch "$root/check/started"

# session RUN... : one run of the walk as the user "student", in a session of
# its own. X displays are shared with the host (abstract sockets): the server
# takes the first free number. Everything started here is ended here.
session() {
  chroot --userspec=student:student "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/student \
    USER=student LOGNAME=student LANG=C.UTF-8 dbus-run-session -- sh -c '
  set -e
  export XDG_RUNTIME_DIR=/tmp/xdg-student; mkdir -p -m 700 $XDG_RUNTIME_DIR
  rm -f $XDG_RUNTIME_DIR/display
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>$XDG_RUNTIME_DIR/display 2>$XDG_RUNTIME_DIR/xvfb.log &
  xvfb=$!
  for i in $(seq 100); do [ -s $XDG_RUNTIME_DIR/display ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 $XDG_RUNTIME_DIR/display)"
  for i in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n \
    --load=module-native-protocol-unix --load="module-null-sink sink_name=classroom" \
    --load=module-always-sink >$XDG_RUNTIME_DIR/pulse.log 2>&1
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  sleep 1
  rc=0
  python3 /check/clean_install_walk.py "$@" || rc=$?
  pulseaudio --kill || true
  kill $bus $xvfb 2>/dev/null || true
  exit $rc' session "$@"
}
apps=/usr/share/applications/io.github.ss7labs
echo "== isuplab from its menu entry"
session isuplab-menu $apps.isuplab.desktop || fail=1
echo "== isuplab started in the home folder"
session isuplab-elsewhere $apps.isuplab.desktop /home/student || fail=1
echo "== mtp2labs from its menu entry"
session mtp2labs $apps.mtp2labs.desktop || fail=1

echo "== purge"
# What the programs wrote into the home folder (they store nothing; the
# desktop services of the session write their own caches).
find "$root/home/student" -type f -newer "$root/check/started" | sed "s|^$root||" \
  | grep -Ei 'isuplab|mtp2labs|ss7labs' | sed 's/^/left by the programs: /' | grep . && fail=1
in_root sh -c "DEBIAN_FRONTEND=noninteractive ${apt[*]} purge -y -qq ss7labs >/check/purge.log 2>&1" \
  || { tail -30 "$root/check/purge.log"; exit 1; }
in_root dpkg -s ss7labs >/dev/null 2>&1 && { echo "ss7labs still known to dpkg after purge"; fail=1; }
left=0
while read -r p; do
  [ "$p" = "/." ] && continue
  [ -e "$root$p" ] || [ -L "$root$p" ] || continue
  # A folder that another package shares (/usr/bin, the icon theme) stays.
  [ -d "$root$p" ] && in_root dpkg -S "$p" >/dev/null 2>&1 && continue
  echo "left after purge: $p"; left=1
done <"$root/check/files"
[ $left -eq 0 ] && echo "purge left no file of the package behind" || fail=1
in_root sh -c "DEBIAN_FRONTEND=noninteractive ${apt[*]} autoremove --purge -y -qq >/check/autoremove.log 2>&1" \
  && echo "autoremove: $(grep -c '^Removing' "$root/check/autoremove.log" || true) packages no longer needed removed"

[ $fail -eq 0 ] && echo "clean install: passed" || echo "clean install: FAILED"
exit $fail
