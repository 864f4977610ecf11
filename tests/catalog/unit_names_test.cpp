// SPDX-License-Identifier: MIT
// Finding categories and units by what a user types: keyboard spellings of the
// label symbols, text from other programs, the category names, the vocabulary and
// the multiples, the letter-case rule, context and pins, and the suggestions for
// names that are not known.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Convert.h"
#include "PairReadings.h"
#include "UnitNames.h"
#include "UnitSearch.h"

namespace {

using namespace mervalo;
using testing_support::CategoriesHolding;
using testing_support::Positions;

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
                EXPECT_EQ(m.units, (std::vector<UnitRef>{{static_cast<int>(k), 0}}))
                    << c.id << " " << typed;
            }
        }
    }
}

TEST(MatchUnit, TemperatureByBracketedLetter) {
    const QuantityCategory& t = Category(kTemperatureCategory);
    EXPECT_EQ(Positions(MatchUnit(t, "C")), std::vector<int>{0});
    EXPECT_EQ(Positions(MatchUnit(t, "F")), std::vector<int>{1});
    EXPECT_EQ(Positions(MatchUnit(t, "K")), std::vector<int>{2});
    EXPECT_EQ(Positions(MatchUnit(t, "R")), std::vector<int>{3});
    EXPECT_TRUE(MatchUnit(t, "c").units.empty());
    EXPECT_TRUE(MatchUnit(t, "[C]").units.empty());
    EXPECT_FALSE(MatchUnit(t, "C").exact);
    // Only temperature labels answer to their letter; "C" is the coulomb's own name,
    // not a letter of "C(Coulomb)": "[C]" finds nothing there either.
    EXPECT_EQ(Positions(MatchUnit(Category(35), "C")), std::vector<int>{0});
    EXPECT_TRUE(MatchUnit(Category(35), "[C]").units.empty());
}

// A list that is not the catalogue's has no names.
TEST(MatchUnit, ListOutsideTheCatalogueFindsNothing) {
    static constexpr UnitRecord kOwn[] = {{"meter", 1.0L}};
    const QuantityCategory own{1, "length", "BtnLength", "길이", CategoryKind::Ratio,
                               kPacked<kOwn>};
    EXPECT_TRUE(MatchUnit(own, "meter").units.empty());
    EXPECT_FALSE(MatchUnit(Category(1), "meter").units.empty());
}

// ---- The vocabulary. ----

// Names given to two units of one category on purpose: the user is asked to choose.
const std::set<std::string_view> kAmbiguousOnPurpose = {
    "gal", "gallon", "gallons", "갤런", "bushel", "bushels", "bu", "pt", "pint", "pints",
    "fl oz", "gal/min", "lb/gal", "RT", "TR", "bbl",
};

// Calls f(category, position, record) for every unit record of the catalogue.
template <typename F>
void ForEachRecord(F&& f) {
    for (const QuantityCategory& c : Categories())
        for (std::size_t k = 0; k < c.entries.size(); ++k) f(c, static_cast<int>(k), c.entries[k]);
}

TEST(Vocabulary, NoRecordListsAnEmptyName) {
    ForEachRecord([](const QuantityCategory& c, int, const UnitRecord& u) {
        if (u.names.empty()) return;
        ForEachListed(u.names, [&](std::string_view name) { EXPECT_FALSE(name.empty()) << c.id << " " << u.names; });
    });
}

// A look-up by a pass skips every list whose key starts (KeyStarts) lack the typed
// key's first two bytes: each listed name's own key must start with a pair of its
// list's set, or the name would go unfound until a process builds its index.
TEST(Vocabulary, KeyStartsHoldTheFirstBytesOfEveryNamesKey) {
    auto check = [](std::string_view names, std::uint64_t starts) {
        EXPECT_EQ(starts, KeyStarts(names));
        ForEachListed(names, [&](std::string_view name) {
            std::string loose;
            for (char c : TypedForm(name))
                if (!IsNameSeparator(c)) loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            ASSERT_FALSE(loose.empty()) << name;
            const auto second = static_cast<unsigned char>(loose.size() >= 2 ? loose[1] : 0);
            EXPECT_TRUE(starts & (kAnyKeyStart | KeyStartBit(static_cast<unsigned char>(loose.front()), second)))
                << name << " in " << names;
        });
    };
    ForEachRecord([&](const QuantityCategory&, int, const UnitRecord& u) { check(u.names, u.keyStarts); });
    for (const QuantityCategory& c : Categories())
        for (const MultipleEntry& m : c.multiples) check(m.names, m.keyStarts);
}

