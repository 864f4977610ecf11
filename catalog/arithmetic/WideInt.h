// SPDX-License-Identifier: MIT
// 64x64 -> 128-bit multiplication and 128/64-bit division on plain 64-bit integers,
// for the software extended type. Only standard C++17: no compiler-specific 128-bit
// integer, so the same code (and the same results) on every target.
#pragma once

#include <cstdint>

namespace mervalo::wide {

/// An unsigned 128-bit value as two words.
struct U128 {
    std::uint64_t hi;
    std::uint64_t lo;
};

/// Leading zero bits of `x`; 64 for zero.
constexpr int CountLeadingZeros(std::uint64_t x) {
    if (x == 0) return 64;
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_clzll(x);
#else
    int n = 0;
    for (int step = 32; step > 0; step /= 2) {
        if ((x >> (64 - step)) == 0) {
            n += step;
            x <<= step;
        }
    }
    return n;
#endif
}

/// The full product a x b.
constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    // The middle sum takes at most 34 bits, so it cannot wrap.
    const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xFFFFFFFFu)};
}

/// floor((hi:lo) / d) and the remainder; requires hi < d so the quotient fits a word.
/// Two schoolbook steps of 32-bit digits on the normalised divisor.
constexpr std::uint64_t Divide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d,
                               std::uint64_t* remainder) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const int s = CountLeadingZeros(d);
    d <<= s;
    const std::uint64_t dHi = d >> 32, dLo = d & 0xFFFFFFFFu;
    const std::uint64_t top = s ? (hi << s) | (lo >> (64 - s)) : hi;
    const std::uint64_t low = lo << s;
    const std::uint64_t low1 = low >> 32, low0 = low & 0xFFFFFFFFu;

    std::uint64_t q1 = top / dHi, r = top - q1 * dHi;
    while (q1 >= kBase || q1 * dLo > ((r << 32) | low1)) {
        --q1;
        r += dHi;
        if (r >= kBase) break;
    }
    const std::uint64_t mid = (top << 32) + low1 - q1 * d;  // exact modulo 2^64
    std::uint64_t q0 = mid / dHi;
    r = mid - q0 * dHi;
    while (q0 >= kBase || q0 * dLo > ((r << 32) | low0)) {
        --q0;
        r += dHi;
        if (r >= kBase) break;
    }
    if (remainder) *remainder = ((mid << 32) + low0 - q0 * d) >> s;
    return (q1 << 32) + q0;
}

/// (hi:lo) >> n for 0 <= n, with every bit shifted out or-ed into bit 0 ("jamming"),
/// so later rounding still sees that something was there.
constexpr U128 ShiftRightJam(U128 x, int n) {
    if (n == 0) return x;
    if (n < 64) {
        const bool lost = (x.lo << (64 - n)) != 0;
        return {x.hi >> n, (x.hi << (64 - n)) | (x.lo >> n) | (lost ? 1u : 0u)};
    }
    if (n == 64) return {0, x.hi | (x.lo != 0 ? 1u : 0u)};
    if (n < 128) {
        const bool lost = x.lo != 0 || (x.hi << (128 - n)) != 0;
        return {0, (x.hi >> (n - 64)) | (lost ? 1u : 0u)};
    }
    return {0, (x.hi | x.lo) != 0 ? 1u : 0u};
}

/// a + b; the carry out of 64 bits goes to `carry` (0 or 1).
constexpr std::uint64_t AddCarry(std::uint64_t a, std::uint64_t b, std::uint64_t& carry) {
    const std::uint64_t s = a + b;
    const std::uint64_t c1 = s < a ? 1 : 0;
    const std::uint64_t t = s + carry;
    carry = c1 | (t < s ? 1 : 0);
    return t;
}

/// (hi:lo) << n for 0 <= n < 128.
constexpr U128 ShiftLeft(U128 x, int n) {
    if (n == 0) return x;
    if (n < 64) return {(x.hi << n) | (x.lo >> (64 - n)), x.lo << n};
    return {x.lo << (n - 64), 0};
}

}  // namespace mervalo::wide
