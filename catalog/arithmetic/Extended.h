// SPDX-License-Identifier: MIT
// A software copy of the x87 80-bit extended format, so results can be the same on
// machines without it. Values are stored as the hardware stores them (sign and
// 15-bit biased exponent, 64-bit significand with an explicit integer bit), and every
// operation rounds once, to nearest with ties to even, with x87 behaviour at the
// edges: gradual underflow to denormals, overflow to infinity, NaN propagation by
// the larger significand, and the negative "indefinite" NaN for invalid operations
// and for the encodings the x87 no longer accepts (unnormals, pseudo-infinities,
// pseudo-NaNs). Decimal text goes through exact integer arithmetic in both
// directions (Extended.cpp). Only standard C++17; the native helpers at the end
// exist where long double holds every Extended exactly (the x87 format itself, or
// IEEE binary128 as on arm64 Linux), for comparing with and writing tests in it.
#pragma once

#include <charconv>
#include <cstdint>
#include <system_error>

#include "WideInt.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__LDBL_MANT_DIG__) && \
    __LDBL_MANT_DIG__ == 64
#define MERVALO_HAVE_X87_LONG_DOUBLE 1
#include <cstring>
#elif defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 113 && \
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define MERVALO_HAVE_BINARY128_LONG_DOUBLE 1
#include <bit>
#endif
#if defined(MERVALO_HAVE_X87_LONG_DOUBLE) || defined(MERVALO_HAVE_BINARY128_LONG_DOUBLE)
#define MERVALO_LONG_DOUBLE_HOLDS_EXTENDED 1
#endif

namespace mervalo {

class Extended {
public:
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kMaxExponent = 0x7FFF;
    static constexpr int kBias = 16383;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    /// +0.
    constexpr Extended() = default;

    /// The value with exactly these bits (any encoding, including unsupported ones).
    static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        Extended x;
        x.se_ = signExponent;
        x.m_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return se_; }
    constexpr std::uint64_t Significand() const { return m_; }

    /// The x87 "indefinite": what invalid operations give.
    static constexpr Extended DefaultNaN() { return FromBits(0xFFFF, kIntegerBit | kQuietBit); }
    static constexpr Extended Infinity(bool negative = false) {
        return FromBits(static_cast<std::uint16_t>(negative ? 0xFFFF : 0x7FFF), kIntegerBit);
    }
    static constexpr Extended Zero(bool negative = false) {
        return FromBits(negative ? kSignBit : 0, 0);
    }

    /// Exact (every 64-bit integer fits the significand).
    static Extended FromInt64(std::int64_t v);
    static Extended FromUint64(std::uint64_t v);
    /// Exact; a signalling NaN comes back quiet, as the x87 loads it.
    static Extended FromDouble(double v);
    /// Rounded to nearest even, to infinity or a double denormal at the edges; NaN
    /// keeps its sign and upper payload bits.
    double ToDouble() const;
    /// Truncated toward zero; NaN, infinity and values outside int64 give INT64_MIN,
    /// the x87 "integer indefinite".
    std::int64_t ToInt64() const;

    constexpr bool Negative() const { return (se_ & kSignBit) != 0; }
    constexpr int BiasedExponent() const { return se_ & kMaxExponent; }
    /// Unnormals, pseudo-infinities and pseudo-NaNs: the x87 refuses them as operands.
    constexpr bool IsUnsupported() const {
        const int e = BiasedExponent();
        return e != 0 && (m_ & kIntegerBit) == 0;
    }
    /// True NaNs and unsupported encodings (which behave as NaN everywhere).
    constexpr bool IsNaN() const {
        return IsUnsupported() || (BiasedExponent() == kMaxExponent && (m_ << 1) != 0);
    }
    constexpr bool IsInf() const { return BiasedExponent() == kMaxExponent && m_ == kIntegerBit; }
    constexpr bool IsZero() const { return BiasedExponent() == 0 && m_ == 0; }
    constexpr bool IsFinite() const { return BiasedExponent() != kMaxExponent && !IsUnsupported(); }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    /// Flips the sign of anything, NaN included (fchs).
    friend constexpr Extended operator-(Extended a) {
        return FromBits(static_cast<std::uint16_t>(a.se_ ^ kSignBit), a.m_);
    }
    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    /// IEEE comparisons: NaN is unordered (all false but !=), -0 == +0.
    friend bool operator==(Extended a, Extended b) { return Order(a, b) == 0; }
    friend bool operator!=(Extended a, Extended b) { return Order(a, b) != 0; }
    friend bool operator<(Extended a, Extended b) { return Order(a, b) == -1; }
    friend bool operator>(Extended a, Extended b) { return Order(a, b) == 1; }
    friend bool operator<=(Extended a, Extended b) {
        const int o = Order(a, b);
        return o == -1 || o == 0;
    }
    friend bool operator>=(Extended a, Extended b) {
        const int o = Order(a, b);
        return o == 1 || o == 0;
    }

