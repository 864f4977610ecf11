// SPDX-License-Identifier: MIT
// The two conversion rules over the real catalogue. Expected texts are the
// published table results, not values recomputed by this code.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Convert.h"
#include "PositionOf.h"

using namespace mervalo;

namespace {

// Runs the conversion rules on fixed inputs and compares the text they show: UnitXfer for ratio
// categories, TempCompute and TempValue for temperature, and ConvertText, which chooses between
// the rules. Where units are given by label, PositionOf turns them into the positions the rules
// take. ConversionState ties the steps together: LastInput is stored once the input has been read,
// LastResult only after the arithmetic has stayed in range, so each kind of failure leaves its own
// trace in the pair. TempCompute differs from UnitXfer in taking its operand from LastInput, which
// must therefore be filled before the call.
struct XferCase {
    const char* name;
    int category;
    std::string_view input, from, to, expected;
};
// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// XferCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const XferCase& c, std::ostream* os) { *os << c.name; }

// Texts carry at most 7 significant digits, without trailing zeros. The rows also pin where
// notation changes: 0.0001713033 stays fixed while 5E-5 does not, and 1E7 is already scientific.
// Results such as 65.99999 for a chain in feet come from the tables' rounded factors and must not
// be smoothed to 66.
constexpr XferCase kXfer[] = {
    {"MeterToInch", 1, "1", "meter", "inch", "39.37008"},
    {"MeterToMeter", 1, "1", "meter", "meter", "1"},
    {"ZeroStaysZero", 1, "0", "meter", "inch", "0"},
    {"NegativeFeet", 1, "-3", "feet", "meter", "-0.9144"},
    {"MileToKmNeitherBase", 1, "1", "mile", "km", "1.609344"},
    {"ChainKeepsTableRounding", 1, "1", "chain", "feet", "65.99999"},
    {"FathomKeepsTableRounding", 1, "1", "fathom", "feet", "5.999996"},
    {"LightYearScientific", 1, "1", "meter", "광년", "1.057023E-16"},
    {"MegaParsecLarge", 1, "1", "MegaParsec", "meter", "3.085678E22"},
    {"FermiFromFraction", 1, "2.5", "meter", "페르미", "2.5E15"},
    {"RiToJa", 1, "1", "리", "자", "1320"},
    {"JaToCm", 1, "1", "자", "cm", "30.30303"},
    {"PyeongToM2", 2, "100", "평", "m²", "330.5785"},
    {"AcreToPyeong", 2, "1", "에이커", "평", "1224.171"},
    {"BarnTiny", 2, "1", "barn", "m²", "1E-28"},
    {"BarrelsDiffer", 3, "1", "배럴", "bbl(US)", "1.000001"},
    {"GallonUS", 3, "1", "gal(US)", "liter", "3.785412"},
    {"CcToCubicMetre", 3, "1", "cc", "m³", "1E-6"},
    {"FlowOwnGallon", 4, "1", "US gal/min", "liter/min", "3.785298"},
    {"FlowCm3PerHour", 4, "1", "US gal/min", "cm³/hr", "227117.9"},
    {"FlowSmallScientific", 4, "1", "UK gal/day", "UK gal/sec", "1.157407E-5"},
    {"HourToFemtoSec", 5, "1", "시간", "femtoSec", "3.6E18"},
    {"YearToDays", 5, "1", "년", "일", "365"},
    {"SpeedOfSound", 6, "1", "음속", "km/hr", "1193.256"},
    {"KgToDalton", 7, "1", "kg", "dalton", "6.022174E26"},
    {"DyneAsMass", 7, "1", "dyne", "mg", "1.019716"},
    {"DensityShortTon", 8, "2000", "lb/ft³", "ton/yard³", "27"},
    {"PoundForceToDyne", 9, "1", "lb.f", "dyne", "444822.2"},
    {"KwhToKcal", 10, "1", "kWh", "kcal", "859.8452"},
    {"SharedFactorOneToOne", 10, "2.5", "N-m", "W-sec", "2.5"},
    {"HorsepowerToKw", 11, "1", "Hp", "kW", "0.7456999"},
    {"WattsToErgEightDigits", 11, "1", "Watts", "erg/sec", "1E7"},
    {"AtmToPsi", 12, "1", "atm", "psi", "14.69595"},
    {"WaterColumnsIndependent", 12, "1", "ftWTR", "inchWTR", "11.99998"},
    {"TenMegapascal", 12, "10", "MPa", "Pa(N/m²)", "1E7"},
    {"CircleToRadianAsTabulated", 13, "1", "원", "라디안", "6.283184"},
    {"RightAngle", 13, "90", "도", "라디안", "1.570796"},
    {"StilbToLambert", 14, "1", "sb", "lambert", "3.141593"},
    {"HeatFluxSmall", 16, "1", "W/m²", "Btu/in²s", "6.11493E-7"},
    {"Conductivity", 17, "1", "Btu/ft.h℉", "W/m℃", "1.730736"},
    {"RadPerSecAsTabulated", 20, "1", "rad/s", "deg/s", "57.29588"},
    {"Viscosity", 21, "1", "pdl.s/ft²", "Pa.s", "1.488164"},
    {"TorqueFactorsOwnRounding", 23, "1", "lbf.ft", "lbf.in", "12.00001"},
    {"SurfaceTensionSmall", 24, "2.5", "dyne/cm", "lbf/f", "0.0001713033"},
    {"SpecificVolumeRounding", 26, "1", "ft³/lb", "ft³/ton", "2239.998"},
    {"SpecificHeatKWh", 27, "1", "kWh/kg℃", "kJ/kg℃", "3600"},
    {"EnthalpyRounding", 29, "1", "Btu/lb", "kJ/kg", "2.325999"},
    {"EntropyOwnPositions", 30, "1", "Btu/lb℉", "cal/g℃", "1"},
    {"HeatCapacityKeepsKgLabel", 32, "1", "kJ/kg℃", "kcal/℃", "0.238846"},
    {"MaxwellToWeber", 33, "5000", "Maxwell", "Wb(weber)", "5E-5"},
    {"AbFaradToPico", 34, "1", "abF", "pF", "1E21"},
    {"AmpereHour", 35, "1", "Ah", "C(Coulomb)", "3599.997"},
    {"StatAmpToMicro", 36, "1", "stA", "μA", "0.0003335557"},
    {"Inductance", 38, "1", "abH", "stH", "1.113E-21"},
    {"TeslaHalf", 39, "0.5", "Tesla(T)", "Gauss", "5000"},
    {"BecquerelToPicoCurie", 40, "1", "Bq", "pCi", "27.02703"},
    {"ExposureInAir", 41, "1", "R", "mGy in air", "8.73"},
    {"MicroSievert", 42, "1", "μSv", "mrem", "0.1"},
    {"MilliRad", 43, "1", "mrad", "μGy", "10"},
};

class UnitXferTest : public testing::TestWithParam<XferCase> {};

TEST_P(UnitXferTest, ShowsTabulatedText) {
    const XferCase& c = GetParam();
    ConversionState state;
    const std::string text = UnitXfer(Category(c.category).entries, PositionOf(c.category, c.from),
                                      PositionOf(c.category, c.to), c.input, state);
    EXPECT_EQ(text, c.expected);
    // The stored input is the parsed number at full precision, not the rounded value a display
    // would show, so exact equality is right.
    EXPECT_EQ(state.LastInput, ParseDecimal(c.input));
}

// The name becomes part of the test's name, as in
// Tables/UnitXferTest.ShowsTabulatedText/MeterToInch. It must therefore be unique in the table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, UnitXferTest, testing::ValuesIn(kXfer),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(UnitXfer, EmptyInputGivesEmptyAndKeepsState) {
    for (const QuantityCategory& c : Categories()) {
        // UnitXfer needs factors, which temperature lacks; its empty input is covered through
        // ConvertText further down.
        if (c.kind != CategoryKind::Ratio) continue;
        // Two different nonzero values, so a cleared field or a swap of the two would show.
        ConversionState state{5.0L, 6.0L};
        EXPECT_EQ(UnitXfer(c.entries, 0, 0, "", state), "") << c.caption;
        EXPECT_EQ(state.LastInput, 5.0L);
        EXPECT_EQ(state.LastResult, 6.0L);
    }
}

