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

#include "WideInt.h"

namespace mervalo {

namespace {

#ifdef MERVALO_NATIVE_REAL
__extension__ typedef unsigned __int128 U128;
#endif

constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;

constexpr int kMaxPow5Word = 27;  // 5^27 is the largest power of five in 64 bits
constexpr auto kPow5 = [] {
    std::array<std::uint64_t, kMaxPow5Word + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
    return p;
}();
std::uint64_t Pow5(int e) { return kPow5[static_cast<std::size_t>(e)]; }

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

// ---- Multi-word unsigned integers, least significant word first. ----
// 5^4968 (smallest denormal) times a 64-bit m needs about 11600 bits.
struct Big {
    static constexpr int kWords = 200;
    std::uint64_t w[kWords];
    int n = 0;  // words in use; w[n-1] != 0 unless n == 0
};

void Set(Big& a, std::uint64_t v) {
    a.w[0] = v;
    a.n = v ? 1 : 0;
}

void MulWord(Big& a, std::uint64_t f) {
#ifdef MERVALO_NATIVE_REAL
    U128 carry = 0;
    for (int i = 0; i < a.n; ++i) {
        const U128 p = static_cast<U128>(a.w[i]) * f + carry;
        a.w[i] = static_cast<std::uint64_t>(p);
        carry = p >> 64;
    }
#else
    std::uint64_t carry = 0;
    for (int i = 0; i < a.n; ++i) {
        const wide::U128 p = wide::Multiply(a.w[i], f);
        std::uint64_t c = 0;
        a.w[i] = wide::AddCarry(p.lo, carry, c);
        carry = p.hi + c;
    }
#endif
    if (carry) a.w[a.n++] = static_cast<std::uint64_t>(carry);
}

void MulPow5(Big& a, int e) {
    for (; e >= kMaxPow5Word; e -= kMaxPow5Word) MulWord(a, Pow5(kMaxPow5Word));
    if (e > 0) MulWord(a, Pow5(e));
}

void ShiftLeft(Big& a, int bits) {
    if (a.n == 0 || bits == 0) return;
    const int words = bits / 64, r = bits % 64;
    if (r == 0) {
        for (int i = a.n - 1; i >= 0; --i) a.w[i + words] = a.w[i];
        a.n += words;
    } else {
        a.w[a.n + words] = 0;
        for (int i = a.n - 1; i >= 0; --i) {
            a.w[i + words + 1] |= a.w[i] >> (64 - r);
            a.w[i + words] = a.w[i] << r;
        }
        a.n += words + 1;
        if (a.w[a.n - 1] == 0) --a.n;
    }
    for (int i = 0; i < words; ++i) a.w[i] = 0;
}

int Compare(const Big& a, const Big& b) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

void Subtract(Big& a, const Big& b) {  // a -= b, a >= b
    std::uint64_t borrow = 0;
    for (int i = 0; i < a.n; ++i) {
        const std::uint64_t bi = i < b.n ? b.w[i] : 0;
        const std::uint64_t t = a.w[i] - bi - borrow;
        borrow = (a.w[i] < bi || (a.w[i] == bi && borrow)) ? 1 : 0;
        a.w[i] = t;
    }
    while (a.n > 0 && a.w[a.n - 1] == 0) --a.n;
}

void Add(Big& a, const Big& b) {
    const int n = a.n > b.n ? a.n : b.n;
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t ai = i < a.n ? a.w[i] : 0;
        const std::uint64_t bi = i < b.n ? b.w[i] : 0;
        a.w[i] = wide::AddCarry(ai, bi, carry);
    }
    a.n = n;
    if (carry) a.w[a.n++] = carry;
}

bool Bit(const Big& a, int i) {
    const int word = i / 64;
    return word < a.n && ((a.w[word] >> (i % 64)) & 1);
}

bool AnyBitBelow(const Big& a, int i) {  // any of bits 0..i-1 set
    const int word = i / 64;
    for (int k = 0; k < word && k < a.n; ++k)
        if (a.w[k]) return true;
    const int r = i % 64;
    return r && word < a.n && (a.w[word] & ((std::uint64_t{1} << r) - 1));
}

std::uint64_t BitsFrom(const Big& a, int s) {  // (a >> s), known to fit in 64 bits
    const int word = s / 64, r = s % 64;
    const std::uint64_t lo = word < a.n ? a.w[word] : 0;
    const std::uint64_t hi = word + 1 < a.n ? a.w[word + 1] : 0;
    return r ? (lo >> r) | (hi << (64 - r)) : lo;
}

// a to about 64 bits, x × 2^e scaled with one rounding (Real.h).
Real Approximate(const Big& a) {
    if (a.n == 0) return Real();
    const int len = (a.n - 1) * 64 + 64 - std::countl_zero(a.w[a.n - 1]);
    const std::uint64_t top = len >= 64 ? BitsFrom(a, len - 64) : a.w[0];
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

// floor(m x 2^q x 10^j) for j >= 0.
Quotient ScaleUp(Binary b, int j) {
    const int t = b.q + j;  // v x 10^j = m x 5^j x 2^t
#ifdef MERVALO_NATIVE_REAL
    if (j <= kMaxPow5Word) {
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
    Big n;
    Set(n, b.m);
    MulPow5(n, j);
    if (t >= 0) return {n.w[0] << t, Rest::Below};  // the whole product fits a word
    const int s = -t;
    return {BitsFrom(n, s), Classify(Bit(n, s - 1), AnyBitBelow(n, s - 1))};
}

// floor(m x 2^q / 10^k) for k > 0: m x 2^t / 5^k with t = q - k.
Quotient ScaleDown(Binary b, int k) {
    const int t = b.q - k;
#ifdef MERVALO_NATIVE_REAL
    if (k <= 55) {  // 5^55 < 2^128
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
    Big den;
    Set(den, 1);
    MulPow5(den, k);
    // The extended estimate is off by at most a few units; fix it exactly.
    const Real ratio = ScaleByPowerOfTwo(RealFromUint64(b.m), t) / Approximate(den);
    Big num;
    Set(num, b.m);
    if (t >= 0)
        ShiftLeft(num, t);
    else
        ShiftLeft(den, -t);
    std::uint64_t d = ratio < Real(1) ? 0 : ToUint64(ratio);
    Big product = den;
    MulWord(product, d);
    if (d == 0) Set(product, 0);
    while (Compare(product, num) > 0) {
        --d;
        Subtract(product, den);
    }
    Big rest = num;
    Subtract(rest, product);
    while (Compare(rest, den) >= 0) {
        ++d;
        Subtract(rest, den);
    }
    Big twice = rest;
    Add(twice, rest);
    const int c = Compare(twice, den);
    return {d, c < 0 ? Rest::Below : c == 0 ? Rest::Half : Rest::Above};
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