    /// -1, 0 or 1 as a is below, equal to or above b; 2 when either is NaN.
    static int Order(Extended a, Extended b);

    /// sign x (hi:lo) x 2^exponent2, plus something below lo when `sticky`, rounded to
    /// nearest even into the format (denormal, or infinity past the top). hi:lo != 0.
    /// Every operation, conversion and definition of the arithmetic rounds here.
    static constexpr Extended RoundPack(bool negative, int exponent2, wide::U128 sig, bool sticky) {
        if (sig.hi == 0) {
            sig = {sig.lo, 0};
            exponent2 -= 64;
        }
        const int lead = wide::CountLeadingZeros(sig.hi);
        sig = wide::ShiftLeft(sig, lead);
        exponent2 -= lead;
        // Now the value is 1.xxx x 2^(exponent2 + 127).
        int biased = exponent2 + 127 + kBias;
        if (biased >= kMaxExponent) return Infinity(negative);
        if (biased <= 0) {
            const int shift = 1 - biased;
            sig = wide::ShiftRightJam(sig, shift > 200 ? 200 : shift);
            biased = 0;
        }
        const bool roundBit = (sig.lo >> 63) != 0;
        const bool rest = (sig.lo << 1) != 0 || sticky;
        std::uint64_t m = sig.hi;
        if (roundBit && (rest || (m & 1))) {
            ++m;
            if (m == 0) {
                m = kIntegerBit;
                ++biased;
            }
        }
        if (biased == 0 && (m & kIntegerBit)) biased = 1;  // rounded up to the smallest normal
        if (biased >= kMaxExponent) return Infinity(negative);
        return FromBits(static_cast<std::uint16_t>((negative ? kSignBit : 0) | biased), m);
    }

private:
    std::uint16_t se_ = 0;
    std::uint64_t m_ = 0;
};

/// x × 2^e rounded once, as the x87 fscale gives it: to nearest even into a denormal,
/// to infinity past the top; zero, infinity and NaN (made quiet) come back as they are.
Extended ScaleByPowerOfTwo(Extended x, int e);

/// What FromChars read: `ptr` one past the last character used; `ec` is
/// invalid_argument when no number starts at `first` (and the value is untouched),
/// result_out_of_range when a nonzero text rounded to zero or a finite one to infinity
/// (the value is set to that zero or infinity, as strtold would).
struct ExtendedFromCharsResult {
    const char* ptr;
    std::errc ec;
};

/// Reads [-]digits[.digits][(e|E)[+|-]digits] (at least one mantissa digit, either side
/// of the point), correctly rounded to the nearest Extended, ties to even; texts of
/// any length are read exactly. No leading '+', blanks, "inf", "nan" or hex.
ExtendedFromCharsResult FromChars(const char* first, const char* last, Extended& value);

/// The shortest text that FromChars reads back to the same bits, fixed or scientific
/// whichever is shorter (fixed on a tie), as std::to_chars(long double) writes it.
/// "inf", "-inf", "nan", "-nan" for the rest. errc::value_too_large if it does not fit.
std::to_chars_result ToChars(char* first, char* last, Extended value);
/// The shortest round-tripping digits in the given format: scientific, fixed, or general
/// (scientific when the decimal exponent is below -4 or above 5, as %g decides).
std::to_chars_result ToChars(char* first, char* last, Extended value, std::chars_format fmt);
/// Exact decimal rounded to `precision` digits after the point (scientific, fixed) or
/// to `precision` significant digits with trailing zeros removed (general), ties to
/// even, like printf's %e, %f and %g.
std::to_chars_result ToChars(char* first, char* last, Extended value, std::chars_format fmt,
                             int precision);

