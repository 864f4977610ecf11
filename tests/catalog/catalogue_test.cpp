// SPDX-License-Identifier: MIT
// The catalogue's shape, and cross-checks that catch a mistyped factor digit.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Convert.h"

using namespace mervalo;

namespace {

// Guards the unit tables that the conversions read, through Categories, Category, EntryCount,
// FactorAt, Labels and Caption. The tests go from the outside in: how many categories and entries
// there are, where the base entries stand, which names and symbols they carry, and then the
// factors themselves. Factors are checked as exact literals, as quotients against known relations,
// and as copies that must agree between tables. Category ids count from 1 and positions from 0,
// and the rows below name units by these bare numbers, so inserting or moving a table entry shifts
// what they point at. The tests share no mutable state and may run in any order.
TEST(Catalogue, HoldsAll43CategoriesIn465Entries) {
    const auto cats = Categories();
    ASSERT_EQ(cats.size(), 43u);
    std::size_t total = 0, ratio = 0;
    for (std::size_t k = 0; k < cats.size(); ++k) {
        // Ids start at 1 while the index starts at 0, so index 0 must hold id 1 and index 42 id
        // 43. A swapped or repeated id fails here even when the counts still agree.
        EXPECT_EQ(cats[k].id, static_cast<int>(k + 1));
        EXPECT_GE(cats[k].entries.size(), 2u);
        EXPECT_LE(cats[k].entries.size(), 28u);
        total += cats[k].entries.size();
        if (cats[k].kind == CategoryKind::Ratio) ratio += cats[k].entries.size();
    }
    EXPECT_EQ(total, 465u);
    // The 4 entries missing from 465 are the temperature scales, which have no factor.
    EXPECT_EQ(ratio, 461u);
    EXPECT_EQ(Category(kTemperatureCategory).kind, CategoryKind::Temperature);
}

// Each category's size and the positions of its base entries (factor 1), as the
// reference table gives them.
TEST(Catalogue, ListSizesAndBaseEntries) {
    struct Row {
        int id;
        int count;
        // Ascending, because the scan below collects positions in order and the two vectors are
        // compared element by element.
        std::vector<int> bases;
    };
    // Read {8, 14, {1, 10}} as: category 8 has 14 entries, and the factor is exactly 1 at
    // positions 1 and 10 only. Category 15 has an empty list because it is not a ratio category.
    const Row rows[] = {
        {1, 27, {4}},  {2, 22, {6}},  {3, 24, {6}},        {4, 27, {12}},
        {5, 15, {7}},  {6, 24, {8}},  {7, 18, {4}},        {8, 14, {1, 10}},
        {9, 13, {4, 6}}, {10, 28, {9, 14, 16}}, {11, 23, {8}}, {12, 23, {12}},
        {13, 10, {0, 9}}, {14, 7, {3, 4}}, {15, 4, {}},     {16, 10, {0}},
        {17, 9, {0}},  {18, 4, {0}},  {19, 7, {0}},        {20, 8, {0}},
        {21, 12, {0, 1, 2}}, {22, 7, {0}}, {23, 9, {0}},   {24, 3, {0}},
        {25, 5, {0}},  {26, 8, {0}},  {27, 8, {0}},        {28, 11, {0}},
        {29, 6, {0}},  {30, 6, {0}},  {31, 5, {0}},        {32, 5, {0}},
        {33, 2, {0}},  {34, 5, {0}},  {35, 5, {0}},        {36, 5, {0}},
        {37, 3, {0}},  {38, 5, {0}},  {39, 3, {0}},        {40, 11, {4}},
        {41, 14, {3}}, {42, 5, {1}},  {43, 5, {1}},
    };
    // A category added to the catalogue without a row here stops the test at this point instead of
    // going unchecked.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kCategoryCount));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const QuantityCategory& c = Category(r.id);
        EXPECT_EQ(EntryCount(r.id), r.count);
        // Comes after the count check, so the four temperature entries are still counted, and
        // before FactorAt, which throws for this category and would end the test.
        if (c.kind != CategoryKind::Ratio) continue;
        std::vector<int> ones;
        for (int p = 0; p < r.count; ++p) {
            // A conversion divides by the source factor, so zero would give no usable quotient and
            // a negative factor would flip the sign of the result.
            EXPECT_GT(FactorAt(r.id, p), 0.0L);
            // Exact comparison is meant: 1 has an exact binary form, so a factor that is merely
            // close to 1 does not count as a base entry.
            if (FactorAt(r.id, p) == 1.0L) ones.push_back(p);
        }
        EXPECT_EQ(ones, r.bases);
    }
}

