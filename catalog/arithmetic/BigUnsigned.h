// SPDX-License-Identifier: MIT
// The one multi-word unsigned integer of the arithmetic: reading a definition at
// compile time, reading a decimal of any length and writing a value's exact digits
// all work on it. 64-bit words, least significant first, products through WideInt.h,
// so the same code gives the same results on every target, and everything is
// constexpr. The room is fixed per use (a definition needs 12 words, a decimal of
// 12000 digits several hundred); running out of it throws std::length_error.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "WideInt.h"

namespace mervalo::wide {

template <int Words>
struct BigUnsigned {
    static constexpr int kWords = Words;
    std::uint64_t w[Words];
    int n = 0;  // words in use; w[n - 1] != 0 unless n == 0; the words above are not read

    // Zeroed only when compiling: at run time a decimal of a few digits should not pay
    // for clearing kilobytes it never touches.
    constexpr BigUnsigned() {
        if (std::is_constant_evaluated())
            for (std::uint64_t& word : w) word = 0;
    }

    static constexpr BigUnsigned Of(std::uint64_t v) {
        BigUnsigned a;
        a.w[0] = v;
        a.n = v ? 1 : 0;
        return a;
    }

    constexpr bool IsZero() const { return n == 0; }

    constexpr int BitLength() const {
        return n == 0 ? 0 : (n - 1) * 64 + 64 - CountLeadingZeros(w[n - 1]);
    }

    constexpr bool Bit(int i) const { return i / 64 < n && ((w[i / 64] >> (i % 64)) & 1); }

    /// True when any of bits 0 .. i-1 is set.
    constexpr bool AnyBitBelow(int i) const {
        const int word = i / 64;
        for (int k = 0; k < word && k < n; ++k)
            if (w[k]) return true;
        const int r = i % 64;
        return r && word < n && (w[word] & ((std::uint64_t{1} << r) - 1));
    }

    /// The 64 bits from bit `s` up: (this >> s) when it fits a word.
    constexpr std::uint64_t BitsFrom(int s) const {
        const int word = s / 64, r = s % 64;
        const std::uint64_t lo = word < n ? w[word] : 0;
        const std::uint64_t hi = word + 1 < n ? w[word + 1] : 0;
        return r ? (lo >> r) | (hi << (64 - r)) : lo;
    }

    /// Keeps bits 0 .. bits-1 only.
    constexpr void KeepBelow(int bits) {
        const int word = bits / 64, r = bits % 64;
        if (word >= n) return;
        w[word] &= r ? (std::uint64_t{1} << r) - 1 : 0;
        n = word + 1;
        Trim();
    }

    /// this = this × m + add
    constexpr void MulAdd(std::uint64_t m, std::uint64_t add) {
        std::uint64_t carry = add;
        for (int i = 0; i < n; ++i) {
            const U128 t = Multiply(w[i], m);
            std::uint64_t c = 0;
            w[i] = AddCarry(t.lo, carry, c);
            carry = t.hi + c;  // cannot wrap: the product's high word is at most 2^64 - 2
        }
        if (carry) Push(carry);
        Trim();
    }

    /// this × 5^e, for e >= 0.
    constexpr void MulPow5(int e) {
        constexpr int kMaxWord = 27;  // 5^27 is the largest power of five in a word
        std::uint64_t p = 1;
        for (int k = 0; k < kMaxWord; ++k) p *= 5;
        for (; e >= kMaxWord; e -= kMaxWord) MulAdd(p, 0);
        std::uint64_t f = 1;
        for (; e > 0; --e) f *= 5;
        if (f != 1) MulAdd(f, 0);
    }

    /// this / d, for 0 < d; returns the remainder.
    constexpr std::uint64_t DivideByWord(std::uint64_t d) {
        std::uint64_t rem = 0;
        for (int i = n - 1; i >= 0; --i) w[i] = Divide(rem, w[i], d, &rem);
        Trim();
        return rem;
    }

