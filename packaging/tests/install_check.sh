#!/bin/sh
# install_check.sh BUILD_DIR : installs the build into a temporary prefix and
# checks that both programs land where a freedesktop menu finds them, with
# menu entries and AppStream metadata that pass the validators.
set -eu
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }

fail=0
need() { [ -e "$prefix/$1" ] || { echo "missing: $1"; fail=1; }; }
for prog in isuplab mtp2labs; do
  id=io.github.ss7labs.$prog
  need bin/$prog
  need share/man/man1/$prog.1.gz
  [ -x "$prefix/bin/$prog" ] || { echo "not executable: bin/$prog"; fail=1; }
  need share/applications/$id.desktop
  need share/metainfo/$id.metainfo.xml
  need share/icons/hicolor/scalable/apps/$id.svg
  for n in 16 22 24 32 48 64 128 256; do need share/icons/hicolor/${n}x$n/apps/$id.png; done
  # The menu entry starts the binary installed in THIS prefix.
  grep -qx "Exec=$prefix/bin/$prog" "$prefix/share/applications/$id.desktop" \
    || { echo "$id.desktop: Exec is not $prefix/bin/$prog"; fail=1; }
done
# The sound output module, where isuplab looks for it: a private library
# folder beside bin/ (lib/isuplab or lib/<multiarch>/isuplab).
module=
for f in "$prefix"/lib*/isuplab/libisuplab_sound.so "$prefix"/lib/*/isuplab/libisuplab_sound.so; do
  [ -f "$f" ] && module=$f
done
[ -n "$module" ] || { echo "missing: lib/.../isuplab/libisuplab_sound.so"; fail=1; }
need share/isuplab/sound/CLAP.WAV
need share/isuplab/sound/GLASS.WAV
# isuplab opens sound/... relative to its working directory: its menu entry
# starts it in the installed data folder, where sound/ is.
path=$(sed -n 's/^Path=//p' "$prefix/share/applications/io.github.ss7labs.isuplab.desktop")
[ "$path" = "$prefix/share/isuplab" ] || { echo "isuplab Path=$path, not $prefix/share/isuplab"; fail=1; }
[ -f "$path/sound/CLAP.WAV" ] || { echo "no sound/CLAP.WAV under Path=$path"; fail=1; }

# One version everywhere: what the program prints is the release the
# metadata names and the version in its manual page's title.
for prog in isuplab mtp2labs; do
  ver=$(env -u DISPLAY "$prefix/bin/$prog" --version | sed -n "s/^$prog //p")
  [ -n "$ver" ] || { echo "$prog --version printed no version"; fail=1; continue; }
  grep -q "<release version=\"$ver\"" "$prefix/share/metainfo/io.github.ss7labs.$prog.metainfo.xml" \
    || { echo "$prog: metainfo release is not $ver"; fail=1; }
  gzip -dc "$prefix/share/man/man1/$prog.1.gz" | head -1 | grep -qF "\"ss7labs $ver\"" \
    || { echo "$prog: manual page is not of version $ver"; fail=1; }
done

desktop-file-validate "$prefix"/share/applications/*.desktop || fail=1
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml || fail=1
exit $fail