// Every button name and caption names one category; a few spot checks tie them to
// the reference table.
TEST(Catalogue, ButtonsAndCaptionsAreDistinct) {
    // A name used twice collapses into one element, so a set size below 43 reveals the duplicate.
    std::set<std::string_view> buttons, captions, quantities;
    for (const QuantityCategory& c : Categories()) {
        EXPECT_TRUE(c.button.starts_with("Btn")) << c.button;
        EXPECT_FALSE(c.caption.empty()) << c.id;
        EXPECT_EQ(Caption(c.id), c.caption);
        buttons.insert(c.button);
        captions.insert(c.caption);
        quantities.insert(c.quantity);
    }
    EXPECT_EQ(buttons.size(), 43u);
    EXPECT_EQ(captions.size(), 43u);
    EXPECT_EQ(quantities.size(), 43u);
    EXPECT_EQ(Category(1).button, "BtnLength");
    EXPECT_EQ(Caption(1), "길이");
    EXPECT_EQ(Category(12).button, "BtnPressure");
    EXPECT_EQ(Caption(12), "압력");
    EXPECT_EQ(Category(15).button, "BtnTemp");
    EXPECT_EQ(Caption(15), "온도");
    EXPECT_EQ(Category(43).button, "BtnAbsorb");
    EXPECT_EQ(Caption(43), "흡수선량");
}

TEST(Catalogue, LabelsKeepTheirSymbols) {
    // The order matters beyond display: positions 0 to 3 are the scale numbers that the
    // temperature formulas are selected by.
    EXPECT_EQ(Labels(15), (std::vector<std::string_view>{"섭씨[C]", "화씨[F]", "절대[K]", "랭킨[R]"}));
    EXPECT_EQ(Labels(1)[1], "\xCE\xBCm");        // Greek mu U+03BC, not the micro sign
    EXPECT_EQ(Labels(2)[6], "m\xC2\xB2");        // superscript two
    EXPECT_EQ(Labels(3)[6], "m\xC2\xB3");        // superscript three
    EXPECT_EQ(Labels(17)[0], "W/m\xE2\x84\x83");  // single-character degree Celsius
    EXPECT_EQ(Labels(32)[1], "kJ/kg℃");           // kept as tabulated in heat capacity
    // C2 B5 is the micro sign U+00B5. It looks like the Greek mu on screen but is a different byte
    // sequence, so a label typed with it would not match a search for the other.
    for (const QuantityCategory& c : Categories())
        for (const UnitRecord& e : c.entries)
            EXPECT_EQ(e.label.find("\xC2\xB5"), std::string_view::npos) << e.label;
}

// Equality here is exact to the last bit, so tidying one of these factors to a better value of the
// constant fails, and the published results that depend on it would change too.
TEST(Catalogue, DeliberateValuesStay) {
    EXPECT_EQ(FactorAt(13, 4), 6.283184L);    // not 2 pi rounded
    EXPECT_EQ(FactorAt(20, 7), 57.295878L);  // not 180/pi rounded
    EXPECT_EQ(FactorAt(1, 6), 39.37007874L);
    // Without the L suffix the literal is rounded to double first and differs from the extended
    // value. This catches a table entry that lost its suffix or passed through a double.
    EXPECT_NE(FactorAt(1, 6), static_cast<long double>(39.37007874));
}

// Tries the first value outside each end: ids run from 1 to 43, and category 1 has 27 entries, so
// its last position is 26. Category 15 fails for another reason: its position 0 exists but has no
// factor.
TEST(Catalogue, BadAccessThrows) {
    EXPECT_THROW(Category(0), std::out_of_range);
    EXPECT_THROW(Category(44), std::out_of_range);
    EXPECT_THROW(FactorAt(1, 27), std::out_of_range);
    EXPECT_THROW(FactorAt(1, -1), std::out_of_range);
    EXPECT_THROW(FactorAt(15, 0), std::logic_error);
}

// Physical cross-checks: one exact relation per group of factors, compared to more
// digits than the display shows, so a slip in a late digit of a factor is caught.
struct Relation {
    const char* name;
    // A factor says how many of the unit make one base unit, so factor[a] / factor[b] is how many
    // a fit in one b. For {1, 6, 7}, inch over foot, that is 12.
    int category, a, b;     // positions
    long double ratio;      // factor[a] / factor[b]
    long double tolerance;  // relative
};

