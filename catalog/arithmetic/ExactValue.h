// SPDX-License-Identifier: MIT
// The value of a definition text ("0.45359237×9.80665/0.3048", "π/180") as the
// nearest x87 extended value (Real.h), as its bits: the decimals and π are multiplied and divided as exact
// integers, and the quotient is rounded once. Evaluated left to right in long
// double instead, a definition of five operands would carry four roundings of its
// own into every conversion that uses it.
//
// Everything here is constexpr, so the definition lists hold their values as
// compile-time constants: a malformed text fails the build, and no conversion pays
// for the arithmetic. Standard library only; integers wider than 64 bits are
// BigUnsigned.h's (no compiler-specific 128-bit type), and the quotient is rounded by
// Extended::RoundPack, as every operation is, so the bits are the same whatever the
// target's long double.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Real.h"
#include "BigUnsigned.h"

namespace mervalo {

namespace exact_detail {


// 768 bits: the longest definition needs under 400.
using Big = wide::BigUnsigned<12>;

[[noreturn]] inline void OutOfRange() {
    throw std::range_error("a definition's value lies outside the normal extended range");
}

// num / den rounded to the nearest extended value, ties to even; only normal results.
constexpr RealBits RoundQuotient(Big num, Big den) {
    if (num.IsZero()) return {0, 0};
    // Scale by 2^shift so that the integer quotient has 66 or 67 bits: 64 kept, one to
    // round on, and the rest with the remainder telling whether anything lies below.
    const int shift = 66 - (num.BitLength() - den.BitLength());
    if (shift > 0) num.ShiftLeft(shift);
    if (shift < 0) den.ShiftLeft(-shift);
    const Big q = Quotient(num, den);
    const Extended x = Extended::RoundPack(false, -shift, {q.w[1], q.w[0]}, !num.IsZero());
    if (x.BiasedExponent() == 0 || !x.IsFinite()) OutOfRange();
    return {x.SignExponent(), x.Significand()};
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
    Big num = Big::Of(1), den = Big::Of(1);
    int exp10 = 0;
    bool divide = false;
    std::string_view rest = text;
    for (;;) {
        // One operand: its digits as an integer and a power of ten.
        Big operand;
        int power = 0;
        if (rest.starts_with(kPi)) {
            for (char c : kPiDigits) operand.MulAdd(10, static_cast<std::uint64_t>(c - '0'));
            power = kPiExponent;
            rest.remove_prefix(kPi.size());
        } else {
            std::size_t i = 0, digits = 0;
            for (; i < rest.size() && IsDigit(rest[i]); ++i, ++digits)
                operand.MulAdd(10, static_cast<std::uint64_t>(rest[i] - '0'));
            if (digits == 0) NotADefinition(text);
            if (i < rest.size() && rest[i] == '.') {
                std::size_t fraction = 0;
                for (++i; i < rest.size() && IsDigit(rest[i]); ++i, ++fraction)
                    operand.MulAdd(10, static_cast<std::uint64_t>(rest[i] - '0'));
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
        if (operand.IsZero()) NotADefinition(text);  // a zero would divide by zero or mean nothing
        if (divide) {
            den = Product(den, operand);
            exp10 -= power;
        } else {
            num = Product(num, operand);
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
    for (; exp10 > 0; --exp10) num.MulAdd(10, 0);
    for (; exp10 < 0; ++exp10) den.MulAdd(10, 0);
    return RoundQuotient(num, den);
}

/// ExactBitsOf as a Real.
constexpr Real ExactValueOf(std::string_view text) { return RealFromBits(ExactBitsOf(text)); }

}  // namespace mervalo
