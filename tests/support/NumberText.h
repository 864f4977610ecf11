// SPDX-License-Identifier: MIT
// The shape of a result text, checked without the core: what FormatResult may write
// ("0", or an optional "-", then a fixed or scientific form with at most N significant
// digits, no "+", no trailing separator, no padding zeros in a fraction), and the
// digits a value must show, taken from the C library's correctly rounded %Le
// conversion. Shared by the fuzz targets and the randomized window run.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace mervalo::check {

/// A result text taken apart: value = (negative ? -1 : 1) x 0.digits x 10^exponent.
/// Zero is the empty digit string.
struct NumberText {
    bool negative = false;
    std::string digits;  ///< significant digits, first and last not '0'
    int exponent = 0;
    bool scientific = false;
};

namespace detail {
inline bool Digit(char c) { return c >= '0' && c <= '9'; }
inline std::size_t Digits(std::string_view t, std::size_t i) {
    while (i < t.size() && Digit(t[i])) ++i;
    return i;
}
}  // namespace detail

/// Reads `t` as a result text with at most `maxDigits` significant digits and
/// separator `sep`: "0"; or optional "-", then either the fixed form (integer part
/// of 1..maxDigits digits without a leading zero, or "0" followed by the separator
/// and at most three zeros) or the scientific form ("d[sep ddd]E[-]n" with the
/// exponent outside the fixed form's range, no "+", no leading zeros). A fraction
/// never ends in '0' and the separator never ends the text. Anything else: nullopt.
inline std::optional<NumberText> ReadNumberText(std::string_view t, std::string_view sep,
                                                int maxDigits) {
    using detail::Digit;
    using detail::Digits;
    NumberText n;
    if (t == "0") return n;
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') {
        n.negative = true;
        ++i;
    }
    const std::size_t intBegin = i;
    i = Digits(t, i);
    const std::string_view intPart = t.substr(intBegin, i - intBegin);
    if (intPart.empty()) return std::nullopt;
    std::string_view frac;
    if (t.substr(i, sep.size()) == sep) {
        i += sep.size();
        const std::size_t fracBegin = i;
        i = Digits(t, i);
        frac = t.substr(fracBegin, i - fracBegin);
        if (frac.empty() || frac.back() == '0') return std::nullopt;
    }
    if (i < t.size() && t[i] == 'E') {
        ++i;
        bool expNegative = false;
        if (i < t.size() && t[i] == '-') {
            expNegative = true;
            ++i;
        }
        const std::size_t expBegin = i;
        i = Digits(t, i);
        const std::string_view exp = t.substr(expBegin, i - expBegin);
        if (i != t.size() || exp.empty() || exp.size() > 5 || exp[0] == '0') return std::nullopt;
        if (intPart.size() != 1 || intPart[0] == '0') return std::nullopt;
        int e = std::atoi(std::string(exp).c_str());
        if (expNegative) e = -e;
        n.scientific = true;
        n.exponent = e + 1;
        if (!(n.exponent > maxDigits || n.exponent < -3)) return std::nullopt;
        n.digits = std::string(intPart) + std::string(frac);
    } else {
        if (i != t.size()) return std::nullopt;
        if (intPart == "0") {
            // "0.000ddd": at most three zeros after the separator, then the digits.
            if (frac.empty()) return std::nullopt;
            const std::size_t zeros = frac.find_first_not_of('0');
            if (zeros > 3) return std::nullopt;
            n.exponent = -static_cast<int>(zeros);
            n.digits = std::string(frac.substr(zeros));
        } else {
            if (intPart[0] == '0' || static_cast<int>(intPart.size()) > maxDigits)
                return std::nullopt;
            n.exponent = static_cast<int>(intPart.size());
            n.digits = std::string(intPart) + std::string(frac);
            if (frac.empty()) n.digits.erase(n.digits.find_last_not_of('0') + 1);
        }
    }
    if (static_cast<int>(n.digits.size()) > maxDigits) return std::nullopt;
    return n;
}

/// |x| (finite, non-zero) written by the C library with `digits` significant digits,
/// correctly rounded, trailing zeros dropped.
inline NumberText CorrectlyRounded(long double x, int digits) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.*Le", digits - 1, std::fabs(x));
    NumberText n;
    n.negative = std::signbit(x);
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (detail::Digit(*p)) n.digits += *p;
    n.exponent = std::atoi(p + 1) + 1;
    n.digits.erase(n.digits.find_last_not_of('0') + 1);
    return n;
}

/// The 18-digit expansion of |x| that the display rounds a second time.
inline std::string EighteenDigits(long double x) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(x));
    std::string d;
    for (const char* p = buf; *p != 'e'; ++p)
        if (detail::Digit(*p)) d += *p;
    return d;
}

inline bool SameNumber(const NumberText& a, const NumberText& b) {
    return a.negative == b.negative && a.digits == b.digits && a.exponent == b.exponent;
}

/// Whether `shown` is what x (finite, non-zero) must show with `digits` digits: the
/// correctly rounded digits, or, where the 18-digit expansion ends in an exact half
/// at digit digits+1, the digits rounded up (the display rounds half away from zero
/// after a first rounding to 18 digits, which can make or break a tie).
inline bool ShowsValue(const NumberText& shown, long double x, int digits) {
    const NumberText exact = CorrectlyRounded(x, digits);
    if (SameNumber(shown, exact)) return true;
    if (digits >= 18) return false;
    const std::string d18 = EighteenDigits(x);
    if (d18[static_cast<std::size_t>(digits)] != '5') return false;
    if (d18.find_first_not_of('0', static_cast<std::size_t>(digits) + 1) != std::string::npos)
        return false;
    // Round the first `digits` digits of the expansion up by one unit.
    std::string up = d18.substr(0, static_cast<std::size_t>(digits));
    int exponent = exact.exponent;
    int k = digits - 1;
    while (k >= 0 && up[static_cast<std::size_t>(k)] == '9') up[static_cast<std::size_t>(k--)] = '0';
    if (k >= 0) {
        ++up[static_cast<std::size_t>(k)];
    } else {
        up = "1";
    }
    // The expansion's exponent, which `exact` may already have raised by a carry.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(x));
    exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1 + (k < 0 ? 1 : 0);
    up.erase(up.find_last_not_of('0') + 1);
    NumberText rounded{std::signbit(x), up, exponent, false};
    return SameNumber(shown, rounded);
}

}  // namespace mervalo::check
