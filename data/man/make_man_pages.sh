#!/usr/bin/env bash
# Writes the manual pages kuvalan.1.gz and kuvalan-cli.1.gz into OUT from the programs' own
# --help and --version, with help2man, so that the pages always say what the programs do. The
# command-line companion's page has a section per command with that command's --help, and each
# page gets the words of its .h2m file beside this script. Without the editor, only the
# companion's page is made.
#   make_man_pages.sh OUT VERSION KUVALAN_CLI [KUVALAN]
set -euo pipefail
out=$1 version=$2 cli=$3 editor=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A command's help as roff, set as it is printed: no backslash or leading dot taken as a request.
as_roff() {
    printf '.nf\n'
    sed -e 's/\\/\\e/g' -e 's/^\([.'"'"']\)/\\\&\1/'
    printf '.fi\n'
}

{
    cat "$here/kuvalan-cli.h2m"
    printf '[COMMANDS]\n'
    commands=$("$cli" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }')
    for command in $commands; do
        printf '.SS "%s"\n' "$command"
        "$cli" "$command" --help | as_roff
    done
} >"$work/kuvalan-cli.h2m"

# Messages in English, whatever the builder's locale.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
help2man --no-info --no-discard-stderr --version-string="$version" \
    --name="command-line companion of the Kuvalan House of Quality editor" \
    --section=1 --include="$work/kuvalan-cli.h2m" --output="$work/kuvalan-cli.1" "$cli"
pages=(kuvalan-cli)
if [ -n "$editor" ]; then
    help2man --no-info --no-discard-stderr --version-string="$version" \
        --name="House of Quality (QFD) editor" \
        --section=1 --include="$here/kuvalan.h2m" --output="$work/kuvalan.1" "$editor"
    pages+=(kuvalan)
fi
for page in "${pages[@]}"; do
    gzip -9n <"$work/$page.1" >"$out/$page.1.gz"
done
