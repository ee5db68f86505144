#!/usr/bin/env bash
# The shell completion of kuvalan-cli as bash runs it: the commands, each command's options, the
# values of the options that take a word from a list, and documents by their extension. The
# commands and options are read from the program's own --help, so that a command or an option
# added there and not here is found out. Exit 77 (skipped) without bash-completion.
#   completion_check.sh COMPLETION_SCRIPT KUVALAN_CLI
set -u
script=$1 cli=$2
[ -r /usr/share/bash-completion/bash_completion ] || exit 77
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$script"

# What Tab offers after the words, the last one being completed, sorted, one line.
offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _kuvalan_cli kuvalan-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}
failed=0
expect() {
    local want=$1
    shift
    local got
    got=$(offered "$@")
    if [ "$got" != "$want" ]; then
        echo "'$*' <Tab> offered '$got', expected '$want'"
        failed=1
    fi
}

commands=$("$cli" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }' | sort)
expect "$(echo --help --version $commands help | tr ' ' '\n' | sort | tr '\n' ' ' | sed 's/ $//')" \
    kuvalan-cli ""
expect "example export" kuvalan-cli ex
expect "csv json xlsx" kuvalan-cli export house.kuv --format ""
expect "csv json" kuvalan-cli import --format ""
expect "lyman none wasserman" kuvalan-cli calc --normalise ""
expect "5-3-1 9-3-1 9-5-1" kuvalan-cli calc --scale ""
expect "en zh" kuvalan-cli team --lang ""
expect "calc check compare" kuvalan-cli help c

# Every option a command's --help names is offered after "-" (-h as --help).
for command in $commands; do
    options=$("$cli" "$command" --help | sed -n '/^Options:/,/^$/p' | grep -oE '(^|[ ,])--?[a-z][a-z-]*' |
        tr -d ' ,' | grep -vx -- -h | sort -u)
    got=" $(offered kuvalan-cli "$command" -) "
    for option in $options; do
        if [[ $got != *" $option "* ]]; then
            echo "'kuvalan-cli $command -' <Tab> does not offer $option"
            failed=1
        fi
    done
done

# Files by their extension, folders to go into.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir folder
touch house.kuv notes.txt pairs.csv table.json book.xlsx
expect "folder house.kuv" kuvalan-cli calc ""
expect "folder pairs.csv" kuvalan-cli weigh house.kuv --pairs ""
expect "folder pairs.csv table.json" kuvalan-cli import ""
expect "book.xlsx folder" kuvalan-cli export house.kuv --format xlsx -o ""
expect "folder house.kuv" kuvalan-cli deploy house.kuv -o ""
exit $failed