// Reading comes before any store, so unreadable text leaves both fields as they were.
TEST(UnitXfer, ParseFailureStoresNothing) {
    ConversionState state{5.0L, 6.0L};
    try {
        UnitXfer(Category(1).entries, 4, 6, "abc", state);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(state.LastInput, 5.0L);
    EXPECT_EQ(state.LastResult, 6.0L);
}

TEST(UnitXfer, OverflowStoresInputButNoResult) {
    ConversionState state{5.0L, 6.0L};
    // metre to fermi multiplies by 1E15: beyond the extended range.
    try {
        // 1E4930 times 1E15 would be 1E4945, while the extended range ends near 1.19E4932.
        UnitXfer(Category(1).entries, 4, 12, "1E4930", state);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    // The input was read successfully before the arithmetic failed, so it is kept even though no
    // result follows.
    EXPECT_EQ(state.LastInput, 1E4930L);
    EXPECT_EQ(state.LastResult, 6.0L);
}

// The input is multiplied by the target factor and then divided by the source factor, and either
// step can leave the range. With metre as target the first step multiplies by 1, so the division
// alone decides here.
TEST(UnitXfer, OverflowInDivisionIsReported) {
    ConversionState state;
    // fermi to metre: target factor 1 first, then division by 1E15 stays finite...
    EXPECT_EQ(UnitXfer(Category(1).entries, 12, 4, "1E4930", state), "1E4915");
    // ...while MegaParsec to metre divides by 3.24E-23 and leaves the range.
    EXPECT_THROW(UnitXfer(Category(1).entries, 15, 4, "1E4920", state), ConversionError);
}

TEST(UnitXfer, UnderflowIsSilent) {
    ConversionState state;
    // 1E-4940 / 1E15 is 1E-4955, below the smallest subnormal of about 3.6E-4951, so it rounds to
    // zero and counts as a normal result.
    EXPECT_EQ(UnitXfer(Category(1).entries, 12, 4, "1E-4940", state), "0");
    EXPECT_EQ(state.LastResult, 0.0L);
    // Near 3.9E-4944 the value is subnormal and only some 15 bits remain, too few for seven
    // reliable digits, so only the start of the text is compared.
    EXPECT_EQ(UnitXfer(Category(1).entries, 4, 6, "1E-4945", state).substr(0, 2), "3.");
}

TEST(UnitXfer, CommaSeparatorReadsAndWrites) {
    ConversionState state;
    // One separator serves both directions: 1,5 is read as 1.5, and 1.5 x 39.37007874 =
    // 59.05511811 is shown as 59,05512.
    EXPECT_EQ(UnitXfer(Category(1).entries, 4, 6, "1,5", state, ","), "59,05512");
}

// Temperature: every ordered pair of the four scales on a few inputs.
struct TempCase {
    // A number rather than text, since it goes straight into LastInput.
    long double input;
    int from, to;
    std::string_view expected;
};

// Must follow the order of the entries in category 15, because the rules receive these numbers as
// positions.
constexpr int C = 0, F = 1, K = 2, R = 3;

// The offsets are the whole numbers 273 and 460, which the odd-looking rows pin down. From 0 K to
// Rankine: (0 - 273) x 9/5 + 32 + 460 = 0.6. From 0 R to kelvin: (0 - 460 - 32) x 5/9 + 273 =
// -0.3333333. Offsets such as 273.15 would break most of the table.
constexpr TempCase kTemp[] = {
    {100, C, C, "100"},   {100, C, F, "212"},   {100, C, K, "373"},   {100, C, R, "672"},
    {212, F, C, "100"},   {212, F, F, "212"},   {212, F, K, "373"},   {212, F, R, "672"},
    {373, K, C, "100"},   {373, K, F, "212"},   {373, K, K, "373"},   {373, K, R, "672"},
    {672, R, C, "100"},   {672, R, F, "212"},   {672, R, K, "373"},   {672, R, R, "672"},
    {0, C, K, "273"},     {32, F, C, "0"},      {-40, C, F, "-40"},   {-40, F, C, "-40"},
    {0, K, R, "0.6"},     {0, R, K, "-0.3333333"}, {1, F, C, "-17.22222"}, {0, K, F, "-459.4"},
    {0, K, C, "-273"},    {0, F, R, "460"},     {0, R, F, "-460"},    {0, R, C, "-273.3333"},
    {1.5, F, K, "256.0556"}, {-1E-30L, C, C, "-1E-30"},
};

TEST(TempCompute, AllPairsFollowTheFormulas) {
    for (const TempCase& c : kTemp) {
        // LastInput is the operand here, not a leftover: TempCompute has no input parameter.
        ConversionState state{c.input, 0};
        EXPECT_EQ(TempCompute(c.from, c.to, state), c.expected)
            << static_cast<double>(c.input) << " from " << c.from << " to " << c.to;
        EXPECT_EQ(state.LastInput, c.input);
    }
}

// Multiplying by 9 and then by 0.2 (or by 5 and then by 1/9) rounds twice, and the
// last bit shows with -p 18 and in LastResult. The expected values were computed apart
// from this code, in exact rational arithmetic with every step rounded to the 64-bit
// significand (ties to even). They are one unit in the last place off the extended
// value nearest to 51.8 (51.79999999999999999931) and to -145/9
// (-16.11111111111111111188), which x 1.8, x 9/5 or x 5/9 would give. Their 22 digits
// name one extended value through any long double at least as wide (x87, binary128).
struct TwoStepCase {
    long double input;
    int from, to;
    long double expected;
};

// The rows pair up because subtracting the offset leads to the same operand: 284 - 273 = 11, and
// 463 - 460 = 3. From there 11 x 9 = 99 is multiplied by 0.2, and (3 - 32) x 5 = -145 by 1/9.
constexpr TwoStepCase kTwoSteps[] = {
    {11, C, F, 51.80000000000000000278L},
    {284, K, F, 51.80000000000000000278L},
    {3, F, C, -16.11111111111111111015L},
    {463, R, C, -16.11111111111111111015L},
};

// Uses TempValue, which returns the number itself; a text of seven digits would hide a difference
// in the last bit.
TEST(TempCompute, FactorsAppliedInTwoSteps) {
    for (const TwoStepCase& c : kTwoSteps)
        EXPECT_EQ(TempValue(c.input, c.from, c.to), c.expected)
            << static_cast<double>(c.input) << " from " << c.from << " to " << c.to;
}

TEST(TempCompute, OverflowKeepsLastResult) {
    // 1E4932 still fits, but its first step, times 9, goes past the limit of about 1.19E4932.
    ConversionState state{1E4932L, 7.0L};
    EXPECT_THROW(TempCompute(C, F, state), ConversionError);
    EXPECT_EQ(state.LastResult, 7.0L);
}

}  // namespace

// The one entry point picks the rule by the category's kind, so both kinds answer
// exactly as their own rule does, empty input included.
TEST(ConvertText, ChoosesTheRuleOfTheCategory) {
    struct Case { int category; int from, to; std::string_view input, expected; };
    constexpr Case kCases[] = {
        {1, 4, 6, "1", "39.37008"},   // ratio: meter to inch
        {1, 4, 6, "", ""},
        {15, 0, 1, "100", "212"},      // temperature: Celsius to Fahrenheit
        {15, 2, 3, "0", "0.6"},
        {15, 0, 1, "", ""},
    };
    for (const Case& c : kCases) {
        ConversionState state;
        EXPECT_EQ(ConvertText(Category(c.category), c.from, c.to, c.input, state), c.expected)
            << c.category << " " << c.input;
    }
}

TEST(ConvertText, TemperatureStoresInputAndResult) {
    ConversionState state{7.0L, 8.0L};
    // 10 + 273 is exact in binary, so LastResult can be compared with 283 without a tolerance.
    EXPECT_EQ(ConvertText(Category(15), 0, 2, "10", state), "283");
    EXPECT_EQ(state.LastInput, 10.0L);
    EXPECT_EQ(state.LastResult, 283.0L);

    // Reset, so that values left by the conversion above cannot be mistaken for untouched ones.
    state = {7.0L, 8.0L};
    EXPECT_EQ(ConvertText(Category(15), 0, 2, "", state), "");
    EXPECT_EQ(state.LastInput, 7.0L);  // empty input touches nothing
    try {
        ConvertText(Category(15), 0, 2, "abc", state);
        // Records the failure and carries on, so the state check after the block still runs.
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(state.LastInput, 7.0L);
}

// A decimal multiple converts as its row with the row's size scaled, by the table and
// by the definitions alike, and leaves the state a conversion leaves.
TEST(ConvertText, DecimalMultiplesScaleTheirRows) {
    struct Case {
        const char* name;
        int category;
        std::string_view from;
        // Power of ten applied to the unit's size: psi with exponent 3 is a thousand psi, and Ah
        // with -3 is a thousandth of an ampere hour.
        int fromExponent;
        std::string_view to;
        int toExponent;
        std::string_view input, table, definitions;
    };
    // 2000 mAh is 2 Ah, which the definitions turn into exactly 7200 C, while the table's rounded
    // factors give 7199.994; this row proves that the two sources are really kept apart. In
    // BothMultiples the exponents add up: a thousand psi in thousandths of a psi is 10^6, whose
    // seven digits still show in fixed notation.
    const Case kCases[] = {
        {"KsiToMPa", 12, "psi", 3, "MPa", 0, "50", "344.7379", "344.7379"},
        {"MPaToKsi", 12, "MPa", 0, "psi", 3, "1", "0.1450377", "0.1450377"},
        {"MilliampHourToCoulomb", 35, "Ah", -3, "C(Coulomb)", 0, "2000", "7199.994", "7200"},
        {"BothMultiples", 12, "psi", 3, "psi", -3, "1", "1000000", "1000000"},
        {"EmptyInput", 12, "psi", 3, "MPa", 0, "", "", ""},
    };
    for (const Case& c : kCases) {
        const QuantityCategory& category = Category(c.category);
        const UnitRef from{PositionOf(c.category, c.from), c.fromExponent};
        const UnitRef to{PositionOf(c.category, c.to), c.toExponent};
        for (const Values values : {Values::Table, Values::Definitions}) {
            ConversionState state{7.0L, 8.0L};
            // The separator and digit count are spelled out only to reach the last parameter.
            const std::string shown = ConvertText(category, from, to, c.input, state, ".", 7, values);
            EXPECT_EQ(shown, values == Values::Table ? c.table : c.definitions) << c.name;
            if (c.input.empty()) {
                EXPECT_EQ(state.LastInput, 7.0L) << c.name;  // empty input touches nothing
            } else {
                EXPECT_EQ(state.LastInput, ParseDecimal(c.input)) << c.name;
                // LastResult must hold the result with both exponents applied, not the plain row's
                // value.
                EXPECT_EQ(FormatResult(state.LastResult), shown) << c.name;
            }
        }
    }
    // Exponent 0 on both sides is the row conversion itself, bit for bit.
    ConversionState rows, refs;
    ConvertText(Category(1), 4, 6, "3.3", rows);
    ConvertText(Category(1), UnitRef{4, 0}, UnitRef{6, 0}, "3.3", refs);
    // Sign, exponent and significand are compared separately as bits, so a difference that seven
    // digits would hide still shows.
    EXPECT_EQ(BitsOf(rows.LastResult).signExponent, BitsOf(refs.LastResult).signExponent);
    EXPECT_EQ(BitsOf(rows.LastResult).significand, BitsOf(refs.LastResult).significand);

    ConversionState state;
    // Temperature scales have offsets, so a power of ten on one is refused, even when only one
    // side carries it.
    EXPECT_THROW(ConvertText(Category(15), UnitRef{0, 3}, UnitRef{1, 0}, "1", state),
                 std::logic_error);
    // Category 12 has 23 entries, so position 99 must be rejected on this path as well.
    EXPECT_THROW(ConvertText(Category(12), UnitRef{99, 3}, UnitRef{1, 0}, "1", state),
                 std::out_of_range);
}