// Every name resolves to the row whose label it was written for, and only to that
// one in its category (or, for the names ambiguous on purpose, to every row it is
// given to); no name is the exact label or keyboard spelling of another row of the
// same category.
TEST(Vocabulary, EveryNameResolvesToTheLabelItWasWrittenFor) {
    ForEachRecord([](const QuantityCategory& c, int row, const UnitRecord& v) {
        ForEachListed(v.names, [&](std::string_view name) {
            const UnitMatch m = MatchUnit(c, name);
            std::vector<std::string_view> found;
            for (const UnitRef& u : m.units) {
                EXPECT_EQ(u.exponent, 0) << c.id << " " << name;
                found.push_back(c.entries[static_cast<std::size_t>(u.position)].label);
            }
            if (kAmbiguousOnPurpose.count(name)) {
                EXPECT_GT(found.size(), 1u) << c.id << " " << name;
                EXPECT_TRUE(std::count(found.begin(), found.end(), v.label)) << c.id << " " << name;
            } else {
                EXPECT_EQ(found, std::vector<std::string_view>{v.label}) << c.id << " " << name;
            }
            for (std::size_t k = 0; k < c.entries.size(); ++k) {
                if (static_cast<int>(k) == row) continue;
                EXPECT_NE(name, c.entries[k].label) << c.id << " " << name;
                EXPECT_NE(name, KeyboardForm(c.entries[k].label)) << c.id << " " << name;
            }
        });
    });
}

// ---- Multiples: powers of ten of a row that the lists lack. ----

// The one unit of `c` that has `text` as its label or a listed name, typed as listed
// or in its keyboard form.
std::optional<UnitRef> ListedUnit(const QuantityCategory& c, std::string_view text) {
    std::optional<UnitRef> found;
    for (const UnitName& n : AllNames()) {
        if (n.category != &c || (n.text != text && TypedForm(n.text) != text)) continue;
        if (found && *found != n.unit) return std::nullopt;
        found = n.unit;
    }
    return found;
}

TEST(Multiples, EntriesScaleRealRowsOfRatioCategories) {
    for (const QuantityCategory& c : Categories())
        for (const MultipleEntry& m : c.multiples) {
            EXPECT_EQ(c.kind, CategoryKind::Ratio) << m.names;
            EXPECT_GE(m.position, 0) << m.names;
            EXPECT_LT(m.position, static_cast<int>(c.entries.size())) << m.names;
            EXPECT_NE(m.exponent, 0) << m.names;
            EXPECT_LE(std::abs(m.exponent), 27) << m.names;  // 10^27 is still exact
        }
}

// Each name of a multiple finds that multiple and nothing else in its category: no
// row's name and no other multiple's.
TEST(Multiples, EveryNameFindsItsMultipleOnly) {
    for (const QuantityCategory& c : Categories())
        for (const MultipleEntry& m : c.multiples) {
            const UnitRef unit{m.position, m.exponent};
            ForEachListed(m.names, [&](std::string_view name) {
                const UnitMatch found = MatchUnit(c, name);
                EXPECT_EQ(found.units, (std::vector<UnitRef>{unit})) << c.id << " " << name;
                EXPECT_FALSE(found.exact) << name;
            });
        }
}

