#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed bash completion of mervalo-cli, driven as bash drives it: the words
# of the command line in COMP_WORDS, the one under the cursor last, the offers read
# back from COMPREPLY. Usage: check_completion.sh PREFIX (HAVE_CLI in the environment).
set -uo pipefail
prefix=$1
[ "${HAVE_CLI:-0}" = 1 ] || { echo "skipped: mervalo-cli is not built"; exit 77; }
# shellcheck source=installed_programs.sh
source "$(dirname "$0")/installed_programs.sh"
installed_programs "$prefix"
export LC_ALL=C.UTF-8 PATH=$run_bin:$PATH
# The completion reads the units through the program, the user's own too: a units
# file of the test's, and a second one for --units-file, in a folder of its own
# that the cases run in.
XDG_CONFIG_HOME=$(mktemp -d) && export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
mkdir -p "$XDG_CONFIG_HOME/mervalo"
printf '# a test\n가마 = 80 kg\n' >"$XDG_CONFIG_HOME/mervalo/units"
printf '포대 = 40 kg\n' >"$XDG_CONFIG_HOME/other.units"
cd "$XDG_CONFIG_HOME" || exit 1
# shellcheck source=/dev/null
source "$prefix/share/bash-completion/completions/mervalo-cli" || exit 1
[ "$(complete -p mervalo-cli)" = "complete -F _mervalo_cli mervalo-cli" ] || { echo "FAIL: not registered"; exit 1; }

