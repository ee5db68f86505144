#!/usr/bin/env bash
# The command line's words and streams: unknown commands and help, counts that are no numbers,
# the language the environment asks for, standard output as a file ("-") and one that cannot be
# written. Usage: command_line_check.sh KUVALAN_CLI FIXTURES_DIR
set -uo pipefail
cli=$1
fixtures=$2
doc=$fixtures/reference_3x3.kuv
failures=0

# expect NAME EXIT STDERR_REGEX STDOUT_REGEX -- command and arguments (env assignments first);
# an empty regex takes anything
expect() {
    local name=$1 code=$2 err_re=$3 out_re=$4
    shift 5
    local out err status
    out=$(mktemp) err=$(mktemp)
    env -u LC_ALL -u LC_MESSAGES -u LANG "$@" >"$out" 2>"$err"
    status=$?
    if [ "$status" -ne "$code" ] || { [ -n "$err_re" ] && ! grep -Eq -- "$err_re" "$err"; } ||
        { [ -n "$out_re" ] && ! grep -Eq -- "$out_re" "$out"; }; then
        echo "FAIL $name: exit $status (expected $code)"
        echo "  stderr: $(head -c 400 "$err")"
        echo "  stdout: $(head -c 400 "$out")"
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

expect unknown-command 2 "'bogus' is no command|commands are: calc, compare" "" -- "$cli" bogus
expect help 0 "" "Usage:.*COMMAND|Subcommands" -- "$cli" help
expect help-command 0 "" "Check and recalculate" -- "$cli" help calc
expect help-unknown 2 "no command 'nope'" "" -- "$cli" help nope
expect count-no-number 2 "'abc' is no whole number; give one from 3 to 15" "" -- \
    "$cli" example --customers abc -o /tmp/never.kuv
expect count-out-of-range 2 "16 is not from 3 to 15" "" -- "$cli" example --customers 16 -o /tmp/never.kuv

# Messages follow LC_ALL, LC_MESSAGES, LANG (the first one set); C, POSIX and nothing stay Chinese.
expect lang-none 2 "文件未能打开" "" -- "$cli" calc /no/such.kuv
expect lang-en 2 "could not be opened" "" -- LANG=en_GB.UTF-8 "$cli" calc /no/such.kuv
expect lang-de 2 "could not be opened" "" -- LANG=de_DE.UTF-8 "$cli" calc /no/such.kuv
expect lang-zh 2 "文件未能打开" "" -- LANG=zh_CN.UTF-8 "$cli" calc /no/such.kuv
expect lang-c 2 "文件未能打开" "" -- LANG=C.UTF-8 "$cli" calc /no/such.kuv
expect lang-posix 2 "文件未能打开" "" -- LANG=POSIX "$cli" calc /no/such.kuv
expect lang-all-first 2 "文件未能打开" "" -- LC_ALL=zh_TW.UTF-8 LANG=en_US.UTF-8 "$cli" calc /no/such.kuv
expect lang-messages 2 "could not be opened" "" -- LC_MESSAGES=en_US.UTF-8 LANG=zh_CN.UTF-8 "$cli" calc /no/such.kuv
expect lang-option-wins 2 "文件未能打开" "" -- LANG=en_US.UTF-8 "$cli" calc --lang zh /no/such.kuv

# "-" writes standard output; the seed goes to standard error then.
expect example-stdout 0 "^-: seed 5" "^\[KUV6\]|Qtyt=3" -- "$cli" example --seed 5 --customers 3 --technicals 3 -o -
[ -e ./- ] && { echo "FAIL example-stdout: a file named '-' was written"; rm -f ./-; failures=$((failures + 1)); }

# Standard output that cannot be written is a failure, with the reason.
if [ -w /dev/full ]; then
    for command in "calc $doc" "compare $doc $doc" "check $doc" "robustness $fixtures/robustness_4x5_flips.kuv" \
                   "example --seed 1 -o -"; do
        expect "full:$command" 1 "disk is full" "" -- LANG=en_US.UTF-8 sh -c "\"$cli\" $command >/dev/full"
    done
    pairs=$(mktemp)
    printf '1,2,3\n1,3,5\n2,3,3\n' >"$pairs"
    expect "full:weigh" 1 "disk is full" "" -- LANG=en_US.UTF-8 sh -c "\"$cli\" weigh $doc --pairs $pairs >/dev/full"
    rm -f "$pairs"
fi

# A file the command cannot use is exit 2, as the help says: no judgement, nothing to rank.
empty=$(mktemp)
expect weigh-no-judgement 2 "holds no judgement" "" -- LANG=en_US.UTF-8 "$cli" weigh "$doc" --pairs "$empty"
printf '\n  \n' >"$empty"
expect weigh-blank-lines 2 "holds no judgement" "" -- LANG=en_US.UTF-8 "$cli" weigh "$doc" --pairs "$empty"
printf '[KUV6]\nQtyt=3\nQtyc=3\nQtyo=1\n' >"$empty"
expect robustness-nothing-to-rank 2 "nothing to rank" "" -- LANG=en_US.UTF-8 "$cli" robustness "$empty"
rm -f "$empty"

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "command line: every case passed"
