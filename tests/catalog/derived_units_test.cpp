// SPDX-License-Identifier: MIT
// Units defined as exact ratios of rows (냥 = 10 돈, troy ounce = 31.1034768 g), values
// in several units in and out, and temperature differences. Expected texts are worked
// out from the definitions by hand, not by this code.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Convert.h"
#include "DerivedUnits.h"
#include "Mixed.h"
#include "UnitNames.h"

using namespace mervalo;

namespace {

// The one unit pair `from` `to` names, converted as the CLI and the window do.
std::string ConvertNames(std::string_view input, std::string_view from, std::string_view to,
                         Values values = Values::Table) {
    // Both names are looked up together, so a name that could mean several units is settled by its
    // partner on the other side.
    const std::vector<PairMatch> pairs = MatchPair(from, std::string(to));
    // Anything but one pair with one unit on each side returns a text that no expected number can
    // equal, so an ambiguous or unknown name fails the comparison and shows why. The check also
    // guards the subscripts below.
    if (pairs.size() != 1 || pairs[0].from.units.size() != 1 || pairs[0].to.units.size() != 1)
        return "no single reading";
    // A fresh state for each call keeps one conversion's last input and result out of the next.
    ConversionState state;
    return ConvertText(*pairs[0].category, pairs[0].from.units[0], pairs[0].to.units[0], input,
                       state, ".", 7, values);
}

// The two expected texts differ where the table's factor is rounded: 1 섬 is 10 / 55.4352 =
// 0.1803908 m³ by the table but 24010 / 133100 = 0.1803907 m³ by definition.
struct ExtraCase {
    const char* name;
    std::string_view input, from, to, byTable, byDefinition;
};
// GoogleTest finds PrintTo by argument lookup, so it must stay in the namespace of its type.
// Without it a failing case is printed as raw bytes.
void PrintTo(const ExtraCase& c, std::ostream* os) { *os << c.name; }

// Steps between extras go through the row: 100 푼 are 10 돈, and at 3.75 g each that is 37.5 g.
// Likewise 1 돈 = 3.75 / 31.1034768 = 0.1205653 ozt.
constexpr ExtraCase kExtras[] = {
    {"NyangIsTenDon", "1", "냥", "g", "37.5", "37.5"},
    {"TenDonAreOneNyang", "10", "돈", "냥", "1", "1"},
    {"HundredPunAreTenDon", "100", "푼", "g", "37.5", "37.5"},
    {"TroyOunceInGrams", "1", "ozt", "g", "31.10348", "31.10348"},
    {"DonInTroyOunces", "1", "돈", "ozt", "0.1205653", "0.1205653"},
    {"TroyOunceByItsLongName", "2", "troy ounce", "kg", "0.06220695", "0.06220695"},
    {"TroyPoundIsTwelveOunces", "1", "lb t", "ozt", "12", "12"},
    {"TwentyPennyweightsAreAnOunce", "20", "dwt", "ozt", "1", "1"},
    {"TroyAgainstAvoirdupois", "1", "ozt", "oz", "1.097143", "1.097143"},
    // 1 자 = 10/33 m: the table's 3.3 per metre is exact.
    {"ChiIsATenthOfJa", "1", "치", "cm", "3.030303", "3.030303"},
    // 1 말 = 2401/133100 m³; the table's 55.4352 per m³ is a little off.
    {"SeomIsTenMal", "1", "섬", "L", "180.3908", "180.3907"},
    {"ExtraToExtra", "1", "냥", "푼", "100", "100"},
    {"ExtraToMultiple", "1", "ozt", "ng", "3.110348E10", "3.110348E10"},
};

class ExtraUnitTest : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(ExtraUnitTest, ConvertsThroughItsRowByEitherValues) {
    const ExtraCase& c = GetParam();
    EXPECT_EQ(ConvertNames(c.input, c.from, c.to), c.byTable);
    EXPECT_EQ(ConvertNames(c.input, c.from, c.to, Values::Definitions), c.byDefinition);
}
// The case name becomes part of the test name, so it must be unique within its table and made of
// ASCII letters and digits; the Korean unit names could not serve.
INSTANTIATE_TEST_SUITE_P(Extras, ExtraUnitTest, ::testing::ValuesIn(kExtras),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtraUnits, EveryNameFindsItsUnitOnlyAndTheListsStay) {
    int extras = 0;
    // Derived units are numbered from 1, because 0 in a UnitRef means that the unit is not a
    // derived one.
    for (int number = 1; number <= DerivedCount(); ++number) {
        const DerivedUnit& d = Derived(number);
        // Units a user has defined are left out, or the fixed total below would depend on the
        // machine.
        if (d.IsUsers()) continue;
        ++extras;
        const QuantityCategory& c = Category(d.category);
        // The reference holds the position of the row the unit is built on, no power of ten, and
        // the unit's own number. The number alone tells it from the row itself.
        const UnitRef unit{d.position, 0, number};
        EXPECT_EQ(UnitLabel(c, unit), d.label);
        std::vector<std::string_view> names{d.label};
        ForEachListed(d.names, [&](std::string_view n) { names.push_back(n); });
        for (std::string_view name : names) {
            const std::vector<CategoryMatch> found = MatchEverywhere(name);
            ASSERT_EQ(found.size(), 1u) << name;
            // Addresses are compared, so the match must point to the catalogue's own category and
            // not to a copy.
            EXPECT_EQ(found[0].category, &c) << name;
            EXPECT_EQ(found[0].match.units, (std::vector<UnitRef>{unit})) << name;
        }
        // Listed after the rows, never among them.
        const std::vector<UnitRef> all = UnitsOf(c);
        EXPECT_EQ(std::count(all.begin(), all.end(), unit), 1);
        // A missing unit would pass here too, since find would then give the end of the list. The
        // count above is what proves it is present.
        EXPECT_GE(std::find(all.begin(), all.end(), unit) - all.begin(), EntryCount(c.id));
    }
    // This total and the row total below are written out on purpose: adding an extra or a row
    // fails here until the number is changed as well.
    EXPECT_EQ(extras, 7);
    int rows = 0;
    // Extras must not raise this sum, which would show that one had been put among the rows.
    for (const QuantityCategory& c : Categories()) rows += static_cast<int>(c.entries.size());
    EXPECT_EQ(rows, 465);
}

TEST(ExtraUnits, SayWhatTheyAreInTermsOfTheirRow) {
    const QuantityCategory& mass = Category(7);
    const std::vector<CategoryMatch> nyang = MatchEverywhere("냥");
    ASSERT_EQ(nyang.size(), 1u);
    EXPECT_EQ(MultipleText(mass, nyang[0].match.units[0]), "냥 = 10 돈");
    const std::vector<CategoryMatch> pun = MatchEverywhere("pun");
    ASSERT_EQ(pun.size(), 1u);
    // The name typed is "pun" but the text uses the label. A ratio below one is written as the
    // fraction 1/10, not as 0,1, even with a comma passed.
    EXPECT_EQ(MultipleText(mass, pun[0].match.units[0], ","), "푼 = 1/10 돈");
}

// A unit kept by its label (a favourite, a history entry) is found again in a later
// run: every unit of every category, rows, multiples and extras, by label and position.
TEST(UnitByLabel, FindsEveryUnitAgainByItsLabel) {
    for (const QuantityCategory& category : Categories()) {
        std::vector<UnitRef> units = UnitsOf(category);
        // Multiples are kept in a list of their own, so they are added here, with the derived
        // number left at zero.
        for (const MultipleEntry& m : category.multiples) units.push_back({m.position, m.exponent});
        for (UnitRef unit : units) {
            const std::string label(UnitLabel(category, unit));
            UnitRef hint = unit;
            hint.derived = 0;  // a user's unit is numbered anew each run
            const std::optional<UnitRef> found = UnitByLabel(category, label, hint);
            ASSERT_TRUE(found) << category.caption << " " << label;
            EXPECT_EQ(UnitLabel(category, *found), label) << category.caption;
            // A row or a multiple must come back as the very same reference, so if two units of a
            // category shared a label, the hint would have to decide. For a derived unit the hint
            // has lost its number, and the label is compared instead.
            if (unit.derived == 0) {
                EXPECT_EQ(*found, unit) << category.caption << " " << label;
            }
        }
    }
}

TEST(UnitByLabel, AStaleHintFallsBackToTheLabelAndAnUnknownLabelToNothing) {
    const QuantityCategory& pressure = Category(12);
    const std::optional<UnitRef> psi = UnitByLabel(pressure, "psi");
    ASSERT_TRUE(psi);
    EXPECT_EQ(UnitByLabel(pressure, "psi", UnitRef{0}), psi);
    // The catalogue has 465 rows, so position 100000 lies past every list: a hint has to be
    // checked before it is used as an index.
    EXPECT_EQ(UnitByLabel(pressure, "psi", UnitRef{100000, 3}), psi);
    EXPECT_EQ(UnitByLabel(pressure, "ksi")->exponent, 3);
    EXPECT_EQ(UnitByLabel(pressure, "no such unit"), std::nullopt);
    // The label is sought in the given category alone, so a unit of pressure is not found among
    // the lengths.
    EXPECT_EQ(UnitByLabel(Category(1), "psi"), std::nullopt);
    // A hint without a derived number must still lead to the extra, not to the row at that
    // position.
    const std::optional<UnitRef> nyang = UnitByLabel(Category(7), "냥", UnitRef{0, 0, 0});
    ASSERT_TRUE(nyang);
    EXPECT_NE(nyang->derived, 0);
}

// ---- Values in several units ----

struct SplitCase {
    const char* name;
    std::string_view text;
    std::vector<std::pair<std::string, std::string>> parts;  // empty: not a value with units
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

// Numbers stay as text, and a sign is accepted at the very front only. A digit directly after a
// unit's letters belongs to the unit, so "2 m2 30 cm2" gives m2 and then 30.
const SplitCase kSplits[] = {
    {"Words", "5 ft 3 in", {{"5", "ft"}, {"3", "in"}}},
    {"AsciiMarks", "5'3\"", {{"5", "ft"}, {"3", "in"}}},
    {"PrimeMarks", "5\u20323\u2033", {{"5", "ft"}, {"3", "in"}}},
    {"TwoApostrophesForInches", "5'3''", {{"5", "ft"}, {"3", "in"}}},
    {"Glued", "5ft3.5in", {{"5", "ft"}, {"3.5", "in"}}},
    {"SignOnTheWhole", "-1 lb 4 oz", {{"-1", "lb"}, {"4", "oz"}}},
    {"UnitOfTwoWords", "1 US ton", {{"1", "US ton"}}},
    {"UnitWithADigit", "2 m2 30 cm2", {{"2", "m2"}, {"30", "cm2"}}},
    {"HoursAndMinutes", "2 h 30 min", {{"2", "h"}, {"30", "min"}}},
    {"SignInsideIsNoValue", "5 ft -3 in", {}},
    {"PlainNumber", "5", {}},
    {"NoNumber", "ft 3", {}},
    {"Nothing", "", {}},
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, PartsAsTyped) {
    const SplitCase& c = GetParam();
    const auto parts = SplitValueWithUnits(c.text, ".");
    // An empty list in the table stands for no value at all, so such a case checks for nullopt and
    // ends here.
    if (c.parts.empty()) {
        EXPECT_FALSE(parts.has_value());
        return;
    }
    ASSERT_TRUE(parts.has_value());
    std::vector<std::pair<std::string, std::string>> got;
    for (const TypedPart& p : *parts) got.emplace_back(p.number, p.unit);
    EXPECT_EQ(got, c.parts);
}
INSTANTIATE_TEST_SUITE_P(Mixed, SplitTest, ::testing::ValuesIn(kSplits),
                         [](const auto& info) { return std::string(info.param.name); });

struct SumCase {
    const char* name;
    std::string_view text, into, byTable, byDefinition;
};
void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

// A leading sign covers the whole value: -5 ft 3 in is -(60 + 3) = -63 in, not -57.
constexpr SumCase kSums[] = {
    // 63 in × 2.54 cm.
    {"FeetAndInches", "5 ft 3 in", "cm", "160.02", "160.02"},
    {"HalfInch", "5 ft 3.5 in", "cm", "161.29", "161.29"},
    // 1.25 lb × 0.45359237 kg.
    {"PoundsAndOunces", "1 lb 4 oz", "kg", "0.5669905", "0.5669905"},
    {"HoursAndMinutes", "2 h 30 min", "s", "9000", "9000"},
    {"NegativeWhole", "-5 ft 3 in", "in", "-63", "-63"},
    // 1 냥 2 돈 = 45 g.
    {"KoreanGold", "1 냥 2 돈", "g", "45", "45"},
};

class SumTest : public ::testing::TestWithParam<SumCase> {};

TEST_P(SumTest, PartsSummedInTheTarget) {
    const SumCase& c = GetParam();
    const auto parts = SplitValueWithUnits(c.text, ".");
    ASSERT_TRUE(parts.has_value());
    const ValueWithUnits v = ReadValueWithUnits(*parts, ".", c.into);
    // This must hold before the category is dereferenced below.
    ASSERT_EQ(v.problem, "");
    // at(0) throws if the target name matches nothing, which fails the test instead of reading
    // past an empty list.
    const UnitRef into = MatchUnit(*v.category, c.into).units.at(0);
    EXPECT_EQ(FormatResult(SumOfParts(v, into, Values::Table)), c.byTable);
    EXPECT_EQ(FormatResult(SumOfParts(v, into, Values::Definitions)), c.byDefinition);
}
INSTANTIATE_TEST_SUITE_P(Mixed, SumTest, ::testing::ValuesIn(kSums),
                         [](const auto& info) { return std::string(info.param.name); });

// Splitting looks at the form alone and accepts all three texts; the refusal comes from the
// reading step, which knows the units.
TEST(Mixed, PartsWithoutOneQuantityAreRefusedWithAReason) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"5 ft 3 kg", "not of one quantity"},
        {"5 ft 3 qqq", "unknown unit 'qqq'"},
        {"1 C 2 F", "temperatures do not add"},
    };
    for (const auto& [text, why] : cases) {
        const auto parts = SplitValueWithUnits(text, ".");
        ASSERT_TRUE(parts.has_value()) << text;
        const ValueWithUnits v = ReadValueWithUnits(*parts, ".");
        // The reason is searched for as a part of the message, so the wording around it may change
        // freely.
        EXPECT_NE(v.problem.find(why), std::string::npos) << text << ": " << v.problem;
    }
}

