// SPDX-License-Identifier: MIT
// The names a user types for categories and units: one model of which names each
// unit answers to, and how a typed name is found in the catalogue. mervalo-cli
// (matching, suggestions, --names and through it the shell completions) and the
// window's unit finder all read it.
//
// The names of a row, in this order: its label; the label's keyboard spelling ("m2"
// for "m²", "uF" for "μF", "W/mC" or "W/m°C" for "W/m℃"); the letter of a
// temperature scale ("C" for "섭씨[C]"); "K" for ℃ where a degree stands for a
// temperature difference inside a compound ("W/mK"); and the names in its record
// (units/*.cpp: symbols, exact equivalents, English and Korean names, romanized
// Korean units). Besides the rows, a few exact powers of
// ten of a row answer to names of their own: multiples ("cSt" is 0.01 "Stokes",
// "GPa" 1000 "MPa"), converted by the row's factor so scaled.
//
// A typed name is normalised first (NormalizeName: the compatibility symbols of
// Korean documents such as ㎏ ㎡ ℓ ㏄, full-width letters, Å as U+212B, decomposed
// Hangul), then compared in its keyboard form, with a middle dot as '.' and without
// '^' before a power ("m^2" is "m2"; every name's own keyboard form counts too).
//
// Order of the rules, per category: an exact label wins over every other name; then
// any other name typed byte for byte; only when the typed text is no name anywhere in
// the catalogue, letter case is ignored, unless the catalogue spells two different
// units with the same letters in different case ("mW", "MW") or the name is a single
// letter ("t", "T") or a multiple (found only as listed: "mPa" is never "MPA"); only
// when that finds nothing either, the separators '.', '-', blanks and parentheses are
// ignored ("W/m.K" is "W/mK", "Btu/fthF" is "Btu/ft.h℉").
// A prefix letter always keeps its case: a name that is a prefix before another
// unit's symbol ("mJ", "MN") is never read with that letter in the other case; only K
// is taken for k (kilo).
//
// A one-off look-up is a pass over the names (a few hundred labels and the
// vocabulary), cheaper than building anything; a process that looks up more (a batch,
// the finder, suggestions) builds an index of every name once.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"

