// SPDX-License-Identifier: MIT
// Finding units across every category from a typed fragment.
#include <gtest/gtest.h>

#include "UnitSearch.h"

using namespace mervalo;

TEST(SearchUnits, ExactBeforePrefixBeforeContains) {
    const auto hits = SearchUnits("inch");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().category->id, 1);
    EXPECT_EQ(hits.front().name, "inch");
    EXPECT_EQ(hits.front().rank, MatchRank::Exact);
    for (std::size_t k = 1; k < hits.size(); ++k)
        EXPECT_LE(hits[k - 1].rank, hits[k].rank) << k;
}

TEST(SearchUnits, AnyLetterCaseAndEveryCategory) {
    // "kgf.s/m²" lives in dynamic viscosity only; found from a lower-case fragment.
    bool found = false;
    for (const UnitHit& h : SearchUnits("KGF.S"))
        if (h.category->id == 21 && h.name == "kgf.s/m²") found = true;
    EXPECT_TRUE(found);
}

TEST(SearchUnits, BlankQueryFindsNothing) {
    EXPECT_TRUE(SearchUnits("").empty());
    EXPECT_TRUE(SearchUnits("   ").empty());
    EXPECT_TRUE(SearchUnits("no such unit at all").empty());
}
