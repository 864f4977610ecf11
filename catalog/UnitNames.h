// SPDX-License-Identifier: MIT
// The names a user types for categories and units, and how a typed name is found
// in the catalogue. Used by mervalo-cli and by the window's unit finder.
//
// A unit answers to its label, to the label's keyboard spelling ("m2" for "m²",
// "uF" for "μF", "W/mC" or "W/m°C" for "W/m℃", and "W/mK" where a degree stands
// for a temperature difference inside a compound), to the letter of a temperature
// scale ("C" for "섭씨[C]") and to the names of the vocabulary (symbols, English
// and Korean names, romanized Korean units). "^" before a power is ignored
// ("m^2" is "m2").
//
// Order of the rules, per category: an exact label wins over every other name;
// then any other name typed byte for byte; only when the typed text is no name
// anywhere in the catalogue, letter case is ignored, unless the catalogue spells
// two different units with the same letters in different case ("mW", "MW") or the
// name is a single letter ("t", "T"). A prefix letter always keeps its case: a name
// that is a prefix before another unit's symbol ("mJ", "MN") is never read with
// that letter in the other case; only K is taken for k (kilo). Names stay constant
// data; nothing is built at start-up.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Unit2.h"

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

/// Names of one unit beside its label, separated by '|'. A name listed for two
/// units of one category is ambiguous on purpose.
struct VocabularyEntry {
    int category;
    int position;
    std::string_view names;
};

/// The whole vocabulary, grouped by category.
std::span<const VocabularyEntry> Vocabulary();

/// The label with its keyboard substitutes: ² ³ ⁴ as 2 3 4, μ (and the micro sign)
/// as u, ℃ ℉ (and the two-character °C °F) as C F. Other bytes, valid UTF-8 or
/// not, are kept.
std::string KeyboardForm(std::string_view text);

/// What a typed name is compared with: its keyboard form, a middle dot (U+00B7,
/// U+22C5) as '.', and without '^' before a power ("kgf·m" is "kgf.m").
std::string TypedForm(std::string_view typed);

/// The category named by `text`: an id 1..43, a Korean caption, or an English
/// quantity name in any letter case. nullptr when nothing matches.
const QuantityCategory* FindCategory(std::string_view text);

/// "1 길이 (length)": how messages name a category.
std::string DescribeCategory(const QuantityCategory& category);

/// How a typed unit was found in one category.
struct UnitMatch {
    std::vector<int> positions;  ///< list positions that match, ascending
    bool exact = false;          ///< true when they match the label byte for byte
};

/// Positions in `category` that `typed` names, by the rules above. Several
/// positions mean the name is ambiguous there (the caller reports that).
UnitMatch MatchUnit(const QuantityCategory& category, std::string_view typed);

/// A category where a typed name matched.
struct CategoryMatch {
    const QuantityCategory* category = nullptr;
    UnitMatch match;
};

/// Every category where `typed` names a unit, in id order: one pass over the
/// catalogue, for finding the category of a pair.
std::vector<CategoryMatch> MatchEverywhere(std::string_view typed);

/// A category holding both units of a pair, with how each was found there.
struct PairMatch {
    const QuantityCategory* category = nullptr;
    UnitMatch from;
    UnitMatch to;  ///< empty when there is no `to`
};

/// Categories holding both `from` and `to` (only `from` when `to` is absent), in id
/// order. Where some of them hold both by their exact labels, only those.
std::vector<PairMatch> MatchPair(std::string_view from, const std::optional<std::string_view>& to);

/// The categories of MatchPair.
std::vector<const QuantityCategory*> CategoriesHolding(std::string_view from,
                                                        const std::optional<std::string_view>& to);

/// The names unit `position` of `category` answers to besides its label, in a fixed
/// order: keyboard spelling, scale letter, compound-kelvin spelling, vocabulary.
std::vector<std::string> NamesOf(const QuantityCategory& category, int position);

/// Up to `most` known names close to `typed` (edit distance over labels and names;
/// a change of letter case counts half), closest first. Empty when nothing is close.
std::vector<std::string> SuggestNames(std::string_view typed, std::size_t most = 3);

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
