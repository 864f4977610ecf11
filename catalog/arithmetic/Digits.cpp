// SPDX-License-Identifier: MIT
// Exact 18-digit decimal expansion of an x87 extended value.
//
// The value is m x 2^q (64-bit m). For a decimal scale k we need floor(v / 10^k) and
// whether the rest is below, at or above one half; k is chosen so the quotient has 18
// digits. With the hardware's long double, ordinary magnitudes (about 1E-10 to 1E35)
// fit in the compiler's 128-bit integers; the rest of the range (up to 1.19E4932 and
// down to the smallest denormal), and every value with the software Extended, uses
// multi-word integers, where only multiplication by a word, shifts, comparison and
// subtraction are needed: an extended estimate of the quotient is corrected exactly.
#include "Digits.h"

#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "BigUnsigned.h"

namespace mervalo {

namespace {

#ifdef MERVALO_NATIVE_REAL
__extension__ typedef unsigned __int128 U128;
#endif

constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;

#ifdef MERVALO_NATIVE_REAL
constexpr int kMaxPow5Word = 27;  // 5^27 is the largest power of five in 64 bits
constexpr auto kPow5 = [] {
    std::array<std::uint64_t, kMaxPow5Word + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
    return p;
}();
std::uint64_t Pow5(int e) { return kPow5[static_cast<std::size_t>(e)]; }
#endif

// How the part below the integer quotient compares with one half.
enum class Rest { Below, Half, Above };

struct Quotient {
    std::uint64_t d;
    Rest rest;
};

// value = m x 2^q
struct Binary {
    std::uint64_t m;
    int q;
};

Binary Decode(Real v) {
    const RealBits bits = BitsOf(v);
    const int biased = bits.signExponent & 0x7FFF;
    // Denormals have the exponent of the smallest normal and no integer bit.
    return {bits.significand, (biased == 0 ? 1 : biased) - 16383 - 63};
}

#ifdef MERVALO_NATIVE_REAL
int BitLength(U128 x) {
    const auto hi = static_cast<std::uint64_t>(x >> 64);
    return hi ? 128 - std::countl_zero(hi)
              : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}
#endif

// 5^4968 (smallest denormal) times a 64-bit m needs about 11600 bits.
using Big = wide::BigUnsigned<200>;

// a to about 64 bits, x × 2^e scaled with one rounding (Real.h).
Real Approximate(const Big& a) {
    if (a.IsZero()) return Real();
    const int len = a.BitLength();
    const std::uint64_t top = len >= 64 ? a.BitsFrom(len - 64) : a.w[0];
    return ScaleByPowerOfTwo(RealFromUint64(top), len >= 64 ? len - 64 : 0);
}

Rest Classify(bool halfBit, bool below) {
    return !halfBit ? Rest::Below : below ? Rest::Above : Rest::Half;
}

#ifdef MERVALO_NATIVE_REAL
// Rest of r / den compared with one half, from 2r against den.
Rest ClassifyRemainder(U128 r, U128 den) {
    const U128 other = den - r;  // r < den, so no overflow
    return r < other ? Rest::Below : r == other ? Rest::Half : Rest::Above;
}
#endif

// The multi-word halves of ScaleUp and ScaleDown, apart so that the common cases do
// not carry their kilobytes of stack.
[[gnu::noinline]] Quotient ScaleUpWide(Binary b, int j) {
    const int t = b.q + j;  // v x 10^j = m x 5^j x 2^t
    Big n = Big::Of(b.m);
    n.MulPow5(j);
    if (t >= 0) return {n.w[0] << t, Rest::Below};  // the whole product fits a word
    const int s = -t;
    return {n.BitsFrom(s), Classify(n.Bit(s - 1), n.AnyBitBelow(s - 1))};
}

[[gnu::noinline]] Quotient ScaleDownWide(Binary b, int k) {
    const int t = b.q - k;  // m x 2^t / 5^k
    Big den = Big::Of(1);
    den.MulPow5(k);
    // The extended estimate is off by at most a few units; fix it exactly.
    const Real ratio = ScaleByPowerOfTwo(RealFromUint64(b.m), t) / Approximate(den);
    Big num = Big::Of(b.m);
    if (t >= 0)
        num.ShiftLeft(t);
    else
        den.ShiftLeft(-t);
    std::uint64_t d = ratio < Real(1) ? 0 : ToUint64(ratio);
    Big product = den;
    product.MulAdd(d, 0);
    while (Compare(product, num) > 0) {
        --d;
        product.Subtract(den);
    }
    Big rest = num;
    rest.Subtract(product);
    while (Compare(rest, den) >= 0) {
        ++d;
        rest.Subtract(den);
    }
    Big twice = rest;
    twice.Add(rest);
    const int c = Compare(twice, den);
    return {d, c < 0 ? Rest::Below : c == 0 ? Rest::Half : Rest::Above};
}

// floor(m x 2^q x 10^j) for j >= 0.
Quotient ScaleUp(Binary b, int j) {
#ifdef MERVALO_NATIVE_REAL
    if (j <= kMaxPow5Word) {
        const int t = b.q + j;  // v x 10^j = m x 5^j x 2^t
        const U128 n = static_cast<U128>(b.m) * Pow5(j);
        if (t >= 0) return {static_cast<std::uint64_t>(n << t), Rest::Below};
        const int s = -t;
        if (s >= 128) return {0, Rest::Below};
        const U128 rest = n & ((static_cast<U128>(1) << s) - 1);
        const U128 half = static_cast<U128>(1) << (s - 1);
        return {static_cast<std::uint64_t>(n >> s),
                rest < half ? Rest::Below : rest == half ? Rest::Half : Rest::Above};
    }
#endif
    return ScaleUpWide(b, j);
}

// floor(m x 2^q / 10^k) for k > 0: m x 2^t / 5^k with t = q - k.
Quotient ScaleDown(Binary b, int k) {
#ifdef MERVALO_NATIVE_REAL
    if (k <= 55) {  // 5^55 < 2^128
        const int t = b.q - k;
        U128 den = 1;
        for (int e = k; e > 0; e -= kMaxPow5Word) den *= Pow5(e < kMaxPow5Word ? e : kMaxPow5Word);
        const int mBits = 64 - std::countl_zero(b.m);
        if (t >= 0 ? mBits + t <= 128 : BitLength(den) - t <= 128) {
            const U128 num = t >= 0 ? static_cast<U128>(b.m) << t : static_cast<U128>(b.m);
            if (t < 0) den <<= -t;
            const U128 d = num / den;
            return {static_cast<std::uint64_t>(d), ClassifyRemainder(num - d * den, den)};
        }
    }
#endif
    return ScaleDownWide(b, k);
}

}  // namespace

Decimal18 ToDecimal18(Real value) {
    // Zero has no leading digit and infinity or NaN no digits at all: the search for
    // the scale below would never end, and the multi-word products would overrun.
    if (!(value > Real(0)) || IsInf(value))
        throw std::domain_error("ToDecimal18 takes a finite value above zero");
    const Binary b = Decode(value);
    // 2^top <= value < 2^(top+1); the decimal exponent follows within one.
    const int top = 63 - std::countl_zero(b.m) + b.q;
    int k = static_cast<int>(std::floor(top * 0.30102999566398119521)) - 17;
    // The first scale is off by at most one, so a few passes always settle it.
    for (int pass = 0; pass < 4; ++pass) {
        const Quotient r = k > 0 ? ScaleDown(b, k) : ScaleUp(b, -k);
        if (r.d >= kTen18) {
            ++k;
            continue;
        }
        if (r.d < kTen17) {
            --k;
            continue;
        }
        std::uint64_t d = r.d;
        if (r.rest == Rest::Above || (r.rest == Rest::Half && (d & 1))) ++d;
        int exponent = k + 18;
        if (d == kTen18) {
            d = kTen17;
            ++exponent;
        }
        return {d, exponent};
    }
    throw std::logic_error("ToDecimal18: no scale gives 18 digits");
}

}  // namespace mervalo