    constexpr void ShiftLeft(int bits) {
        if (n == 0 || bits == 0) return;
        const int words = bits / 64, r = bits % 64;
        const std::uint64_t top = r ? w[n - 1] >> (64 - r) : 0;
        if (n + words + (top ? 1 : 0) > Words) TooLarge();
        if (top) w[n + words] = top;
        for (int i = n - 1; i >= 0; --i)
            w[i + words] = r ? (w[i] << r) | (i > 0 ? w[i - 1] >> (64 - r) : 0) : w[i];
        for (int i = 0; i < words; ++i) w[i] = 0;
        n += words + (top ? 1 : 0);
    }

    constexpr void ShiftRight(int bits) {
        const int words = bits / 64, r = bits % 64;
        if (words >= n) {
            *this = BigUnsigned();
            return;
        }
        for (int i = 0; i + words < n; ++i) {
            const std::uint64_t hi = i + words + 1 < n ? w[i + words + 1] : 0;
            w[i] = r ? (w[i + words] >> r) | (hi << (64 - r)) : w[i + words];
        }
        n -= words;
        Trim();
    }

    constexpr void Add(const BigUnsigned& b) {
        const int m = n > b.n ? n : b.n;
        std::uint64_t carry = 0;
        for (int i = 0; i < m; ++i) w[i] = AddCarry(i < n ? w[i] : 0, i < b.n ? b.w[i] : 0, carry);
        n = m;
        if (carry) Push(carry);
    }

    /// this -= b, for this >= b.
    constexpr void Subtract(const BigUnsigned& b) {
        std::uint64_t borrow = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t bi = i < b.n ? b.w[i] : 0;
            const std::uint64_t d = w[i] - bi - borrow;
            borrow = (w[i] < bi || (w[i] == bi && borrow)) ? 1 : 0;
            w[i] = d;
        }
        Trim();
    }

    friend constexpr int Compare(const BigUnsigned& a, const BigUnsigned& b) {
        if (a.n != b.n) return a.n < b.n ? -1 : 1;
        for (int i = a.n - 1; i >= 0; --i)
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
        return 0;
    }

    friend constexpr BigUnsigned Product(const BigUnsigned& a, const BigUnsigned& b) {
        BigUnsigned r;
        if (a.n == 0 || b.n == 0) return r;
        if (a.n + b.n > Words) TooLarge();
        for (int i = 0; i < a.n + b.n; ++i) r.w[i] = 0;
        for (int i = 0; i < a.n; ++i) {
            std::uint64_t carry = 0;
            for (int j = 0; j < b.n; ++j) {
                // a × b + r + carry < 2^128, so the high word takes both carries.
                const U128 t = Multiply(a.w[i], b.w[j]);
                std::uint64_t c = 0;
                const std::uint64_t lo = AddCarry(t.lo, r.w[i + j], c);
                std::uint64_t c2 = 0;
                r.w[i + j] = AddCarry(lo, carry, c2);
                carry = t.hi + c + c2;
            }
            r.w[i + b.n] = carry;
        }
        r.n = a.n + b.n;
        r.Trim();
        return r;
    }

    /// floor(num / den) for den != 0, one quotient bit per step; num is left holding
    /// the remainder.
    friend constexpr BigUnsigned Quotient(BigUnsigned& num, BigUnsigned den) {
        BigUnsigned q;
        const int bits = num.BitLength() - den.BitLength();
        if (bits < 0) return q;
        den.ShiftLeft(bits);
        q.n = bits / 64 + 1;
        for (int i = 0; i < q.n; ++i) q.w[i] = 0;
        for (int i = bits; i >= 0; --i) {
            if (Compare(num, den) >= 0) {
                num.Subtract(den);
                q.w[i / 64] |= std::uint64_t{1} << (i % 64);
            }
            den.ShiftRight(1);
        }
        q.Trim();
        return q;
    }

private:
    [[noreturn]] static void TooLarge() { throw std::length_error("an integer exceeds its room"); }

    constexpr void Push(std::uint64_t word) {
        if (n == Words) TooLarge();
        w[n++] = word;
    }

    constexpr void Trim() {
        while (n > 0 && w[n - 1] == 0) --n;
    }
};

}  // namespace mervalo::wide