namespace mervalo {

/// True for the letters of the decimal prefixes (y z a f p n u m c d h k M G T P E Z Y,
/// u standing for the micro sign).
bool IsPrefixLetter(char c);

/// True when `name` is a prefix letter before a name of another unit of `category`
/// typed exactly: "mJ", "MJ", "kg", "mm"; not "mph" or "mile".
bool IsPrefixedSymbol(const QuantityCategory& category, std::string_view name);

/// True when reading `typed` as `name` (the same letters, case aside) would change a
/// prefix: their first letters differ and either reads as prefix and unit ("mJ" for
/// "MJ", "MN" for "mN"). K for k is no change: K is no prefix.
bool PrefixCaseChanges(std::string_view typed, std::string_view name, const QuantityCategory& category);

/// A name in several categories and the one it means when the other unit of a pair
/// does not decide ("C" alone is Celsius; beside "Ah" it is the coulomb).
struct PinnedName {
    std::string_view name;
    int category;
};

/// Every pinned name.
std::span<const PinnedName> PinnedNames();

/// `text` with what other programs write for the catalogue's characters replaced:
/// compatibility symbols (㎏ ㎞ ㎡ ℓ ㏄ as kg km m² l cc, the division slash as '/'),
/// full-width ASCII, the micro sign as μ, Å U+212B, Ω U+2126 and K U+212A as their
/// letters, sub- and superscript digits other than ² ³ ⁴ as digits, and decomposed
/// Hangul (and the accented letters of the vocabulary) composed. Labels and names
/// are left as they are; invalid UTF-8 is kept byte for byte.
std::string NormalizeName(std::string_view text);

/// The label with its keyboard substitutes: ² ³ ⁴ as 2 3 4, μ (and the micro sign)
/// as u, ℃ ℉ (and the two-character °C °F) as C F. Other bytes, valid UTF-8 or
/// not, are kept.
std::string KeyboardForm(std::string_view text);

/// What a typed name is compared with: normalised, in its keyboard form, a middle
/// dot (U+00B7, U+22C5, U+2219, U+30FB) as '.', and without '^' before a power
/// ("kgf·m" is "kgf.m", "㎡" is "m2").
std::string TypedForm(std::string_view typed);

/// The category named by `text`: an id 1..43, a Korean caption, or an English
/// quantity name in any letter case. nullptr when nothing matches.
const QuantityCategory* FindCategory(std::string_view text);

/// "1 길이 (length)": how messages name a category.
std::string DescribeCategory(const QuantityCategory& category);

/// How a typed unit was found in one category.
struct UnitMatch {
    std::vector<UnitRef> units;  ///< units that match, ascending
    bool exact = false;          ///< true when they match the label byte for byte
};

/// Units in `category` that `typed` names, by the rules above. Several units mean the
/// name is ambiguous there (the caller reports that). Nothing for a category that is
/// not the catalogue's.
UnitMatch MatchUnit(const QuantityCategory& category, std::string_view typed);

/// A category where a typed name matched.
struct CategoryMatch {
    const QuantityCategory* category = nullptr;
    UnitMatch match;
};

/// Every category where `typed` names a unit, in id order: one look-up over the
/// catalogue, for finding the category of a pair.
std::vector<CategoryMatch> MatchEverywhere(std::string_view typed);

/// A category holding both units of a pair, with how each was found there.
struct PairMatch {
    const QuantityCategory* category = nullptr;
    UnitMatch from;
    UnitMatch to;  ///< empty when there is no `to`
};

/// Categories holding both `from` and `to` (only `from` when `to` is absent), in id
/// order, narrowed by context: only those where the most of the two are exact labels
/// ("Nm lbf.ft" is torque, where "lbf.ft" is a label); then, when several remain and
/// a pinned name of the pair names one of them, only that one ("C" alone).
std::vector<PairMatch> MatchPair(std::string_view from, const std::optional<std::string_view>& to);

/// MatchPair with what each name matched on its own (MatchEverywhere), from the same
/// look-up: for the messages of a pair that has no category.
struct PairLookup {
    std::vector<CategoryMatch> from, to;  ///< `to` empty when there is no `to`
    std::vector<PairMatch> pairs;
};
PairLookup LookUpPair(std::string_view from, const std::optional<std::string_view>& to);

/// How a look-up finds the names that share a typed key: by a pass over the generated
/// names (cheap for a one-shot run) or from the index (built once, for many look-ups).
/// Auto, the default, passes for a process's first few look-ups and uses the index
/// after. Both give the same names in the same order.
enum class LookUpPath { Auto, Pass, Index };
/// Makes every look-up of this process take `path` (tests compare the two); returns
/// the path taken before.
LookUpPath SetLookUpPath(LookUpPath path);

/// How a name belongs to its unit.
/// Derived: a name of an extra unit or of a user's own (DerivedUnits.h).
enum class NameKind { Label, Keyboard, ScaleLetter, Kelvin, Vocabulary, Multiple, Derived };

/// One name of one unit.
struct UnitName {
    const QuantityCategory* category = nullptr;
    UnitRef unit;
    NameKind kind = NameKind::Label;
    std::string_view text;  ///< lives as long as the program
};

/// Every name of every unit: per category and row the label, keyboard spelling, scale
/// letter and kelvin spelling, then the vocabulary, then the multiples. Built on the
/// first call.
std::span<const UnitName> AllNames();

/// The names row `position` of `category` answers to besides its label, in a fixed
/// order: keyboard spelling, scale letter, compound-kelvin spelling, vocabulary.
std::vector<std::string> NamesOf(const QuantityCategory& category, int position);

/// A multiple of a row with its names.
struct Multiple {
    int exponent;
    std::vector<std::string_view> names;
};

/// The multiples of row `position` of `category`, in the order listed.
std::vector<Multiple> MultiplesOf(const QuantityCategory& category, int position);

/// What a unit is shown as: its row's label, or a multiple's symbol ("ksi"). Throws
/// std::out_of_range for a position outside the list or an exponent with no multiple.
std::string_view UnitLabel(const QuantityCategory& category, UnitRef unit);

/// The unit of `category` shown as `label`, for a unit kept by its label (a favourite,
/// a history entry) and found again in a later run: `hint` when it still shows that
/// label, else the first unit that does, a row or derived unit before a multiple.
/// A derived number in `hint` is not trusted: a user's units are numbered anew each run.
std::optional<UnitRef> UnitByLabel(const QuantityCategory& category, std::string_view label,
                                   UnitRef hint = {});

/// A multiple or derived unit in terms of its row, "ksi = 1000 psi", "mAh = 0.001 Ah",
/// "냥 = 10 돈"; empty for a row itself. Throws as UnitLabel does.
std::string MultipleText(const QuantityCategory& category, UnitRef unit,
                         std::string_view sep = ".");

/// A unit close to a typed name, with the name to offer for it.
struct Suggestion {
    const QuantityCategory* category = nullptr;
    UnitRef unit;
    std::string name;  ///< typeable as shown: no ² μ ℃, no quote or backslash
};

/// Up to `most` units with a name close to `typed` (edit distance over every name; a
/// change of letter case counts half), closest first, one name each. With `within`
/// not empty, only units of those categories: nothing rather than another quantity.
/// Among equally close units those of category `preferred` come first.
std::vector<Suggestion> Suggest(std::string_view typed, std::size_t most = 3,
                                std::span<const QuantityCategory* const> within = {},
                                int preferred = 0);

/// The names of Suggest.
std::vector<std::string> SuggestNames(std::string_view typed, std::size_t most = 3,
                                      std::span<const QuantityCategory* const> within = {});

/// Calls `visit(name)` for each name of a '|'-separated list.
template <typename Visit>
void ForEachListed(std::string_view names, Visit&& visit) {
    while (!names.empty()) {
        const std::size_t bar = names.find('|');
        visit(names.substr(0, bar));
        if (bar == std::string_view::npos) break;
        names.remove_prefix(bar + 1);
    }
}

}  // namespace mervalo
