// SPDX-License-Identifier: MIT
// Finding units across every category from a typed fragment.
#include <string>
#include <utility>
#include <vector>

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
        EXPECT_EQ(hits.front().category->entries[static_cast<std::size_t>(hits.front().position)].label,
                  c.label);
    }
    // Still found as a fragment, never as the name typed.
    for (const UnitHit& h : hits) {
        if (h.category->id == c.category &&
            h.category->entries[static_cast<std::size_t>(h.position)].label == c.notMatched) {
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
    {"PrefixCaseOffersTheOther", "mJ", {{10, "MJ"}, {1, "mm"}, {1, "meter"}}},
    {"NothingClose", "qqqqqqqq", {}},
    {"Empty", "", {}},
};

class SuggestUnitsTest : public testing::TestWithParam<Suggested> {};

TEST_P(SuggestUnitsTest, UnitsOfTheClosestNames) {
    std::vector<std::pair<int, std::string_view>> got;
    for (const UnitHit& h : SuggestUnits(GetParam().query)) {
        got.emplace_back(h.category->id, h.category->entries[static_cast<std::size_t>(h.position)].label);
        EXPECT_EQ(h.rank, MatchRank::Contains);
    }
    EXPECT_EQ(got, GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(Queries, SuggestUnitsTest, testing::ValuesIn(kSuggested),
                         [](const auto& i) { return std::string(i.param.name); });
