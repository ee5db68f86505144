#!/usr/bin/env bash
# Starts the editor on a House under a virtual X server with its own D-Bus session and
# accessibility bus, and reads the House over AT-SPI in both languages (read_house.py).
# Exit 77 (skipped) when Xvfb, dbus-run-session or pyatspi is missing.
#   atspi_check.sh KUVALAN KUVALAN_CLI
set -u
editor=$(realpath "$1") cli=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session; do command -v $tool >/dev/null || exit 77; done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || exit 77

# Under the sanitizers: on a real X server libxkbcommon-x11 reads the keyboard's names from X
# replies with strndup, bounded by their length but not ended by a zero, which the strict string
# check reports although nothing is read beyond the reply. The rest of the checks stay.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:strict_string_checks=0"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for language in en zh; do
    # A House of 3 by 3 with one competitor, named as the examples are named.
    "$cli" example --customers 3 --technicals 3 --competitors 1 --seed 3 --lang "$language" \
        -o "$work/house.kuv" >/dev/null
    sed -i -e 's/^C1T1=.*/C1T1=9\r/' -e 's/^C1T2=.*/C1T2=3\r/' -e 's/^C1T3=.*/C1T3=\r/' "$work/house.kuv"
    # The program's folder with a settings file of its own: a portable copy, in the language.
    mkdir -p "$work/$language"
    cp "$editor" "$work/$language/kuvalan"
    lan=EN
    [ "$language" = zh ] && lan=ZH
    printf '[Settings]\r\nLan=%s\r\nUpdate=%s\r\n' "$lan" "$(date +%Y%-m%-d)" |
        iconv -f UTF-8 -t GB18030 >"$work/$language/config.ini"
    dbus-run-session -- bash -c '
        # The server picks a free display and tells it once it is ready.
        exec 3<> <(:)
        Xvfb -displayfd 3 -screen 0 1920x1080x24 >/dev/null 2>&1 &
        xserver=$!
        read -r -t 30 number <&3 || { echo "Xvfb did not start"; exit 1; }
        export DISPLAY=:$number QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
        "$1/kuvalan" "$2" >"$1/out.txt" 2>&1 &
        app=$!
        timeout 60 /usr/bin/python3 "$3/read_house.py" "$4"
        verdict=$?
        kill $app $xserver 2>/dev/null
        wait 2>/dev/null
        exit $verdict
    ' _ "$work/$language" "$work/house.kuv" "$here" "$language" || {
        echo "($language) the House does not read over AT-SPI"
        status=1
    }
done
exit $status
