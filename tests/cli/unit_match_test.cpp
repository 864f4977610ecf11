// SPDX-License-Identifier: MIT
// mervalo-cli's reports for unit names: several matches, no match, several
// categories. Finding the names is the core's (tests/catalog/unit_names_test.cpp).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Unit2.h"
#include "UnitMatch.h"

namespace {

using namespace mervalo;
using namespace mervalo::cli;

// A made-up list where spellings collide, since the real catalogue has none.
constexpr UnitEntry kColliding[] = {{"m²", 1.0L}, {"m2", 2.0L}, {"μF", 3.0L}, {"µF", 4.0L}};
const QuantityCategory kCollidingCategory{99, "test", "BtnTest", "시험", CategoryKind::Ratio,
                                          kColliding};

TEST(PickUnit, ExactLabelWinsOverSpelling) {
    EXPECT_EQ(PickUnit(kCollidingCategory, "m2"), 1);
    EXPECT_EQ(PickUnit(kCollidingCategory, "m²"), 0);
    EXPECT_EQ(PickUnit(kCollidingCategory, "μF"), 2);
}

TEST(PickUnit, SeveralMatchesAreListed) {
    try {
        PickUnit(kCollidingCategory, "uF");
        FAIL() << "no error";
    } catch (const UsageError& e) {
        EXPECT_EQ(e.message(),
                  "'uF' matches several units of 99 시험 (test): 'μF', 'µF'; type the label "
                  "exactly");
    }
}

TEST(PickUnit, NoMatchNamesTheCategory) {
    try {
        PickUnit(Category(7), "meter");
        FAIL() << "no error";
    } catch (const UsageError& e) {
        EXPECT_EQ(e.message(),
                  "no unit 'meter' in 7 질량 (mass); 'mervalo-cli --list 7' shows its units");
    }
}

TEST(ResolveUnits, WithoutToFindsTheOnlyCategory) {
    const Resolved r = ResolveUnits(std::nullopt, "노트", std::nullopt);
    EXPECT_EQ(r.category->id, 6);
    EXPECT_EQ(r.from, 20);
    try {
        ResolveUnits(std::nullopt, "dyne", std::nullopt);
        FAIL() << "no error";
    } catch (const UsageError& e) {
        EXPECT_EQ(e.message(),
                  "'dyne' is in several categories: 7 질량 (mass), 9 힘 (force); choose one "
                  "with -c");
    }
}

}  // namespace
