// SPDX-License-Identifier: MIT
// Finding categories and units by what a user types: keyboard spellings of the
// label symbols, the category names, the vocabulary, the letter-case rule and the
// suggestions for names that are not known.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Unit2.h"
#include "UnitNames.h"
#include "UnitSearch.h"

namespace {

using namespace mervalo;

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

// ---- The vocabulary. ----

// Names given to two units of one category on purpose: the user is asked to choose.
const std::set<std::string_view> kAmbiguousOnPurpose = {
    "gal", "gallon", "gallons", "갤런", "bushel", "bushels", "bu", "pt", "pint", "pints",
    "fl oz", "gal/min", "lb/gal", "RT", "TR", "bbl",
};

TEST(Vocabulary, EntriesAddressRealUnits) {
    for (const VocabularyEntry& v : Vocabulary()) {
        ASSERT_GE(v.category, 1) << v.names;
        ASSERT_LE(v.category, kCategoryCount) << v.names;
        EXPECT_GE(v.position, 0) << v.names;
        EXPECT_LT(v.position, EntryCount(v.category)) << v.names;
        ForEachListed(v.names, [&](std::string_view name) { EXPECT_FALSE(name.empty()) << v.names; });
    }
}

// Every name finds its own unit and only that one in its category (or, for the
// names ambiguous on purpose, every unit it is given to), and no name is the exact
// label or keyboard spelling of another unit of the same category.
TEST(Vocabulary, EveryNameResolvesToOneUnitPerCategory) {
    for (const VocabularyEntry& v : Vocabulary()) {
        const QuantityCategory& c = Category(v.category);
        ForEachListed(v.names, [&](std::string_view name) {
            const UnitMatch m = MatchUnit(c, name);
            if (kAmbiguousOnPurpose.count(name)) {
                EXPECT_GT(m.positions.size(), 1u) << c.id << " " << name;
                EXPECT_TRUE(std::count(m.positions.begin(), m.positions.end(), v.position))
                    << c.id << " " << name;
            } else {
                EXPECT_EQ(m.positions, std::vector<int>{v.position}) << c.id << " " << name;
            }
            for (std::size_t k = 0; k < c.entries.size(); ++k) {
                if (static_cast<int>(k) == v.position) continue;
                EXPECT_NE(name, c.entries[k].label) << c.id << " " << name;
                EXPECT_NE(name, KeyboardForm(c.entries[k].label)) << c.id << " " << name;
            }
        });
    }
}

// Labels and their keyboard spellings keep finding the categories they found before
// the vocabulary: exact labels first, else the spellings. A vocabulary name that
// made "1 m2" (every area unit) ambiguous would fail here.
TEST(Vocabulary, LabelsAndSpellingsKeepTheirCategories) {
    for (const QuantityCategory& c : Categories()) {
        for (const UnitEntry& e : c.entries) {
            for (const std::string& typed : {std::string(e.label), KeyboardForm(e.label)}) {
                std::vector<int> exact, spelt;
                for (const QuantityCategory& other : Categories()) {
                    bool isExact = false, isSpelt = false;
                    for (const UnitEntry& o : other.entries) {
                        isExact = isExact || o.label == typed;
                        isSpelt = isSpelt || KeyboardForm(o.label) == typed;
                    }
                    if (isExact) exact.push_back(other.id);
                    if (isExact || isSpelt) spelt.push_back(other.id);
                }
                std::vector<int> found;
                for (const QuantityCategory* h : CategoriesHolding(typed, std::nullopt))
                    found.push_back(h->id);
                EXPECT_EQ(found, exact.empty() ? spelt : exact) << typed;
            }
        }
    }
}

// mervalo-cli splits a batch line into two names of at most four words each, and
// suggestions are not looked for beyond 64 characters.
TEST(Vocabulary, NamesAreShortEnoughForTheirReaders) {
    auto check = [](std::string_view name) {
        EXPECT_LE(std::count(name.begin(), name.end(), ' '), 3) << name;
        EXPECT_LE(name.size(), 64u) << name;
    };
    for (const VocabularyEntry& v : Vocabulary()) ForEachListed(v.names, check);
    for (const QuantityCategory& c : Categories())
        for (const UnitEntry& e : c.entries) check(e.label);
}

TEST(SuggestNames, HostileTextsGiveNothingClose) {
    EXPECT_TRUE(SuggestNames(std::string(65536, 'm')).empty());
    EXPECT_TRUE(SuggestNames("\xff\xfe\xc2").empty());
    EXPECT_TRUE(SuggestNames(std::string(3, '\0')).empty());
}

TEST(Vocabulary, AmbiguousOnPurposeAreInTheVocabulary) {
    std::set<std::string_view> seen;
    for (const VocabularyEntry& v : Vocabulary())
        ForEachListed(v.names, [&](std::string_view name) {
            if (kAmbiguousOnPurpose.count(name)) seen.insert(name);
        });
    EXPECT_EQ(seen, kAmbiguousOnPurpose);
}

// Letter case: exact names first; any case only where case tells no two units apart
// and the name has more than one letter.
struct CaseRule {
    const char* name;
    int category;
    std::string_view typed;
    std::vector<int> positions;
};
void PrintTo(const CaseRule& c, std::ostream* os) { *os << c.name; }

const CaseRule kCaseRules[] = {
    {"ExactSymbol", 11, "mW", {7}},
    {"ExactOtherSymbol", 11, "MW", {10}},
    {"MilliMegaNotGuessed", 11, "mw", {}},
    {"MilliMegaNotGuessedEither", 11, "Mw", {}},
    {"NoCaseConflict", 11, "KW", {9}},
    {"LabelInOtherCase", 7, "KG", {4}},
    {"CompoundInOtherCase", 6, "KM/H", {9}},
    {"HourIsLowerCase", 5, "h", {7}},
    {"UpperHIsHenryNotHour", 5, "H", {}},
    {"HenryIsUpperCase", 38, "H", {1}},
    {"TonneIsLowerCase", 7, "t", {5}},
    {"UpperTIsTeslaNotTonne", 7, "T", {}},
    {"TeslaIsUpperCase", 39, "T", {1}},
    {"OneLetterKeepsCase", 15, "c", {}},
    {"OneLetterWithPowerKeepsCase", 2, "M2", {}},
    {"DegreeLetterKeepsCase", 15, "\u00B0c", {}},
    {"PicoSecondNotMetricHorsepower", 11, "Ps", {}},
    {"CaretBeforePower", 2, "ft^2", {9}},
    {"KelvinInCompound", 17, "W/mK", {0}},
    {"KelvinInCompoundFahrenheitLabel", 27, "Btu/lbF", {5}},
    {"ScaleLetterOnlyForTemperature", 35, "C", {}},
    {"ExactLabelWins", 41, "R", {3}},
    // A prefix letter keeps its case: the other case is another prefix.
    {"MilliJouleIsNotMegaJoule", 10, "mJ", {}},
    {"MilliJouleAnyCaseIsNotMegaJoule", 10, "mj", {}},
    {"MilliPascalIsNotMegaPascal", 12, "mPa", {}},
    {"MegaNewtonIsNotMilliNewton", 9, "MN", {}},
    {"MegaGramPerM3IsNotMilligram", 8, "Mg/m3", {}},
    {"MegaLitreIsNotMillilitre", 3, "ML", {}},
    {"MegaSecondIsNotMillisecond", 5, "Ms", {}},
    {"MegaMetreIsNotMillimetre", 1, "Mm", {}},
    {"HectoIsNotHenry", 12, "HPa", {}},
    {"UpperKIsKilo", 7, "Kg", {4}},
    {"WordInCapitals", 1, "MILE", {10}},
    {"CapitalizedWord", 1, "Meter", {4}},
    {"AbbreviationInCapitals", 6, "MPH", {12}},
};

class CaseRuleTest : public testing::TestWithParam<CaseRule> {};

TEST_P(CaseRuleTest, FindsOnlyWhatItMeans) {
    const CaseRule& c = GetParam();
    EXPECT_EQ(MatchUnit(Category(c.category), c.typed).positions, c.positions);
}

INSTANTIATE_TEST_SUITE_P(Names, CaseRuleTest, testing::ValuesIn(kCaseRules),
                         [](const auto& i) { return std::string(i.param.name); });

// Every name with the case of its first letter changed: where the changed name reads
// as a decimal prefix before a unit of the same category ("mJ" = 0.001 J), whatever
// it finds must have that value. A case rule that folded "mJ" into MJ fails here.
TEST(MatchEverywhere, CaseVariantsNeverReadAsAnotherPrefix) {
    const std::pair<char, long double> prefixes[] = {
        {'y', 1e-24L}, {'z', 1e-21L}, {'a', 1e-18L}, {'f', 1e-15L}, {'p', 1e-12L},
        {'n', 1e-9L},  {'u', 1e-6L},  {'m', 1e-3L},  {'c', 1e-2L},  {'d', 1e-1L},
        {'h', 1e2L},   {'k', 1e3L},   {'M', 1e6L},   {'G', 1e9L},   {'T', 1e12L},
        {'P', 1e15L},  {'E', 1e18L},  {'Z', 1e21L},  {'Y', 1e24L},
    };
    auto checkVariant = [&](const QuantityCategory& c, const std::string& name) {
        if (c.kind != CategoryKind::Ratio || name.size() < 2) return;
        std::string variant = name;
        const char first = variant[0];
        if (first >= 'a' && first <= 'z') variant[0] = static_cast<char>(first - 'a' + 'A');
        else if (first >= 'A' && first <= 'Z') variant[0] = static_cast<char>(first - 'A' + 'a');
        else return;
        const auto prefix = std::find_if(std::begin(prefixes), std::end(prefixes),
                                         [&](const auto& p) { return p.first == variant[0]; });
        if (prefix == std::end(prefixes)) return;
        // The unit the rest names, typed exactly.
        const UnitMatch rest = MatchUnit(c, variant.substr(1));
        if (rest.positions.size() != 1) return;
        // Factors count units per base unit: a thousand times the unit is a thousandth.
        const long double expected = FactorAt(c.id, rest.positions[0]) / prefix->second;
        for (int pos : MatchUnit(c, variant).positions) {
            const long double got = FactorAt(c.id, pos);
            EXPECT_NEAR(static_cast<double>(got / expected), 1.0, 1e-3)
                << c.id << " '" << variant << "' (from '" << name << "') finds "
                << c.entries[static_cast<std::size_t>(pos)].label;
        }
    };
    for (const QuantityCategory& c : Categories())
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            checkVariant(c, KeyboardForm(c.entries[k].label));
            for (const std::string& n : NamesOf(c, static_cast<int>(k))) checkVariant(c, n);
        }
}

