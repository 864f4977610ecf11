// SPDX-License-Identifier: MIT
// The exact digit generator against the C library's printf, which also rounds the
// exact binary value correctly (ties to even), on many seeded random bit patterns of
// every kind: normals of every magnitude, ordinary magnitudes, denormals and exact
// ties at the 19th digit.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Digits.h"
#include "Real.h"

using mervalo::Decimal18;
using mervalo::ToDecimal18;

namespace {

// The patterns are x87 extended values, held here as long double: the x87 format
// itself, or binary128 (arm64), which holds each one exactly.
long double FromBits(std::uint64_t mantissa, unsigned biasedExponent) {
    return static_cast<long double>(
        mervalo::RealFromBits({static_cast<std::uint16_t>(biasedExponent), mantissa}));
}

// True for a positive finite x87 value in canonical form: the explicit integer bit is
// set exactly when the exponent field is not zero (normal), clear when it is (denormal).
bool IsValidPositive(long double v) {
    const mervalo::RealBits bits = mervalo::BitsOf(mervalo::Real(v));
    const unsigned exponent = bits.signExponent & 0x7fffu;
    const bool integerBit = (bits.significand >> 63) != 0;
    if ((bits.signExponent & 0x8000u) != 0 || exponent == 0x7fffu || bits.significand == 0)
        return false;
    return integerBit == (exponent != 0);
}

// printf's "%.17Le" read back as 18 digits and the exponent of 0.d1d2... x 10^e.
// The tests run in the "C" locale, so the point is '.'.
Decimal18 FromPrintf(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", v);
    std::string digits(1, buf[0]);
    digits.append(buf + 2, 17);
    return {std::strtoull(digits.c_str(), nullptr, 10), std::atoi(buf + 20) + 1};
}

std::string Show(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Le", v);
    return buf;
}

enum class Kind { AnyNormal, Ordinary, Denormal, Tie };
// Extreme magnitudes cost microseconds each (in printf too), so ordinary values and
// ties make up most of the mix.
constexpr Kind kMix[] = {Kind::AnyNormal, Kind::Denormal, Kind::Ordinary,
                         Kind::Ordinary,  Kind::Tie,      Kind::Tie};

long double Pattern(Kind kind, std::mt19937_64& rng) {
    const std::uint64_t top = std::uint64_t{1} << 63;
    switch (kind) {
        case Kind::AnyNormal:
            return FromBits(rng() | top, 1 + static_cast<unsigned>(rng() % 32766));
        case Kind::Ordinary:  // about 1E-60 .. 1E60, where results usually fall
            return FromBits(rng() | top, 16383 - 200 + static_cast<unsigned>(rng() % 400));
        case Kind::Denormal:  // every length of significand; never zero
            return FromBits((rng() >> (1 + rng() % 63)) | 1, 0);
        case Kind::Tie: {
            // n / 2^t with odd n has exactly 19 significant digits ending in 5 when
            // n x 5^t has 19 digits: the 19th digit is an exact half. n is drawn so
            // that n x 5^t always has 19 digits; n < 2^64 is exact in long double.
            const int t = 1 + static_cast<int>(rng() % 20);
            std::uint64_t p5 = 1;
            for (int i = 0; i < t; ++i) p5 *= 5;
            const std::uint64_t lo = 1000000000000000000ULL / p5 + 1;
            const std::uint64_t hi = (10000000000000000000ULL - 1) / p5;
            const std::uint64_t n = (lo + rng() % (hi - lo)) | 1;
            const long double scale = static_cast<long double>(std::int64_t{1} << 40) /
                                      static_cast<long double>(std::int64_t{1} << (40 - t));
            return static_cast<long double>(n) / scale;
        }
    }
    return 0.0L;
}

TEST(ToDecimal18, MatchesPrintfOnRandomPatterns) {
    std::mt19937_64 rng(20240517);
    int failures = 0;
    for (int i = 0; i < 120000 && failures < 10; ++i) {
        const Kind kind = kMix[i % std::size(kMix)];
        const long double v = Pattern(kind, rng);
        // Every sample must count: a zero or an invalid x87 pattern (integer bit not
        // matching the exponent) would compare false here and test nothing.
        ASSERT_TRUE(IsValidPositive(v)) << "pattern " << i << " is not a valid positive value";
        const Decimal18 mine = ToDecimal18(v);
        const Decimal18 want = FromPrintf(v);
        if (mine.digits != want.digits || mine.exponent != want.exponent) {
            ++failures;
            ADD_FAILURE() << Show(v) << ": got " << mine.digits << "e" << mine.exponent
                          << ", printf " << want.digits << "e" << want.exponent;
        }
    }
}

struct Known {
    const char* name;
    mervalo::Real value;
    std::uint64_t digits;
    int exponent;
};
void PrintTo(const Known& c, std::ostream* os) { *os << c.name; }

const Known kKnown[] = {
    {"One", 1.0L, 100000000000000000ULL, 1},
    {"Inch", 39.37007874L, 393700787400000000ULL, 2},
    {"Third", 1.0L / 3.0L, 333333333333333333ULL, 0},
    {"Largest", mervalo::kRealMax, 118973149535723177ULL, 4933},
    {"SmallestNormal", mervalo::kRealMinNormal, 336210314311209351ULL, -4931},
    {"SmallestDenormal", mervalo::kRealDenormMin, 364519953188247460ULL, -4950},
    // Nineteen nines: rounding to 18 digits carries into a new leading digit.
    {"CarryToNextPower", 9999999999999999999.0L, 100000000000000000ULL, 20},
    // Exact tie at the 19th digit, even and odd 18th digit.
    {"TieStaysEven", 1000000000000000002.5L * 2, 200000000000000000ULL, 19},
    {"TieRoundsToEven", 1000000000000000015.0L, 100000000000000002ULL, 19},
    {"TieKeepsEven", 1000000000000000025.0L, 100000000000000002ULL, 19},
};

class ToDecimal18Known : public testing::TestWithParam<Known> {};

TEST_P(ToDecimal18Known, GivesDigitsAndExponent) {
    const Known& c = GetParam();
    const Decimal18 d = ToDecimal18(c.value);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.exponent, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(Values, ToDecimal18Known, testing::ValuesIn(kKnown),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