failures=0
# Each case: the words separated by "|" (the word being completed is last, as typed,
# with its quotes and backslashes), a tab, then the offers separated by "|".
while IFS=$'\t' read -r words expected; do
  [[ -z $words || $words == \#* ]] && continue
  # The extra "|" keeps a last empty word, which read would drop.
  IFS='|' read -r -a COMP_WORDS <<<"$words|"
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}" COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _mervalo_cli
  got=$(IFS='|'; echo "${COMPREPLY[*]}")
  if [[ $got != "$expected" ]]; then
    echo "FAIL: completing [$words]"$'\n'"  got:  $got"$'\n'"  want: $expected" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
# options anywhere before "--" (the program takes them between operands too)
mervalo-cli|--	--category|--precision|--exact|--inch-fraction|--units-file|--no-user-units|--list|--names|--help|--version|--
mervalo-cli|1|meter|--p	--precision
mervalo-cli|-c|length|--|-40|meter|-	
# categories by English name, Korean caption or id, after -c, --category and --list
mervalo-cli|-c|vol	volume|volume\ flow\ rate|voltage
mervalo-cli|-c|유	유량
mervalo-cli|--category|=|유	유량
mervalo-cli|-c|4	4|40|41|42|43
mervalo-cli|--list|길	길이
mervalo-cli|--list|=|열전	열전도율|열전달율
mervalo-cli|-c|'volume f	volume flow rate
mervalo-cli|--category|"heat t	heat transfer coefficient
# precision
mervalo-cli|-p|1	1|10|11|12|13|14|15|16|17|18
mervalo-cli|--precision|=|1	1|10|11|12|13|14|15|16|17|18
# the denominators of --inch-fraction, and file names after --units-file; neither
# argument is taken for an operand
mervalo-cli|--inch-fraction|	2|4|8|16|32|64
mervalo-cli|--inch-fraction|=|1	16
mervalo-cli|--inch-fraction|8|1|inch|ya	yard|yards
mervalo-cli|--units-file|oth	other.units
mervalo-cli|--units-file|=|oth	other.units
mervalo-cli|--units-file|other.units|1|inch|ya	yard|yards
# the user's own units: the units file, another one, or none
mervalo-cli|1|가	가마|가우스
mervalo-cli|--units-file|other.units|1|가	가우스
mervalo-cli|--units-file|=|other.units|1|포대|ca	carat|carats
mervalo-cli|--no-user-units|1|가	가우스
# labels of the chosen category, escaped for the shell or bare inside quotes
mervalo-cli|-c|volume\ flow\ rate|1|US\ gal/m	US\ gal/min
mervalo-cli|-c|"volume flow rate"|1|"US gal/m	US gal/min
mervalo-cli|-c|'유량'|1|'UK gal/s	UK gal/sec|UK gal/s
mervalo-cli|-c|Temperature|1|	섭씨\[C\]|화씨\[F\]|절대\[K\]|랭킨\[R\]
mervalo-cli|-c|15|1|섭씨\[C\]|화	화씨\[F\]|화씨
mervalo-cli|-c|34|1|F	F\(farad\)|F
mervalo-cli|-c|length|--|-40|meter|i	inch|in|inches
mervalo-cli|--category|=|length|1|meter|i	inch|in|inches
mervalo-cli|-clength|1|meter|i	inch|in|inches
mervalo-cli|-c|길이|1|-p|3|meter|i	inch|in|inches
mervalo-cli|-c|4|-|US\ gal/min|cm³/m	cm³/min
# without -c: every category's labels, then those of the categories holding FROM
mervalo-cli|1|mile/	mile/hr|mile/h|mile/min|mile/sec
mervalo-cli|1|inch|ya	yard|yards
mervalo-cli|1|F\(farad\)|	F\(farad\)|μF|pF|stF|abF
# other names once a letter is typed; after FROM, only the units of its categories
mervalo-cli|1|m2	m2|m2/s|m2/h
mervalo-cli|1|pyeong|j	ja2|jeongbo
mervalo-cli|1|KG|l	lb\ t|lbt|long\ ton|long\ tons|lb|lbs|lbm
mervalo-cli|1|kg/cm2|p	pascal|pascals|psf|psi|pound\ per\ square\ inch|pdl/ft²|pdl/ft2
mervalo-cli|1|kg/cm2|	atm|bar|mbar|μbar|dyne/cm²|mmHg|cmHg|inchHg|inchWTR|kg/cm²|kg/m²|kPa|MPa|Pa\(N/m²\)|lb/ft²|psi|ton/ft²|ton/in²|torr|N/cm²|mmWTR|ftWTR|pdl/ft²
mervalo-cli|-c|area|1|'sq f	sq ft
# a value glued to its unit, and "to" or "->" between the units, as the program reads them
mervalo-cli|100psi|	atm|bar|mbar|μbar|dyne/cm²|mmHg|cmHg|inchHg|inchWTR|kg/cm²|kg/m²|kPa|MPa|Pa\(N/m²\)|lb/ft²|psi|ton/ft²|ton/in²|torr|N/cm²|mmWTR|ftWTR|pdl/ft²
mervalo-cli|100psi|k	kbar|kilobar|kilobars|kg/cm²|kg/cm2|kgf/cm2|kgf/cm²|ksc|kgf/mm2|kgf/mm²|kg/mm2|kg/mm²|kg/m²|kg/m2|kgf/m2|kPa|kilopascal|kilopascals|kN/m2|kN/m²|kN/mm2|kN/mm²|ksi|kpsi
mervalo-cli|100|psi|to|k	kbar|kilobar|kilobars|kg/cm²|kg/cm2|kgf/cm2|kgf/cm²|ksc|kgf/mm2|kgf/mm²|kg/mm2|kg/mm²|kg/m²|kg/m2|kgf/m2|kPa|kilopascal|kilopascals|kN/m2|kN/m²|kN/mm2|kN/mm²|ksi|kpsi
mervalo-cli|60|mph|->|km	km/hr|km/h|kmh|kmph|km/min|km/sec|km/s
mervalo-cli|1e5|inch|ya	yard|yards
mervalo-cli|--names|온	온도
# temperature differences: Δ or delta before a scale's letter; after one, only they
mervalo-cli|10|Δ	ΔC|ΔF|ΔK|ΔR
mervalo-cli|-c|temperature|10|delta	deltaC|deltaF|deltaK|deltaR
mervalo-cli|10|ΔC|	ΔC|ΔF|ΔK|ΔR
mervalo-cli|10|deltaC|d	deltaC|deltaF|deltaK|deltaR
mervalo-cli|10|C|Δ	
mervalo-cli|-c|length|1|Δ	
# a value in several units: after a further number, and after the last part, the
# units of the first part's quantity
mervalo-cli|5|ft|3|ya	yard|yards
mervalo-cli|5|ft|3|in|ya	yard|yards
mervalo-cli|5|ft|3|in|to|ya	yard|yards
# the units defined from a row
mervalo-cli|1|트로	트로이온스|트로이파운드
mervalo-cli|1|돈|ny	nyang
# nothing to offer: a value, a finished command, an unknown category, list mode
mervalo-cli|-c|1|-4	
mervalo-cli|1|meter|inch|	
mervalo-cli|-c|nothing|1|	
mervalo-cli|--list|1|	
CASES

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo ok