TEST(MatchEverywhere, OnePassFindsEveryCategory) {
    std::vector<int> ids;
    for (const CategoryMatch& m : MatchEverywhere("dyne")) ids.push_back(m.category->id);
    EXPECT_EQ(ids, (std::vector<int>{7, 9}));
    EXPECT_TRUE(MatchEverywhere("").empty());
    EXPECT_TRUE(MatchEverywhere("no such unit").empty());
}

TEST(CategoriesHolding, ExactLabelsWinOverOtherNames) {
    // "R" is roentgen by its label and Rankine by its letter.
    const auto both = CategoriesHolding("R", std::string_view("R"));
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both.front()->id, 41);
    // "rad" is a dose label, but "deg" is an angle only: the pair decides.
    const auto angle = CategoriesHolding("deg", std::string_view("rad"));
    ASSERT_EQ(angle.size(), 1u);
    EXPECT_EQ(angle.front()->id, 13);
    EXPECT_EQ(CategoriesHolding("분", std::string_view("초")).size(), 2u);
    EXPECT_TRUE(CategoriesHolding("meter", std::string_view("kg")).empty());
}

TEST(NamesOf, SpellingsLettersAndVocabulary) {
    const std::vector<std::string> inch = NamesOf(Category(1), 6);
    EXPECT_EQ(inch, (std::vector<std::string>{"in", "inches", "인치"}));
    const std::vector<std::string> celsius = NamesOf(Category(15), 0);
    ASSERT_GE(celsius.size(), 2u);
    EXPECT_EQ(celsius[0], "C");
    const std::vector<std::string> conductivity = NamesOf(Category(17), 0);
    EXPECT_EQ(conductivity, (std::vector<std::string>{"W/mC", "W/mK"}));
    EXPECT_TRUE(NamesOf(Category(1), 99).empty());
}

