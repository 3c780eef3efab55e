#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages
# (with --package also what building and checking the .deb needs, with
# --bench what the start-up benchmark needs).
# Idempotent: when everything is there it only asks dpkg and returns.
set -euo pipefail
pkgs=(build-essential cmake
      qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev
      libjpeg62-turbo-dev
      fonts-liberation2 fonts-dejavu-core
      hunspell hunspell-ru
      desktop-file-utils appstream
      xvfb xdotool dbus at-spi2-core gir1.2-atspi-2.0 python3-gi
      tshark)
case "${1:-}" in
  --package) pkgs+=(dpkg-dev file lintian) ;;
  # bench/startup.sh: a private X server and the DAMAGE extension's client
  --bench) pkgs+=(x11-utils pkg-config libx11-dev libxdamage-dev) ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
