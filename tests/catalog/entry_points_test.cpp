// SPDX-License-Identifier: MIT
// The core's public entry points given what no window gives them: positions outside a
// category, ids outside the catalogue, values that are not finite (80-bit encodings the
// hardware never produces included), digit counts out of range. Each entry point must
// refuse with its documented exception and leave the caller's state as it was, or give
// a bounded text; none may run past its tables or buffers (the sanitizer build checks
// that part). The draws come from fixed seeds, so a failure replays as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Convert.h"
#include "Definitions.h"
#include "Digits.h"
#include "NumberText.h"

using namespace mervalo;

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// An x87 extended value from its 64-bit significand and its sign-and-exponent word.
Real Encoded(std::uint64_t significand, std::uint16_t signExponent) {
    return RealFromBits({signExponent, significand});
}

bool SameBits(Real a, Real b) {
    const RealBits x = BitsOf(a), y = BitsOf(b);
    return x.significand == y.significand && x.signExponent == y.signExponent;
}

// Every value that is not a finite number: both infinities, quiet and signalling NaNs,
// and the encodings the hardware refuses as operands (pseudo-zero, unnormal,
// pseudo-infinity, pseudo-NaN).
std::vector<Real> NotFinite() {
    return {kInf,
            -kInf,
            kNaN,
            -kNaN,
            std::numeric_limits<long double>::signaling_NaN(),
            Encoded(0, 0x0001),                  // pseudo-zero
            Encoded(std::uint64_t{1} << 62, 0x3FFF),  // unnormal: no integer bit
            Encoded(0, 0x7FFF),                  // pseudo-infinity
            Encoded(1, 0xFFFF)};                 // pseudo-NaN
}

// Positions a caller could pass for a list of `count` entries: mostly near the list,
// now and then the extremes.
int DrawPosition(std::mt19937_64& rng, int count) {
    switch (rng() % 8) {
    case 0: return INT_MIN;
    case 1: return INT_MAX;
    case 2: return -1;
    case 3: return count;
    default: return static_cast<int>(rng() % static_cast<std::uint64_t>(3 * count + 6)) - count - 3;
    }
}

bool Inside(int pos, int count) { return pos >= 0 && pos < count; }

constexpr std::string_view kInputs[] = {"", "1", "-40", "2.5E3", "abc", "1E4932", "1E-4940",
                                        " 7 ", "inf", "nan", "1e99999"};

enum class Outcome { Text, ConversionFailed, OutOfRange, Other };

template <class Call>
Outcome Attempt(Call&& call, std::string* text) {
    try {
        *text = call();
        return Outcome::Text;
    } catch (const ConversionError&) {
        return Outcome::ConversionFailed;
    } catch (const std::out_of_range&) {
        return Outcome::OutOfRange;
    } catch (...) {
        return Outcome::Other;
    }
}

}  // namespace

// A position outside the category is refused by the one entry point, by either kind of
// category, by the table or by the definitions, and whatever the input (empty
// included), before the state is touched.
// Inside it, the answer is a result text, "" for no input, or a conversion error.
TEST(EntryPoints, ConvertTextRefusesEveryPositionOutsideTheCategory) {
    std::mt19937_64 rng(16);
    for (int draw = 0; draw < 40000; ++draw) {
        const int id = 1 + static_cast<int>(rng() % kCategoryCount);
        const int count = EntryCount(id);
        const int from = DrawPosition(rng, count);
        const int to = DrawPosition(rng, count);
        const std::string_view input = kInputs[rng() % std::size(kInputs)];
        const Values values = draw % 2 ? Values::Definitions : Values::Table;
        const ConversionState before{static_cast<long double>(rng() % 1000) / 7, -3.25L};
        ConversionState state = before;
        std::string text;
        const Outcome got = Attempt(
            [&] { return ConvertText(Category(id), from, to, input, state, ".", 7, values); }, &text);
        const auto where = testing::Message() << "category " << id << " from " << from << " to "
                                              << to << " input '" << input << "'"
                                              << (draw % 2 ? " by definitions" : "");
        if (!Inside(from, count) || !Inside(to, count)) {
            ASSERT_EQ(got, Outcome::OutOfRange) << where;
            ASSERT_TRUE(SameBits(state.LastInput, before.LastInput)) << where;
            ASSERT_TRUE(SameBits(state.LastResult, before.LastResult)) << where;
            continue;
        }
        ASSERT_TRUE(got == Outcome::Text || got == Outcome::ConversionFailed) << where;
        if (input.empty()) {
            ASSERT_EQ(text, "") << where;
        } else if (got == Outcome::Text) {
            ASSERT_TRUE(check::ReadNumberText(text, ".", 7).has_value()) << where << " -> " << text;
        }
    }
}

