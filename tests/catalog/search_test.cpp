// SPDX-License-Identifier: MIT
// Finding units across every category from a typed fragment.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "UnitNames.h"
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

// What a query brings first, and names in the other prefix case that must not rank
// as exact or prefix matches.
struct FirstRow {
    const char* name;
    std::string_view query;
    int category;        // of the first hit
    std::string_view label;  // of the first hit
    std::string_view notMatched = {};  // a label that must not rank above Contains
};
void PrintTo(const FirstRow& c, std::ostream* os) { *os << c.name; }

const FirstRow kFirstRows[] = {
    {"ExactWord", "inch", 1, "inch"},
    {"DegreeCelsiusBeforeSpeedOfLight", "°C", 15, "섭씨[C]"},
    {"ScaleLetterC", "C", 15, "섭씨[C]"},
    {"ScaleLetterK", "K", 15, "절대[K]"},
    {"ScaleLetterF", "F", 15, "화씨[F]"},
    {"ExactCaseBeforeOtherCase", "mW", 11, "mW"},
    {"ExactCaseBeforeOtherCaseMega", "MW", 11, "MW"},
    {"MilliJouleIsNotMegaJoule", "mJ", 10, "", "MJ"},
    {"MegaNewtonIsNotMilliNewton", "MN", 9, "", "mN"},
    {"MegagramIsNotMilligram", "Mg/m3", 8, "", "mg/m³"},
    {"MiddleDot", "kgf\u00B7m", 10, "kgf.m"},
    {"DotOperator", "kgf\u22C5m", 10, "kgf.m"},
    {"UpperKIsKilo", "KG", 7, "kg"},
};

class FirstRowTest : public testing::TestWithParam<FirstRow> {};

