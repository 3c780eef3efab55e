#!/bin/sh
# Russian spell check of the program's texts (theory panes, question banks):
# hunspell with the ru_RU dictionary and the program's own list of
# abbreviations and terms. Markup lines of the files are not text.
#   spellcheck.sh WORDLIST DIR...   checks every *.txt in the folders
set -eu
export LC_ALL=C.UTF-8
# hunspell reads a personal word list only when it has a home folder.
export HOME="${HOME:-/tmp}"
words=$(realpath "$1")
shift
bad=$(find "$@" -name '*.txt' -exec cat {} + |
      sed -E -e 's/^\{[A-Za-z0-9]+\}$//' \
             -e 's/^#.*$//' \
             -e 's/^\[[0-9]\.[0-9]+\] .*$//' \
             -e 's/[0-9]+-(й|го|му|м|е|я|х)([^[:alpha:]]|$)/\2/g' |
      hunspell -i UTF-8 -d ru_RU -p "$words" -l | sort -u)
if [ -n "$bad" ]; then
    echo "Words that are neither Russian nor in $words:"
    echo "$bad"
    exit 1
fi