// The two rules the entry point chooses from check their positions themselves, so a
// caller that goes to them directly is held to the same lists.
TEST(EntryPoints, EachRuleRefusesPositionsOutsideItsList) {
    std::mt19937_64 rng(1998);
    for (int draw = 0; draw < 20000; ++draw) {
        ConversionState state{5.0L, 6.0L};
        std::string text;
        if (draw % 2 == 0) {
            int id = 1 + static_cast<int>(rng() % kCategoryCount);
            if (id == kTemperatureCategory) id = 1;
            const int count = EntryCount(id);
            const int from = DrawPosition(rng, count);
            const int to = DrawPosition(rng, count);
            const std::string_view input = kInputs[rng() % std::size(kInputs)];
            const Outcome got = Attempt(
                [&] { return UnitXfer(Category(id).entries, from, to, input, state); }, &text);
            const bool inside = Inside(from, count) && Inside(to, count);
            ASSERT_EQ(got == Outcome::OutOfRange, !inside)
                << "UnitXfer category " << id << " " << from << " " << to << " '" << input << "'";
            ASSERT_NE(got, Outcome::Other);
        } else {
            const int from = DrawPosition(rng, 4);
            const int to = DrawPosition(rng, 4);
            const long double q = static_cast<long double>(static_cast<std::int64_t>(rng() % 2001) - 1000);
            const Outcome got = Attempt([&] { return TempCompute(from, to, state); }, &text);
            const bool inside = Inside(from, 4) && Inside(to, 4);
            ASSERT_EQ(got, inside ? Outcome::Text : Outcome::OutOfRange)
                << "TempCompute " << from << " " << to;
            if (!inside) {
                EXPECT_THROW(TempValue(q, from, to), std::out_of_range) << from << " " << to;
                ASSERT_EQ(state.LastResult, 6.0L);
            }
        }
    }
}

// Every pair of positions inside the four scales has its own formula; no other pair
// falls through to one of them (the sum from*4+to of a position past 3 would).
TEST(EntryPoints, TemperatureFormulaIsChosenOnlyByTwoScales) {
    EXPECT_THROW(TempValue(100, 0, 4), std::out_of_range);
    EXPECT_THROW(TempValue(100, -1, 3), std::out_of_range);
    EXPECT_THROW(TempValue(100, 4, 0), std::out_of_range);
    EXPECT_THROW(TempValue(100, 1, -4), std::out_of_range);
    ConversionState state{100.0L, 7.0L};
    EXPECT_THROW(ConvertText(Category(kTemperatureCategory), 0, 4, "100", state),
                 std::out_of_range);
    EXPECT_THROW(ConvertText(Category(kTemperatureCategory), -1, 0, "", state), std::out_of_range);
    EXPECT_EQ(state.LastInput, 100.0L);
    EXPECT_EQ(state.LastResult, 7.0L);
}

// A list whose entries carry no factor (temperature's) cannot be converted by ratio: the
// answer would be NaN written as a number.
TEST(EntryPoints, RatioRuleRefusesEntriesWithoutFactor) {
    ConversionState state{1.0L, 2.0L};
    EXPECT_THROW(UnitXfer(Category(kTemperatureCategory).entries, 0, 1, "1", state),
                 std::invalid_argument);
    QuantityCategory mislabelled = Category(kTemperatureCategory);
    mislabelled.kind = CategoryKind::Ratio;
    EXPECT_THROW(ConvertText(mislabelled, 1, 2, "5", state), std::invalid_argument);
    EXPECT_EQ(state.LastInput, 1.0L);
    EXPECT_EQ(state.LastResult, 2.0L);
}

