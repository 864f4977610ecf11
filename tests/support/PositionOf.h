// SPDX-License-Identifier: MIT
// Where a label stands in its category's list, for core tests that name units by
// label rather than by a position that a new table row would move.
#pragma once

#include <cstddef>
#include <string_view>

#include <gtest/gtest.h>

#include "Catalogue.h"

/// Position of `label` in category `id`; a test failure and 0 when it is not there.
inline int PositionOf(int id, std::string_view label) {
    const auto labels = mervalo::Labels(id);
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (labels[k] == label) return static_cast<int>(k);
    ADD_FAILURE() << "no '" << label << "' in category " << id;
    return 0;
}
