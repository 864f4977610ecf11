# SPDX-License-Identifier: MIT
# fish completion for mervalo-cli: options, categories after -c, --list and --names,
# and the units of the chosen category (of every category without -c): the labels,
# and once a letter is typed their other names too ("m2", "km/h", "pyeong"). Once
# FROM is given, TO is offered from the categories that hold FROM only.
# The lists come from the program itself (--list, --names), so they always match
# its catalogue and the user's own units (--units-file or --no-user-units on the
# line are passed on). The temperature differences are ΔC, deltaC and so on for
# each one-letter name of a temperature scale, as the program reads them.

# Reads the words before the cursor into globals: the category (-c), whether a
# listing was asked for, the units options and the operands (VALUE FROM TO) given
# so far. A word such as -40 is a value.
function __mervalo_cli_read_words
    set -g __mervalo_cli_category ''
    set -g __mervalo_cli_listing ''
    set -g __mervalo_cli_units
    set -g __mervalo_cli_operands
    set -l words (commandline -opc)
    set -e words[1]
    set -l ended ''
    set -l skip ''
    for w in $words
        if test -n "$skip"
            test "$skip" = c; and set -g __mervalo_cli_category $w
            # A file name as the shell expands it: ~ first.
            test "$skip" = f; and set -g __mervalo_cli_units --units-file (string replace -r -- '^~/' "$HOME/" $w)
            set skip ''
            continue
        end
        if test -z "$ended"
            switch $w
                case --
                    set ended 1
                    continue
                case -c --category
                    set skip c
                    continue
                case -p --precision --inch-fraction
                    set skip p
                    continue
                case --units-file
                    set skip f
                    continue
                case '--units-file=*'
                    set -g __mervalo_cli_units --units-file (string replace -- '--units-file=' '' $w)
                    continue
                case --no-user-units
                    set -g __mervalo_cli_units --no-user-units
                    continue
                case '--category=*'
                    set -g __mervalo_cli_category (string replace -- '--category=' '' $w)
                    continue
                case '-c?*'
                    set -g __mervalo_cli_category (string sub -s 3 -- $w)
                    continue
                case --list --names '--list=*' '--names=*'
                    set -g __mervalo_cli_listing 1
                    continue
                case '-[0-9.,]*'
                case '-?*'
                    continue
            end
        end
        set -a __mervalo_cli_operands $w
    end
end

# The id of the category named $argv[1] (id, caption or English name in any case).
function __mervalo_cli_category_id
    mervalo-cli --list 2>/dev/null | awk -F'\t' -v want="$argv[1]" \
        'BEGIN { w = tolower(want) } $1 == want || $2 == want || tolower($3) == w { print $1; exit }'
end

function __mervalo_cli_categories
    mervalo-cli --list 2>/dev/null | awk -F'\t' '{ print $2 "\t" $3; print $3 "\t" $2 }'
end

