// SPDX-License-Identifier: MIT
// Finding categories and units by what a user types: keyboard spellings of the
// label symbols, the category names, and the reports for names that match several.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Unit2.h"
#include "UnitMatch.h"

namespace {

using namespace mervalo;
using namespace mervalo::cli;

struct Spelling {
    const char* name;
    std::string_view text, keyboard;
};
void PrintTo(const Spelling& c, std::ostream* os) { *os << c.name; }

const Spelling kSpellings[] = {
    {"Superscripts", "m²/s³·ft⁴", "m2/s3·ft4"},
    {"GreekMu", "μm", "um"},
    {"MicroSign", "\u00B5m", "um"},
    {"DegreeSigns", "Btu/ft.h℉ W/m℃", "Btu/ft.hF W/mC"},
    {"DegreeSignAndLetter", "Btu/ft.h°F W/m°C", "Btu/ft.hF W/mC"},
    {"LoneDegreeSignKept", "°K 90°", "°K 90°"},
    {"HangulKept", "섭씨[C]", "섭씨[C]"},
    {"InvalidUtf8Kept", "\xff\xce", "\xff\xce"},
    {"TruncatedSymbolKept", "m\xC2", "m\xC2"},
};

class KeyboardFormTest : public testing::TestWithParam<Spelling> {};

TEST_P(KeyboardFormTest, ReplacesOnlyTheSymbols) {
    EXPECT_EQ(KeyboardForm(GetParam().text), GetParam().keyboard);
}

INSTANTIATE_TEST_SUITE_P(Symbols, KeyboardFormTest, testing::ValuesIn(kSpellings),
                         [](const auto& i) { return std::string(i.param.name); });

struct CategoryName {
    const char* name;
    std::string_view text;
    int id;  // 0: none
};
void PrintTo(const CategoryName& c, std::ostream* os) { *os << c.name; }

const CategoryName kCategoryNames[] = {
    {"Id", "15", 15},
    {"LastId", "43", 43},
    {"IdZero", "0", 0},
    {"IdTooLarge", "44", 0},
    {"LeadingZero", "07", 7},
    {"LongNumber", "0000000000000000000000001", 0},
    {"Caption", "열전도율", 17},
    {"QuantityName", "thermal conductivity", 17},
    {"QuantityNameUpperCase", "THERMAL CONDUCTIVITY", 17},
    {"ButtonNameIsNotAName", "BtnLength", 0},
    {"PartialName", "thermal", 0},
    {"Empty", "", 0},
};

class FindCategoryTest : public testing::TestWithParam<CategoryName> {};

TEST_P(FindCategoryTest, ByIdCaptionOrQuantity) {
    const CategoryName& c = GetParam();
    const QuantityCategory* found = FindCategory(c.text);
    EXPECT_EQ(found ? found->id : 0, c.id);
}

INSTANTIATE_TEST_SUITE_P(Names, FindCategoryTest, testing::ValuesIn(kCategoryNames),
                         [](const auto& i) { return std::string(i.param.name); });

// Every label, typed exactly or in its keyboard spelling, names its own entry and no
// other: a label added later that collides with another one's spelling fails here.
TEST(MatchUnit, EveryLabelAndSpellingFindsOnlyItsEntry) {
    for (const QuantityCategory& c : Categories()) {
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            const std::string_view label = c.entries[k].label;
            for (const std::string& typed : {std::string(label), KeyboardForm(label)}) {
                const UnitMatch m = MatchUnit(c, typed);
                EXPECT_EQ(m.positions, std::vector<int>{static_cast<int>(k)})
                    << c.id << " " << typed;
            }
        }
    }
}

TEST(MatchUnit, TemperatureByBracketedLetter) {
    const QuantityCategory& t = Category(kTemperatureCategory);
    EXPECT_EQ(MatchUnit(t, "C").positions, std::vector<int>{0});
    EXPECT_EQ(MatchUnit(t, "F").positions, std::vector<int>{1});
    EXPECT_EQ(MatchUnit(t, "K").positions, std::vector<int>{2});
    EXPECT_EQ(MatchUnit(t, "R").positions, std::vector<int>{3});
    EXPECT_TRUE(MatchUnit(t, "c").positions.empty());
    EXPECT_TRUE(MatchUnit(t, "[C]").positions.empty());
    EXPECT_FALSE(MatchUnit(t, "C").exact);
    // Only temperature labels answer to their letter: "C(Coulomb)" is not "C".
    EXPECT_TRUE(MatchUnit(Category(35), "C").positions.empty());
}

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
