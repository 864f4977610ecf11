// SPDX-License-Identifier: MIT
// The names pinned to one category. A row's own names and its decimal multiples are
// in its category's records (units/*.cpp).
#include "UnitNames.h"

namespace mervalo {

namespace {

// "C" and "F" are also the coulomb and the farad; alone, or beside a unit of both
// readings, they are the temperature scales.
constexpr PinnedName kPinned[] = {
    {"C", 15},
    {"F", 15},
};

}  // namespace

std::span<const PinnedName> PinnedNames() { return kPinned; }

}  // namespace mervalo
