// SPDX-License-Identifier: MIT
// Reading and writing numbers: the input grammar and the 7-digit display rule.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Convert.h"

using mervalo::ConversionError;
using mervalo::FormatResult;
using mervalo::ParseDecimal;
using mervalo::Real;
using mervalo::TryParseDecimal;
using mervalo::WithDecimalSeparator;

namespace {

// Turns the outcome of a parse into one string, so that a single comparison checks both that
// ConversionError was thrown and what it says.
std::string ParseError(std::string_view text) {
    try {
        ParseDecimal(text);
    } catch (const ConversionError& e) {
        return e.message();
    }
    return "(no error)";
}

struct Accepted {
    const char* name;
    std::string_view text;
    long double value;
};
void PrintTo(const Accepted& c, std::ostream* os) { *os << c.name; }

// The values are long double literals compared for exact equality. An exponent mark without digits
// is dropped, so "1E" and "1e+" both read as 1, and a separator needs no digit on either side, so
// "." and ".E5" read as 0.
constexpr Accepted kAccepted[] = {
    {"Integer", "1", 1.0L},
    {"Exponent", "1e3", 1000.0L},
    {"UpperExponent", "2.5E-3", 0.0025L},
    {"EWithoutDigits", "1E", 1.0L},
    {"EWithSignOnly", "1e+", 1.0L},
    {"LoneSeparator", ".", 0.0L},
    {"LeadingSeparator", ".5", 0.5L},
    {"TrailingSeparator", "5.", 5.0L},
    {"SurroundingBlanks", "  -12.5  ", -12.5L},
    {"PlusSign", "+7", 7.0L},
    {"MinusZero", "-0", 0.0L},
    {"LeadingZeros", "000123.4500", 123.45L},
    {"SeparatorThenExponent", ".E5", 0.0L},
    {"ExponentAt499", "1E499", 1E499L},
    {"ExponentNear4932", "1.18E4932", 1.18E4932L},
    {"NegativeExponent", "1E-4940", 1E-4940L},
    {"UnderflowReadsZero", "1E-4999", 0.0L},
    {"ManyDigits", "3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
    {"FactorDigitsKept", "39.37007874", 39.37007874L},
};

class ParseAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParseAccepts, ReadsCorrectlyRoundedValue) {
    const Accepted& c = GetParam();
    EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
    EXPECT_EQ(TryParseDecimal(c.text), c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Grammar, ParseAccepts, testing::ValuesIn(kAccepted),
                         [](const auto& i) { return std::string(i.param.name); });

struct Rejected {
    const char* name;
    std::string_view text;
};
void PrintTo(const Rejected& c, std::ostream* os) { *os << c.name; }

// The written exponent has a limit of its own: 1E-4999 above underflows to 0, yet 1E-5000 is
// refused. 2E4932 is refused for its value, since the largest Real is about 1.189731E4932.
// EmbeddedNul gives its length because a view built from the bare literal would end before the
// NUL.
constexpr Rejected kRejected[] = {
    {"Empty", ""},
    {"Blank", " "},
    {"SignOnly", "-"},
    {"PlusOnly", "+"},
    {"Letters", "abc"},
    {"ThousandsSeparator", "1,000"},
    {"TwoSeparators", "1.5.5"},
    {"DoubleSign", "--5"},
    {"BlankAfterSign", "- 5"},
    {"Tab", "\t1"},
    {"TrailingTab", "1\t"},
    {"Infinity", "inf"},
    {"NaN", "nan"},
    {"Hex", "0x10"},
    {"ExponentOnly", "E5"},
    {"ExponentStopsAt500", "1E5000"},
    {"NegativeExponentStopsAt500", "1E-5000"},
    {"OverflowsExtended", "2E4932"},
    {"OverflowNegative", "-1E4933"},
    {"FullWidthDigit", "\xEF\xBC\x91"},
    {"Hangul", "일"},
    {"Percent", "%s"},
    {"EmbeddedNul", std::string_view("1\0", 2)},
};

class ParseRejects : public testing::TestWithParam<Rejected> {};

TEST_P(ParseRejects, WithMessageEchoingWholeText) {
    const Rejected& c = GetParam();
    // Building a std::string from the view keeps an embedded NUL, so the message must carry the
    // whole text and not stop at that byte.
    EXPECT_EQ(ParseError(c.text), "'" + std::string(c.text) + "' is not a valid floating point value");
    EXPECT_EQ(TryParseDecimal(c.text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Grammar, ParseRejects, testing::ValuesIn(kRejected),
                         [](const auto& i) { return std::string(i.param.name); });

// Short inputs take a fast path (one exact multiplication or division); long ones go
// through strtold. Both must give strtold's correctly rounded value.
TEST(ParseDecimal, AgreesWithStrtoldOnRandomDecimals) {
    // The fixed seed and the engine's standardised sequence make each run test the same texts, so
    // a failure can be repeated.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        if (rng() % 4 == 0) text += '-';
        const int intDigits = static_cast<int>(rng() % 12);
        const int fracDigits = static_cast<int>(rng() % 14);
        for (int k = 0; k < intDigits; ++k) text += static_cast<char>('0' + rng() % 10);
        // A text without any digit still gets its separator, giving "." or ".e5". strtold converts
        // nothing there and returns 0, which is also what ParseDecimal reads.
        if (fracDigits > 0 || intDigits == 0) {
            text += '.';
            for (int k = 0; k < fracDigits; ++k) text += static_cast<char>('0' + rng() % 10);
        }
        // The cast comes before the subtraction because rng() is unsigned: 0 - 30 would wrap to a
        // huge number instead of giving -30. The exponent runs from -30 to 30.
        if (rng() % 2) text += "e" + std::to_string(static_cast<int>(rng() % 61) - 30);
        const long double want = std::strtold(text.c_str(), nullptr);
        ASSERT_EQ(ParseDecimal(text), want) << text;
    }
}

// A given separator replaces '.' rather than joining it. In "1,000.5" the comma is taken as the
// decimal separator and the '.' after it makes the text invalid.
TEST(ParseDecimal, UsesGivenSeparator) {
    EXPECT_EQ(ParseDecimal("2,5", ","), 2.5L);
    EXPECT_EQ(ParseError("2.5" /* '.' is not the separator here */), "(no error)");
    EXPECT_THROW(ParseDecimal("2.5", ","), ConversionError);
    EXPECT_THROW(ParseDecimal("1,000.5", ","), ConversionError);
}

TEST(ParseDecimal, ExactMessageForBlank) {
    EXPECT_EQ(ParseError(" "), "' ' is not a valid floating point value");
}

// -0 and 0 compare equal, so the MinusZero row above cannot see the sign; signbit can.
TEST(ParseDecimal, NegativeZeroKeepsSign) {
    EXPECT_TRUE(std::signbit(ParseDecimal("-0")));
}

struct Formatted {
    const char* name;
    Real value;
    std::string_view text;
};
void PrintTo(const Formatted& c, std::ostream* os) { *os << c.name; }

constexpr Real kMax = mervalo::kRealMax;
constexpr Real kDenormMin = mervalo::kRealDenormMin;

// Seven significant digits, trailing zeros dropped, in fixed form while the rounded number has at
// most seven integer digits. 9999999.5 rounds to 10000000, which has eight, so it becomes 1E7. On
// the small side 0.0001 stays fixed and 0.00001 turns scientific. The smallest denormal rounds to
// 3.645200E-4951 and so loses its last two zeros.
const Formatted kFormatted[] = {
    {"Zero", 0.0L, "0"},
    {"NegativeZero", -0.0L, "0"},
    {"SevenIntegerDigits", 1234567.0L, "1234567"},
    {"EightIntegerDigitsGoScientific", 12345678.0L, "1.234568E7"},
    {"CarryOutOfFirstDigit", 9999999.5L, "1E7"},
    {"FixedSmall", 0.0001L, "0.0001"},
    {"ScientificSmall", 0.00001L, "1E-5"},
    {"FixedRounded", 0.000123456789L, "0.0001234568"},
    {"Third", 1.0L / 3.0L, "0.3333333"},
    {"Negative", -2.5L, "-2.5"},
    {"PowerOfTen", 1E20L, "1E20"},
    {"Hundred", 100.0L, "100"},
    {"Inch", 39.37007874L, "39.37008"},
    {"HalfAwayFromZero", 1.0000005L, "1.000001"},
    {"NegativeHalfAwayFromZero", -1.0000005L, "-1.000001"},
    {"CarryInsideDigits", 1.9999996L, "2"},
    {"CarryRaisesExponentFixed", 999.99999L, "1000"},
    // 18-digit expansion 0.12345674999999999999... rounds to ...750 first: the double
    // rounding is part of the display rule.
    {"DoubleRounding", 0.12345674999999999999L, "0.1234568"},
    {"Largest", kMax, "1.189731E4932"},
    {"NegativeLargest", -kMax, "-1.189731E4932"},
    {"SmallestNormal", mervalo::kRealMinNormal, "3.362103E-4932"},
    {"SmallestDenormal", kDenormMin, "3.6452E-4951"},
};

class FormatResultTest : public testing::TestWithParam<Formatted> {};

TEST_P(FormatResultTest, WritesSevenDigitText) {
    const Formatted& c = GetParam();
    EXPECT_EQ(FormatResult(c.value), c.text);
}

INSTANTIATE_TEST_SUITE_P(Display, FormatResultTest, testing::ValuesIn(kFormatted),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(FormatResult, UsesGivenSeparator) {
    EXPECT_EQ(FormatResult(39.37007874L, ","), "39,37008");
    EXPECT_EQ(FormatResult(1.5E-9L, ","), "1,5E-9");
    EXPECT_EQ(FormatResult(0.001L, ","), "0,001");
}

// The precision sets both the number of significant digits and the longest integer part in fixed
// form: with 3, 39.37007874 gives 39.4, while 1234 has four integer digits and gives 1.23E3.
TEST(FormatResult, PrecisionMovesScientificThreshold) {
    EXPECT_EQ(FormatResult(12345678.0L, ".", 8), "12345678");
    EXPECT_EQ(FormatResult(123456789.0L, ".", 8), "1.2345679E8");
    EXPECT_EQ(FormatResult(39.37007874L, ".", 3), "39.4");
    EXPECT_EQ(FormatResult(1234.0L, ".", 3), "1.23E3");
    // 0.1L is not exactly 0.1, but its error lies beyond the 18th digit, so the digits after the 1
    // are zeros and are dropped.
    EXPECT_EQ(FormatResult(0.1L, ".", 18), "0.1");
    EXPECT_EQ(FormatResult(2.0L / 3.0L, ".", 1), "0.7");
}

// The replacement works on text, not on a number, so it also serves expressions with a divisor or
// several points, and the result can be longer than the input.
TEST(WithDecimalSeparator, WritesEveryPointAsTheSeparator) {
    EXPECT_EQ(WithDecimalSeparator("39.37008", ","), "39,37008");
    EXPECT_EQ(WithDecimalSeparator("0.003785411784/60", ","), "0,003785411784/60");
    // U+066B, the Arabic decimal separator: two bytes in place of one.
    EXPECT_EQ(WithDecimalSeparator("1.5×2.5", "\xD9\xAB"), "1\xD9\xAB" "5×2\xD9\xAB" "5");
    EXPECT_EQ(WithDecimalSeparator("1E7", ","), "1E7");
    EXPECT_EQ(WithDecimalSeparator("2.5", "."), "2.5");
}

}  // namespace
