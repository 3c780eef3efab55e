#!/bin/sh
# commandline_check.sh VERSION PROGRAM... : runs each built program as a
# process with the options a user types and checks what it answers and its
# exit code. No display is given, so a program that starts its windows where
# it should only answer fails (Qt aborts without one).
set -u
version=$1; shift
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# run PROGRAM ARGS... : exit code in $rc, output in $tmp/out and $tmp/err
run() { "$@" >"$tmp/out" 2>"$tmp/err"; rc=$?; }

for prog in "$@"; do
  name=$(basename "$prog")
  for opt in --version -v; do
    run "$prog" $opt
    [ $rc -eq 0 ] || bad "$name $opt: exit $rc"
    [ "$(cat "$tmp/out")" = "$name $version" ] || bad "$name $opt printed '$(cat "$tmp/out")', not '$name $version'"
  done

  for opt in --help -h --help-all; do
    run "$prog" $opt
    [ $rc -eq 0 ] || bad "$name $opt: exit $rc ($(cat "$tmp/err"))"
    for word in "Usage:" "--help" "--version"; do
      grep -q -- "$word" "$tmp/out" || bad "$name $opt: no '$word' in the help"
    done
    # Qt's own options are let through, not offered.
    grep -q -- "platform" "$tmp/out" && bad "$name $opt: the help lists Qt's -platform"
  done

  # Usage errors: a message naming what was wrong, exit code 2, nothing started.
  for args in "--bogus" "-x" "--version=3" "lab1" "--help extra"; do
    run "$prog" $args
    [ $rc -eq 2 ] || bad "$name $args: exit $rc, not 2"
    [ -s "$tmp/err" ] || bad "$name $args: no message on stderr"
    grep -q -- "--help" "$tmp/err" || bad "$name $args: the message does not point to --help"
    [ -s "$tmp/out" ] && bad "$name $args: wrote to stdout"
  done

  # A Qt option reaches the application object: an unknown platform plugin
  # is Qt's own complaint, not ours.
  run "$prog" -platform no-such-plugin
  grep -q 'no-such-plugin' "$tmp/err" || bad "$name -platform: Qt did not get the option ($(cat "$tmp/err"))"
  grep -q 'Unknown option' "$tmp/err" && bad "$name -platform: refused as unknown"
done
exit $fail