#ifdef MERVALO_HAVE_X87_LONG_DOUBLE
/// The same ten bytes as the hardware's long double.
inline Extended FromNative(long double v) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof bytes);
    std::uint64_t m;
    std::uint16_t se;
    std::memcpy(&m, bytes, 8);
    std::memcpy(&se, bytes + 8, 2);
    return Extended::FromBits(se, m);
}
inline long double ToNative(Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t m = x.Significand();
    const std::uint16_t se = x.SignExponent();
    std::memcpy(bytes, &m, 8);
    std::memcpy(bytes + 8, &se, 2);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}
#elif defined(MERVALO_HAVE_BINARY128_LONG_DOUBLE)
namespace native_detail {
struct Binary128 {  // as it lies in memory: the fraction's low word first
    std::uint64_t lo, hi;
};
constexpr std::uint64_t kFractionHigh = (std::uint64_t{1} << 48) - 1;
// std::bit_cast, or the compiler's builtin beneath it where the C++ library predates
// it (the one emscripten brings for the web page).
template <class To, class From>
constexpr To BitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}
}  // namespace native_detail

/// The binary128 value rounded once to nearest even, as the x87 reads a literal: the
/// same exponent bias, so only the fraction's 49 lowest bits go.
constexpr Extended FromNative(long double v) {
    const auto b = native_detail::BitCast<native_detail::Binary128>(v);
    const std::uint16_t sign = (b.hi >> 63) != 0 ? Extended::kSignBit : 0;
    int e = static_cast<int>((b.hi >> 48) & Extended::kMaxExponent);
    const std::uint64_t high = b.hi & native_detail::kFractionHigh;
    if (e == Extended::kMaxExponent) {
        if ((high | b.lo) == 0) return Extended::Infinity(sign != 0);
        return Extended::FromBits(sign | Extended::kMaxExponent,
                                  Extended::kIntegerBit | Extended::kQuietBit | (high << 14));
    }
    // The 113-bit significand, hidden bit included, keeps its top 64 bits; a binary128
    // subnormal lands on the x87 denormal of the same scale.
    std::uint64_t m = ((e != 0 ? std::uint64_t{1} << 48 : 0) | high) << 15 | b.lo >> 49;
    const std::uint64_t rest = b.lo & ((std::uint64_t{1} << 49) - 1);
    const std::uint64_t half = std::uint64_t{1} << 48;
    if (rest > half || (rest == half && (m & 1) != 0)) {
        if (++m == 0) {
            m = Extended::kIntegerBit;
            ++e;
        }
    }
    if (e == 0 && (m & Extended::kIntegerBit) != 0) e = 1;  // rounded up to the smallest normal
    if (e >= Extended::kMaxExponent) return Extended::Infinity(sign != 0);
    return Extended::FromBits(static_cast<std::uint16_t>(sign | e), m);
}
/// Exact: binary128 has the wider significand and reaches lower.
constexpr long double ToNative(Extended x) {
    const std::uint64_t sign = x.Negative() ? std::uint64_t{1} << 63 : 0;
    const std::uint64_t top = std::uint64_t{Extended::kMaxExponent} << 48;
    if (x.IsNaN() || x.IsUnsupported())
        return native_detail::BitCast<long double>(native_detail::Binary128{0, sign | top | std::uint64_t{1} << 47});
    if (x.IsInf()) return native_detail::BitCast<long double>(native_detail::Binary128{0, sign | top});
    const std::uint64_t m = x.Significand();
    // A denormal (no integer bit) has the smallest normal's scale, as a binary128
    // subnormal with the same fraction does.
    const std::uint64_t e = (m & Extended::kIntegerBit) != 0
        ? static_cast<std::uint64_t>(x.BiasedExponent() == 0 ? 1 : x.BiasedExponent())
        : 0;
    const std::uint64_t fraction = m & ~Extended::kIntegerBit;
    return native_detail::BitCast<long double>(
        native_detail::Binary128{fraction << 49, sign | e << 48 | fraction >> 15});
}
#endif

}  // namespace mervalo
