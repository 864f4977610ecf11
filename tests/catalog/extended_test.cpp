// SPDX-License-Identifier: MIT
// The software extended type against the x87 itself, bit for bit: every operation on
// seeded random operands of every kind (ordinary, far apart and close exponents,
// denormals, unsupported encodings, NaN, infinity, signed zeros), hand-picked edge
// cases with rounding ties built on purpose, decimal reading against strtold and
// writing against to_chars and printf. Golden values come from the hardware and the
// C library, never from the code under test.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Extended.h"
#include "Real.h"
#include "WideInt.h"

using mervalo::Extended;

namespace {

// ---- Portable helpers, checked against the compiler's 128-bit integers. ----
#ifdef __SIZEOF_INT128__

struct WideCase {
    // Used as the suffix of the generated test name, so it has to be unique in the table and made
    // of letters, digits or underscores, or GoogleTest refuses it.
    const char* name;
    std::uint64_t a, b;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of a dump
// of the struct's bytes. The other case structs have the same overload for the same reason.
void PrintTo(const WideCase& c, std::ostream* os) { *os << c.name; }

// Products chosen for their carries between the two result words. MaxByMax is (2^64 - 1)^2 = 2^128
// - 2^65 + 1, so hi must be 2^64 - 2 and lo 1; TopBits is 2^126, so hi is 2^62 and lo 0;
// HalvesCarry gives hi 2^32 - 2 and lo 2^33 - 1.
constexpr WideCase kWide[] = {
    {"Zero", 0, 0},
    {"OneByMax", 1, ~0ULL},
    {"MaxByMax", ~0ULL, ~0ULL},
    {"HalvesCarry", 0xFFFFFFFFULL, 0xFFFFFFFF00000001ULL},
    {"TopBits", 1ULL << 63, 1ULL << 63},
    {"Mixed", 0x123456789ABCDEF0ULL, 0x0FEDCBA987654321ULL},
};

class WideIntTest : public testing::TestWithParam<WideCase> {};

// Checks Multiply against the compiler's 128-bit product first, then feeds that product to Divide,
// so the dividends have both words in use. The divisors include the factors themselves, which
// should leave no remainder.
TEST_P(WideIntTest, ProductAndQuotientAreExact) {
    const WideCase& c = GetParam();
    __extension__ typedef unsigned __int128 U;
    const mervalo::wide::U128 p = mervalo::wide::Multiply(c.a, c.b);
    const U exact = static_cast<U>(c.a) * c.b;
    EXPECT_EQ(p.hi, static_cast<std::uint64_t>(exact >> 64));
    EXPECT_EQ(p.lo, static_cast<std::uint64_t>(exact));
    // Divide the product back by every divisor that keeps the quotient in one word.
    for (std::uint64_t d : {c.a, c.b, c.a | 1, std::uint64_t{~0ULL}, std::uint64_t{(1ULL << 63) + 1}}) {
        // Divide returns a single 64-bit quotient, which exists only while the high word is below
        // the divisor. For MaxByMax, hi is 2^64 - 2, so the divisor 2^63 + 1 is skipped while 2^64
        // - 1 is divided and gives 2^64 - 1 remainder 0.
        if (d == 0 || p.hi >= d) continue;
        std::uint64_t r = 0;
        const std::uint64_t q = mervalo::wide::Divide(p.hi, p.lo, d, &r);
        EXPECT_EQ(q, static_cast<std::uint64_t>(exact / d)) << d;
        EXPECT_EQ(r, static_cast<std::uint64_t>(exact % d)) << d;
    }
}
INSTANTIATE_TEST_SUITE_P(Words, WideIntTest, testing::ValuesIn(kWide),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(WideIntRandom, MatchesNativeWideIntegers) {
    __extension__ typedef unsigned __int128 U;
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200000; ++i) {
        // Shifting by a random 0 to 63 spreads the operands over all bit lengths; unshifted draws
        // would nearly always fill the top bits and leave small values untried.
        const std::uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
        const mervalo::wide::U128 p = mervalo::wide::Multiply(a, b);
        const U exact = static_cast<U>(a) * b;
        ASSERT_EQ((static_cast<U>(p.hi) << 64) | p.lo, exact);
        // Setting the low bit keeps the divisor from being zero however far the draw was shifted
        // down.
        const std::uint64_t d = (rng() >> (rng() % 64)) | 1;
        // Reducing hi modulo d gives hi < d, the condition for the quotient to fit in 64 bits.
        // With d = 1 this forces hi to 0 and the quotient is lo itself.
        const std::uint64_t hi = rng() % d, lo = rng();
        std::uint64_t r;
        const std::uint64_t q = mervalo::wide::Divide(hi, lo, d, &r);
        const U n = (static_cast<U>(hi) << 64) | lo;
        ASSERT_EQ(q, static_cast<std::uint64_t>(n / d)) << hi << " " << lo << " " << d;
        ASSERT_EQ(r, static_cast<std::uint64_t>(n % d));
    }
}

#endif  // __SIZEOF_INT128__

#ifdef MERVALO_HAVE_X87_LONG_DOUBLE

using mervalo::FromNative;
using mervalo::ToNative;

// The bit comparisons below assume a 64-bit significand; where long double is the same as double
// or is binary128, they would mean nothing, so the build stops here.
static_assert(std::numeric_limits<long double>::digits == 64, "x87 80-bit extended");

// The compiler folds constant long double arithmetic with its own rules for NaN; a
// volatile round trip keeps every golden value computed by the hardware.
long double Opaque(long double x) {
    volatile long double v = x;
    return v;
}

// Builds a value straight from its encoding: se holds the sign in bit 15 and the exponent biased
// by 16383 below it, m the significand with its integer bit stored explicitly at bit 63. So 0x3FFF
// with only bit 63 set is 1.0, and 0xBFFF with the same m is -1.0. Nothing is normalized, which
// lets the tests form encodings no arithmetic would produce.
Extended Bits(std::uint16_t se, std::uint64_t m) { return Extended::FromBits(se, m); }

std::string Hex(Extended x) {
    char buf[40];
    // The cast makes the argument match %llX where std::uint64_t is unsigned long. The text takes
    // 21 characters and the terminator, well inside the buffer.
    std::snprintf(buf, sizeof buf, "%04X:%016llX", x.SignExponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return buf;
}

// Compares encodings, not values: == calls +0 and -0 equal and a NaN unequal to itself, so it
// would miss a wrong zero sign and could not confirm a NaN's payload.
bool Same(Extended a, Extended b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

enum class Op { Add, Sub, Mul, Div };
constexpr Op kOps[] = {Op::Add, Op::Sub, Op::Mul, Op::Div};
const char* Name(Op op) {
    switch (op) {
        case Op::Add: return "+";
        case Op::Sub: return "-";
        case Op::Mul: return "*";
        case Op::Div: return "/";
    }
    return "?";
}

// The side under test: the operators of Extended, with no long double involved. Hard does the same
// operation on the processor, and the two are compared bit for bit.
Extended Soft(Op op, Extended a, Extended b) {
    switch (op) {
        case Op::Add: return a + b;
        case Op::Sub: return a - b;
        case Op::Mul: return a * b;
        case Op::Div: return a / b;
    }
    return {};
}

// The reference side. Both operands and the result pass through Opaque, so the operation happens
// at run time on the x87 and NaN results carry the payload the hardware chose.
Extended Hard(Op op, Extended a, Extended b) {
    const long double x = Opaque(ToNative(a)), y = Opaque(ToNative(b));
    long double r = 0;
    switch (op) {
        case Op::Add: r = x + y; break;
        case Op::Sub: r = x - y; break;
        case Op::Mul: r = x * y; break;
        case Op::Div: r = x / y; break;
    }
    return FromNative(Opaque(r));
}

// -1, 0, 1 or 2 (unordered), from the hardware's comparisons.
int HardOrder(Extended a, Extended b) {
    const long double x = Opaque(ToNative(a)), y = Opaque(ToNative(b));
    if (x < y) return -1;
    if (x == y) return 0;
    if (x > y) return 1;
    // Reached when none of the three comparisons holds, which is how a NaN operand shows itself.
    // The value 2 has to match what Extended::Order returns for unordered operands.
    return 2;
}

::testing::AssertionResult AgreesOnEverything(Extended a, Extended b) {
    // Runs the four operations, the ordering, the six comparison operators and negation on one
    // pair, stopping at the first difference and printing the operands as raw encodings so they
    // can be turned into an EdgeCase. Division, subtraction and negation are not symmetric, so
    // callers also pass the pair swapped.
    for (Op op : kOps) {
        const Extended soft = Soft(op, a, b), hard = Hard(op, a, b);
        if (!Same(soft, hard))
            return ::testing::AssertionFailure()
                   << Hex(a) << " " << Name(op) << " " << Hex(b) << ": software " << Hex(soft)
                   << ", x87 " << Hex(hard);
    }
    const int order = Extended::Order(a, b), hardOrder = HardOrder(a, b);
    if (order != hardOrder)
        return ::testing::AssertionFailure() << Hex(a) << " <=> " << Hex(b) << ": software "
                                             << order << ", x87 " << hardOrder;
    const long double x = Opaque(ToNative(a)), y = Opaque(ToNative(b));
    // Each operator is checked against its own hardware result because none can be inferred by
    // inverting another: with a NaN operand <, <=, >, >= and == are all false, yet != is true.
    if ((a == b) != (x == y) || (a != b) != (x != y) || (a < b) != (x < y) ||
        (a <= b) != (x <= y) || (a > b) != (x > y) || (a >= b) != (x >= y))
        return ::testing::AssertionFailure() << "comparison operators on " << Hex(a) << ", " << Hex(b);
    // Negation must flip the sign bit alone, for zeros and NaNs too. Only a is negated here; b
    // gets its turn when the caller swaps the pair.
    if (!Same(-a, FromNative(Opaque(-x))))
        return ::testing::AssertionFailure() << "negation of " << Hex(a);
    return ::testing::AssertionSuccess();
}

// Random operands of one kind.
enum class Kind { AnyValid, Ordinary, Denormal, Extreme, RawBits, Special };

std::uint64_t RandomSignificand(std::mt19937_64& rng) {
    // Mostly full random bits, sometimes short runs of ones or zeros, where carries
    // and exact results live.
    switch (rng() % 4) {
        // The low k bits become zeros here and ones in the next case. Long runs of zeros make
        // exact results and ties likely, and runs of ones make a rounding carry travel up the
        // whole significand; plain random bits, drawn half the time, seldom do either.
        case 0: return rng() << (rng() % 64);
        case 1: return ~(rng() << (rng() % 64));
        default: return rng();
    }
}

// Draws one operand. The sign and the significand are taken before the kind is looked at, and each
// kind then draws what it needs from the same generator, so adding or removing a draw changes all
// later operands of a seeded run.
Extended RandomOf(Kind kind, std::mt19937_64& rng) {
    const std::uint16_t sign = (rng() & 1) ? 0x8000 : 0;
    std::uint64_t m = RandomSignificand(rng);
    switch (kind) {
        case Kind::AnyValid: {
            // Gives 1 to 0x7FFE, the exponents of normal numbers: 0 belongs to zeros and
            // denormals, 0x7FFF to infinities and NaNs. Setting the integer bit then makes the
            // encoding a valid normal one.
            const auto e = static_cast<std::uint16_t>(1 + rng() % 0x7FFE);
            return Bits(sign | e, m | Extended::kIntegerBit);
        }
        case Kind::Ordinary: {
            // Magnitudes from 2^-80 to just under 2^80, so that sums often overlap and results
            // stay far from overflow and underflow.
            const auto e = static_cast<std::uint16_t>(16383 - 80 + rng() % 160);
            return Bits(sign | e, m | Extended::kIntegerBit);
        }
        case Kind::Denormal:
            // Half are true denormals, with exponent 0 and the integer bit clear. The rest are
            // normal numbers within 70 binades of the bottom, so that differences, products and
            // quotients cross the denormal edge in both directions.
            if (rng() % 2) return Bits(sign, m & ~Extended::kIntegerBit);
            return Bits(static_cast<std::uint16_t>(sign | (1 + rng() % 70)), m | Extended::kIntegerBit);
        case Kind::Extreme:
            // Exponents 0x7FFE down to 0x7FFE - 69, the top 70 binades, where a sum may overflow
            // by one carry and a product of two overflows outright.
            return Bits(static_cast<std::uint16_t>(sign | (0x7FFE - rng() % 70)), m | Extended::kIntegerBit);
        case Kind::RawBits:
            // Sixteen random bits for sign and exponent and an unadjusted significand, so the
            // integer bit often disagrees with the exponent and the encoding is one the x87 does
            // not support.
            return Bits(static_cast<std::uint16_t>(rng()), m);
        case Kind::Special: {
            // The shift by 3 clears bits 61 to 63 of the random payload, so the integer and quiet
            // bits are exactly those ORed in. In the signalling entry the extra | 1 keeps the
            // fraction nonzero, since an integer bit alone with exponent 0x7FFF would be infinity.
            const Extended specials[] = {
                Extended::Zero(), Extended::Infinity(), Extended::DefaultNaN(),
                Bits(0x7FFF, Extended::kIntegerBit | Extended::kQuietBit | (m >> 3)),  // quiet NaN
                Bits(0x7FFF, Extended::kIntegerBit | ((m >> 3) | 1)),                   // signalling
                Bits(0x7FFF, m & ~Extended::kIntegerBit),                              // pseudo-NaN
                Bits(0x3FFF, m & ~Extended::kIntegerBit),                              // unnormal
                Bits(0, Extended::kIntegerBit | m),                                    // pseudo-denormal
                Bits(0, 1), Bits(1, Extended::kIntegerBit), Bits(0x7FFE, ~0ULL),
            };
            const Extended s = specials[rng() % std::size(specials)];
            // XOR flips the entry's sign for half the draws, so both signs of each special come up
            // whatever sign the entry started with.
            return Bits(static_cast<std::uint16_t>(s.SignExponent() ^ sign), s.Significand());
        }
    }
    return {};
}

struct RandomCase {
    const char* name;
    Kind a, b;
    bool closeExponents;  // b moved to within a few binades of a: cancellation, ties
};
void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }

// Each row sets the kinds for the first and second operand. Since the test also swaps the
// operands, a mixed row such as DenormalAndOrdinary covers both orders.
constexpr RandomCase kRandom[] = {
    {"AnyValid", Kind::AnyValid, Kind::AnyValid, false},
    {"Ordinary", Kind::Ordinary, Kind::Ordinary, false},
    {"CloseExponents", Kind::AnyValid, Kind::AnyValid, true},
    {"Denormals", Kind::Denormal, Kind::Denormal, false},
    {"DenormalAndOrdinary", Kind::Denormal, Kind::Ordinary, false},
    {"DenormalCloseExponents", Kind::Denormal, Kind::Denormal, true},
    {"OverflowRange", Kind::Extreme, Kind::Extreme, false},
    {"ExtremeByDenormal", Kind::Extreme, Kind::Denormal, false},
    {"RawBits", Kind::RawBits, Kind::RawBits, false},
    {"SpecialAndValid", Kind::Special, Kind::AnyValid, false},
    {"ValidAndSpecial", Kind::Ordinary, Kind::Special, false},
    {"Specials", Kind::Special, Kind::Special, false},
};

constexpr int kRandomPerCase = 300000;

class ExtendedRandomTest : public testing::TestWithParam<RandomCase> {};

TEST_P(ExtendedRandomTest, ArithmeticAndComparisonMatchX87) {
    const RandomCase& c = GetParam();
    // A fixed seed, and a generator whose output the C++ standard fixes, make the case number in a
    // failure message enough to reproduce its operands. Each row starts again from this seed.
    std::mt19937_64 rng(20261215);
    for (int i = 0; i < kRandomPerCase; ++i) {
        const Extended a = RandomOf(c.a, rng);
        Extended b = RandomOf(c.b, rng);
        // The exponent of b is moved only when a is neither zero or denormal (exponent 0) nor an
        // infinity or NaN (0x7FFF); otherwise b stays as drawn.
        if (c.closeExponents && a.BiasedExponent() > 0 && a.BiasedExponent() < 0x7FFF) {
            // Lands 2 below to 2 above a's exponent. From a = 1 that may reach -1, and from 0x7FFE
            // it may pass the top, so the next line drops anything outside the normal exponents.
            const int e = a.BiasedExponent() + static_cast<int>(rng() % 5) - 2;
            if (e > 0 && e < 0x7FFF) {
                // Same sign half the time, the top bits shared sometimes.
                std::uint64_t m = b.Significand() | Extended::kIntegerBit;
                // The two shift counts are separate draws. Bits at or above both of them are a's,
                // so subtracting cancels a long leading run; between them the result is either
                // zeros or the OR of both significands, and below both it is b's own bits.
                if (rng() % 2) m = (a.Significand() & (~0ULL << (rng() % 64))) | (m & ~(~0ULL << (rng() % 64)));
                // The sign stays b's own, so about half of these pairs cancel under + and the
                // other half under -.
                b = Bits(static_cast<std::uint16_t>((b.SignExponent() & 0x8000) | e), m | Extended::kIntegerBit);
            }
        }
        ASSERT_TRUE(AgreesOnEverything(a, b)) << "case " << i;
        ASSERT_TRUE(AgreesOnEverything(b, a)) << "case " << i;
    }
}
INSTANTIATE_TEST_SUITE_P(Operands, ExtendedRandomTest, testing::ValuesIn(kRandom),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Hand-picked cases: ties, edges, specials. ----

constexpr std::uint64_t kOne = Extended::kIntegerBit;

// Two operands as raw encodings, the sign and exponent word followed by the significand. A row
// stands for more than one pair, because the test also swaps them and negates each in turn.
struct EdgeCase {
    const char* name;
    std::uint16_t aSe;
    std::uint64_t aM;
    std::uint16_t bSe;
    std::uint64_t bM;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

constexpr EdgeCase kEdges[] = {
    // 1 + half an ulp: a tie, stays on the even 1; 1+ulp + half an ulp goes up.
    {"TieToEvenStaysDown", 0x3FFF, kOne, 0x3FFF - 64, kOne},
    {"TieToEvenGoesUp", 0x3FFF, kOne | 1, 0x3FFF - 64, kOne},
    {"JustAboveTie", 0x3FFF, kOne, 0x3FFF - 64, kOne | 1},
    {"CarryIntoNextBinade", 0x3FFF, ~0ULL, 0x3FFF - 64, kOne},
    {"CancellationToSmallest", 0x3FFF, kOne | 1, 0xBFFF, kOne},
    {"ExactCancellationIsPlusZero", 0x3FFF, kOne | 5, 0xBFFF, kOne | 5},
    {"NegativeZeros", 0x8000, 0, 0x8000, 0},
    {"MixedZeros", 0x0000, 0, 0x8000, 0},
    {"MaxFinite", 0x7FFE, ~0ULL, 0x7FFE, ~0ULL},
    {"MaxFiniteAndHalfUlp", 0x7FFE, ~0ULL, 0x7FFE - 64, kOne},
    {"SmallestDenormals", 0x0000, 1, 0x0000, 1},
    {"SmallestNormalAndDenormal", 0x0001, kOne, 0x8000, 1},
    {"DenormalProductTie", 0x0000, 3, 0x3FFE, kOne},
    {"UnderflowToZero", 0x0001, kOne, 0x0001, kOne},
    {"HalfSmallestDenormal", 0x0000, 1, 0x3FFE, kOne},
    {"PseudoDenormal", 0x0000, kOne | 7, 0x0000, kOne},
    {"InfMinusInf", 0x7FFF, kOne, 0x7FFF, kOne},
    {"InfAndZero", 0x7FFF, kOne, 0x0000, 0},
    {"ZeroByZero", 0x0000, 0, 0x8000, 0},
    {"OneByZero", 0x3FFF, kOne, 0x8000, 0},
    {"QuietNaNs", 0x7FFF, kOne | (1ULL << 62) | 5, 0xFFFF, kOne | (1ULL << 62) | 9},
    {"NaNsSameSignificand", 0x7FFF, kOne | (1ULL << 62) | 5, 0xFFFF, kOne | (1ULL << 62) | 5},
    {"SignallingAndQuiet", 0x7FFF, kOne | 9, 0xFFFF, kOne | (1ULL << 62) | 1},
    {"SignallingOnly", 0x7FFF, kOne | 9, 0x3FFF, kOne},
    {"UnnormalAndOne", 0x3FFF, 0x4000000000000000ULL, 0x3FFF, kOne},
    {"PseudoInfinity", 0x7FFF, 0, 0x3FFF, kOne},
    {"UnnormalAndNaN", 0x3FFF, 1, 0x7FFF, kOne | (1ULL << 62) | 3},
};

class ExtendedEdgeTest : public testing::TestWithParam<EdgeCase> {};

// Negating one operand turns each row's sum into a difference and back, so a tie picked for + is
// also tried with the opposite sign. Swapping matters for division and for which NaN's payload
// survives.
TEST_P(ExtendedEdgeTest, MatchesX87BothWays) {
    const EdgeCase& c = GetParam();
    const Extended a = Bits(c.aSe, c.aM), b = Bits(c.bSe, c.bM);
    EXPECT_TRUE(AgreesOnEverything(a, b));
    EXPECT_TRUE(AgreesOnEverything(b, a));
    EXPECT_TRUE(AgreesOnEverything(-a, b));
    EXPECT_TRUE(AgreesOnEverything(a, -b));
}
INSTANTIATE_TEST_SUITE_P(Edges, ExtendedEdgeTest, testing::ValuesIn(kEdges),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Conversions. ----

Extended HardFromDouble(double d) {
    // The volatile copy makes the widening happen at run time, so the hardware decides what
    // becomes of a NaN's payload.
    volatile double v = d;
    return FromNative(Opaque(static_cast<long double>(v)));
}

// Doubles are compared through their bits for the same reason as Same: == would miss the sign of a
// zero and reject equal NaNs.
std::uint64_t DoubleBits(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

double DoubleFrom(std::uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

TEST(ExtendedConversion, DoubleBothWaysMatchesX87) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 300000; ++i) {
        // Every double pattern family, including denormals, NaN payloads and infinities.
        std::uint64_t bits = rng();
        // Clears the 11 exponent bits and keeps the sign and the fraction.
        if (i % 7 == 0) bits &= 0x800FFFFFFFFFFFFFULL;  // denormal or zero
        // Sets the exponent bits to all ones. It comes after the masking, so an index divisible by
        // both 7 and 11 ends up here and not as a denormal.
        if (i % 11 == 0) bits |= 0x7FF0000000000000ULL;  // inf or NaN
        const double d = DoubleFrom(bits);
        ASSERT_TRUE(Same(Extended::FromDouble(d), HardFromDouble(d))) << std::hex << bits;

        for (Kind kind : {Kind::AnyValid, Kind::Ordinary, Kind::Denormal, Kind::RawBits, Kind::Special}) {
            Extended x = RandomOf(kind, rng);
            // Only AnyValid is recentred: over its full exponent range nearly all values would
            // overflow a double or vanish to zero. Exponents from -1100 to 1099 pass both ends of
            // double, whose positive values run from 2^-1074 to just under 2^1024.
            if (kind == Kind::AnyValid) {
                // Around double's range and its denormals, where the rounding is subtle.
                const auto e = static_cast<std::uint16_t>(16383 - 1100 + rng() % 2200);
                x = Bits(static_cast<std::uint16_t>((x.SignExponent() & 0x8000) | e), x.Significand());
            }
            // Narrowing at run time and storing into a volatile double gives the single rounding
            // of the hardware, with no extra precision kept in a register.
            const volatile double hard = static_cast<double>(Opaque(ToNative(x)));
            ASSERT_EQ(DoubleBits(x.ToDouble()), DoubleBits(hard)) << Hex(x);
        }
    }
}

// Scaling by a power of two against the x87 fscale, over every kind of operand and
// steps small, past the denormal edge, past the whole range, and far beyond it.
TEST(ExtendedScale, MatchesFscale) {
    std::mt19937_64 rng(23);
    // The finite range spans about 32,800 binades, from 2^-16445 to just under 2^16384. So 17000
    // can carry 1 past either end, 40000 can carry the smallest value past the largest, and 200000
    // exceeds any exponent that could still matter.
    const int spans[] = {4, 80, 17000, 40000, 200000};
    for (int i = 0; i < 200000; ++i) {
        for (Kind kind : {Kind::AnyValid, Kind::Ordinary, Kind::Denormal, Kind::Extreme, Kind::RawBits,
                          Kind::Special}) {
            const Extended x = RandomOf(kind, rng);
            const int span = spans[rng() % std::size(spans)];
            // Maps the draw evenly onto -span to +span; for span 4 it is 0 to 8 less 4. The
            // modulus is taken unsigned and the subtraction signed, so small draws become negative
            // steps.
            const int e = static_cast<int>(rng() % (2 * static_cast<unsigned>(span) + 1)) - span;
            long double hard;
            // fscale multiplies st(0) by 2 to the integer part of st(1). The constraint "0" puts x
            // in st(0), where the result also appears, and "u" puts the step in st(1); fscale pops
            // nothing, so no register needs to be declared as clobbered.
            asm("fscale" : "=t"(hard) : "0"(Opaque(ToNative(x))), "u"(static_cast<long double>(e)));
            ASSERT_TRUE(Same(mervalo::ScaleByPowerOfTwo(x, e), FromNative(hard)))
                << Hex(x) << " x 2^" << e << ": " << Hex(mervalo::ScaleByPowerOfTwo(x, e)) << " vs "
                << Hex(FromNative(hard));
        }
    }
}

// Going from 64 to 53 significant bits drops 11 bits, so bit 10 alone is exactly half of the last
// kept unit.
TEST(ExtendedConversion, DoubleTiesAndEdges) {
    // Significand patterns that put the rounding at exactly half, just above and below.
    const std::uint64_t tie = kOne | (1ULL << 10);
    // With bit 11 clear the tie goes down, with bit 11 set it goes up to the even neighbour; one
    // more or one less in the lowest bit settles it without a tie. All ones carries into the next
    // binade, and kOne needs no rounding for normal results.
    const std::uint64_t patterns[] = {tie, tie | (1ULL << 11), tie | 1, tie - 1, ~0ULL, kOne};
    for (std::uint64_t m : patterns) {
        // 1023 is the top binade of double, where all ones rounds over to infinity, and 1024 is
        // already beyond it. From -1023 down the results are denormal and lose further bits, so
        // the tie position moves; at -1075 kOne is half the smallest denormal and ties to zero,
        // and at -1076 every pattern is below that half.
        for (int e : {16383, 16383 + 1023, 16383 + 1024, 16383 - 1022, 16383 - 1023, 16383 - 1040,
                      16383 - 1074, 16383 - 1075, 16383 - 1076}) {
            for (std::uint16_t sign : {0, 0x8000}) {
                const Extended x = Bits(static_cast<std::uint16_t>(sign | e), m);
                const volatile double hard = static_cast<double>(Opaque(ToNative(x)));
                EXPECT_EQ(DoubleBits(x.ToDouble()), DoubleBits(hard)) << Hex(x);
            }
        }
    }
}

TEST(ExtendedConversion, IntegersMatchX87) {
    std::mt19937_64 rng(13);
    for (int i = 0; i < 300000; ++i) {
        const std::uint64_t u = rng() >> (rng() % 64);
        // The shift is arithmetic, so negative numbers stay negative while their magnitude
        // shrinks, down to -1.
        const std::int64_t s = static_cast<std::int64_t>(rng()) >> (rng() % 64);
        volatile std::uint64_t vu = u;
        volatile std::int64_t vs = s;
        ASSERT_TRUE(Same(Extended::FromUint64(u), FromNative(Opaque(static_cast<long double>(vu)))));
        ASSERT_TRUE(Same(Extended::FromInt64(s), FromNative(Opaque(static_cast<long double>(vs)))));
        for (Kind kind : {Kind::Ordinary, Kind::RawBits, Kind::Special}) {
            Extended x = RandomOf(kind, rng);
            // Exponents 0 to 65 put the magnitudes between 1 and 2^66, across the int64 limit of
            // 2^63. Left as drawn, about half of the ordinary samples would be below 1 and
            // truncate to 0.
            if (kind == Kind::Ordinary)
                x = Bits(static_cast<std::uint16_t>((x.SignExponent() & 0x8000) | (16383 + rng() % 66)),
                         x.Significand());
            const long double n = Opaque(ToNative(x));
            // What the x87 gives for a NaN or a value out of range is the integer
            // indefinite, which the cast leaves undefined in C++: ask the hardware.
            std::int64_t hard;
            // fisttp truncates toward zero whatever the rounding mode, as a C++ cast does. It also
            // pops st(0), which the compiler has to be told through the "st" clobber, or its
            // picture of the register stack would be off by one.
            __asm__("fisttpll %0" : "=m"(hard) : "t"(n) : "st");
            ASSERT_EQ(x.ToInt64(), hard) << Hex(x);
        }
    }
    // -2^63 is in range, yet its bits equal the integer indefinite given for out-of-range input,
    // so it is checked on its own through a round trip.
    EXPECT_EQ(Extended::FromInt64(std::numeric_limits<std::int64_t>::min()).ToInt64(),
              std::numeric_limits<std::int64_t>::min());
}

// ---- Reading decimal text. ----

Extended Strtold(const std::string& text) {
    // The C library's reading is the reference. End position and errno are ignored here;
    // ReadsLikeStrtold checks on the software side that the whole text was taken.
    return FromNative(Opaque(std::strtold(text.c_str(), nullptr)));
}

::testing::AssertionResult ReadsLikeStrtold(const std::string& text) {
    Extended soft;
    const auto res = mervalo::FromChars(text.data(), text.data() + text.size(), soft);
    // Only invalid_argument counts as a failure to read. A range error is let through, so texts
    // such as "1.2e4932" or "1e-5000" are still judged by the value they leave behind.
    if (res.ec == std::errc::invalid_argument || res.ptr != text.data() + text.size())
        return ::testing::AssertionFailure() << "did not read all of '" << text << "'";
    const Extended hard = Strtold(text);
    if (!Same(soft, hard))
        return ::testing::AssertionFailure() << "'" << text << "': software " << Hex(soft)
                                             << ", strtold " << Hex(hard);
    return ::testing::AssertionSuccess();
}

// The exact decimal of the point halfway between x and the next value up, as integer
// digits and an exponent: the average of the two exact expansions from glibc's printf.
std::string HalfwayAbove(Extended x) {
    // Expects x finite, not negative and below the largest finite value, as the caller arranges;
    // for a negative x the step toward LDBL_MAX would go toward zero, and at the top there is no
    // next value to average with.
    const long double next = std::nextafterl(ToNative(x), LDBL_MAX);
    // Every value's exact expansion has fewer than 11,520 significant digits.
    std::vector<char> a(12000), b(12000);
    std::snprintf(a.data(), a.size(), "%.11520Le", ToNative(x));
    std::snprintf(b.data(), b.size(), "%.11520Le", next);
    // Splits "d.ddd…e±N" into its digits without the point and the exponent N. Both texts use the
    // same precision, so both digit strings have the same length.
    const auto split = [](const char* s, std::string& digits, int& exp) {
        const char* e = std::strchr(s, 'e');
        digits.clear();
        for (const char* p = s; p != e; ++p)
            if (*p != '.') digits += *p;
        exp = std::atoi(e + 1);
    };
    std::string da, db;
    int ea, eb;
    split(a.data(), da, ea);
    split(b.data(), db, eb);
    // Shown with two digits: x = 9.9 and next = 10 give "99" with exponent 0 and "10" with
    // exponent 1, which become "099" and "100", both with exponent 1. Without this the digits
    // would be added in the wrong columns.
    if (eb > ea) {  // next reached a power of ten: write x with a leading zero digit
        da.insert(da.begin(), '0');
        db.push_back('0');
    }
    // Both are d.ddd x 10^eb over the same number of digits: add them, halve the sum.
    std::string sum(da.size() + 1, '0');
    int carry = 0;
    // Schoolbook addition from the last digit. The sum has one more place than the operands, and
    // the final carry goes into its first digit.
    for (std::size_t i = da.size(); i-- > 0;) {
        const int s = (da[i] - '0') + (db[i] - '0') + carry;
        sum[i + 1] = static_cast<char>('0' + s % 10);
        carry = s / 10;
    }
    sum[0] = static_cast<char>('0' + carry);
    std::string half;
    int rem = 0;
    // Long division by 2 from the left, where a remainder of 1 counts as ten in the next digit. In
    // the 9.9 and 10 example the sum "0199" halves to "0099" with remainder 1.
    for (char c : sum) {
        const int cur = rem * 10 + (c - '0');
        half += static_cast<char>('0' + cur / 2);
        rem = cur % 2;
    }
    // Read as an integer, the sum has its last digit at 10^(eb - (n - 1)) for n digits. An odd sum
    // needs one more digit, a 5, one place lower: the example ends as "00995" with exponent -2,
    // which is 9.95.
    int exp = eb - static_cast<int>(da.size() - 1);
    if (rem) {
        half += '5';
        --exp;
    }
    return half + "e" + std::to_string(exp);
}

struct ReadCase {
    const char* name;
    const char* text;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Each text must be consumed to its end and give strtold's bits. TwoToThe64PlusOne is a true tie:
// above 2^64 the representable values are 2 apart, so 18446744073709551617 lies midway and goes to
// the even 2^64. TwentyDigits is below 2^64 and therefore exact.
const ReadCase kReads[] = {
    {"One", "1"},
    {"Tenth", "0.1"},
    {"Negative", "-2.5"},
    {"NegativeZero", "-0"},
    {"PointOnly", "5."},
    {"LeadingPoint", ".5"},
    {"ManyZeros", "0000000000000000000000000000.0000000000000000000000000001"},
    {"TwentyDigits", "12345678901234567890"},
    {"TwoToThe64", "18446744073709551616"},
    {"TwoToThe64PlusOne", "18446744073709551617"},
    {"TieAboveTwoToThe64", "18446744073709551617e0"},
    {"MaxFinite", "1.18973149535723176502e4932"},
    {"JustBelowOverflow", "1.189731495357231765085759326628007e4932"},
    {"Overflow", "1.2e4932"},
    {"HugeExponent", "1e99999999999999999999"},
    {"SmallestNormal", "3.36210314311209350626e-4932"},
    {"SmallestDenormal", "3.64519953188247460253e-4951"},
    {"HalfSmallestDenormal", "1.822599765941237301264e-4951"},
    {"BelowHalfSmallestDenormal", "1.8225997659412373012e-4951"},
    {"AboveHalfSmallestDenormal", "1.82259976594123730127e-4951"},
    {"Underflow", "1e-5000"},
    {"TinyExponent", "1e-99999999999999999999"},
    {"LongDigits", "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899"},
    {"ExponentWithPlus", "1.5e+300"},
    {"UpperE", "7E-10"},
    {"OrdinaryFastPath", "123456789.125"},
    {"OutsideFastPathExponent", "1234567e-30"},
};

class ExtendedReadTest : public testing::TestWithParam<ReadCase> {};
TEST_P(ExtendedReadTest, ReadsLikeStrtold) { EXPECT_TRUE(ReadsLikeStrtold(GetParam().text)); }
INSTANTIATE_TEST_SUITE_P(Texts, ExtendedReadTest, testing::ValuesIn(kReads),
                         [](const auto& i) { return std::string(i.param.name); });

struct BadReadCase {
    const char* name;
    const char* text;
    std::size_t used;  // characters read; 0 = rejected
};
void PrintTo(const BadReadCase& c, std::ostream* os) { *os << c.name; }

// These follow std::from_chars: no leading plus or blank is skipped, and an exponent mark without
// digits is not part of the number. So "1e" and "2e+" read as 1 and 2 with one character used, and
// "1.2.3" stops before the second point.
constexpr BadReadCase kBadReads[] = {
    {"Empty", "", 0},         {"PointAlone", ".", 0},     {"Plus", "+1", 0},
    {"Blank", " 1", 0},       {"Inf", "inf", 0},          {"ExponentAlone", "e5", 0},
    {"DanglingE", "1e", 1},   {"DanglingSign", "2e+", 1}, {"TrailingText", "3.5x", 3},
    {"SecondPoint", "1.2.3", 3},
};

class ExtendedBadReadTest : public testing::TestWithParam<BadReadCase> {};
TEST_P(ExtendedBadReadTest, StopsWhereTheNumberEnds) {
    const BadReadCase& c = GetParam();
    const std::string text = c.text;
    // An arbitrary pattern put in beforehand, so that a rejected text can be shown to leave the
    // caller's value untouched.
    Extended v = Bits(0x1234, 0x5678);
    const auto res = mervalo::FromChars(text.data(), text.data() + text.size(), v);
    if (c.used == 0) {
        EXPECT_EQ(res.ec, std::errc::invalid_argument);
        EXPECT_EQ(res.ptr, text.data());
        EXPECT_TRUE(Same(v, Bits(0x1234, 0x5678)));
    } else {
        EXPECT_EQ(res.ec, std::errc());
        EXPECT_EQ(res.ptr - text.data(), static_cast<std::ptrdiff_t>(c.used));
    }
}
INSTANTIATE_TEST_SUITE_P(Texts, ExtendedBadReadTest, testing::ValuesIn(kBadReads),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(ExtendedRead, RandomDecimalsMatchStrtold) {
    std::mt19937_64 rng(17);
    for (int i = 0; i < 100000; ++i) {
        std::string text = (rng() % 2) ? "-" : "";
        // Every tenth text may have up to 60 digits, far more than a 64-bit significand holds; the
        // others stop at 22, around the 19 or 20 digits where a 64-bit integer fills up.
        const int digits = 1 + static_cast<int>(rng() % (i % 10 == 0 ? 60 : 22));
        // A position equal to digits is never reached by the loop, so that text has no point;
        // position 0 gives a leading point, as in ".25".
        const int pointAt = static_cast<int>(rng() % (digits + 1));
        for (int k = 0; k < digits; ++k) {
            if (k == pointAt) text += '.';
            text += static_cast<char>('0' + rng() % 10);
        }
        // Exponents over the whole range, weighted to ordinary magnitudes.
        const int range = (i % 3 == 0) ? 5000 : (i % 3 == 1 ? 400 : 30);
        const int exp = static_cast<int>(rng() % (2 * range + 1)) - range;
        text += "e" + std::to_string(exp);
        ASSERT_TRUE(ReadsLikeStrtold(text));
    }
}

TEST(ExtendedRead, HalfwayPointsAndTheirNeighboursMatchStrtold) {
#ifdef _WIN32
    GTEST_SKIP() << "MinGW's strtold misreads some texts of thousands of digits: "
                    "the reference for these is Linux's";
#endif
    // The exact decimal between two neighbours is a tie; a digit more or less on the
    // last place decides it. Many significant digits, across the range and denormals.
    std::mt19937_64 rng(19);
    for (int i = 0; i < 300; ++i) {
        // Takes the kinds in turn, so the ties fall among denormals, near 1 and anywhere in the
        // normal range.
        Kind kind = i % 3 == 0 ? Kind::Denormal : i % 3 == 1 ? Kind::Ordinary : Kind::AnyValid;
        Extended x = RandomOf(kind, rng);
        // HalfwayAbove steps toward the largest value, so the sign is cleared first.
        x = Bits(static_cast<std::uint16_t>(x.SignExponent() & 0x7FFF), x.Significand());
        // Replaces values with no finite neighbour above to average with, leaving out the whole
        // top binade for simplicity. Every tenth sample is replaced too, whatever it was.
        if (!x.IsFinite() || x.BiasedExponent() >= 0x7FFE || i % 10 == 0) {
            x = Bits(0, 1 + rng() % 1000);  // the smallest denormals, long expansions
        }
        const std::string half = HalfwayAbove(x);
        ASSERT_TRUE(ReadsLikeStrtold(half)) << Hex(x);
        // A 1 far past the last exact digit breaks the tie upward.
        const std::size_t e = half.find('e');
        // Six digits are appended, so the exponent drops by 6 to keep the magnitude: "25" with e0
        // becomes "25000001" with e-6. A reader that stops looking after some number of digits
        // would still see a tie here and might round down.
        ASSERT_TRUE(ReadsLikeStrtold(half.substr(0, e) + "000001" + "e" +
                                     std::to_string(std::stoi(half.substr(e + 1)) - 6)));
        // One unit less in the last place breaks it downward.
        std::string below = half.substr(0, e);
        // Subtracts one from the digit string with a borrow: trailing zeros turn into nines until
        // a nonzero digit can be lowered, so "2500" becomes "2499". The length stays the same, and
        // so the old exponent still fits.
        std::size_t k = below.size();
        while (k > 0 && below[k - 1] == '0') below[--k] = '9';
        if (k > 0) {
            --below[k - 1];
            ASSERT_TRUE(ReadsLikeStrtold(below + half.substr(e)));
        }
    }
}

// ---- Writing decimal text. ----

std::string SoftText(Extended x) {
    // Enough for the shortest form. An error comes back as the text "<error>", so a failed write
    // appears as an ordinary mismatch against the library's text.
    char buf[256];
    const auto res = mervalo::ToChars(buf, buf + sizeof buf, x);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : "<error>";
}
std::string SoftText(Extended x, std::chars_format fmt) {
    // Fixed notation writes large values out in full, up to 4,933 digits before the point, and the
    // smallest denormals with about as many zeros after it.
    char buf[6000];
    const auto res = mervalo::ToChars(buf, buf + sizeof buf, x, fmt);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : "<error>";
}
std::string SoftText(Extended x, std::chars_format fmt, int precision) {
    std::vector<char> buf(20000);
    const auto res = mervalo::ToChars(buf.data(), buf.data() + buf.size(), x, fmt, precision);
    return res.ec == std::errc() ? std::string(buf.data(), res.ptr) : "<error>";
}
std::string HardText(Extended x) {
    char buf[256];
    const auto res = std::to_chars(buf, buf + sizeof buf, ToNative(x));
    return std::string(buf, res.ptr);
}
std::string HardText(Extended x, std::chars_format fmt) {
    char buf[6000];
    const auto res = std::to_chars(buf, buf + sizeof buf, ToNative(x), fmt);
    return std::string(buf, res.ptr);
}
std::string HardText(Extended x, std::chars_format fmt, int precision) {
    std::vector<char> buf(20000);
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), ToNative(x), fmt, precision);
    return std::string(buf.data(), res.ptr);
}

Extended WritingSample(std::mt19937_64& rng, int i) {
    // Ordinary is listed twice, so two samples in five are near 1. The index picks the kind, which
    // keeps the mix the same for every seed.
    const Kind kinds[] = {Kind::AnyValid, Kind::Ordinary, Kind::Ordinary, Kind::Denormal, Kind::Extreme};
    Extended x = RandomOf(kinds[i % 5], rng);
    // Keeps the top 24 bits of the significand, which gives values with fewer binary digits. A
    // true denormal may lose all its set bits here and become zero.
    if (i % 13 == 0) x = Bits(x.SignExponent(), x.Significand() & (~0ULL << 40));  // short
    // At a power of two the gap to the next value below is half the gap above, so the range of
    // texts that read back is lopsided, a special case for shortest output. With exponent 0 this
    // makes a pseudo-denormal.
    if (i % 17 == 0) x = Bits(x.SignExponent(), kOne);                            // power of two
    return x;
}

// Where two texts of the shortest length both read back, the library does not always
// take the one nearer to the value (ours does): then both must be shortest and both
// must read back. Anything else is a fault.
::testing::AssertionResult ShortestAgrees(Extended x, const std::string& soft,
                                          const std::string& hard, int& nearerChoices) {
    if (soft == hard) return ::testing::AssertionSuccess();
    // Counts significant digits without leading and trailing zeros, so "0.00120" and "1200" both
    // count 2. Fixed text has no 'e', and the whole string is then counted.
    const auto significant = [](const std::string& t) {
        std::string d;
        for (char c : t.substr(0, t.find('e')))
            if (c >= '0' && c <= '9' && !(d.empty() && c == '0')) d += c;
        while (!d.empty() && d.back() == '0') d.pop_back();
        return d.size();
    };
    // Texts that differ pass only with the same number of significant digits, the same total
    // length and the exponent mark in the same place, and only if the software's text reads back
    // to x.
    if (significant(soft) != significant(hard) || !Same(Strtold(soft), FromNative(ToNative(x))) ||
        soft.find('e') != hard.find('e') || soft.size() != hard.size())
        return ::testing::AssertionFailure() << Hex(x) << ": software " << soft << ", to_chars " << hard;
    ++nearerChoices;
    return ::testing::AssertionSuccess();
}

TEST(ExtendedWrite, ShortestMatchesToChars) {
    std::mt19937_64 rng(23);
    int nearerChoices = 0;
    for (int i = 0; i < 30000; ++i) {
        const Extended x = WritingSample(rng, i);
        // Encodings the x87 does not support stand for no number, so there is no shortest text to
        // compare.
        if (x.IsUnsupported()) continue;
        ASSERT_TRUE(ShortestAgrees(x, SoftText(x), HardText(x), nearerChoices));
        ASSERT_TRUE(ShortestAgrees(x, SoftText(x, std::chars_format::scientific),
                                   HardText(x, std::chars_format::scientific), nearerChoices));
        ASSERT_TRUE(ShortestAgrees(x, SoftText(x, std::chars_format::general),
                                   HardText(x, std::chars_format::general), nearerChoices));
        // Fixed texts may run to thousands of characters, so they are tried on a tenth of the
        // samples.
        if (i % 10 == 0) {
            ASSERT_TRUE(ShortestAgrees(x, SoftText(x, std::chars_format::fixed),
                                       HardText(x, std::chars_format::fixed), nearerChoices));
        }
    }
    // Goes into the test report, where a sudden change in the number of accepted differences would
    // be visible even though the test passes.
    RecordProperty("NearerChoices", nearerChoices);
    std::printf("shortest texts nearer than to_chars's: %d\n", nearerChoices);
}

// At exponent 0x404A neighbouring values are 2^(75 - 63) = 4096 apart, so a text reads back when
// it is within 2048 of the value. One digit fewer gives ...119e+22, which is 3440 away, so 20
// digits are the shortest and two candidates remain.
TEST(ExtendedWrite, ShortestTakesTheNearerOfTwo) {
    // 63576907372337141186560 exactly: ...186e+22 and ...187e+22 both read back, the
    // second is 440 away and the first 560 (to_chars writes the first).
    EXPECT_EQ(SoftText(Bits(0x404A, 0xD7682D47A3FB4B10ULL), std::chars_format::scientific),
              "6.3576907372337141187e+22");
}

TEST(ExtendedWrite, WithPrecisionMatchesToChars) {
#ifdef _WIN32
    GTEST_SKIP() << "MinGW's C++ library writes some denormals with the wrong digits "
                    "(std::to_chars): the reference for these is Linux's";
#endif
    std::mt19937_64 rng(29);
    for (int i = 0; i < 30000; ++i) {
        const Extended x = WritingSample(rng, i);
        // Runs from 0 to 24, past the 21 digits that are enough to tell any two extended values
        // apart.
        const int precision = static_cast<int>(rng() % 25);
        ASSERT_EQ(SoftText(x, std::chars_format::scientific, precision),
                  HardText(x, std::chars_format::scientific, precision)) << Hex(x) << " " << precision;
        // General format treats precision 0 as 1, so the range is moved up by one to avoid testing
        // the same thing twice.
        ASSERT_EQ(SoftText(x, std::chars_format::general, precision + 1),
                  HardText(x, std::chars_format::general, precision + 1)) << Hex(x) << " " << precision;
        // Keeps fixed output to about 60 digits before the point; the far ends of the range would
        // cost thousands of digits for each sample.
        if (x.BiasedExponent() > 16383 - 200 && x.BiasedExponent() < 16383 + 200) {
            ASSERT_EQ(SoftText(x, std::chars_format::fixed, precision),
                      HardText(x, std::chars_format::fixed, precision)) << Hex(x) << " " << precision;
        }
    }
}

struct WriteCase {
    const char* name;
    std::uint16_t se;
    std::uint64_t m;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// The ends of each class of value, together with the specials. PowerOfTwoAbove64Bits is 2^70, an
// integer too large for one 64-bit word, and LargestDenormal has every bit but the integer bit
// set, one unit below SmallestNormal.
constexpr WriteCase kWrites[] = {
    {"One", 0x3FFF, kOne},
    {"MinusZero", 0x8000, 0},
    {"Zero", 0x0000, 0},
    {"Infinity", 0x7FFF, kOne},
    {"MinusInfinity", 0xFFFF, kOne},
    {"QuietNaN", 0x7FFF, kOne | (1ULL << 62)},
    {"Indefinite", 0xFFFF, kOne | (1ULL << 62)},
    {"MaxFinite", 0x7FFE, ~0ULL},
    {"SmallestNormal", 0x0001, kOne},
    {"SmallestDenormal", 0x0000, 1},
    {"LargestDenormal", 0x0000, ~0ULL >> 1},
    {"PowerOfTwoAbove64Bits", 0x3FFF + 70, kOne},
    {"Tenth", 0x3FFB, 0xCCCCCCCCCCCCCCCDULL},
    {"TwoToThe63", 0x3FFF + 63, kOne},
    {"HalfOfOne", 0x3FFE, kOne},
};

class ExtendedWriteTest : public testing::TestWithParam<WriteCase> {};
TEST_P(ExtendedWriteTest, MatchesToCharsInEveryFormat) {
    const Extended x = Bits(GetParam().se, GetParam().m);
    EXPECT_EQ(SoftText(x), HardText(x));
    EXPECT_EQ(SoftText(x, std::chars_format::scientific), HardText(x, std::chars_format::scientific));
    EXPECT_EQ(SoftText(x, std::chars_format::fixed), HardText(x, std::chars_format::fixed));
    EXPECT_EQ(SoftText(x, std::chars_format::general), HardText(x, std::chars_format::general));
    // 17 to 21 surround the number of digits a 64-bit significand needs to read back, and 40 asks
    // for digits beyond that, which must be those of the exact binary value or zeros.
    for (int precision : {0, 1, 2, 6, 17, 18, 19, 21, 40}) {
        EXPECT_EQ(SoftText(x, std::chars_format::scientific, precision),
                  HardText(x, std::chars_format::scientific, precision)) << precision;
        EXPECT_EQ(SoftText(x, std::chars_format::general, precision),
                  HardText(x, std::chars_format::general, precision)) << precision;
        EXPECT_EQ(SoftText(x, std::chars_format::fixed, precision),
                  HardText(x, std::chars_format::fixed, precision)) << precision;
    }
}
INSTANTIATE_TEST_SUITE_P(Values, ExtendedWriteTest, testing::ValuesIn(kWrites),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(ExtendedWrite, DecimalTiesRoundToEvenLikePrintf) {
    // 0.5, 2.5, 1.125 ... are exact in binary, so rounding them to fewer digits is a
    // true tie.
    for (const char* text : {"0.5", "2.5", "3.5", "1.125", "1.375", "0.0625", "1e20", "12345.5"}) {
        Extended x;
        mervalo::FromChars(text, text + std::strlen(text), x);
        // With precision 0, scientific 2.5 gives 2 and 3.5 gives 4; with precision 2, 1.125 gives
        // 1.12 and 1.375 gives 1.38; fixed 12345.5 with precision 0 gives 12346. Rounding half up
        // would get 2.5 and 1.125 wrong.
        for (int precision = 0; precision < 5; ++precision) {
            EXPECT_EQ(SoftText(x, std::chars_format::scientific, precision),
                      HardText(x, std::chars_format::scientific, precision)) << text;
            EXPECT_EQ(SoftText(x, std::chars_format::fixed, precision),
                      HardText(x, std::chars_format::fixed, precision)) << text;
        }
    }
}

TEST(ExtendedWrite, ShortestReadsBack) {
    std::mt19937_64 rng(31);
    for (int i = 0; i < 20000; ++i) {
        const Extended x = WritingSample(rng, i);
        if (!x.IsFinite()) continue;
        const std::string text = SoftText(x);
        Extended back;
        mervalo::FromChars(text.data(), text.data() + text.size(), back);
        // Value and sign are compared, not bits, because a sample may be a pseudo-denormal, whose
        // value also has a normal encoding. The sign is checked separately since == treats the two
        // zeros as equal.
        ASSERT_TRUE(back == x && back.Negative() == x.Negative()) << text;
    }
}

#endif  // MERVALO_HAVE_X87_LONG_DOUBLE

#ifdef MERVALO_HAVE_BINARY128_LONG_DOUBLE
// ---- arm64's long double (IEEE binary128), in which the tests state values there. ----

struct Bits {
    // The sign in bit 15 over the biased exponent, laid out as SignExponent returns it; m is the
    // significand with its explicit integer bit.
    std::uint16_t se;
    std::uint64_t m;
};
::testing::AssertionResult Is(Extended x, Bits want) {
    // Takes the expected encoding as two plain words, so the cases below can be written as brace
    // lists, and prints both sides in hexadecimal when they differ.
    if (x.SignExponent() == want.se && x.Significand() == want.m) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << x.SignExponent() << ":" << x.Significand()
                                         << ", want " << want.se << ":" << want.m;
}

// Every canonical finite extended value is a binary128 value, and comes back unchanged.
TEST(Binary128LongDouble, ExtendedValuesGoThereAndBackUnchanged) {
    std::mt19937_64 rng(128);
    for (int i = 0; i < 200000; ++i) {
        auto se = static_cast<std::uint16_t>(rng());
        // Infinities and NaNs are left out here; the next test covers them.
        if ((se & 0x7FFF) == 0x7FFF) continue;
        if (i % 4 == 0) se &= 0x8000;  // a quarter denormals and zeros
        std::uint64_t m = rng() >> (rng() % 64);
        // Makes the encoding canonical, with the integer bit set exactly when the exponent is
        // nonzero. A pseudo-denormal or unnormal could not come back with the same bits, because
        // binary128 does not store that bit.
        m = (se & 0x7FFF) != 0 ? m | (std::uint64_t{1} << 63) : m & ~(std::uint64_t{1} << 63);
        const Extended x = Extended::FromBits(se, m);
        ASSERT_TRUE(Is(mervalo::FromNative(mervalo::ToNative(x)), {se, m}));
    }
}

// A binary128 value between two extended ones rounds once to the nearer, ties to even,
// into denormals below and to infinity above, as the x87 reads a decimal.
TEST(Binary128LongDouble, ValuesBetweenRoundToNearestEven) {
    constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
    // The spacing above 1 is 2^-63, so 2^-64 is half a unit and 3·2^-64 one and a half, which ties
    // between 1 and 2 units and goes to 2. 2^-16382 - 2^-16446 lies midway between the largest
    // denormal, whose significand is odd, and the smallest normal, so it goes up. The negative
    // case is less than half a unit from -2 and must reach it by raising the exponent.
    const struct {
        long double v;
        Bits want;
    } kCases[] = {
        {1.0L, {0x3FFF, kTop}},
        {1.0L + 0x1p-64L, {0x3FFF, kTop}},                      // tie, to even
        {1.0L + 0x1p-64L + 0x1p-100L, {0x3FFF, kTop | 1}},      // just above the tie
        {1.0L + 0x3p-64L, {0x3FFF, kTop | 2}},                  // tie, to even (up)
        {-(2.0L - 0x1p-112L), {0xC000, kTop}},                  // carries into the exponent
        {0x1p-16445L, {0x0000, 1}},                             // smallest denormal
        {0x1p-16446L, {0x0000, 0}},                             // half of it: tie, to zero
        {0x3p-16447L, {0x0000, 1}},                             // three quarters of it
        {0x1p-16382L - 0x1p-16446L, {0x0001, kTop}},            // rounds up to the smallest normal
        {static_cast<long double>(mervalo::kRealMax), {0x7FFE, ~std::uint64_t{0}}},
        {std::numeric_limits<long double>::max(), {0x7FFF, kTop}},  // beyond: infinity
        {-std::numeric_limits<long double>::infinity(), {0xFFFF, kTop}},
    };
    for (const auto& c : kCases) EXPECT_TRUE(Is(mervalo::FromNative(c.v), c.want)) << static_cast<double>(c.v);
    // Checked apart from the table because only being a NaN is required here, not a particular
    // payload.
    EXPECT_TRUE(mervalo::FromNative(std::numeric_limits<long double>::quiet_NaN()).IsNaN());
    // Compile time agrees with run time.
    static_assert(mervalo::BitsOfNative(1.0L + 0x3p-64L).significand == (kTop | 2));
}
#endif  // MERVALO_HAVE_BINARY128_LONG_DOUBLE

}  // namespace