// Each tolerance has to admit the table's own rounding yet reject a wrong digit. The inch factor
// 39.37007874 is about 4e-12 (relative) away from 1 / 0.0254, inside the 1e-11 allowed, while a
// change of one in its last digit moves it by about 2.5e-10 and fails.
constexpr Relation kRelations[] = {
    {"InchPerFoot", 1, 6, 7, 12.0L, 1e-9L},
    {"FeetPerYard", 1, 7, 8, 3.0L, 1e-9L},
    {"MilPerInch", 1, 9, 6, 1000.0L, 1e-12L},
    {"FeetPerMile", 1, 7, 10, 5280.0L, 1e-9L},
    {"KiloParsec", 1, 13, 14, 1000.0L, 1e-12L},
    {"MegaParsec", 1, 14, 15, 1000.0L, 1e-12L},
    {"SquareFoot", 2, 9, 6, 10.7639104167L, 1e-9L},
    {"SquareInch", 2, 8, 9, 144.0L, 1e-7L},
    {"CubicInch", 3, 9, 10, 1728.0L, 1e-9L},
    {"CubicYard", 3, 10, 11, 27.0L, 1e-9L},
    {"FlowDayHour", 4, 14, 15, 24.0L, 1e-9L},
    {"FlowMetricLitres", 4, 16, 18, 1.0L / 1.44L, 1e-8L},
    {"FtPerSecVsLength", 6, 5, 8, 3.280839895L, 1e-15L},
    {"SlugVsKg", 8, 12, 3, 0.0685218L, 1e-15L},
    {"OunceForce", 9, 9, 8, 16.0L, 1e-8L},
    {"KeVToEv", 10, 6, 7, 1000.0L, 1e-12L},
    {"CalToKcal", 10, 2, 3, 1000.0L, 1e-12L},
    // Definitions: the tolerance is a few times the table's own rounding, so a
    // changed digit up to the last or the one before it shows.
    {"InchIs25Point4Millimetres", 1, 6, 4, 1.0L / 0.0254L, 1e-11L},
    {"PyeongIs36SquareJa", 2, 18, 20, 36.0L, 1e-15L},
    {"GallonIs231CubicInches", 3, 9, 8, 231.0L, 1e-9L},
    {"TenHopToTheDoe", 3, 21, 22, 10.0L, 1e-15L},
    {"TenDoeToTheMal", 3, 22, 23, 10.0L, 1e-15L},
    {"FlowHourToMinute", 4, 0, 1, 60.0L, 1e-15L},
    {"HoursPerYear", 5, 7, 11, 8760.0L, 3e-9L},
    {"DaysPerWeek", 5, 8, 9, 7.0L, 1e-15L},
    {"YearsPerCentury", 5, 11, 13, 100.0L, 1e-15L},
    {"MilePerHour", 6, 12, 6, 1.0L / 1609.344L, 3e-9L},
    {"KnotIsNauticalMilePerHour", 6, 20, 6, 1.0L / 1852.0L, 3e-9L},
    {"PoundIsExact", 7, 12, 4, 1.0L / 0.45359237L, 3e-9L},
    {"OuncesPerPound", 7, 13, 12, 16.0L, 2e-9L},
    {"GrainsPerPound", 7, 10, 12, 7000.0L, 1e-8L},
    {"DonPerGwan", 7, 15, 17, 1000.0L, 1e-10L},
    {"CaratIs200Milligrams", 7, 11, 3, 5.0L, 1e-15L},
    {"KilogramForce", 9, 2, 6, 1.0L / 9.80665L, 1e-8L},
    {"PoundForce", 9, 8, 6, 1.0L / 4.4482216152605L, 2e-9L},
    {"WattHour", 10, 9, 15, 3600.0L, 2e-9L},
    {"BtuIT", 10, 1, 9, 1.0L / 1055.05585262L, 1e-9L},
    {"InchPoundPerFootPound", 10, 20, 21, 12.0L, 1e-9L},
    {"MechanicalHorsepower", 11, 5, 8, 1.0L / 745.69987158227022L, 1e-9L},
    {"StandardAtmosphere", 12, 0, 12, 1.0L / 0.101325L, 1e-9L},
    {"MmHgPerAtmosphere", 12, 5, 0, 760.0L, 1e-9L},
    {"Psi", 12, 15, 12, 1.0L / 0.006894757293168361L, 5e-9L},
    {"KgfPerSquareCentimetre", 12, 9, 12, 1.0L / 0.0980665L, 1e-8L},
    {"ArcMinutesPerDegree", 13, 2, 1, 60.0L, 1e-15L},
    {"ArcSecondsPerMinute", 13, 3, 2, 60.0L, 1e-15L},
    {"FootCandle", 14, 3, 1, 1.0L / 0.09290304L, 1e-15L},
    {"RpmPerRadianPerSecond", 20, 5, 0, 30.0L / std::numbers::pi_v<long double>, 5e-9L},
    {"PoundalSecondPerSquareFoot", 21, 8, 0, 1.0L / 1.4881639435695537L, 1e-7L},
    {"MaxwellPerWeber", 33, 0, 1, 1E8L, 1e-15L},
    {"GaussPerTesla", 39, 0, 1, 10000.0L, 1e-15L},
    {"CurieIs37Gigabecquerel", 40, 6, 4, 3.7E10L, 1e-15L},
    {"RoentgenIs258MicrocoulombPerKg", 41, 3, 13, 1.0L / 0.000258L, 1e-15L},
    {"RemPerSievert", 42, 1, 4, 100.0L, 1e-15L},
    {"RadPerGray", 43, 1, 4, 100.0L, 1e-15L},
};

