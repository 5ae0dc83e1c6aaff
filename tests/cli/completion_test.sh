#!/bin/bash
# The shell completions of ledcalc-cli:
#   completion_test.sh <ledcalc-cli> <folder with the three completion files>
# Completes as a user would in bash and fish (zsh: the file parses), and
# finds every option, LED type, series and supply name that `--help` lists
# in each of the three files, so that a new option cannot miss them.
set -u
program=$1
dir=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# bash: what the completion function offers for a command line.
bash_complete() {
    bash --norc --noprofile -c '
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _ledcalc_cli
        printf "%s\n" "${COMPREPLY[@]}"' bash "$dir/ledcalc-cli.bash" ledcalc-cli "$@"
}
expect_bash() {
    local want=$1; shift
    local got
    got=$(bash_complete "$@" | tr '\n' ' ' | sed 's/ $//')
    [ "$got" = "$want" ] || fail "bash: ledcalc-cli $* -> '$got', expected '$want'"
}
expect_bash "--series" --ser
expect_bash "--supply --supply-tolerance --supply-min --supply-max" --sup
expect_bash "yesil" -t ye
expect_bash "parlak-kirmizi" --type par
expect_bash "E12 E192" -e E1
expect_bash "car" --preset c
expect_bash "" -s 1
expect_bash "" ""

# fish: its own completion engine over the file.
if command -v fish >/dev/null; then
    got=$(fish --no-config -c "source '$dir/ledcalc-cli.fish'; complete -C 'ledcalc-cli --ser'" | cut -f1)
    [ "$got" = "--series" ] || fail "fish: ledcalc-cli --ser -> '$got'"
    got=$(fish --no-config -c "source '$dir/ledcalc-cli.fish'; complete -C 'ledcalc-cli -t ye'" | cut -f1)
    [ "$got" = "yesil" ] || fail "fish: ledcalc-cli -t ye -> '$got'"
else
    fail "fish not installed (Debian: fish)"
fi
if command -v zsh >/dev/null; then
    zsh -n "$dir/_ledcalc-cli" || fail "zsh: _ledcalc-cli does not parse"
else
    fail "zsh not installed (Debian: zsh)"
fi

# Every name the program lists is in every file.
help=$("$program" --help) || fail "ledcalc-cli --help failed"
options=$(grep -oE -- '--[a-z][a-z-]+' <<<"$help" | sort -u)
types=$(sed -n '/^LED tipleri:/,/^$/p' <<<"$help" | awk 'NF > 1 && /^  / {print $1}')
presets=$(sed -n '/^Besleme aralıkları/,/^$/p' <<<"$help" | awk 'NF > 1 && /^  / {print $1}')
series=$(grep -oE '\bE[0-9]+\b' <<<"$help" | sort -u)
[ -n "$options" ] && [ -n "$types" ] && [ -n "$presets" ] && [ -n "$series" ] ||
    fail "could not read the names from --help"
for file in ledcalc-cli.bash _ledcalc-cli ledcalc-cli.fish; do
    for name in $options; do
        case $file in
        ledcalc-cli.fish) pattern="-l ${name#--}( |$)" ;;
        *) pattern="(^|[^a-z-])$name([^a-z-]|$)" ;;
        esac
        grep -qE -- "$pattern" "$dir/$file" || fail "$file lacks the option $name"
    done
    for name in $types $presets $series; do
        grep -qE -- "(^|[^a-zA-Z0-9-])$name([^a-zA-Z0-9-]|$)" "$dir/$file" || fail "$file lacks the name $name"
    done
done

[ $failures -eq 0 ] && echo "completions: all checks passed"
exit $((failures > 0))