struct Suggestion {
    const char* name;
    std::string_view typed;
    std::vector<std::string> close;
};
void PrintTo(const Suggestion& c, std::ostream* os) { *os << c.name; }

const Suggestion kSuggestions[] = {
    {"Swapped", "inhc", {"inch"}},
    {"CaseFirst", "mw", {"mW", "MW", "mm"}},
    {"EveryCaseVariant", "CAL", {"Cal", "cal"}},
    {"Korean", "미타", {"미터"}},
    {"Plural", "yardz", {"yard", "yards", "yard²"}},
    {"NothingClose", "qqqqqqqq", {}},
    {"Empty", "", {}},
};

class SuggestTest : public testing::TestWithParam<Suggestion> {};

TEST_P(SuggestTest, ClosestFirstAtMostThree) {
    EXPECT_EQ(SuggestNames(GetParam().typed), GetParam().close);
}

INSTANTIATE_TEST_SUITE_P(Names, SuggestTest, testing::ValuesIn(kSuggestions),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- The finder searches the vocabulary too. ----
TEST(SearchUnitsNames, VocabularyNameFindsItsUnitOnce) {
    const auto hits = SearchUnits("pyeong");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].category->id, 2);
    EXPECT_EQ(hits[0].position, 20);
    EXPECT_EQ(hits[0].rank, MatchRank::Exact);
    EXPECT_EQ(hits[0].name, "pyeong");
}

TEST(SearchUnitsNames, BestRankedNameAndOneHitPerUnit) {
    // "in" is exactly a name of inch, and a prefix of its label "inch".
    const auto hits = SearchUnits("in");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].category->id, 1);
    EXPECT_EQ(hits[0].position, 6);
    EXPECT_EQ(hits[0].name, "in");
    EXPECT_EQ(hits[0].rank, MatchRank::Exact);
    std::set<std::pair<int, int>> units;
    for (const UnitHit& h : hits)
        EXPECT_TRUE(units.insert({h.category->id, h.position}).second)
            << h.category->id << " " << h.position << " " << h.name;
}

TEST(SearchUnitsNames, KoreanAndKeyboardSpellings) {
    const auto meter = SearchUnits("미터");
    ASSERT_FALSE(meter.empty());
    EXPECT_EQ(meter[0].category->id, 1);
    EXPECT_EQ(meter[0].position, 4);
    // "m2" is the keyboard spelling of the label "m²": found, shown as the label.
    const auto square = SearchUnits("m2");
    ASSERT_FALSE(square.empty());
    EXPECT_EQ(square[0].category->id, 2);
    EXPECT_EQ(square[0].name, "m²");
    EXPECT_EQ(square[0].rank, MatchRank::Exact);
}

}  // namespace
