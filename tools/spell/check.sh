#!/usr/bin/env bash
# Spell-checks the Russian prose of the programs: the text files under
# the texts/ folders of <program> and the texts of the SVG drawings under pictures/.
# Abbreviations and technical terms the Russian dictionary lacks are in
# words.dic beside this script; Latin words (field names, protocol names)
# and single letters (side "Б", "16-й") are not checked. Prints the unknown words, one per line, and fails if any.
set -euo pipefail
# hunspell reads a personal word list only when it has a home folder.
export HOME="${HOME:-/tmp}"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
paths=("$@")
[ ${#paths[@]} -gt 0 ] || paths=("$root/isuplab" "$root/pictures/isuplab")
unknown=$(
  for p in "${paths[@]}"; do
    find "$p" -name '*.txt' -exec cat {} + 2>/dev/null || true
    find "$p" -name '*.svg' -exec grep -ho '<text[^>]*>[^<]*</text>' {} + 2>/dev/null \
      | sed 's/<[^>]*>//g' || true
  done | hunspell -d ru_RU -p "$here/words.dic" -l | grep -P '^[\x{0400}-\x{04FF}]{2,}$' | sort -u || true)
if [ -n "$unknown" ]; then
  echo "$unknown"
  exit 1
fi
echo "spelling: no unknown words"
