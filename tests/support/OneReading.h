// SPDX-License-Identifier: MIT
// The one reading of a pair of names, for tests of mervalo-cli's unit choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "UnitMatch.h"

namespace mervalo::testing_support {

/// Exactly one reading, else the UsageError mervalo-cli reports (SeveralCategories).
inline cli::Resolved ResolveUnits(const std::optional<std::string>& categoryText,
                                  std::string_view from, const std::optional<std::string>& to) {
    const std::vector<cli::Resolved> choices = cli::ResolveChoices(categoryText, from, to);
    if (choices.size() > 1) throw cli::SeveralCategories(from, to, choices);
    return choices.front();
}

}  // namespace mervalo::testing_support