// Values that are not finite never come out of ParseDecimal, and every rule that takes
// a value refuses or names them; none of them is written as if it were a number.
TEST(EntryPoints, ValuesThatAreNotFiniteAreRefusedOrNamed) {
    for (const Real v : NotFinite()) {
        const auto what = testing::Message() << "value " << static_cast<double>(v);
        for (int from = 0; from < 4; ++from)
            for (int to = 0; to < 4; ++to)
                EXPECT_THROW(TempValue(v, from, to), std::invalid_argument) << what;
        ConversionState state{v, 9.0L};
        EXPECT_THROW(TempCompute(0, 1, state), std::invalid_argument) << what;
        EXPECT_EQ(state.LastResult, 9.0L) << what;

        for (int digits : {INT_MIN, -1, 0, 1, 7, 18, 19, INT_MAX}) {
            const std::string text = FormatResult(v, ",", digits);
            EXPECT_TRUE(text == "NAN" || text == "INF" || text == "-INF") << what << " " << text;
        }
        EXPECT_THROW(ToDecimal18(v), std::domain_error) << what;
        const std::string deviation = DeviationText(v);
        EXPECT_TRUE(deviation == "NAN" || deviation == "INF" || deviation == "-INF")
            << what << " " << deviation;
    }
    EXPECT_EQ(FormatResult(kInf), "INF");
    EXPECT_EQ(FormatResult(-kInf), "-INF");
    EXPECT_EQ(DeviationText(-kInf), "-INF");
    for (const Real v : {Real(0.0L), Real(-0.0L), Real(-1.0L), -kRealDenormMin})
        EXPECT_THROW(ToDecimal18(v), std::domain_error) << static_cast<double>(v);
    for (const char* text : {"inf", "-inf", "nan", "infinity", "NaN", "1e99999", "-1E5000"})
        EXPECT_THROW(ParseDecimal(text), ConversionError) << text;
    for (const char* text : {"inf", "nan", "infinity", "1/0", "0", "1E4000×1E4000", "+1"})
        EXPECT_THROW(EvaluateExact(text), std::invalid_argument) << text;
}

// FormatResult on every 80-bit pattern, canonical or not, and any digit count: a text
// no longer than the longest result, which is a result text or names a value that is
// not finite. ToDecimal18 answers for every value FormatResult hands it.
TEST(EntryPoints, FormatResultIsBoundedForEveryEncoding) {
    std::mt19937_64 rng(4932);
    for (int draw = 0; draw < 100000; ++draw) {
        const std::uint64_t significand = rng();
        const auto signExponent = static_cast<std::uint16_t>(rng());
        const Real v = Encoded(significand, signExponent);
        const int digits = draw % 5 == 0 ? static_cast<int>(rng()) : 1 + static_cast<int>(rng() % 18);
        const std::string text = FormatResult(v, ".", digits);
        const auto what = testing::Message() << std::hex << significand << " " << signExponent
                                             << std::dec << " digits " << digits << " -> " << text;
        ASSERT_LE(text.size(), 32u) << what;
        if (text == "NAN" || text == "INF" || text == "-INF") {
            ASSERT_FALSE(IsFinite(v)) << what;
            continue;
        }
        ASSERT_TRUE(check::ReadNumberText(text, ".", std::clamp(digits, 1, 18)).has_value()) << what;
    }
}

// Catalogue and definition access by id and position: ids outside 1..43 and positions
// outside a category are refused, never read.
TEST(EntryPoints, CatalogueAccessRefusesIdsAndPositionsOutside) {
    for (int id : {INT_MIN, -1, 0, kCategoryCount + 1, INT_MAX}) {
        EXPECT_THROW(Category(id), std::out_of_range) << id;
        EXPECT_THROW(Caption(id), std::out_of_range) << id;
        EXPECT_THROW(EntryCount(id), std::out_of_range) << id;
        EXPECT_THROW(Labels(id), std::out_of_range) << id;
        EXPECT_THROW(FactorAt(id, 0), std::out_of_range) << id;
        EXPECT_THROW(DefinitionAt(id, 0), std::out_of_range) << id;
        EXPECT_THROW(Deviation(id, 0), std::out_of_range) << id;
        EXPECT_THROW(TableSize(id, 0), std::out_of_range) << id;
        EXPECT_THROW(UnitTooltip(id, 0), std::out_of_range) << id;
    }
    for (int id = 1; id <= kCategoryCount; ++id) {
        const int count = EntryCount(id);
        for (int pos : {INT_MIN, -1, count, count + 1, INT_MAX}) {
            const auto where = testing::Message() << "category " << id << " position " << pos;
            if (id == kTemperatureCategory)
                EXPECT_THROW(FactorAt(id, pos), std::logic_error) << where;
            else
                EXPECT_THROW(FactorAt(id, pos), std::out_of_range) << where;
            EXPECT_THROW(DefinitionAt(id, pos), std::out_of_range) << where;
            EXPECT_THROW(Deviation(id, pos), std::out_of_range) << where;
            EXPECT_THROW(TableSize(id, pos), std::out_of_range) << where;
            EXPECT_THROW(UnitTooltip(id, pos), std::out_of_range) << where;
        }
    }
}
