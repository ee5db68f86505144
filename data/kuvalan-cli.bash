# Bash completion for kuvalan-cli: its commands, each command's options, the values an option
# takes from a short list, and the files an argument names, by their extension.

_kuvalan_cli_options() {
    case $1 in
        calc) echo "--json --lang --scale --normalise --roof-strength" ;;
        compare | check) echo "--json --lang" ;;
        example) echo "--customers --technicals --competitors --seed --lang -o --output" ;;
        export) echo "--format --lang -o --output" ;;
        weigh) echo "--pairs -o --output --json --lang" ;;
        team) echo "--votes -o --output --json --lang" ;;
        import) echo "--format -o --output --lang" ;;
        deploy) echo "-o --output --technicals --lang" ;;
        robustness) echo "--spread --json --methods --lang" ;;
    esac
}

_kuvalan_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="calc compare check example export weigh team import deploy robustness help"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} != -* ]]; then
            command=${words[i]}
            break
        fi
    done
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi
    if [[ $command == help ]]; then
        COMPREPLY=($(compgen -W "${commands% help}" -- "$cur"))
        return
    fi

    case $prev in
        --lang)
            COMPREPLY=($(compgen -W "zh en" -- "$cur"))
            return
            ;;
        --format)
            if [[ $command == import ]]; then
                COMPREPLY=($(compgen -W "json csv" -- "$cur"))
            else
                COMPREPLY=($(compgen -W "csv json xlsx" -- "$cur"))
            fi
            return
            ;;
        --scale)
            COMPREPLY=($(compgen -W "9-3-1 9-5-1 5-3-1" -- "$cur"))
            return
            ;;
        --normalise)
            COMPREPLY=($(compgen -W "none lyman wasserman" -- "$cur"))
            return
            ;;
        --competitors)
            COMPREPLY=($(compgen -W "1 2" -- "$cur"))
            return
            ;;
        --customers | --technicals | --seed | --spread | --roof-strength)
            return # a number of the user's own
            ;;
        --pairs | --votes)
            _filedir csv
            return
            ;;
        -o | --output)
            case $command in
                export)
                    # The format chosen names the extension.
                    local format="" k
                    for ((k = 1; k < cword; k++)); do
                        [[ ${words[k]} == --format ]] && format=${words[k + 1]}
                    done
                    _filedir "${format:-@(csv|json|xlsx)}"
                    ;;
                *) _filedir kuv ;;
            esac
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_kuvalan_cli_options "$command") --help" -- "$cur"))
        return
    fi
    case $command in
        import) _filedir '@(json|csv)' ;;
        example) ;; # it writes a document, named with -o
        *) _filedir kuv ;;
    esac
} &&
    complete -F _kuvalan_cli kuvalan-cli