struct PartsCase {
    const char* name;
    std::string_view input, from, target;
    // Zero writes the last part as a decimal; any other number is the denominator it is rounded
    // to.
    int fraction;
    std::string_view expected;
};
void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.name; }

// In sixteenths, 8.897638 × 16 = 142.36 rounds to 142, which is 8 14/16 or 8 7/8. Rounding has to
// come before the whole parts are fixed: 71.99 in leaves 11.99 in, and 11.99 × 8 = 95.92 rounds to
// 96 eighths, a full foot, so 5 ft 12 in must become 6 ft 0 in. With seconds the carry can pass
// through the minutes up to the hour.
constexpr PartsCase kParts[] = {
    // 175 / 2.54 = 68.897638 in = 5 ft 8.897638 in.
    {"HeightInFeetAndInches", "175", "cm", "ft+in", 0, "5 ft 8.897638 in"},
    {"InSixteenths", "175", "cm", "ft+in", 16, "5 ft 8 7/8 in"},
    {"GnuUnitsSeparator", "175", "cm", "ft;in", 0, "5 ft 8.897638 in"},
    {"NegativeKeepsOneSign", "-175", "cm", "ft+in", 0, "-5 ft 8.897638 in"},
    {"HoursMinutesSeconds", "5000", "s", "h+min+s", 0, "1 h 23 min 20 s"},
    {"ExactFootCarries", "72", "in", "ft+in", 0, "6 ft 0 in"},
    {"RoundingCarries", "71.99999999", "in", "ft+in", 0, "6 ft 0 in"},
    {"FractionCarries", "71.99", "in", "ft+in", 8, "6 ft 0 in"},
    {"CarryReachesTheTop", "3599.9999999", "s", "h+min+s", 0, "1 h 0 min 0 s"},
    {"FractionAlone", "0.25", "in", "ft+in", 8, "0 ft 1/4 in"},
    {"FractionReduced", "1.5", "in", "ft+in", 64, "0 ft 1 1/2 in"},
    {"PoundsAndOunces", "1", "kg", "lb+oz", 0, "2 lb 3.273962 oz"},
    {"NamesAsTyped", "175", "cm", "feet+inch", 0, "5 feet 8.897638 inch"},
};

