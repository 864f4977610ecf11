// SPDX-License-Identifier: MIT
// Shorthands for tests of how a pair of typed names is read: the categories the core
// finds for it, and (with cli_core) the one reading mervalo-cli takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UnitNames.h"

namespace mervalo::testing_support {

/// The categories of MatchPair.
inline std::vector<const QuantityCategory*> CategoriesHolding(
    std::string_view from, const std::optional<std::string_view>& to) {
    std::vector<const QuantityCategory*> out;
    for (const PairMatch& m : MatchPair(from, to)) out.push_back(m.category);
    return out;
}

/// The positions of a match's units (rows; a multiple gives its row).
inline std::vector<int> Positions(const UnitMatch& match) {
    std::vector<int> out;
    for (const UnitRef& u : match.units) out.push_back(u.position);
    return out;
}

}  // namespace mervalo::testing_support
