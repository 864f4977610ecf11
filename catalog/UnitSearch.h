// SPDX-License-Identifier: MIT
// Finding units across the whole catalogue from a fragment of a name, for a finder
// that does not know the category: every unit whose label (or another name it is
// known by) equals, starts with or contains the typed text, best matches first.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Unit2.h"

namespace mervalo {

/// How well a unit's best name matched the query; lower is better.
enum class MatchRank { Exact = 0, Prefix = 1, Contains = 2 };

/// One unit found by SearchUnits.
struct UnitHit {
    const QuantityCategory* category = nullptr;
    int position = 0;
    MatchRank rank = MatchRank::Contains;
    std::string_view name;  ///< the name that matched (the label or another name)
};

/// Units whose names match `query`, one hit per unit, ordered by rank, then category
/// id, then position. Letters match in any case; an empty or all-blank query finds
/// nothing.
std::vector<UnitHit> SearchUnits(std::string_view query);

/// For a query SearchUnits finds nothing for: the units of up to `most` close names
/// (SuggestNames, as mervalo-cli suggests them), closest first, one hit per unit,
/// each with rank Contains and the suggested name. At most `most` hits.
std::vector<UnitHit> SuggestUnits(std::string_view query, std::size_t most = 3);

}  // namespace mervalo
