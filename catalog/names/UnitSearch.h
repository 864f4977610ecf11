// SPDX-License-Identifier: MIT
// Finding units across the whole catalogue from a fragment of a name, for a finder
// that does not know the category: every unit whose label (or another name it is
// known by, from the names model of UnitNames.h) equals, starts with or contains the
// typed text, best matches first, the quantity on show first among equals.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"

namespace mervalo {

/// How well a unit's best name matched the query; lower is better.
enum class MatchRank { Exact = 0, Prefix = 1, Contains = 2 };

/// One unit found by SearchUnits: a row, a decimal multiple of one (`exponent`) or a
/// derived unit (`derived`: an extra unit or the user's own).
struct UnitHit {
    const QuantityCategory* category = nullptr;
    int position = 0;
    MatchRank rank = MatchRank::Contains;
    std::string_view name;  ///< the name that matched (the label or another name)
    int exponent = 0;       ///< 10^exponent times the row: a multiple ("ksi"); 0 for the row
    int derived = 0;        ///< the derived unit's number (DerivedUnits.h); 0 for none

    UnitRef unit() const { return {position, exponent, derived}; }
};

/// Units whose names match `query`, one hit per unit, ordered by rank, then those of
/// category `current` (0: none) first, then a match in the typed letter case first,
/// then category id and position. Letters match in any case, except that a query that
/// is itself a prefix before a unit's name ("mJ", "MN") does not match the other
/// prefix exactly. What mervalo-cli reads the query as is an exact match too
/// ("W/m.K"). A decimal multiple ("ksi", "cSt") or a derived unit ("냥") is a unit of
/// its own, found by its names, listed just after its row among equals. An empty or all-blank query finds
/// nothing.
std::vector<UnitHit> SearchUnits(std::string_view query, int current = 0);

/// For a query SearchUnits finds nothing for: the units of up to `most` close names
/// (Suggest, as mervalo-cli suggests them), closest first and those of category
/// `current` first among equals, one hit per unit, each with rank Contains and the
/// unit's label (a multiple's symbol). At most `most` hits.
std::vector<UnitHit> SuggestUnits(std::string_view query, std::size_t most = 3, int current = 0);

/// A finder's row for `hit`: the unit (a multiple or derived unit by its symbol) and
/// its quantity, "ksi — 압력", with " (사용자 단위)" after a user's own unit.
std::string FinderRowText(const UnitHit& hit, std::string_view sep = ".");

}  // namespace mervalo