TEST_P(FirstRowTest, BestMatchFirst) {
    const FirstRow& c = GetParam();
    const auto hits = SearchUnits(c.query);
    if (!c.label.empty()) {
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().category->id, c.category);
        EXPECT_EQ(UnitLabel(*hits.front().category, hits.front().unit()), c.label);
    }
    // Still found as a fragment, never as the name typed.
    for (const UnitHit& h : hits) {
        if (h.category->id == c.category &&
            UnitLabel(*h.category, h.unit()) == c.notMatched) {
            EXPECT_EQ(h.rank, MatchRank::Contains) << h.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Queries, FirstRowTest, testing::ValuesIn(kFirstRows),
                         [](const auto& i) { return std::string(i.param.name); });

struct Suggested {
    const char* name;
    std::string_view query;
    std::vector<std::pair<int, std::string_view>> units;  // category, label
};
void PrintTo(const Suggested& c, std::ostream* os) { *os << c.name; }

const Suggested kSuggested[] = {
    {"Swapped", "inhc", {{1, "inch"}}},
    {"BlanksAround", "  inhc ", {{1, "inch"}}},
    // The multiple millijoule first, then the other case, megajoule.
    {"MultipleThenTheOtherCase", "mJ", {{10, "mJ"}, {10, "MJ"}, {1, "mm"}}},
    {"NothingClose", "qqqqqqqq", {}},
    {"Empty", "", {}},
};

class SuggestUnitsTest : public testing::TestWithParam<Suggested> {};

TEST_P(SuggestUnitsTest, UnitsOfTheClosestNames) {
    std::vector<std::pair<int, std::string_view>> got;
    for (const UnitHit& h : SuggestUnits(GetParam().query)) {
        got.emplace_back(h.category->id, UnitLabel(*h.category, h.unit()));
        EXPECT_EQ(h.rank, MatchRank::Contains);
    }
    EXPECT_EQ(got, GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(Queries, SuggestUnitsTest, testing::ValuesIn(kSuggested),
                         [](const auto& i) { return std::string(i.param.name); });

// What a person means first: the exact name in any case, the quantity on show first
// among equals, then prefixes, then the rest.
struct Finder {
    const char* name;
    std::string_view typed;
    int current;             // the window's category, 0: none
    int category;            // of the first row
    std::string_view label;  // of the first row
};
void PrintTo(const Finder& c, std::ostream* os) { *os << c.name; }

const Finder kFinder[] = {
    {"MegapascalInLowerCase", "mpa", 12, 12, "MPa"},
    {"MegapascalBeforeCentipoiseAnywhere", "mpa", 21, 12, "MPa"},
    {"TorqueLabelInTorque", "lbf.ft", 23, 23, "lbf.ft"},
    {"EnergyNameInEnergy", "lbf.ft", 10, 10, "lbf-ft"},
    {"LowestIdWithoutQuantity", "lbf.ft", 0, 10, "lbf-ft"},
    {"DiffusivityInDiffusivity", "m2/s", 31, 31, "m²/s"},
    {"KinematicInKinematic", "m2/s", 22, 22, "m²/s"},
    {"CoulombInCharge", "C", 35, 35, "C(Coulomb)"},
    {"CelsiusElsewhere", "C", 1, 15, "섭씨[C]"},
    {"KelvinSpelling", "W/m2K", 0, 19, "W/m²℃"},
    {"SeparatorsAsTyped", "W/m.K", 0, 17, "W/m℃"},
    // A decimal multiple is a unit of its own, not the row it scales.
    {"MultipleIsItself", "cSt", 0, 22, "cSt"},
    {"MegaNewtonIsItself", "MN", 9, 9, "MN"},
    {"KsiIsNotPsi", "ksi", 0, 12, "ksi"},
    {"CompatibilitySquare", "\u338F", 0, 7, "kg"},
    {"FullWidthLetters", "\uFF50\uFF53\uFF49", 0, 12, "psi"},
    {"DecomposedHangul", "\u1106\u1175\u1110\u1165", 0, 1, "meter"},
    {"PrefixWhenNoExact", "kilopasc", 0, 12, "kPa"},
    {"PrefixInTheQuantityFirst", "lbf.f", 23, 23, "lbf.ft"},
    {"PrefixByIdWithoutQuantity", "lbf.f", 0, 10, "lbf-ft"},
};

class FinderTest : public testing::TestWithParam<Finder> {};

TEST_P(FinderTest, FirstRow) {
    const Finder& c = GetParam();
    const auto hits = SearchUnits(c.typed, c.current);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().category->id, c.category);
    EXPECT_EQ(UnitLabel(*hits.front().category, hits.front().unit()), c.label);
    for (std::size_t k = 1; k < hits.size(); ++k) EXPECT_LE(hits[k - 1].rank, hits[k].rank) << k;
}

INSTANTIATE_TEST_SUITE_P(Typed, FinderTest, testing::ValuesIn(kFinder),
                         [](const auto& i) { return std::string(i.param.name); });

// One model of names: whatever name the model lists for a unit, the finder finds that
// unit as an exact match.
TEST(SearchUnits, EveryListedNameFindsItsUnitExactly) {
    for (const QuantityCategory& c : Categories()) {
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            std::vector<std::string> names = NamesOf(c, static_cast<int>(k));
            names.emplace_back(c.entries[k].label);
            for (const std::string& name : names) {
                const auto hits = SearchUnits(name);
                const bool exact = std::any_of(hits.begin(), hits.end(), [&](const UnitHit& h) {
                    return h.category == &c && h.position == static_cast<int>(k) &&
                           h.rank == MatchRank::Exact;
                });
                EXPECT_TRUE(exact) << c.id << " " << c.entries[k].label << ": " << name;
            }
        }
    }
}

// The same for the decimal multiples: each of a multiple's names finds the multiple
// itself exactly, listed just after its row where both match alike.
TEST(SearchUnits, EveryMultipleNameFindsTheMultipleExactly) {
    for (const QuantityCategory& c : Categories())
        for (const MultipleEntry& m : c.multiples)
            ForEachListed(m.names, [&](std::string_view name) {
                const auto hits = SearchUnits(name);
                const bool exact = std::any_of(hits.begin(), hits.end(), [&](const UnitHit& h) {
                    return h.category == &c && h.unit() == UnitRef{m.position, m.exponent} &&
                           h.rank == MatchRank::Exact;
                });
                EXPECT_TRUE(exact) << c.id << " " << m.position << ": " << name;
            });
}
