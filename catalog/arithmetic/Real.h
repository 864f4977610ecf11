// SPDX-License-Identifier: MIT
// The one number type of every result: `Real`. On x86 with the x87 80-bit long double
// it is that long double (the hardware is the fastest copy of the format); everywhere
// else, or when built with MERVALO_SOFTWARE_EXTENDED, it is the software Extended,
// which gives the same bits. The helpers below are what the core uses instead of
// <cmath> and <charconv> on long double, so the same source compiles for both.
#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <type_traits>

#include "Extended.h"

#if defined(MERVALO_HAVE_X87_LONG_DOUBLE) && !defined(MERVALO_SOFTWARE_EXTENDED)
#define MERVALO_NATIVE_REAL 1
#endif

namespace mervalo {

/// The sign/exponent word and the 64-bit significand of an x87 extended value.
struct RealBits {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

#ifdef MERVALO_HAVE_X87_LONG_DOUBLE
/// The bits of a native long double by exact scaling, so usable at compile time
/// (finite values only).
constexpr RealBits BitsOfNative(long double v) {
    if (v == 0) return {static_cast<std::uint16_t>(__builtin_copysignl(1.0L, v) < 0 ? 0x8000 : 0), 0};
    const bool negative = v < 0;
    if (negative) v = -v;
    int e = 63;
    while (v >= 18446744073709551616.0L) v /= 2, ++e;
    while (v < 9223372036854775808.0L && e > -16382) v *= 2, --e;
    const int biased = v < 9223372036854775808.0L ? 0 : e + 16383;  // else a denormal
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
            static_cast<std::uint64_t>(v)};
}
#elif defined(MERVALO_HAVE_BINARY128_LONG_DOUBLE)
/// The bits of the x87 value nearest a binary128 long double, also at compile time.
constexpr RealBits BitsOfNative(long double v) {
    const Extended x = FromNative(v);
    return {x.SignExponent(), x.Significand()};
}
#endif

#ifdef MERVALO_NATIVE_REAL

using Real = long double;

namespace real_detail {
struct Layout {  // the x87 long double as it lies in memory (little-endian)
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::uint16_t padding[3];
};
static_assert(sizeof(Layout) == sizeof(long double));
}  // namespace real_detail

constexpr Real RealFromBits(RealBits b) {
    return std::bit_cast<long double>(real_detail::Layout{b.significand, b.signExponent, {}});
}
inline RealBits BitsOf(Real v) {
    const Extended x = FromNative(v);
    return {x.SignExponent(), x.Significand()};
}
constexpr bool IsNaN(Real v) { return v != v; }
constexpr bool IsInf(Real v) {
    return v == __builtin_huge_vall() || v == -__builtin_huge_vall();
}
constexpr bool IsFinite(Real v) { return !IsNaN(v) && !IsInf(v); }
constexpr Real Abs(Real v) { return v < 0 ? -v : v; }
inline Real RealFromUint64(std::uint64_t v) { return static_cast<long double>(v); }
inline Real RealFromInt(int v) { return static_cast<long double>(v); }
/// Truncated toward zero; the value must lie in [0, 2^63).
inline std::uint64_t ToUint64(Real v) { return static_cast<std::uint64_t>(v); }

/// x × 2^e with one rounding; the x87 instruction keeps a one-shot mervalo-cli from
/// loading the maths library for this one call.
inline Real ScaleByPowerOfTwo(Real x, int e) {
    long double r;
    asm("fscale" : "=t"(r) : "0"(x), "u"(static_cast<long double>(e)));
    return r;
}

// The shortest form may differ from the software's in the last digit of a rare tie;
// texts that must match on every machine are written with an explicit precision.
inline std::to_chars_result RealToChars(char* first, char* last, Real v) {
    return std::to_chars(first, last, v);
}
inline std::to_chars_result RealToChars(char* first, char* last, Real v,
                                        std::chars_format fmt, int precision) {
    return std::to_chars(first, last, v, fmt, precision);
}

#else  // software extended

/// Extended with the conversions the core's callers expect of a number: from int, and
/// where long double holds every Extended (x87, binary128) to and from it, so that
/// tests can state values as long double literals: the x87 literal is the same bits,
/// a binary128 one rounds once to them.
class Real {
public:
    constexpr Real() = default;
    constexpr Real(Extended x) : x_(x) {}
    Real(int v) : x_(Extended::FromInt64(v)) {}
    Real(double v) : x_(Extended::FromDouble(v)) {}
#ifdef MERVALO_LONG_DOUBLE_HOLDS_EXTENDED
    Real(long double v) : x_(FromNative(v)) {}
    operator long double() const { return ToNative(x_); }
#endif
    constexpr Extended Value() const { return x_; }

