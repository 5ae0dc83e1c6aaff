# bash completion for ledcalc-cli: its options, and the names that -t,
# -e and --preset take.
_ledcalc_cli() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    local IFS=$'\n'
    case $prev in
    -t | --type)
        COMPREPLY=($(compgen -W 'kirmizi
amber
turuncu
sari
yesil
mavi
beyaz
parlak-kirmizi' -- "$cur"))
        return
        ;;
    -e | --series)
        COMPREPLY=($(compgen -W 'E6
E12
E24
E48
E96
E192' -- "$cur"))
        return
        ;;
    --preset)
        COMPREPLY=($(compgen -W 'usb
li-ion
car
truck' -- "$cur"))
        return
        ;;
    -s | --supply | -u | --led-voltage | -i | --current | -n | --count | --supply-tolerance | --led-tolerance | \
        --supply-min | --supply-max | --current-limit | --total | --per-string | --battery)
        # A number of the user's own: nothing to offer.
        COMPREPLY=()
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--help
--version
--supply
--led-voltage
--current
--count
--type
--series
--supply-tolerance
--led-tolerance
--supply-min
--supply-max
--preset
--current-limit
--total
--per-string
--battery
--json
--csv' -- "$cur"))
    fi
}
complete -F _ledcalc_cli ledcalc-cli