class PartsTest : public ::testing::TestWithParam<PartsCase> {};

TEST_P(PartsTest, WholePartsThenTheDisplayedRest) {
    const PartsCase& c = GetParam();
    const auto names = SplitTargetParts(c.target);
    ASSERT_TRUE(names.has_value());
    // The first part of the target settles the category, and the remaining names are then matched
    // within it.
    const std::vector<PairMatch> pairs = MatchPair(c.from, names->front());
    ASSERT_EQ(pairs.size(), 1u);
    const QuantityCategory& category = *pairs[0].category;
    std::vector<UnitRef> units;
    for (const std::string& n : *names) units.push_back(MatchUnit(category, n).units.at(0));
    const Real x = ParseDecimal(c.input);
    // The names go in beside the units because the answer repeats them as typed, "feet" and not
    // "ft".
    EXPECT_EQ(WriteInParts(category, pairs[0].from.units[0], x, units, *names, Values::Table, ".", 7,
                           c.fraction),
              c.expected);
}
INSTANTIATE_TEST_SUITE_P(Mixed, PartsTest, ::testing::ValuesIn(kParts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mixed, TargetWithoutPartsIsNone) {
    EXPECT_FALSE(SplitTargetParts("ft").has_value());
    EXPECT_EQ(SplitTargetParts("ft + in"), (std::vector<std::string>{"ft", "in"}));
    // A trailing plus leaves an empty last name, so an unfinished target can be told from a plain
    // "ft".
    EXPECT_EQ(SplitTargetParts("ft+"), (std::vector<std::string>{"ft", ""}));
}

// ---- Temperature differences ----

TEST(TemperatureDifference, NamesOfTheFourScales) {
    // The scales are numbered C 0, F 1, K 2, R 3. Both the Greek capital delta and the similar
    // increment sign are accepted, as is the word in either case, joined directly, by a hyphen or
    // by a space.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"ΔC", 0},      {"Δ℃", 0},      {"Δ°C", 0},      {"∆F", 1}, {"Δ℉", 1},
        {"ΔK", 2},      {"deltaR", 3},  {"DELTA-C", 0},  {"delta F", 1},
        {"C", std::nullopt}, {"Δ", std::nullopt}, {"delta", std::nullopt}, {"ΔX", std::nullopt},
        {"Δm", std::nullopt},
    };
    for (const auto& [typed, scale] : cases) EXPECT_EQ(TemperatureDifferenceScale(typed), scale) << typed;
}

// Only the size of the degree counts: -40 C is a difference of -40 × 9 / 5 = -72 F, though as a
// temperature it would be -40 F, and a difference of zero stays zero.
TEST(TemperatureDifference, DegreesOnlyNeverOffsets) {
    struct Case {
        std::string_view input;
        int from, to;
        std::string_view expected;
    };
    const Case cases[] = {
        {"10", 0, 1, "18"}, {"1", 1, 2, "0.5555556"}, {"5", 2, 3, "9"}, {"9", 3, 0, "5"},
        {"10", 0, 2, "10"}, {"10", 1, 3, "10"},       {"-40", 0, 1, "-72"}, {"0", 1, 0, "0"},
    };
    for (const Case& c : cases)
        for (Values values : {Values::Table, Values::Definitions})
            EXPECT_EQ(FormatResult(DifferenceValue(ParseDecimal(c.input), c.from, c.to, values)),
                      c.expected)
                << c.input << " " << c.from << "->" << c.to;
    // Scale 4 is the first number past the list and must be refused, not read as some other pair.
    EXPECT_THROW(DifferenceValue(Real(1), 0, 4, Values::Table), std::out_of_range);
}

}  // namespace
