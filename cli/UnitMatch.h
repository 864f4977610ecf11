// SPDX-License-Identifier: MIT
// What mervalo-cli makes of the unit and category names on its command line. The
// finding itself is the core's (UnitNames.h); this part turns what it finds into a
// category with two units, or into the message of a usage error that names the
// candidates, suggests close names (of the other unit's quantity, when that is known)
// and points to the listings.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Convert.h"
#include "UnitNames.h"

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

/// The one unit in `category` that `typed` names; throws UsageError when none or
/// several (listing them) match.
UnitRef PickUnit(const QuantityCategory& category, std::string_view typed);

/// A category and the units converted from and to (rows, or multiples of rows).
struct Resolved {
    const QuantityCategory* category = nullptr;
    UnitRef from;
    UnitRef to;
};

/// Every reading of FROM and TO: the category given by `categoryText`, else each
/// category that holds both units (MatchPair). More than one element means the pair
/// is ambiguous unless the readings agree. `to` may be absent (every unit is wanted);
/// then Resolved::to is row 0. Throws UsageError for unknown, unrelated or ambiguous
/// names.
std::vector<Resolved> ResolveChoices(const std::optional<std::string>& categoryText,
                                     std::string_view from, const std::optional<std::string>& to);

/// The same, except that an unknown name or a pair of unrelated ones leaves the
/// choices empty and their message in `unrelated` instead of throwing: a batch meets
/// many, and an exception costs more than the look-up.
std::vector<Resolved> ResolveChoices(const std::optional<std::string>& categoryText,
                                     std::string_view from, const std::optional<std::string>& to,
                                     std::string& unrelated);

/// The usage error for a pair found in several categories.
UsageError SeveralCategories(std::string_view from, const std::optional<std::string>& to,
                             const std::vector<Resolved>& choices);

}  // namespace mervalo::cli
