// SPDX-License-Identifier: MIT
// Finding what the user typed on the command line in the catalogue: a category by
// id, Korean caption or English quantity name, and units by label or by the plain
// keyboard spelling of a label ("m2" for "m²", "uF" for "μF", "W/mC" or "W/m°C" for
// "W/m℃", "K" for "절대[K]").
//
// Flow: ResolveUnits takes the optional category text and the FROM/TO texts and
// returns one category with two positions, or throws UsageError whose message names
// the candidates. Nothing here converts numbers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Unit2.h"

namespace mervalo::cli {

/// A mistake in how the program was called (exit status 2); message() is shown as is.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(std::string message)
        : std::runtime_error(message), message_(std::move(message)) {}
    /// The whole text; what() would stop at a NUL that an echoed argument may hold.
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

/// The label with its keyboard substitutes: ² ³ ⁴ as 2 3 4, μ (and the micro sign)
/// as u, ℃ ℉ (and the two-character °C °F) as C F. Other bytes, valid UTF-8 or
/// not, are kept.
std::string KeyboardForm(std::string_view text);

/// The category named by `text`: an id 1..43, a Korean caption, or an English
/// quantity name in any letter case. nullptr when nothing matches.
const QuantityCategory* FindCategory(std::string_view text);

/// How a typed unit was found in one category.
struct UnitMatch {
    std::vector<int> positions;  ///< list positions that match, ascending
    bool exact = false;          ///< true when they match the label byte for byte
};

/// Positions in `category` that `typed` names. An exact label wins over keyboard
/// spellings; keyboard spellings may match several entries (the caller reports that).
UnitMatch MatchUnit(const QuantityCategory& category, std::string_view typed);

/// The one position in `category` that `typed` names; throws UsageError when none
/// or several (listing them) match.
int PickUnit(const QuantityCategory& category, std::string_view typed);

/// A category and the positions of the units converted from and to.
struct Resolved {
    const QuantityCategory* category = nullptr;
    int from = 0;
    int to = 0;
};

/// Picks the category (given by `categoryText`, else the only one holding both
/// units) and the two positions. `to` may be absent (every unit is wanted); then
/// Resolved::to is 0. Throws UsageError for unknown, unrelated or ambiguous names.
Resolved ResolveUnits(const std::optional<std::string>& categoryText, std::string_view from,
                      const std::optional<std::string>& to);

/// "1 길이 (length)": how messages name a category.
std::string DescribeCategory(const QuantityCategory& category);

}  // namespace mervalo::cli
