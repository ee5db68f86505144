#!/usr/bin/env bash
# `kuvalan --export` reads the user's settings as the editor does and never waits on them: a pipe
# in place of config.ini is not read (the export goes on with the defaults), the language of a
# real one reaches the picture, and a temporary folder that cannot take the copy is an error
# (exit 1) rather than a picture in another language.
# Usage: export_settings_check.sh KUVALAN DOCUMENT OUT_DIR
set -uo pipefail
editor=$1 doc=$2 out=$3
rm -rf "$out" && mkdir -p "$out/config/kuvalan" "$out/tmp"
run() { env -u DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$out/config" "$@"; }
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

printf '[Settings]\r\nLan=EN\r\n' >"$out/config/kuvalan/config.ini"
run TMPDIR="$out/tmp" timeout 60 "$editor" --export svg "$doc" -o "$out/en.svg" || fail "English settings: exit $?"
grep -q "Importance" "$out/en.svg" || fail "English settings: the picture is not in English"

rm "$out/config/kuvalan/config.ini" && mkfifo "$out/config/kuvalan/config.ini"
run TMPDIR="$out/tmp" timeout 60 "$editor" --export png "$doc" -o "$out/fifo.png"
status=$?
[ "$status" -eq 0 ] || fail "a pipe as config.ini: exit $status (124 is a hang)"

rm "$out/config/kuvalan/config.ini"
printf '[Settings]\r\nLan=EN\r\n' >"$out/config/kuvalan/config.ini"
run TMPDIR=/proc timeout 60 "$editor" --export png "$doc" -o "$out/never.png" 2>"$out/err.txt"
status=$?
[ "$status" -eq 1 ] || fail "no temporary folder: exit $status, expected 1"
[ -s "$out/err.txt" ] || fail "no temporary folder: nothing said"
[ -e "$out/never.png" ] && fail "no temporary folder: a picture was written"

[ "$failures" -eq 0 ] && echo "export settings: every case passed"
exit "$failures"
