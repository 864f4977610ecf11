// SPDX-License-Identifier: MIT
// How many units the catalogue's lists hold, for tests that compare another count
// with it; the catalogue test alone pins the figure itself.
#pragma once

#include <cstddef>

#include "Catalogue.h"

inline std::size_t UnitCount() {
    std::size_t total = 0;
    for (const mervalo::QuantityCategory& c : mervalo::Categories()) total += c.entries.size();
    return total;
}
