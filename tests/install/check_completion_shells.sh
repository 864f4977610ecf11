#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed zsh and fish completions of mervalo-cli, driven by the shells
# themselves. Usage: check_completion_shells.sh zsh|fish PREFIX (HAVE_CLI in the
# environment). zsh: compinit must find the function for mervalo-cli, and its
# candidates, filtered by the typed prefix as compadd does, must be the expected
# ones. fish: `complete -C` on a command line must give the expected offers.
set -uo pipefail
shell=$1 prefix=$2
[ "${HAVE_CLI:-0}" = 1 ] || { echo "skipped: mervalo-cli is not built"; exit 77; }
command -v "$shell" >/dev/null || { echo "skipped: $shell is not installed (scripts/deps.sh test)"; exit 77; }
# shellcheck source=installed_programs.sh
source "$(dirname "$0")/installed_programs.sh"
installed_programs "$prefix"
export LC_ALL=C.UTF-8 PATH=$run_bin:$PATH HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
# The completions read the units through the program, the user's own too: a units
# file of the test's, and a second one for --units-file in the folder the cases
# run in.
export XDG_CONFIG_HOME=$HOME/.config
mkdir -p "$XDG_CONFIG_HOME/mervalo"
printf '# a test\n가마 = 80 kg\n' >"$XDG_CONFIG_HOME/mervalo/units"
printf '포대 = 40 kg\n' >"$HOME/other.units"
cd "$HOME" || exit 1

failures=0
check() {  # words, expected, got
  if [[ $3 != "$2" ]]; then
    echo "FAIL: $shell completing [$1]"$'\n'"  got:  $3"$'\n'"  want: $2" >&2
    failures=$((failures + 1))
  fi
}

case $shell in
zsh)
  dir=$prefix/share/zsh/vendor-completions
  [ -f "$dir/_mervalo-cli" ] || { echo "FAIL: $dir/_mervalo-cli is not installed"; exit 1; }
  got=$(zsh -fc "fpath=('$dir' \$fpath); autoload -Uz compinit; compinit -u -d '$HOME/.zcompdump'; print -r -- \${_comps[mervalo-cli]-}")
  check compinit _mervalo-cli "$got"
  # Each case: the words separated by "|" (the word being completed last, as the
  # shell passes it), a tab, then the offers separated by "|".
  while IFS=$'\t' read -r words expected; do
    [[ -z $words || $words == \#* ]] && continue
    got=$(zsh -fc '
      source "$1/_mervalo-cli"
      words=("${(@s:|:)2}")
      cur=${(Q)words[-1]}
      out=("${(@f)$(_mervalo_cli_candidates ${#words} "${words[@]}")}")
      shift out
      picked=()
      for c in "${out[@]}"; do [[ -n $c && $c == "$cur"* ]] && picked+=("$c"); done
      print -r -- "${(j:|:)picked}"' zsh "$dir" "$words")
    check "$words" "$expected" "$got"
  done <<'CASES'
mervalo-cli|--n	--no-user-units|--names
mervalo-cli|--u	--units-file
mervalo-cli|--inch-fraction|	2|4|8|16|32|64
mervalo-cli|--inch-fraction|8|1|inch|ya	yard|yards
mervalo-cli|--units-file|other.units|1|inch|ya	yard|yards
mervalo-cli|1|가	가마|가우스
mervalo-cli|--units-file|other.units|1|가	가우스
mervalo-cli|--units-file=other.units|1|포	포대|포아즈
mervalo-cli|--units-file|~/other.units|1|포	포대|포아즈
mervalo-cli|--no-user-units|1|가	가우스
mervalo-cli|10|Δ	ΔC|ΔF|ΔK|ΔR
mervalo-cli|10|ΔC|	ΔC|ΔF|ΔK|ΔR
mervalo-cli|-c|15|10|delta	deltaC|deltaF|deltaK|deltaR
mervalo-cli|10|C|Δ	
mervalo-cli|5|ft|3|in|ya	yard|yards
mervalo-cli|1|트로	트로이온스|트로이파운드
mervalo-cli|-c|유	유량
mervalo-cli|--names|온	온도
mervalo-cli|-p|1	1|10|11|12|13|14|15|16|17|18
mervalo-cli|1|m2	m2|m2/s|m2/h
mervalo-cli|1|inch|ya	yard|yards
mervalo-cli|1|pyeong|j	ja2|jeongbo
mervalo-cli|1|KG|l	lb t|lbt|long ton|long tons|lb|lbs|lbm
mervalo-cli|1|kg/cm2|p	pascal|pascals|psf|psi|pound per square inch|pdl/ft²|pdl/ft2
mervalo-cli|-c|15|1|섭씨[C]|화	화씨[F]|화씨
mervalo-cli|1|F(farad)|	F(farad)|μF|pF|stF|abF
mervalo-cli|100psi|ks	ksc|ksi
mervalo-cli|100|psi|to|ks	ksc|ksi
mervalo-cli|60|mph|->|km/h	km/hr|km/h
mervalo-cli|1e5|inch|ya	yard|yards
mervalo-cli|1|meter|inch|	
mervalo-cli|--list|1|	
CASES
  ;;
fish)
  file=$prefix/share/fish/vendor_completions.d/mervalo-cli.fish
  [ -f "$file" ] || { echo "FAIL: $file is not installed"; exit 1; }
  # Each case: the command line, a tab, then the offers (without descriptions),
  # separated by "|", in fish's order.
  while IFS=$'\t' read -r line expected; do
    [[ -z $line || $line == \#* ]] && continue
    got=$(fish --no-config -c 'source $argv[1]; complete -C$argv[2] | string replace -r "\t.*" "" | string join "|"' "$file" "$line")
    check "$line" "$expected" "$got"
  done <<'CASES'
mervalo-cli --na	--names
mervalo-cli --u	--units-file
mervalo-cli --inch-fraction 	2|4|8|16|32|64
mervalo-cli --inch-fraction 8 1 inch ya	yard|yards
mervalo-cli --units-file oth	other.units
mervalo-cli --units-file other.units 1 inch ya	yard|yards
mervalo-cli 1 가	가마|가우스
mervalo-cli --units-file other.units 1 가	가우스
mervalo-cli --units-file ~/other.units 1 포	포대|포아즈
mervalo-cli --no-user-units 1 가	가우스
mervalo-cli 10 Δ	ΔC|ΔF|ΔK|ΔR
mervalo-cli 10 ΔC 	ΔC|ΔF|ΔK|ΔR
mervalo-cli 10 C Δ	
mervalo-cli 5 ft 3 in ya	yard|yards
mervalo-cli 1 트로	트로이온스|트로이파운드
mervalo-cli -c 유	유량
mervalo-cli --names 온	온도
mervalo-cli 1 m2	m2|m2/h|m2/s
mervalo-cli 1 inch ya	yard|yards
mervalo-cli 1 pyeong j	ja2|jeongbo
mervalo-cli -c area 1 "sq f	sq ft
mervalo-cli 1 kg/cm2 psi	psi
mervalo-cli -c 15 1 C 화	화씨|화씨[F]
mervalo-cli 100psi ks	ksc|ksi
mervalo-cli 100 psi to ks	ksc|ksi
mervalo-cli 1e5 inch ya	yard|yards
mervalo-cli 1 meter inch 	
CASES
  ;;
*) echo "usage: $0 zsh|fish PREFIX" >&2; exit 2 ;;
esac

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo ok
