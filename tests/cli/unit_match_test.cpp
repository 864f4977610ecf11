// SPDX-License-Identifier: MIT
// mervalo-cli's reports for unit names: several matches, no match, several
// categories. Finding the names is the core's (tests/catalog/unit_names_test.cpp).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Convert.h"
#include "OneReading.h"
#include "UnitMatch.h"

namespace {

using namespace mervalo;
using namespace mervalo::cli;
using testing_support::ResolveUnits;

// Checks which unit a typed name selects and the full wording of the error when there is no single
// answer. PickUnit searches one given category, while ResolveUnits also has to settle the
// category, from the first name alone or from both. Expected units are pairs of a row position and
// a power of ten, so inserting a table row ahead of one of them shifts the numbers here.
TEST(PickUnit, RowsAndMultiples) {
    EXPECT_EQ(PickUnit(Category(1), "inch"), (UnitRef{6, 0}));
    EXPECT_EQ(PickUnit(Category(2), "m2"), (UnitRef{6, 0}));
    // The second number is the multiple's power of ten: centi gives -2 here, and kilo gives 3 in
    // the next check.
    EXPECT_EQ(PickUnit(Category(22), "cSt"), (UnitRef{1, -2}));
    EXPECT_EQ(PickUnit(Category(12), "ksi"), (UnitRef{15, 3}));
}

TEST(PickUnit, SeveralMatchesAreListed) {
    try {
        PickUnit(Category(3), "gal");
        // FAIL returns from the test without throwing, so the handler below sees just what
        // PickUnit throws.
        FAIL() << "no error";
    } catch (const UsageError& e) {
        EXPECT_EQ(e.message(),
                  "'gal' matches several units of 3 체적 (volume): 'gal(UK)', 'gal(US)'; type the "
                  "label exactly");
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
    EXPECT_EQ(r.from, (UnitRef{20, 0}));
    try {
        // With no target unit to narrow the choice, both categories remain and the helper throws.
        ResolveUnits(std::nullopt, "dyne", std::nullopt);
        FAIL() << "no error";
    } catch (const UsageError& e) {
        EXPECT_EQ(e.message(),
                  "'dyne' is in several categories: 7 질량 (mass), 9 힘 (force); choose one "
                  "with -c");
    }
}

TEST(ResolveUnits, PinnedNameAloneAndBesideAnotherQuantity) {
    // Alone, C resolves to category 15; beside mAh the same name is read in category 35, the
    // category that fits both names.
    EXPECT_EQ(ResolveUnits(std::nullopt, "C", std::nullopt).category->id, 15);
    const Resolved charge = ResolveUnits(std::nullopt, "mAh", std::string("C"));
    EXPECT_EQ(charge.category->id, 35);
    EXPECT_EQ(charge.from, (UnitRef{3, -3}));
    EXPECT_EQ(charge.to, (UnitRef{0, 0}));
}

}  // namespace
