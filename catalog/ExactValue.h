// SPDX-License-Identifier: MIT
// The value of a definition text ("0.45359237×9.80665/0.3048", "π/180") as the
// nearest x87 extended value (Real.h), as its bits: the decimals and π are multiplied and divided as exact
// integers, and the quotient is rounded once. Evaluated left to right in long
// double instead, a definition of five operands would carry four roundings of its
// own into every conversion that uses it.
//
// Everything here is constexpr, so the definition lists hold their values as
// compile-time constants: a malformed text fails the build, and no conversion pays
// for the arithmetic. Standard library only; integers wider than 64 bits are a few
// 64-bit words, multiplied through WideInt.h (no compiler-specific 128-bit type), so
// the bits are the same whatever the target's long double.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Real.h"
#include "WideInt.h"

namespace mervalo {

namespace exact_detail {


// An unsigned integer of up to kWords 64-bit words, least significant first.
struct Big {
    static constexpr int kWords = 12;  // 768 bits: the longest definition needs under 400
    std::uint64_t w[kWords]{};
    int n = 0;  // words in use; w[n - 1] != 0 unless n == 0
};

[[noreturn]] inline void TooLarge() {
    throw std::length_error("a definition's integers exceed their room");
}

constexpr void Trim(Big& a) {
    while (a.n > 0 && a.w[a.n - 1] == 0) --a.n;
}

constexpr Big FromWord(std::uint64_t v) {
    Big a;
    a.w[0] = v;
    a.n = v ? 1 : 0;
    return a;
}

// a = a * m + add
constexpr void MulAdd(Big& a, std::uint64_t m, std::uint64_t add) {
    std::uint64_t carry = add;
    for (int i = 0; i < a.n; ++i) {
        const wide::U128 t = wide::Multiply(a.w[i], m);
        std::uint64_t c = 0;
        a.w[i] = wide::AddCarry(t.lo, carry, c);
        carry = t.hi + c;  // cannot wrap: the product's high word is at most 2^64 - 2
    }
    if (carry) {
        if (a.n == Big::kWords) TooLarge();
        a.w[a.n++] = carry;
    }
    Trim(a);
}

constexpr Big Mul(const Big& a, const Big& b) {
    Big r;
    if (a.n == 0 || b.n == 0) return r;
    if (a.n + b.n > Big::kWords) TooLarge();
    for (int i = 0; i < a.n; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < b.n; ++j) {
            // a x b + r + carry < 2^128, so the high word takes both carries.
            const wide::U128 t = wide::Multiply(a.w[i], b.w[j]);
            std::uint64_t c = 0;
            const std::uint64_t lo = wide::AddCarry(t.lo, r.w[i + j], c);
            std::uint64_t c2 = 0;
            r.w[i + j] = wide::AddCarry(lo, carry, c2);
            carry = t.hi + c + c2;
        }
        r.w[i + b.n] = carry;
    }
    r.n = a.n + b.n;
    Trim(r);
    return r;
}

constexpr int BitLength(const Big& a) {
    if (a.n == 0) return 0;
    int bits = 64;
    while (!(a.w[a.n - 1] >> (bits - 1))) --bits;
    return (a.n - 1) * 64 + bits;
}

constexpr bool Bit(const Big& a, int i) {
    return i / 64 < a.n && ((a.w[i / 64] >> (i % 64)) & 1);
}

constexpr Big ShiftLeft(const Big& a, int bits) {
    Big r;
    if (a.n == 0) return r;
    const int words = bits / 64, rest = bits % 64;
    if (a.n + words + 1 > Big::kWords) TooLarge();
    for (int i = a.n - 1; i >= 0; --i) {
        r.w[i + words + 1] |= rest ? a.w[i] >> (64 - rest) : 0;
        r.w[i + words] |= a.w[i] << rest;
    }
    r.n = a.n + words + 1;
    Trim(r);
    return r;
}

constexpr Big ShiftRight(const Big& a, int bits) {
    Big r;
    const int words = bits / 64, rest = bits % 64;
    for (int i = words; i < a.n; ++i) {
        r.w[i - words] |= a.w[i] >> rest;
        if (rest && i - words > 0) r.w[i - words - 1] |= a.w[i] << (64 - rest);
    }
    r.n = a.n > words ? a.n - words : 0;
    Trim(r);
    return r;
}

constexpr int Compare(const Big& a, const Big& b) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

// a -= b, for a >= b
constexpr void Subtract(Big& a, const Big& b) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < a.n; ++i) {
        const std::uint64_t bi = i < b.n ? b.w[i] : 0;
        const std::uint64_t d = a.w[i] - bi - borrow;
        borrow = (a.w[i] < bi || (a.w[i] == bi && borrow)) ? 1 : 0;
        a.w[i] = d;
    }
    Trim(a);
}

[[noreturn]] inline void OutOfRange() {
    throw std::range_error("a definition's value lies outside the normal extended range");
}