// A symbol that is a decimal prefix before a name of the row it scales carries that
// prefix's power: "MN" of "N" is 10^6, never 10^3.
TEST(Multiples, PrefixedSymbolsCarryTheirPrefixPower) {
    const std::pair<std::string_view, int> prefixes[] = {
        {"p", -12}, {"n", -9}, {"μ", -6}, {"m", -3}, {"c", -2}, {"d", -1}, {"h", 2},
        {"k", 3},   {"M", 6},  {"G", 9},  {"T", 12},
    };
    // There the prefix is squared with its unit: 10^-6 m²/s.
    const std::set<std::string_view> powerInside = {"mm2/s", "mm²/s"};
    int checked = 0;
    for (const QuantityCategory& c : Categories())
        for (const MultipleEntry& m : c.multiples) {
            const int row = m.position;
            ForEachListed(m.names, [&](std::string_view name) {
                if (powerInside.count(name)) return;
                for (const auto& [prefix, power] : prefixes) {
                    if (!name.starts_with(prefix)) continue;
                    // The rest is a row's label or listed name: that row with the prefix's
                    // power is the multiple.
                    const std::string_view rest = name.substr(prefix.size());
                    const std::optional<UnitRef> base = ListedUnit(c, rest);
                    if (!base) continue;
                    const long double expected = FactorOf(c, {base->position, power});
                    EXPECT_NEAR(static_cast<double>(FactorOf(c, {row, m.exponent}) / expected), 1.0, 1e-12)
                        << c.id << " " << name;
                    ++checked;
                }
            });
        }
    EXPECT_GT(checked, 50);
}

struct Scaled {
    const char* name;
    int category;
    std::string_view typed;
    std::string_view label;
    Real factor;  // of the unit: the row's as tabulated, times the power of ten
};
// The row's factor read as the table holds it, then scaled in the table's arithmetic
// (a binary128 long double would round the product differently).
Real Times(long double row, long double power) { return Real(row) * Real(power); }
Real Over(long double row, long double power) { return Real(row) / Real(power); }
void PrintTo(const Scaled& c, std::ostream* os) { *os << c.name; }

// Factors of multiples are the row's scaled by an exact power of ten.
const Scaled kScaled[] = {
    {"Centistokes", 22, "cSt", "Stokes", Times(10000.0L, 100.0L)},
    {"SquareMillimetrePerSecond", 22, "mm2/s", "Stokes", Times(10000.0L, 100.0L)},
    {"Kilopsi", 12, "ksi", "psi", Over(145.037738L, 1000.0L)},
    {"Gigapascal", 12, "GPa", "MPa", Over(1.0L, 1000.0L)},
    {"Millipascal", 12, "mPa", "Pa(N/m²)", Times(1000000.0L, 1000.0L)},
    {"MilliampereHour", 35, "mAh", "Ah", Times(0.000277778L, 1000.0L)},
    {"KilonewtonMetre", 23, "kN.m", "N.m", Over(1.0L, 1000.0L)},
    {"Meganewton", 9, "MN", "N", Over(1.0L, 1000000.0L)},
    {"Nanofarad", 34, "nF", "F(farad)", Times(1.0L, 1000000000.0L)},
    {"Gigacalorie", 10, "Gcal", "kcal", Over(0.000238845897L, 1000000.0L)},
    {"SquareMillimetreDiffusivity", 31, "mm²/s", "m²/s", Times(1.0L, 1000000.0L)},
};

class ScaledTest : public testing::TestWithParam<Scaled> {};

