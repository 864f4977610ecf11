// SPDX-License-Identifier: MIT
// The definitions beside the catalogue: they line up with it, every deviation is the
// one the data gives, and the texts built from them read as intended.
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "UnitCount.h"

#include "Convert.h"
#include "Definitions.h"
#include "PositionOf.h"
#include "ResultNotes.h"

using namespace mervalo;

namespace {

// Walks category ids from 1, not 0, up to kCategoryCount and compares the definition records with
// the catalogue's labels position by position. The other tests use one position for both lists, so
// an entry inserted or moved in only one of them would pair a unit with its neighbour's
// definition.
TEST(Definitions, LineUpWithTheCatalogue) {
    std::size_t total = 0;
    for (int id = 1; id <= kCategoryCount; ++id) {
        const auto labels = Labels(id);
        const auto defs = Category(id).entries;
        // ASSERT rather than EXPECT: the loop below indexes labels with positions taken from defs,
        // so it must not run when the lengths differ.
        ASSERT_EQ(defs.size(), labels.size()) << "category " << id;
        for (std::size_t k = 0; k < defs.size(); ++k)
            EXPECT_EQ(defs[k].label, labels[k]) << "category " << id << " position " << k;
        EXPECT_FALSE(Category(id).reference.empty());
        total += defs.size();
    }
    // The sum over all categories has to agree with the separately obtained UnitCount(), which
    // also catches a category that falls outside the loop's id range.
    EXPECT_EQ(total, UnitCount());
}

// An entry needs an exact text or a note. It may have both: the US ton has a definition and the
// note "2000 lb(short ton)". Only an entry with an empty exact text is obliged to explain itself.
TEST(Definitions, EveryEntryIsADefinitionOrAReason) {
    for (int id = 1; id <= kCategoryCount; ++id) {
        for (int pos = 0; pos < EntryCount(id); ++pos) {
            const UnitRecord d = DefinitionAt(id, pos);
            if (d.exact.empty()) {
                EXPECT_FALSE(d.note.empty()) << d.label << " has neither definition nor reason";
            } else {
                // EvaluateExact throws on malformed text, so a typing error in a definition also
                // fails here, not just a value that is not positive.
                EXPECT_GT(EvaluateExact(d.exact), 0.0L) << d.label;
            }
        }
    }
}

// Golden values computed apart from this code, in exact rational arithmetic from the
// factor and definition texts (π to 50 digits): one string per category, the
// DEVIATION texts of its entries in list order.
struct CategoryDeviations {
    // One row per category. The words in texts are separated by single spaces and matched to
    // entries by place alone, with "-" for an entry that has no definition. A new catalogue entry
    // therefore needs its word inserted at the same position.
    int id;
    std::string_view texts;
};
// GoogleTest finds PrintTo by argument-dependent lookup and uses it to name the parameter in its
// output; otherwise it would fall back to a dump of the struct's bytes. The other PrintTo
// overloads here serve the same end.
void PrintTo(const CategoryDeviations& c, std::ostream* os) { *os << "category " << c.id; }

// Id 15, the temperature category, has no row. To read a row, count from 0: in category 7 the
// eighth word, 0.000282, belongs to position 7, the US ton, and the "-" at position 9 to dyne,
// which has no definition.
constexpr CategoryDeviations kDeviations[] = {
    {1, "0 0 0 0 0 0 0 0 0 0 0 0 0 0.000000196 0.000000196 0.000000196 0.000000196 -0.000000642 -0.0000011 -0.000000093 -0.000000364 -0.000000325 0 0.0185 -0.0000214 -0.000000093 -0.000000364"},
    {2, "0 0 0 0 0 0 0 0 0 0 0 0 -0.000000075 -0.0000025 0 0 -0.00000217 0.000000532 0 0.0000331 0 0.0000331"},
    {3, "0 0 0 0 0 0 0 0.00000044 0 0 0 0.000000001 -0.00000147 -0.000000238 -0.00000169 0.000000671 -0.0000016 -0.00000342 -0.000000576 -0.0000112 0 0.000000637 0.000000637 0.000000637"},
    {4, "0.0000301 0.0000301 0.0000301 -0.0000265 -0.0000265 -0.0000264 0.000000931 0.000000931 0.000000931 0.000000942 0 0 0 -0.000000002 0.0000301 0.0000301 0.0000301 0.0000301 0.0000301 0.0000301 0.0000303 0.0000348 0.0000301 0.0000302 0.0000347 -0.25 -0.25"},
    {5, "0 0 0 0 0 0 0 0 -0.000000008 -0.000000008 -0.000000008 0.00000000124 0.00000000124 0.00000000124 0.00000000124"},
    {6, "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.00000000126 0.00000000176 - 0"},
    {7, "0 0 0 0 0 0 -0.00000048 0.000282 -0.00000546 - -0.00000000305 0 0 0.00000000141 -0.000000498 0 0 0"},
    {8, "0 0 0 0 0 0 0.00000000174 0 0.00000128 0.0000485 0 -0.000000157 -0.000000498 0.000000171"},
    {9, "0 0.00000000292 0.00000000292 0 0 0 0 0 0 0 -0.00000966 0.0000113 0.0000398"},
    {10, "-0.00028 0 -0.00000000156 -0.00000000156 0 0 0.00000834 0.00000834 0.00000834 0 0 0 0 0.00000000292 0 0 0 0 0 0 0 0 -0.00000000239 0 -0.00000371 -0.00000087 -0.00000167 0.0000286"},
    {11, "0 0.00000000385 0.000000127 -0.000000433 -0.000000433 0 -0.000663 0 0 0 0 0 0 -0.09 0.0000159 0 -0.00000371 0.000000265 0.00000375 -0.00000167 - - 0.000000479"},
    {12, "0 0 0 0 0 -0.000000143 -0.000000143 -0.000000142 0.000000189 0.00000000292 0.00000000292 0 0 0 0.00000000159 -0.00000000186 0.00000000159 0 0 0 0.00000000292 -0.00000131 -0.000000037"},
    {13, "0 0 0 0 0.000000208 0 0 0 0 0"},
    {14, "0 0 - 0 0 0 -"},
    {16, "0 0 0 0 0.000000265 -0.000000433 0.00000113 0.0000015 0.00000104 0.00000104"},
    {17, "0 0 0 0 0.000000265 -0.000000433 0.000000259 0.000000548 0.000000202"},
    {18, "0 0.0000526 0.0000113 0.0000891"},
    {19, "0 0 0 0.000000265 -0.000000433 0.8 -0.0000103"},
    {20, "0 0 -0.000000358 -0.000000358 -0.000000358 -0.00000000152 -0.0000000085 -0.00000172"},
    {21, "0 0 0 0 0 0 -0.00000371 0.00000178 -0.000000037 0.00000164 -0.0000000846 0.00123"},
    {22, "0 0 0 0.000002 0.000000968 0.000000208 -0.000000581"},
    {23, "0 0 -0.00000371 -0.00000371 -0.00000167 0.000000202 -0.000000476 -0.000000476 -0.000000557"},
    {24, "0 -0.00000665 -0.00000665"},
    {25, "0 0 0 -0.00000371 -0.00000309"},
    {26, "0 0 0.00000017 -0.00000229 0.000124 -0.00000117 -0.000000336 -0.000000274"},
    {27, "0 0 -0.000000433 -0.000000433 -0.000000433 -0.000000433 0 0"},
    {28, "0 0 0 0 0 0 0 0.000000988 0.00000119 0.00000119 0.000000181"},
    {29, "0 0 -0.000000433 -0.000000433 -0.000000433 -0.000000433"},
    {30, "0 0 -0.000000433 -0.000000433 -0.000000433 -0.000000433"},
    {31, "0 0 0.000002 0.0000000387 0"},
    {32, "0 - -0.000000433 -0.000000433 0.000000127"},
    {33, "0 0"},
    {34, "0 0 0 0.0000614 0"},
    {35, "0 0 -0.0000252 -0.0000008 0.0000453"},
    {36, "0 0 0 -0.0000252 0"},
    {37, "0 0 0.0000252"},
    {38, "0 0 0 0 -0.000314"},
    {39, "0 0 0"},
    {40, "0 0 0 0 0 0 0 0 0 0 0"},
    {41, "0 0 0 0 - - - - - 0 0 0 0 0"},
    {42, "0 0 0 0 0"},
    {43, "0 0 0 0 0"},
};

// The fixture holds no state. It exists so that each table row becomes a test of its own, and a
// failure in one category does not hide the results of the others.
class DeviationTableTest : public testing::TestWithParam<CategoryDeviations> {};

// Rebuilds the whole row from Deviation() and compares it as one string, so a missing, extra or
// reordered entry fails just as a wrong figure does.
TEST_P(DeviationTableTest, EveryEntryHasTheDeviationItsDataGives) {
    const auto& c = GetParam();
    std::string texts;
    for (int pos = 0; pos < EntryCount(c.id); ++pos) {
        // The separator goes before every word but the first, which leaves no leading or trailing
        // space to upset the string comparison.
        if (pos) texts += ' ';
        texts += DeviationText(Deviation(c.id, pos));
    }
    EXPECT_EQ(texts, c.texts);
}

// The generator gives each case a readable name such as Category7. GoogleTest requires these
// suffixes to be unique, so two rows with the same id would clash.
INSTANTIATE_TEST_SUITE_P(AllRatioCategories, DeviationTableTest, testing::ValuesIn(kDeviations),
                         [](const auto& i) { return "Category" + std::to_string(i.param.id); });

// Collecting the ids in a set means that a repeated id cannot make up for a forgotten one: 42 rows
// must give 42 different ids. Adding a category means adding a row and raising this number.
TEST(Definitions, CoverEveryRatioCategoryInTheGoldenTable) {
    std::set<int> ids;
    for (const auto& c : kDeviations) ids.insert(c.id);
    EXPECT_EQ(ids.size(), 42u);
    EXPECT_FALSE(ids.contains(kTemperatureCategory));
}

// The figures users will check by hand, to 1e-12 (same independent computation).
struct PreciseCase {
    // The name becomes part of the test's name, where GoogleTest accepts only ASCII letters,
    // digits and underscores. Labels such as "m³/sec" or "평" cannot serve for that, hence the
    // separate field.
    const char* name;
    int id;
    std::string_view label;
    // A fraction, not a percentage: the table's value divided by the defined one, minus 1. For the
    // US ton that is 907.441 / 907.18474 − 1, about 0.000282.
    long double deviation;
};
void PrintTo(const PreciseCase& c, std::ostream* os) { *os << c.name; }

// The sign tells the direction: negative means that the table's value is too small. The −0.25 for
// bbl/day thus says that the table's barrel is about three quarters of the defined one.
constexpr PreciseCase kPrecise[] = {
    {"UsTon", 7, "US ton", 2.824963016224171e-04L},
    {"KgfMetreEnergy", 10, "kgf.m", -3.713786207740782e-06L},
    {"DegreePerSecond", 20, "deg/s", -1.718918028957043e-06L},
    {"CubicMetrePerSecond", 4, "m³/sec", 3.481486178037028e-05L},
    {"KoreanRefrigerationTon", 11, "냉동톤", -8.998201976465472e-02L},
    {"BarrelPerDayIsThePetroleumBarrel", 4, "bbl/day", -2.499975158511470e-01L},
    {"UsMileIsTheNauticalMile", 1, "US mile", -3.639998675040482e-07L},
    {"BoilerHorsepower", 11, "Hp(Boiler)", -6.626239338907172e-04L},
    {"LightYear", 1, "광년", -2.135901168279450e-05L},
    {"Radian", 13, "라디안", 2.080441359789758e-07L},
    {"KoreanRi", 1, "리", 1.851851851851852e-02L},
    {"Stathenry", 38, "stH", -3.144150461649307e-04L},
    {"Parsec", 1, "parsec", 1.957691137111114e-07L},
    {"Pyeong", 2, "평", 0.0L},
};

class PreciseDeviationTest : public testing::TestWithParam<PreciseCase> {};

TEST_P(PreciseDeviationTest, MatchesExactArithmeticTo1e12) {
    const auto& c = GetParam();
    const auto d = Deviation(c.id, PositionOf(c.id, c.label));
    // Deviation() returns an empty optional for a unit without a definition, so this must stop the
    // test before the value is dereferenced below.
    ASSERT_TRUE(d.has_value());
    // EXPECT_NEAR works in double, hence the casts. They cost nothing that matters: the largest
    // figure in the table is about 0.25, where a double's rounding error is far below 1e-12.
    EXPECT_NEAR(static_cast<double>(*d), static_cast<double>(c.deviation), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(HandChecks, PreciseDeviationTest, testing::ValuesIn(kPrecise),
                         [](const auto& i) { return std::string(i.param.name); });

// Every unit the help's prose calls exact (section 8: the Korean units "모두 계량법의 환산과
// 같습니다", Celsius and Fahrenheit "사이는 정확합니다"): its factor must be within 1e-9 of
// the definition, or the help would be wrong. Units the help only names with their
// definition (1 cal = 4.1868 J) are covered by the accuracy table instead.
struct HelpClaim {
    const char* name;
    int id;
    std::string_view label;
};
void PrintTo(const HelpClaim& c, std::ostream* os) { *os << c.name; }

// The temperature scales appear here although the golden table leaves their category out, so this
// list is where their deviations are checked. When the help starts or stops calling a unit exact,
// this list has to follow.
constexpr HelpClaim kHelpCallsExact[] = {
    {"Ja", 1, "자"},
    {"Pyeong", 2, "평"},
    {"Don", 7, "돈"},
    {"Geun", 7, "근"},
    {"Gwan", 7, "관"},
    {"Celsius", 15, "섭씨[C]"},
    {"Fahrenheit", 15, "화씨[F]"},
    {"Kelvin", 15, "절대[K]"},
    {"Rankine", 15, "랭킨[R]"},
};

class HelpExactTest : public testing::TestWithParam<HelpClaim> {};

TEST_P(HelpExactTest, DeviationIsBelow1e9) {
    const auto& c = GetParam();
    const auto d = Deviation(c.id, PositionOf(c.id, c.label));
    ASSERT_TRUE(d.has_value());
    // This is the size below which DeviationText writes a plain "0", so a unit that passes also
    // reads as exact in the deviation texts.
    EXPECT_LT(std::fabs(*d), 1e-9L);
}

INSTANTIATE_TEST_SUITE_P(HelpProse, HelpExactTest, testing::ValuesIn(kHelpCallsExact),
                         [](const auto& i) { return std::string(i.param.name); });

// Compares vectors, so the order counts too: WithoutDefinition() must list by category and then by
// position. The twelve entries are the same ones that carry "-" in the golden table.
TEST(Definitions, UnitsWithoutOneDefinitionAreTheReasonedOnes) {
    std::vector<std::pair<int, std::string_view>> got;
    for (const EntryRef& e : WithoutDefinition()) got.emplace_back(e.id, Labels(e.id)[e.pos]);
    const std::vector<std::pair<int, std::string_view>> want = {
        {6, "음속"}, {7, "dyne"}, {11, "prony"}, {11, "rt(ref ton)"},
        {14, "lambert"}, {14, "sb"}, {32, "kJ/kg℃"}, {41, "pGy in air"},
        {41, "nGy in air"}, {41, "μGy in air"}, {41, "mGy in air"}, {41, "Gy in air"},
    };
    EXPECT_EQ(got, want);
}

// The dalton and the atomic mass unit's energy rest on a measured constant: CODATA
// 2018's recommended values stand in for a definition, and are named as measured.
TEST(Definitions, MeasuredConstantsTakeCodata2018) {
    // byDefinitions is the expected text for converting 1 of the unit in label into the unit in
    // to, under the definitions' values and with 7 digits.
    struct Measured {
        int id;
        std::string_view label, from, to;
        std::string_view byDefinitions;
    };
    const Measured cases[] = {
        {7, "dalton", "dalton", "kg", "1.660539E-27"},
        {10, "amu", "amu", "MeV", "931.4941"},
    };
    for (const Measured& m : cases) {
        const auto labels = Labels(m.id);
        const int pos = static_cast<int>(std::find(labels.begin(), labels.end(), m.label) - labels.begin());
        // Being measured comes on top of having a definition and does not replace it: both flags
        // must be true, and the tooltip must name the source as well.
        EXPECT_TRUE(HasDefinition(m.id, pos)) << m.label;
        EXPECT_TRUE(IsMeasured(m.id, pos)) << m.label;
        EXPECT_NE(UnitTooltip(m.id, pos).find("CODATA 2018 측정값"), std::string::npos) << m.label;
        const int to = static_cast<int>(std::find(labels.begin(), labels.end(), m.to) - labels.begin());
        // A fresh state for each case, so that nothing from the previous conversion can reach this
        // one.
        ConversionState state;
        EXPECT_EQ(ConvertText(Category(m.id), pos, to, "1", state, ".", 7, Values::Definitions),
                  m.byDefinitions);
    }
    // Every other definition is one.
    int measured = 0;
    // IsMeasured adds 1 for each marked entry. Together with the two cases above, a total of 2
    // proves that no other entry is marked as measured.
    for (int id = 1; id <= kCategoryCount; ++id)
        for (int pos = 0; pos < EntryCount(id); ++pos) measured += IsMeasured(id, pos);
    EXPECT_EQ(measured, 2);
}

// The expected entries come from the golden DEVIATION texts above, not from
// Deviation(): no text lies near 5E-8, so three digits decide every entry.
TEST(Definitions, VisibleDeviationsAreThoseAbove5e8) {
    // The texts nearest the limit are 3.87E-8 below it and 7.5E-8 above it, so rounding to three
    // digits cannot move an entry across.
    std::vector<std::pair<int, int>> want;
    for (const CategoryDeviations& c : kDeviations) {
        std::istringstream words{std::string(c.texts)};
        std::string word;
        // The position advances on every word, "-" included; skipping those without counting them
        // would shift all later entries of the category. In category 2 the word at position 12,
        // -0.000000075, has magnitude 7.5E-8 and yields the pair (2, 12).
        for (int pos = 0; words >> word; ++pos)
            if (word != "-" && std::fabs(ParseDecimal(word)) > 5e-8L) want.emplace_back(c.id, pos);
    }
    // Held in a variable because it is used twice: for the full comparison, where order matters,
    // and by the lookup by label below.
    const auto list = VisibleDeviations();
    std::vector<std::pair<int, int>> got;
    for (const EntryRef& e : list) got.emplace_back(e.id, e.pos);
    EXPECT_EQ(got, want);
    // chain² (−7.5E-8) shows in 7 digits, inch (about 1E-11) does not.
    const auto has = [&](int id, std::string_view label) {
        for (const EntryRef& e : list)
            if (e.id == id && Labels(id)[e.pos] == label) return true;
        return false;
    };
    EXPECT_TRUE(has(7, "US ton"));
    EXPECT_TRUE(has(2, "chain²"));
    EXPECT_FALSE(has(1, "inch"));
    EXPECT_FALSE(has(3, "yard³"));
}

// An empty optional stands for a unit without a definition, which is different from a deviation of
// zero: the first is written "-", the second "0".
struct TextCase {
    const char* name;
    std::optional<long double> deviation;
    std::string_view sep, expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Rounding to three significant digits comes before trailing zeros are dropped: 9.996e-4 becomes
// 0.00100 and then "0.001", and 0.800002 becomes 0.800 and then "0.8". A value under the tolerance
// loses its sign along with its digits, so -9.9e-10 gives "0" and not "-0". The result never
// switches to exponent notation, however small the value.
const TextCase kTexts[] = {
    {"NoDefinitionIsDash", std::nullopt, ".", "-"},
    {"ZeroIsZero", 0.0L, ".", "0"},
    {"BelowToleranceIsZero", -9.9e-10L, ".", "0"},
    {"ThreeSignificantDigits", 2.824963e-4L, ".", "0.000282"},
    {"NegativeKeepsSign", -2.135901e-5L, ".", "-0.0000214"},
    {"TrailingZerosDropped", 2.0e-6L, ".", "0.000002"},
    {"RoundingCarriesADigit", 9.996e-4L, ".", "0.001"},
    {"LargeDeviation", 0.800002L, ".", "0.8"},
    {"AboveOne", 12.34L, ".", "12.3"},
    {"CommaSeparator", 2.824963e-4L, ",", "0,000282"},
    {"InfinityIsNamed", std::numeric_limits<long double>::infinity(), ".", "INF"},
    {"NegativeInfinityIsNamed", -std::numeric_limits<long double>::infinity(), ".", "-INF"},
    {"NotANumberIsNamed", std::numeric_limits<long double>::quiet_NaN(), ".", "NAN"},
};

class DeviationTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DeviationTextTest, WritesPlainDecimalFraction) {
    const auto& c = GetParam();
    EXPECT_EQ(DeviationText(c.deviation, c.sep), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeviationTextTest, testing::ValuesIn(kTexts),
                         [](const auto& i) { return std::string(i.param.name); });

// The expected text is compared whole, so a change of wording, spacing or separator in the tooltip
// needs the same change here.
struct TooltipCase {
    const char* name;
    int id;
    std::string_view label, sep, expected;
};
void PrintTo(const TooltipCase& c, std::ostream* os) { *os << c.name; }

// The parts are joined by " · ": definition, table value, then the note if there is one.
// Percentages have two significant digits and a typographic minus, unlike DeviationText's plain
// hyphen: −3.7138e-6 becomes −0.00037 %. They come from unrounded values: for the UK mile the
// displayed 1853.183 and 1853.184 would suggest −0.000054 %, while the true gap is −0.000032 %. A
// definition written as a fraction or product is followed by "≈" and its decimal value.
constexpr TooltipCase kTooltips[] = {
    {"UsTonShowsDeviation", 7, "US ton", ".",
     "1 US ton = 907.18474 kg (정의) · 이 표의 값: 907.441 kg (+0.028 %) · 2000 lb(short ton)"},
    {"InchIsExact", 1, "inch", ".", "1 inch = 0.0254 m (정의) · 이 표의 값: 정확"},
    {"PyeongShowsFractionAndDecimal", 2, "평", ".",
     "1 평 = 400/121 m² ≈ 3.305785 m² (정의) · 이 표의 값: 정확 · 계량법의 환산: 1 평 = 36 자² = 400/121 m²"},
    {"SpeedOfSoundGivesReason", 6, "음속", ".",
     "음속: 하나로 정해진 정의가 없음 · 이 표의 값: 1 음속 = 331.46 m/s · "
     "매질과 온도에 따라 다름: 표의 계수는 0 ℃ 건조 공기의 약 331.46 m/s"},
    {"NegativeDeviationUsesMinusSign", 10, "kgf.m", ".",
     "1 kgf.m = 9.80665 J (정의) · 이 표의 값: 9.806614 J (−0.00037 %)"},
    {"UkMileShowsProductAndDecimal", 1, "UK mile", ".",
     "1 UK mile = 6080×0.3048 m ≈ 1853.184 m (정의) · 이 표의 값: 1853.183 m (−0.000032 %) · "
     "영국 해리(Admiralty mile, 6080 ft); 법정 마일(1609.344 m)이 아님"},
    {"CommaLocale", 4, "m³/sec", ",",
     "1 m³/sec = 1 m³/s (정의) · 이 표의 값: 1,000035 m³/s (+0,0035 %)"},
};

class TooltipTest : public testing::TestWithParam<TooltipCase> {};

TEST_P(TooltipTest, ReadsAsIntended) {
    const auto& c = GetParam();
    EXPECT_EQ(UnitTooltip(c.id, PositionOf(c.id, c.label), c.sep), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TooltipTest, testing::ValuesIn(kTooltips),
                         [](const auto& i) { return std::string(i.param.name); });

// Covers what the chosen rows above do not: every entry of every category, those without a
// definition and the temperature scales included.
TEST(Definitions, EveryRowHasATooltip) {
    for (int id = 1; id <= kCategoryCount; ++id)
        for (int pos = 0; pos < EntryCount(id); ++pos)
            EXPECT_FALSE(UnitTooltip(id, pos).empty()) << id << "/" << pos;
}

struct BadExact {
    const char* name;
    std::string_view text;
};
void PrintTo(const BadExact& c, std::ostream* os) { *os << c.name; }

// The rows mark out the grammar. A number needs digits on both sides of its point and after its E,
// and takes no sign of its own, though an exponent may have one, as in 1E-28. Blanks are refused.
// Zero is well formed but still rejected, since a unit's size must be positive.
constexpr BadExact kBad[] = {
    {"Empty", ""},       {"TrailingOperator", "1×"}, {"LeadingOperator", "/3"},
    {"Word", "abc"},     {"SignedNumber", "-1"},     {"TwoOperators", "1//3"},
    {"Blank", "1 / 3"},    {"Infinity", "inf"},        {"NotANumber", "nan"},
    {"DivisionByZero", "1/0"}, {"PastTheRange", "1E4000×1E4000"},
    {"BarePoint", "1."},        {"LeadingPoint", ".5"},
    {"BareExponent", "1E"}, {"Zero", "0"},           {"DivisionByZeroPoint", "1/0.0"},
    {"PiTwice", "ππ"},  {"PastTheRoom", "1E999×1E999"},
};

class EvaluateExactTest : public testing::TestWithParam<BadExact> {};

// One exception type covers bad syntax, division by zero and values that are too large, so a
// caller need only catch std::invalid_argument.
TEST_P(EvaluateExactTest, RejectsText) {
    EXPECT_THROW(EvaluateExact(GetParam().text), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Malformed, EvaluateExactTest, testing::ValuesIn(kBad),
                         [](const auto& i) { return std::string(i.param.name); });

// Each definition is its exact value rounded once. The literals are the exact values
// to 40 digits, worked out apart in rational arithmetic (π to 60 digits); the compiler
// rounds such a literal to the nearest long double, as the definitions must be.
struct RoundedOnce {
    // The value is a long double literal, so the expected result has itself been rounded just
    // once, by the compiler.
    const char* name;
    std::string_view text;
    long double value;
};
void PrintTo(const RoundedOnce& c, std::ostream* os) { *os << c.name; }

// These expressions take several operations, and rounding after each could end a unit off in the
// last place. The Btu row shows the aim: 1055.05585262/0.45359237 is exactly 2326, and 2326×9/5 is
// exactly 4186.8, so the result must equal the literal 4186.8L.
constexpr RoundedOnce kRoundedOnce[] = {
    {"Degree", "π/180", 1.7453292519943295769236907684886127134429e-2L},
    {"Parsec", "648000×149597870700/π", 3.0856775814913672789139379577964716107319e+16L},
    {"SlugPerCubicFoot", "0.45359237×9.80665/0.3048/0.028316846592",
     5.1537881839319620344102492990323946385553e+2L},
    {"BtuPerPoundFahrenheit", "1055.05585262/0.45359237×9/5", 4186.8L},
    {"Statfarad", "1E9/29979245800/29979245800", 1.1126500560536184321740899648480099916075e-12L},
    {"Faraday", "6.02214076E23×1.602176634E-19", 9.64853321233100184e+4L},
    {"PetroleumBarrelPerDay", "42×0.003785411784/86400", 1.8401307283333333333333333333333333333333e-6L},
    {"Hop", "2401/13310000", 1.8039068369646882043576258452291510142750e-4L},
    {"Ri", "4320/11", 3.9272727272727272727272727272727272727273e+2L},
    {"BtuInchPerSquareFootHourFahrenheit", "1055.05585262×0.0254/0.09290304/3600×9/5",
     1.4422788886428258967629046369203849518810e-1L},
    {"Barn", "1E-28", 1E-28L},
    {"BoilerHorsepower", "9809.50", 9809.5L},
};

class RoundedOnceTest : public testing::TestWithParam<RoundedOnce> {};

// Compares with EXPECT_EQ and no tolerance on purpose: a result one unit off in the last place of
// a long double is a failure here.
TEST_P(RoundedOnceTest, IsTheNearestLongDouble) {
    EXPECT_EQ(EvaluateExact(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Definitions, RoundedOnceTest, testing::ValuesIn(kRoundedOnce),
                         [](const auto& i) { return std::string(i.param.name); });

// The lists carry the values worked out when they were compiled.
static_assert(ExactValueOf("0.3048") == 0.3048L);
// Both 1 and 3 are exact as long doubles, so the division on the right rounds only once and may be
// compared with ==.
static_assert(ExactValueOf("1/3") == 1.0L / 3.0L);
// The record works out its size from the text during compilation. Here too numerator and
// denominator are whole numbers that a long double holds exactly.
static_assert(UnitRecord{"x", 1.0_f, "2401/1331000"}.size == 2401.0L / 1331000.0L);
// Without an exact text the size is 0, so code that divides by size has to rule out such entries
// first.
static_assert(UnitRecord{"x", 1.0_f, "", "no definition"}.size == 0.0L);

// The sizes in the lists were computed at compile time; evaluating the same texts again at run
// time must give identical bits, hence the comparison without tolerance.
TEST(Definitions, EverySizeIsItsTextsValue) {
    for (int id = 1; id <= kCategoryCount; ++id)
        for (const UnitRecord& d : Category(id).entries) {
            // EvaluateExact throws on an empty text, so entries that only have a reason must be
            // passed over.
            if (d.exact.empty()) continue;
            EXPECT_EQ(d.size, EvaluateExact(d.exact)) << d.label;
        }
}

// Multiplication and division have equal rank. The middle case would show a mistake:
// 1055.05585262/0.45359237 is 2326, and 2326×9/5 gives 4186.8, whereas multiplying 0.45359237 by 9
// first would give about 51.7.
TEST(Definitions, EvaluateExactReadsLeftToRight) {
    EXPECT_EQ(EvaluateExact("0.3048"), 0.3048L);
    EXPECT_NEAR(static_cast<double>(EvaluateExact("1055.05585262/0.45359237×9/5")), 4186.8, 1e-9);
    EXPECT_NEAR(static_cast<double>(EvaluateExact("2×π/60")), 0.10471975511965977, 1e-15);
}

TEST(Definitions, PlainDecimalsAreThoseWithoutOperatorOrPi) {
    EXPECT_TRUE(IsPlainDecimal("0.3048"));
    // The minus sign inside an exponent does not count as an operator, so this is still a plain
    // decimal.
    EXPECT_TRUE(IsPlainDecimal("1E-28"));
    EXPECT_FALSE(IsPlainDecimal("400/121"));
    EXPECT_FALSE(IsPlainDecimal("0.3048×0.3048"));
    EXPECT_FALSE(IsPlainDecimal("π"));
}

// The notes beside a result, which the window and the web page both show.
TEST(ResultNotes, DeviationMarkNamesTheOtherModeAndTheGap) {
    // shown is the result on display and other the one from the opposite mode; values names the
    // mode that produced shown. An empty mark means that nothing is to be displayed.
    struct Case {
        std::string_view shown, other;
        Values values;
        std::string_view mark;
    };
    // The gap is worked out from the two texts and is the table's result relative to the defined
    // one, whichever is shown: 400 / 392.7273 − 1 is about 0.0185, so the first two rows both read
    // +1.9 %. Only the wording changes sides.
    const Case cases[] = {
        {"400", "392.7273", Values::Table, "정의값 392.7273, 표값과 +1.9 % (누르면 정의값으로 계산)"},
        {"392.7273", "400", Values::Definitions, "표값 400, 정의값과 +1.9 % (누르면 표값으로 계산)"},
        {"0.3047999", "0.3048", Values::Table, "정의값 0.3048, 표값과 −0.000033 % (누르면 정의값으로 계산)"},
        {"0.3048", "0.3048", Values::Table, ""},                     // agree in the shown digits
        {"", "0.3048", Values::Table, ""},                           // no result
        {"1E4000", "Floating point overflow.", Values::Table, ""},   // the other mode failed
        {"5", "0", Values::Table, ""},                               // no gap to a zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviationMarkText(c.shown, c.other, c.values, "."), c.mark) << c.shown << " / " << c.other;
}

// Each mode has its own absolute zero: -273 ℃ for the table and -459.67 ℉, which is -273.15 ℃, for
// the definitions. The warning quotes the limit in the unit of the input, and the decimal
// separator applies to both numbers.
TEST(ResultNotes, BelowAbsoluteZeroOnlyUnderThatModesZero) {
    EXPECT_EQ(BelowAbsoluteZeroText(0, Real(-300), Values::Table, "."),
              "-300 ℃는 절대영도(-273 ℃)보다 낮아 있을 수 없는 온도입니다. 결과는 공식이 주는 값입니다.");
    EXPECT_EQ(BelowAbsoluteZeroText(1, Real(-460.5L), Values::Definitions, ","),
              "-460,5 ℉는 절대영도(-459,67 ℉)보다 낮아 있을 수 없는 온도입니다. 결과는 공식이 주는 값입니다.");
    // Exactly at absolute zero there is no warning; the value has to lie below it.
    EXPECT_EQ(BelowAbsoluteZeroText(0, Real(-273), Values::Table, "."), "");
    // This value would be below the table's -273 ℃ but is still above the definitions' -273.15 ℃,
    // so it shows that the limit follows the mode.
    EXPECT_EQ(BelowAbsoluteZeroText(0, Real(-273.1L), Values::Definitions, "."), "");
    EXPECT_EQ(BelowAbsoluteZeroText(2, Real(0), Values::Table, "."), "");
}

// The tip has three outcomes: the other mode's value when the two results differ, nothing when
// they agree or there is no result, and a remark when a unit has no single definition.
TEST(ResultNotes, TipSaysTheOtherValueAndUnitsWithoutDefinition) {
    const QuantityCategory& length = Category(1);
    const UnitRef ri{PositionOf(1, "리")}, meter{PositionOf(1, "meter")};
    EXPECT_EQ(ResultTipText(length, ri, meter, "400", "392.7273", Values::Table),
              "정의값으로 계산하면 392.7273 (유틸리티 › 정의값으로 계산)");
    EXPECT_EQ(ResultTipText(length, meter, meter, "1", "1", Values::Table), "");
    EXPECT_EQ(ResultTipText(length, ri, meter, "", "", Values::Table), "");
    // Taking the first entry from the list avoids tying the test to one unit. It serves as both
    // source and target, and the expected text names its label just once.
    const EntryRef odd = WithoutDefinition().front();
    const QuantityCategory& category = Category(odd.id);
    const UnitRef unit{odd.pos};
    const std::string label(category.entries[static_cast<std::size_t>(odd.pos)].label);
    // The remark appears although both results are "1": under the definitions the user must learn
    // that the table's value was used even when no difference can be seen.
    EXPECT_EQ(ResultTipText(category, unit, unit, "1", "1", Values::Definitions),
              "하나로 정해진 정의가 없는 단위(" + label + ")는 표의 값으로 계산했습니다");
}

TEST(ResultNotes, ResultOrReasonNeverThrowsForAnInput) {
    const QuantityCategory& length = Category(1);
    // One metre is 1/0.0254 = 39.3700787… inches, which seven significant digits turn into
    // 39.37008.
    EXPECT_EQ(ResultOrReason(length, {PositionOf(1, "meter")}, {PositionOf(1, "inch")}, "1", ".",
                             Values::Table),
              "39.37008");
    // Text that is not a number comes back as a message in place of the result, so a caller can
    // display whatever is returned.
    EXPECT_EQ(ResultOrReason(length, {0}, {0}, "abc", ".", Values::Table),
              "'abc' is not a valid floating point value.");
    // A position outside the category is a caller's error and not user input, so it still throws
    // instead of becoming a message.
    EXPECT_THROW(ResultOrReason(length, {99}, {0}, "1", ".", Values::Table), std::out_of_range);
}

}  // namespace