    friend Real operator+(Real a, Real b) { return a.x_ + b.x_; }
    friend Real operator-(Real a, Real b) { return a.x_ - b.x_; }
    friend Real operator*(Real a, Real b) { return a.x_ * b.x_; }
    friend Real operator/(Real a, Real b) { return a.x_ / b.x_; }
    friend constexpr Real operator-(Real a) { return -a.x_; }
    Real& operator+=(Real b) { return *this = *this + b; }
    Real& operator-=(Real b) { return *this = *this - b; }
    Real& operator*=(Real b) { return *this = *this * b; }
    Real& operator/=(Real b) { return *this = *this / b; }
    friend bool operator==(Real a, Real b) { return a.x_ == b.x_; }
    friend bool operator!=(Real a, Real b) { return a.x_ != b.x_; }
    friend bool operator<(Real a, Real b) { return a.x_ < b.x_; }
    friend bool operator>(Real a, Real b) { return a.x_ > b.x_; }
    friend bool operator<=(Real a, Real b) { return a.x_ <= b.x_; }
    friend bool operator>=(Real a, Real b) { return a.x_ >= b.x_; }

#ifdef MERVALO_LONG_DOUBLE_HOLDS_EXTENDED
    // Mixed with the native type: exact matches, so neither side's conversion is
    // ambiguous; the long double is taken in (exactly) and the software computes.
#define MERVALO_REAL_MIXED(op, R)                                            \
    friend R operator op(Real a, long double b) { return a op Real(b); }     \
    friend R operator op(long double a, Real b) { return Real(a) op b; }
    MERVALO_REAL_MIXED(+, Real)
    MERVALO_REAL_MIXED(-, Real)
    MERVALO_REAL_MIXED(*, Real)
    MERVALO_REAL_MIXED(/, Real)
    MERVALO_REAL_MIXED(!=, bool)
    MERVALO_REAL_MIXED(<, bool)
    MERVALO_REAL_MIXED(>, bool)
    MERVALO_REAL_MIXED(<=, bool)
    MERVALO_REAL_MIXED(>=, bool)
#undef MERVALO_REAL_MIXED
    // Equality also at compile time, where FromNative cannot run.
    friend constexpr bool operator==(Real a, long double b) {
        if (std::is_constant_evaluated()) {
            const RealBits n = BitsOfNative(b);
            return (n.significand == 0 && a.x_.IsZero()) ||
                   (n.significand == a.x_.Significand() && n.signExponent == a.x_.SignExponent());
        }
        return a.x_ == FromNative(b);
    }
    friend constexpr bool operator==(long double a, Real b) { return b == a; }
#endif

private:
    Extended x_;
};

constexpr Real RealFromBits(RealBits b) { return Extended::FromBits(b.signExponent, b.significand); }
inline RealBits BitsOf(Real v) { return {v.Value().SignExponent(), v.Value().Significand()}; }
constexpr bool IsNaN(Real v) { return v.Value().IsNaN(); }
constexpr bool IsInf(Real v) { return v.Value().IsInf(); }
constexpr bool IsFinite(Real v) { return v.Value().IsFinite(); }
inline Real Abs(Real v) { return v.Value().Negative() ? -v : v; }
inline Real RealFromUint64(std::uint64_t v) { return Extended::FromUint64(v); }
inline Real RealFromInt(int v) { return Extended::FromInt64(v); }
inline std::uint64_t ToUint64(Real v) { return static_cast<std::uint64_t>(v.Value().ToInt64()); }

inline Real ScaleByPowerOfTwo(Real x, int e) { return ScaleByPowerOfTwo(x.Value(), e); }

inline std::to_chars_result RealToChars(char* first, char* last, Real v) {
    return ToChars(first, last, v.Value());
}
inline std::to_chars_result RealToChars(char* first, char* last, Real v,
                                        std::chars_format fmt, int precision) {
    return ToChars(first, last, v.Value(), fmt, precision);
}

#endif

/// The format's limits, whichever type Real is.
inline constexpr Real kRealMax = RealFromBits({0x7FFE, ~std::uint64_t{0}});
inline constexpr Real kRealMinNormal = RealFromBits({0x0001, std::uint64_t{1} << 63});
inline constexpr Real kRealDenormMin = RealFromBits({0x0000, 1});

/// 10^|exponent|, multiplied out: exact up to 10^27, as 5^27 still fits the 64-bit
/// significand; the decimal multiples of units stay well inside that.
inline Real PowerOfTen(int exponent) {
    Real power = Real(1);
    for (int e = exponent < 0 ? -exponent : exponent; e > 0; --e) power *= Real(10);
    return power;
}

/// Reads [-]digits[.digits][(e|E)[+|-]digits] correctly rounded, as strtold and
/// from_chars do for the native long double.
inline ExtendedFromCharsResult RealFromChars(const char* first, const char* last, Real& value) {
    Extended x;
    const ExtendedFromCharsResult r = FromChars(first, last, x);
    if (r.ec != std::errc::invalid_argument) value = Real(
#ifdef MERVALO_NATIVE_REAL
        ToNative(x)
#else
        x
#endif
    );
    return r;
}

}  // namespace mervalo