TEST_P(ScaledTest, FactorIsTheRowsScaled) {
    const Scaled& c = GetParam();
    const UnitMatch m = MatchUnit(Category(c.category), c.typed);
    ASSERT_EQ(m.units.size(), 1u);
    EXPECT_EQ(Category(c.category).entries[static_cast<std::size_t>(m.units[0].position)].label, c.label);
    EXPECT_EQ(FactorOf(Category(c.category), m.units[0]), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Units, ScaledTest, testing::ValuesIn(kScaled),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Multiples, FactorOfARowIsItsFactor) {
    for (const QuantityCategory& c : Categories()) {
        if (c.kind != CategoryKind::Ratio) continue;
        for (std::size_t k = 0; k < c.entries.size(); ++k)
            EXPECT_EQ(FactorOf(c, {static_cast<int>(k), 0}), c.entries[k].factor.value);
    }
}

TEST(MultiplesOf, GroupedByPowerInTheOrderListed) {
    const std::vector<Multiple> pa = MultiplesOf(Category(12), 13);
    ASSERT_EQ(pa.size(), 2u);
    EXPECT_EQ(pa[0].exponent, -6);
    EXPECT_EQ(pa[1].exponent, -3);
    EXPECT_EQ(pa[1].names.front(), "mPa");
    EXPECT_TRUE(MultiplesOf(Category(12), 0).empty());
    EXPECT_TRUE(MultiplesOf(Category(12), 99).empty());
}

// ---- Text from other programs. ----

struct Foreign {
    const char* name;
    std::string_view text, normal;
};
void PrintTo(const Foreign& c, std::ostream* os) { *os << c.name; }

const Foreign kForeign[] = {
    {"SquareKg", "㎏", "kg"},
    {"SquareKm", "㎞", "km"},
    {"SquareM2KeepsSuperscript", "㎡", "m²"},
    {"SquareCc", "㏄", "cc"},
    {"SquareMl", "㎖", "ml"},
    {"SquareMetrePerSecond", "㎧", "m/s"},
    {"SquareHectopascal", "㍱", "hPa"},
    {"ScriptLitre", "ℓ", "l"},
    {"AngstromSign", "Å", "Å"},
    {"OhmSign", "Ω", "Ω"},
    {"KelvinSign", "K", "K"},
    {"MicroSign", "µm", "μm"},
    {"FullWidthLatin", "ｋｇ／ｍ３", "kg/m3"},
    {"IdeographicSpace", "US　gal", "US gal"},
    {"SubscriptDigits", "mmH₂O", "mmH2O"},
    {"DivisionSlash", "km∕h", "km/h"},
    {"DecomposedHangul", "미터", "미터"},
    {"DecomposedHangulWithTrail", "헥타르", "헥타르"},
    {"DecomposedLatin", "röntgen", "röntgen"},
    {"CatalogueSymbolsKept", "m²/s³ μF ℃ ℉ 섭씨[C]", "m²/s³ μF ℃ ℉ 섭씨[C]"},
    {"LoneJamoKept", "ᄆxᅵ", "ᄆxᅵ"},
    {"InvalidUtf8Kept", "mÂÿ", "mÂÿ"},
    {"AsciiKept", "kgf/cm^2", "kgf/cm^2"},
};

class NormalizeTest : public testing::TestWithParam<Foreign> {};

TEST_P(NormalizeTest, AsTheCatalogueWritesIt) {
    EXPECT_EQ(NormalizeName(GetParam().text), GetParam().normal);
}

INSTANTIATE_TEST_SUITE_P(Texts, NormalizeTest, testing::ValuesIn(kForeign),
                         [](const auto& i) { return std::string(i.param.name); });

// What is typed is normalised before it is compared: every label and name must
// already be in that form, or it could never be found as written.
TEST(NormalizeName, LeavesEveryLabelAndNameAsItIs) {
    for (const UnitName& n : AllNames()) EXPECT_EQ(NormalizeName(n.text), n.text) << n.text;
    for (const QuantityCategory& c : Categories()) EXPECT_EQ(NormalizeName(c.caption), c.caption);
}

// Labels and their keyboard spellings keep finding the categories they found before
// the vocabulary: exact labels first, else the spellings. A vocabulary name that
// made "1 m2" (every area unit) ambiguous would fail here.
TEST(Vocabulary, LabelsAndSpellingsKeepTheirCategories) {
    for (const QuantityCategory& c : Categories()) {
        for (const UnitRecord& e : c.entries) {
            for (const std::string& typed : {std::string(e.label), KeyboardForm(e.label)}) {
                std::vector<int> exact, spelt;
                for (const QuantityCategory& other : Categories()) {
                    bool isExact = false, isSpelt = false;
                    for (const UnitRecord& o : other.entries) {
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

// mervalo-cli splits a batch line into two names of at most four words each, at
// "to" or "->" where one stands between them, and suggestions are not looked for
// beyond 64 characters.
TEST(Vocabulary, NamesAreShortEnoughForTheirReaders) {
    auto check = [](std::string_view name) {
        EXPECT_LE(std::count(name.begin(), name.end(), ' '), 3) << name;
        EXPECT_LE(name.size(), 64u) << name;
        std::string words = " " + std::string(name) + " ";
        for (char& ch : words) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(words.find(" to "), std::string::npos) << name;
        EXPECT_EQ(words.find(" -> "), std::string::npos) << name;
    };
    for (const UnitName& n : AllNames()) check(n.text);
}

TEST(SuggestNames, HostileTextsGiveNothingClose) {
    EXPECT_TRUE(SuggestNames(std::string(65, 'm')).empty());
    EXPECT_TRUE(SuggestNames(std::string(65536, 'm')).empty());
    EXPECT_TRUE(SuggestNames("\xff\xfe\xc2").empty());
    EXPECT_TRUE(SuggestNames(std::string(3, '\0')).empty());
}

TEST(Vocabulary, AmbiguousOnPurposeAreInTheVocabulary) {
    std::set<std::string_view> seen;
    ForEachRecord([&](const QuantityCategory&, int, const UnitRecord& u) {
        ForEachListed(u.names, [&](std::string_view name) {
            if (kAmbiguousOnPurpose.count(name)) seen.insert(name);
        });
    });
    EXPECT_EQ(seen, kAmbiguousOnPurpose);
}

// Letter case: exact names first; any case only where case tells no two units apart
// and the name has more than one letter.
struct CaseRule {
    const char* name;
    int category;
    std::string_view typed;
    std::vector<UnitRef> units;
};
void PrintTo(const CaseRule& c, std::ostream* os) { *os << c.name; }

const CaseRule kCaseRules[] = {
    {"ExactSymbol", 11, "mW", {{7, 0}}},
    {"ExactOtherSymbol", 11, "MW", {{10, 0}}},
    {"MilliMegaNotGuessed", 11, "mw", {}},
    {"MilliMegaNotGuessedEither", 11, "Mw", {}},
    {"NoCaseConflict", 11, "KW", {{9, 0}}},
    {"LabelInOtherCase", 7, "KG", {{4, 0}}},
    {"CompoundInOtherCase", 6, "KM/H", {{9, 0}}},
    {"HourIsLowerCase", 5, "h", {{7, 0}}},
    {"UpperHIsHenryNotHour", 5, "H", {}},
    {"HenryIsUpperCase", 38, "H", {{1, 0}}},
    {"TonneIsLowerCase", 7, "t", {{5, 0}}},
    {"UpperTIsTeslaNotTonne", 7, "T", {}},
    {"TeslaIsUpperCase", 39, "T", {{1, 0}}},
    {"OneLetterKeepsCase", 15, "c", {}},
    {"OneLetterWithPowerKeepsCase", 2, "M2", {}},
    {"DegreeLetterKeepsCase", 15, "\u00B0c", {}},
    {"PicoSecondNotMetricHorsepower", 11, "Ps", {}},
    {"CaretBeforePower", 2, "ft^2", {{9, 0}}},
    {"KelvinInCompound", 17, "W/mK", {{0, 0}}},
    {"KelvinInCompoundFahrenheitLabel", 27, "Btu/lbF", {{5, 0}}},
    {"CoulombByItsLetter", 35, "C", {{0, 0}}},
    {"ScaleLetterOnlyForTemperature", 35, "c", {}},
    {"ExactLabelWins", 41, "R", {{3, 0}}},
    // A prefix letter keeps its case: the other case is another prefix.
    {"MilliJouleIsNotMegaJoule", 10, "mJ", {{9, -3}}},
    {"MilliJouleAnyCaseIsNotMegaJoule", 10, "mj", {}},
    {"MilliPascalIsNotMegaPascal", 12, "mPa", {{13, -3}}},
    {"MegaNewtonIsNotMilliNewton", 9, "MN", {{6, 6}}},
    {"MegaGramPerM3IsNotMilligram", 8, "Mg/m3", {}},
    {"MegaLitreIsNotMillilitre", 3, "ML", {}},
    {"MegaSecondIsNotMillisecond", 5, "Ms", {}},
    {"MegaMetreIsNotMillimetre", 1, "Mm", {}},
    {"HectoIsNotHenry", 12, "HPa", {}},
    {"UpperKIsKilo", 7, "Kg", {{4, 0}}},
    {"WordInCapitals", 1, "MILE", {{10, 0}}},
    {"CapitalizedWord", 1, "Meter", {{4, 0}}},
    {"AbbreviationInCapitals", 6, "MPH", {{12, 0}}},
    // A multiple is found only as listed, and takes no other case from a row.
    {"MegaPascalInCapitals", 12, "MPA", {{12, 0}}},
    {"PascalInLowerCase", 12, "pa", {{13, 0}}},
    {"MultipleInCapitalsIsUnknown", 22, "CST", {}},
    {"MultipleInLowerCaseIsUnknown", 12, "gpa", {}},
    // "F" is the farad's name too, so "UF" reads as a prefix before it, like "CM".
    {"FaradByItsLetter", 34, "F", {{0, 0}}},
    {"UpperUBeforeFaradIsNoMicro", 34, "UF", {}},
    // Separators, only when nothing else matches, and keeping case.
    {"PeriodBetweenParts", 17, "W/m.K", {{0, 0}}},
    {"ParenthesesAroundParts", 17, "W/(m.K)", {{0, 0}}},
    {"PartsWithoutPeriods", 17, "Btu/fthF", {{7, 0}}},
    {"HyphenForPeriod", 21, "kgf-s/m2", {{6, 0}}},
    {"SeparatorKeepsCase", 5, "N.s", {}},
};

class CaseRuleTest : public testing::TestWithParam<CaseRule> {};

TEST_P(CaseRuleTest, FindsOnlyWhatItMeans) {
    const CaseRule& c = GetParam();
    EXPECT_EQ(MatchUnit(Category(c.category), c.typed).units, c.units);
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
        const std::optional<UnitRef> rest = ListedUnit(c, variant.substr(1));
        if (!rest) return;
        // Factors count units per base unit: a thousand times the unit is a thousandth.
        const long double expected = FactorOf(c, *rest) / prefix->second;
        for (const UnitRef& u : MatchUnit(c, variant).units) {
            const long double got = FactorOf(c, u);
            EXPECT_NEAR(static_cast<double>(got / expected), 1.0, 1e-3)
                << c.id << " '" << variant << "' (from '" << name << "') finds "
                << c.entries[static_cast<std::size_t>(u.position)].label << " e" << u.exponent;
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

// The other unit reads a name of several quantities; pins only where it does not.
struct Context {
    const char* name;
    std::string_view from;
    std::optional<std::string_view> to;
    std::vector<int> categories;
};
void PrintTo(const Context& c, std::ostream* os) { *os << c.name; }

const Context kContexts[] = {
    {"CoulombBesideAmpereHour", "Ah", "C", {35}},
    {"FaradBesideMicrofarad", "uF", "F", {34}},
    {"CelsiusBesideFahrenheit", "C", "F", {15}},
    {"CelsiusAlone", "C", std::nullopt, {15}},
    {"CelsiusBesideItself", "C", "C", {15}},
    {"DegreeSignIsPinnedToo", "°C", std::nullopt, {15}},
    {"CoulombBesideAbcoulomb", "abC", "C", {35}},
    {"TorqueByItsExactLabel", "Nm", "lbf.ft", {23}},
    {"EnergyByItsExactLabel", "Nm", "kWh", {10}},
    {"NoLabelNoPinStaysAmbiguous", "Nm", "kgfm", {10, 23}},
    {"MinutesStayAmbiguous", "분", "초", {5, 13}},
    {"KinematicOrDiffusivityStays", "m2/s", "ft2/s", {22, 31}},
    {"MultipleBesideRow", "cSt", "m2/s", {22}},
    {"MultipleOfDiffusivity", "mm2/s", "cm2/s", {31}},
};

class ContextTest : public testing::TestWithParam<Context> {};

TEST_P(ContextTest, OtherUnitFirstThenPins) {
    std::vector<int> ids;
    for (const QuantityCategory* c : CategoriesHolding(GetParam().from, GetParam().to)) ids.push_back(c->id);
    EXPECT_EQ(ids, GetParam().categories);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ContextTest, testing::ValuesIn(kContexts),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(PinnedNames, NameSeveralCategoriesAndPinOneOfThem) {
    for (const PinnedName& p : PinnedNames()) {
        std::vector<int> ids;
        for (const CategoryMatch& m : MatchEverywhere(p.name)) ids.push_back(m.category->id);
        EXPECT_GT(ids.size(), 1u) << p.name;
        EXPECT_TRUE(std::count(ids.begin(), ids.end(), p.category)) << p.name;
    }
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

struct CloseNames {
    const char* name;
    std::string_view typed;
    std::vector<std::string> close;
};
void PrintTo(const CloseNames& c, std::ostream* os) { *os << c.name; }

const CloseNames kSuggestions[] = {
    {"Swapped", "inhc", {"inch"}},
    {"CaseFirst", "mw", {"mW", "MW", "mm"}},
    {"EveryCaseVariant", "CAL", {"Cal", "cal"}},
    {"Korean", "미타", {"미터"}},
    {"OneNamePerUnitTypeable", "yardz", {"yard", "yard2", "yard3"}},
    {"NothingClose", "qqqqqqqq", {}},
    {"Empty", "", {}},
};

class SuggestTest : public testing::TestWithParam<CloseNames> {};

TEST_P(SuggestTest, ClosestFirstAtMostThree) {
    EXPECT_EQ(SuggestNames(GetParam().typed), GetParam().close);
}

// Beside a unit of a known quantity only that quantity's names are offered, or none.
TEST(SuggestNames, WithinTheOtherUnitsQuantity) {
    const QuantityCategory* mass[] = {&Category(7)};
    const QuantityCategory* length[] = {&Category(1)};
    const QuantityCategory* power[] = {&Category(11)};
    EXPECT_EQ(SuggestNames("fett"), std::vector<std::string>{"feet"});
    EXPECT_TRUE(SuggestNames("fett", 3, mass).empty());
    EXPECT_EQ(SuggestNames("fett", 3, length), std::vector<std::string>{"feet"});
    EXPECT_EQ(SuggestNames("mw", 3, power), (std::vector<std::string>{"mW", "MW"}));
    for (const Suggestion& s : Suggest("kgg", 3, mass)) EXPECT_EQ(s.category->id, 7) << s.name;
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

namespace {

// What a look-up of `typed` finds everywhere, as comparable values.
std::vector<std::tuple<int, std::vector<UnitRef>, bool>> Found(std::string_view typed) {
    std::vector<std::tuple<int, std::vector<UnitRef>, bool>> found;
    for (const CategoryMatch& m : MatchEverywhere(typed))
        found.emplace_back(m.category->id, m.match.units, m.match.exact);
    return found;
}

// Restores the automatic choice however a test ends.
struct LookUpPathGuard {
    ~LookUpPathGuard() { SetLookUpPath(LookUpPath::Auto); }
};

}  // namespace

// A one-shot run looks names up by a pass, a batch by the index: over every name the
// catalogue knows, typed as it stands, in capitals and in its keyboard form, both
// find the same units, and so do pairs.
TEST(LookUpPaths, PassAndIndexAgreeOverEveryName) {
    LookUpPathGuard guard;
    std::set<std::string> typed;
    for (const UnitName& n : AllNames()) {
        typed.emplace(n.text);
        std::string upper(n.text);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        typed.insert(upper);
        typed.insert(KeyboardForm(n.text));
    }
    ASSERT_GT(typed.size(), 1000u);
    for (const std::string& t : typed) {
        SetLookUpPath(LookUpPath::Pass);
        const auto byPass = Found(t);
        SetLookUpPath(LookUpPath::Index);
        const auto byIndex = Found(t);
        EXPECT_EQ(byPass, byIndex) << t;
    }
    const std::pair<std::string_view, std::string_view> kPairs[] = {
        {"C", "Ah"}, {"Nm", "lbf.ft"}, {"gal", "l"}, {"min", "s"}, {"kcal/kg℃", "kJ/kgK"},
        {"ksi", "MPa"}, {"mAh", "C"}};
    for (const auto& [from, to] : kPairs) {
        std::vector<std::pair<int, std::vector<UnitRef>>> seen[2];
        for (int k = 0; k < 2; ++k) {
            SetLookUpPath(k == 0 ? LookUpPath::Pass : LookUpPath::Index);
            for (const PairMatch& p : MatchPair(from, to)) {
                std::vector<UnitRef> units = p.from.units;
                units.insert(units.end(), p.to.units.begin(), p.to.units.end());
                seen[k].emplace_back(p.category->id, units);
            }
        }
        EXPECT_FALSE(seen[0].empty()) << from << " " << to;
        EXPECT_EQ(seen[0], seen[1]) << from << " " << to;
    }
}