// num / den rounded to the nearest extended value, ties to even; only normal results.
constexpr RealBits RoundQuotient(Big num, Big den) {
    if (num.n == 0) return {0, 0};
    // Scale by 2^shift so that the integer quotient has 66 or 67 bits: 64 kept, one to
    // round on, and the rest with the remainder telling whether anything lies below.
    const int shift = 66 - (BitLength(num) - BitLength(den));
    if (shift > 0) num = ShiftLeft(num, shift);
    if (shift < 0) den = ShiftLeft(den, -shift);
    // Long division; the top bits of num below den's length are the first remainder.
    const int start = BitLength(num) - BitLength(den);
    Big rem = ShiftRight(num, start + 1);
    wide::U128 q{0, 0};
    for (int i = start; i >= 0; --i) {
        rem = ShiftLeft(rem, 1);
        if (Bit(num, i)) {
            if (rem.n == 0) rem.n = 1;
            rem.w[0] |= 1;
        }
        q = wide::ShiftLeft(q, 1);
        if (Compare(rem, den) >= 0) {
            Subtract(rem, den);
            q.lo |= 1;
        }
    }
    // q has 66 or 67 bits: drop the 2 or 3 below the 64 kept.
    const int drop = (q.hi >> 2) != 0 ? 3 : 2;
    std::uint64_t m = (q.hi << (64 - drop)) | (q.lo >> drop);
    const bool half = ((q.lo >> (drop - 1)) & 1) != 0;
    const bool below = rem.n != 0 || (q.lo & ((std::uint64_t{1} << (drop - 1)) - 1)) != 0;
    int exponent = drop - shift;  // value = m x 2^exponent
    if (half && (below || (m & 1))) {
        ++m;
        if (m == 0) {  // carried out of 64 bits
            m = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    const int biased = exponent + 63 + 16383;
    if (biased <= 0 || biased >= 0x7FFF) OutOfRange();
    return {static_cast<std::uint16_t>(biased), m};
}

// π to 49 digits as 31415...375 × 10^-48: 30 digits beyond what a long double holds.
inline constexpr std::string_view kPiDigits = "3141592653589793238462643383279502884197169399375";
inline constexpr int kPiExponent = -48;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] inline void NotADefinition(std::string_view text) {
    throw std::invalid_argument("not a definition: '" + std::string(text) + "'");
}

}  // namespace exact_detail

/// The value of a definition text: decimals (digits, an optional "." with digits, an
/// optional exponent "E-9") and "π", joined by "×" and "/" and read left to right,
/// rounded once to the nearest extended value, as its bits. Throws std::invalid_argument
/// for any other text (no blanks, no signs, no empty operand).
constexpr RealBits ExactBitsOf(std::string_view text) {
    using namespace exact_detail;
    constexpr std::string_view kTimes = "×";
    constexpr std::string_view kPi = "π";
    Big num = FromWord(1), den = FromWord(1);
    int exp10 = 0;
    bool divide = false;
    std::string_view rest = text;
    for (;;) {
        // One operand: its digits as an integer and a power of ten.
        Big operand;
        int power = 0;
        if (rest.starts_with(kPi)) {
            for (char c : kPiDigits) MulAdd(operand, 10, static_cast<std::uint64_t>(c - '0'));
            power = kPiExponent;
            rest.remove_prefix(kPi.size());
        } else {
            std::size_t i = 0, digits = 0;
            for (; i < rest.size() && IsDigit(rest[i]); ++i, ++digits)
                MulAdd(operand, 10, static_cast<std::uint64_t>(rest[i] - '0'));
            if (digits == 0) NotADefinition(text);
            if (i < rest.size() && rest[i] == '.') {
                std::size_t fraction = 0;
                for (++i; i < rest.size() && IsDigit(rest[i]); ++i, ++fraction)
                    MulAdd(operand, 10, static_cast<std::uint64_t>(rest[i] - '0'));
                if (fraction == 0) NotADefinition(text);
                power -= static_cast<int>(fraction);
            }
            if (i < rest.size() && (rest[i] == 'E' || rest[i] == 'e')) {
                ++i;
                const bool negative = i < rest.size() && rest[i] == '-';
                if (i < rest.size() && (rest[i] == '-' || rest[i] == '+')) ++i;
                int exponent = 0, expDigits = 0;
                for (; i < rest.size() && IsDigit(rest[i]) && exponent < 1000; ++i, ++expDigits)
                    exponent = exponent * 10 + (rest[i] - '0');
                if (expDigits == 0) NotADefinition(text);
                power += negative ? -exponent : exponent;
            }
            rest.remove_prefix(i);
        }
        if (operand.n == 0) NotADefinition(text);  // a zero would divide by zero or mean nothing
        if (divide) {
            den = Mul(den, operand);
            exp10 -= power;
        } else {
            num = Mul(num, operand);
            exp10 += power;
        }
        if (rest.empty()) break;
        if (rest.starts_with(kTimes)) {
            divide = false;
            rest.remove_prefix(kTimes.size());
        } else if (rest.front() == '/') {
            divide = true;
            rest.remove_prefix(1);
        } else {
            NotADefinition(text);
        }
        if (rest.empty()) NotADefinition(text);
    }
    for (; exp10 > 0; --exp10) MulAdd(num, 10, 0);
    for (; exp10 < 0; ++exp10) MulAdd(den, 10, 0);
    return RoundQuotient(num, den);
}

/// ExactBitsOf as a Real.
constexpr Real ExactValueOf(std::string_view text) { return RealFromBits(ExactBitsOf(text)); }

}  // namespace mervalo