TEST(Catalogue, FactorsAgreeWithPhysicalRelations) {
    for (const Relation& r : kRelations) {
        // Divided in long double before anything is narrowed, so the factors' late digits still
        // count.
        const long double got = FactorAt(r.category, r.a) / FactorAt(r.category, r.b);
        // Comparing the quotient with 1 makes the tolerance relative whatever the size of the
        // ratio. Only this value near 1 becomes a double, where neighbours lie about 2e-16 apart,
        // so even 1e-15 leaves a few steps of room.
        EXPECT_NEAR(static_cast<double>(got / r.ratio), 1.0, static_cast<double>(r.tolerance)) << r.name;
    }
}

// One unit that stands in two tables has one factor: a slip in either copy shows.
struct SameUnit {
    const char* name;
    // Two pairs of category id and position: {6, 5, 1, 7} asks that position 5 of category 6 equal
    // position 7 of category 1.
    int categoryA, a, categoryB, b;
};

// The factors can coincide because the rest of each compound unit is already in base units: feet
// per second per metre per second is the same number as feet per metre.
constexpr SameUnit kSameUnits[] = {
    {"FootPerSecondAndFoot", 6, 5, 1, 7},
    {"InchPerSecondAndInch", 6, 16, 1, 6},
    {"YardPerSecondAndYard", 6, 19, 1, 8},
    {"PoundForceFootOfPowerAndEnergy", 11, 12, 10, 21},
    {"KgfMetreOfPowerAndEnergy", 11, 16, 10, 24},
    {"KgfMetreOfTorqueAndEnergy", 23, 2, 10, 24},
    {"KgfSecondPerSquareMetreAndKgfMetre", 21, 6, 10, 24},
    {"KgfPerCubicMetreAndKgfMetre", 25, 3, 10, 24},
    {"PoundalFootOfPowerAndEnergy", 11, 19, 10, 26},
    {"PoundalFootOfTorqueAndEnergy", 23, 4, 10, 26},
    {"KcalPerHourInHeatFlux", 16, 4, 11, 17},
    {"KcalPerHourInConductivity", 17, 4, 11, 17},
    {"KcalPerHourInHeatTransfer", 19, 3, 11, 17},
    {"WattHourPerKgAndWattHour", 27, 6, 10, 15},
    {"KilowattHourPerKgAndKilowattHour", 27, 7, 10, 17},
    {"CaloriePerSecondAndPerKgDegree", 11, 3, 27, 2},
    {"SpecificHeatAndEntropyCalorie", 30, 3, 27, 2},
    {"SpecificHeatAndEntropyBtu", 30, 5, 27, 5},
    {"CaloriePerSquareCentimetreSecond", 16, 5, 19, 4},
    {"MillimetreOfWaterIsKgfPerSquareMetre", 12, 20, 12, 10},
};

// Compared exactly, without a tolerance, so both tables must carry the same digits. Refining a
// factor in one table means changing its partner as well.
TEST(Catalogue, OneUnitHasOneFactorInEveryTable) {
    for (const SameUnit& u : kSameUnits)
        EXPECT_EQ(FactorAt(u.categoryA, u.a), FactorAt(u.categoryB, u.b)) << u.name;
}

}  // namespace