# Units for the operand under the cursor.
function __mervalo_cli_units
    __mervalo_cli_read_words
    # As the program reads a request: "100psi" is a value glued to its unit, and "to"
    # or "->" may stand between the units. 1e5 is a number.
    set -l glued (string match -r -- '^([-+]?[0-9][0-9.,]*)([^0-9.,].*)$' "$__mervalo_cli_operands[1]")
    if test (count $glued) -eq 3; and not string match -qr -- '^[eE][-+]?[0-9]+$' $glued[3]
        set __mervalo_cli_operands $glued[2] $glued[3] $__mervalo_cli_operands[2..-1]
    end
    # A value in several units ("5 ft 3 in"): after each further number comes a unit
    # of the first one's quantity, and after the last part TO.
    while test (count $__mervalo_cli_operands) -ge 3; and string match -qr -- '^[-+]?[0-9.,]+([eE][-+]?[0-9]+)?$' $__mervalo_cli_operands[3]
        set __mervalo_cli_operands $__mervalo_cli_operands[1..2] $__mervalo_cli_operands[5..-1]
    end
    if test (count $__mervalo_cli_operands) -eq 3; and contains -- $__mervalo_cli_operands[3] to '->'
        set __mervalo_cli_operands $__mervalo_cli_operands[1..2]
    end
    set -l n (count $__mervalo_cli_operands)
    if test -n "$__mervalo_cli_listing"; or test $n -lt 1; or test $n -gt 2
        return
    end
    set -l id ''
    if test -n "$__mervalo_cli_category"
        set id (__mervalo_cli_category_id $__mervalo_cli_category)
        test -n "$id"; or return
    end
    set -l temperature (__mervalo_cli_category_id temperature)
    set -l from ''
    test $n -eq 2; and set from $__mervalo_cli_operands[2]
    # Labels only while nothing is typed; with the other names there would be thousands.
    set -l typed (commandline -ct)
    mervalo-cli $__mervalo_cli_units --names 2>/dev/null | awk -F'\t' -v cat="$id" -v from="$from" -v all="$typed" \
            -v temp="$temperature" '
        {
            n++; ids[n] = $1; label[n] = $3; names[n] = $4
            # A scale\'s one-letter names (C, F, K, R) make its differences.
            if ($1 == temp) {
                k = split($4, part, ", ")
                for (j = 1; j <= k; j++) if (part[j] ~ /^[A-Za-z]$/) symbols[++nsym] = part[j]
            }
            # MULTIPLES: "cSt, mm2/s = 0.01 Stokes; ...", names before each " = "
            m = split($5, group, "; ")
            for (g = 1; g <= m; g++) {
                sub(/ = .*$/, "", group[g])
                names[n] = names[n] (names[n] == "" ? "" : ", ") group[g]
            }
            if (from == "") next
            k = split(names[n], part, ", ")
            part[++k] = $3
            for (j = 1; j <= k; j++)
                if (part[j] == from || tolower(part[j]) == tolower(from)) hold[$1] = 1
        }
        END {
            for (j = 1; j <= nsym; j++) { delta[j] = "Δ" symbols[j]; delta[nsym + j] = "delta" symbols[j] }
            # After a temperature difference only a difference; a temperature takes none.
            if (from != "") for (j = 1; j <= 2 * nsym; j++) if (tolower(delta[j]) == tolower(from)) {
                for (j = 1; j <= (all == "" ? nsym : 2 * nsym); j++) print delta[j]
                exit
            }
            holding = 0
            for (h in hold) holding = 1
            for (i = 1; i <= n; i++) {
                if (cat != "" && ids[i] != cat) continue
                if (holding && !(ids[i] in hold)) continue
                if (!(label[i] in seen)) { seen[label[i]] = 1; print label[i] }
                if (all == "") continue
                k = split(names[i], part, ", ")
                for (j = 1; j <= k; j++)
                    if (!(part[j] in seen)) { seen[part[j]] = 1; print part[j] }
            }
            # Differences are other names of the temperature category, for FROM.
            if (all != "" && from == "" && (cat == "" || cat == temp))
                for (j = 1; j <= 2 * nsym; j++) print delta[j]
        }'
end

complete -c mervalo-cli -f
complete -c mervalo-cli -s c -l category -x -a '(__mervalo_cli_categories)' -d 'category'
complete -c mervalo-cli -s p -l precision -x -a '(seq 1 18)' -d 'significant digits'
complete -c mervalo-cli -s e -l exact -d 'convert by the definitions'
complete -c mervalo-cli -l inch-fraction -x -a '2 4 8 16 32 64' -d 'last part of ft+in as a fraction'
complete -c mervalo-cli -l units-file -r -F -d 'read these units instead of your own'
complete -c mervalo-cli -l no-user-units -d 'read no units file'
complete -c mervalo-cli -l list -d 'list categories or the units of CAT'
complete -c mervalo-cli -l names -d 'list the names of the units'
complete -c mervalo-cli -s h -l help -d 'show the help'
complete -c mervalo-cli -l version -d 'show the version'
complete -c mervalo-cli -n '__fish_seen_argument -l list -l names' -a '(__mervalo_cli_categories)'
complete -c mervalo-cli -n 'not __fish_seen_argument -l list -l names' -a '(__mervalo_cli_units)'
