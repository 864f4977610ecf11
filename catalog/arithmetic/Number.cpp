// SPDX-License-Identifier: MIT
// Reading and writing numbers: ParseDecimal's own scanner (the grammar is narrower
// than strtold's: no "inf", "nan", hex or tabs) and FormatResult's digit rules, on
// exact digits from Digits.cpp (printf would be slower and follows the C locale).
#include "Number.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "Digits.h"
#include "ExactValue.h"

namespace mervalo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::uint64_t kPow10[19] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
    100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
    10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
    100000000000000000ULL, 1000000000000000000ULL};

// 10^0 .. 10^27, all exact in the 64-bit significand.
constexpr auto kPow10L = [] {
    std::array<Real, 28> p{};
    std::array<char, 30> text{'1'};
    for (std::size_t k = 0; k < p.size(); ++k) {
        p[k] = ExactValueOf(std::string_view(text.data(), k + 1));
        text[k + 1] = '0';
    }
    return p;
}();

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw ConversionError(message);
}

}  // namespace

std::optional<Real> TryParseDecimal(std::string_view text, std::string_view sep) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // value = (all significant digits) x 10^(scale + exponent). The first 19 of them
    // are kept in `mantissa`; the slow path re-reads them from the text.
    std::uint64_t mantissa = 0;
    long long significant = 0;
    long long scale = 0;
    auto digit = [&](char c) {
        if (significant == 0 && c == '0') return;
        if (significant < 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        ++significant;
    };
    const std::size_t intBegin = i;
    for (; i < n && IsDigit(text[i]); ++i) digit(text[i]);
    const std::size_t intEnd = i;
    std::size_t fracBegin = i;
    bool consumed = intEnd > intBegin;
    if (!sep.empty() && text.substr(i, sep.size()) == sep) {
        i += sep.size();
        consumed = true;
        fracBegin = i;
        for (; i < n && IsDigit(text[i]); ++i) digit(text[i]);
        scale = -static_cast<long long>(i - fracBegin);
    }
    const std::size_t fracEnd = i;
    if (!consumed) return std::nullopt;

    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        // A digit that would take the exponent past 500 is left unread, so the text
        // fails below; this also bounds the exponent for every input.
        for (; i < n && IsDigit(text[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (expNegative) exponent = -exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    if (significant == 0) return negative ? -Real() : Real();

    Real value;
    const long long power = scale + exponent;
    if (significant <= 19 && power >= -27 && power <= 27) {
        // Both operands are exact (19 digits and 10^27 fit the 64-bit significand), so
        // the one multiplication or division rounds correctly: Real's operations round
        // once to the 64-bit significand, in hardware and in software alike.
        const Real m = RealFromUint64(mantissa);
        value = power >= 0 ? m * kPow10L[power] : m / kPow10L[-power];
    } else {
        // Read exactly and rounded once; the copy is plain ASCII digits with no decimal
        // point, so neither the locale nor a wider grammar can change it.
        std::string digits(text.substr(intBegin, intEnd - intBegin));
        digits += text.substr(fracBegin, fracEnd - fracBegin);
        digits += 'e';
        digits += std::to_string(power);
#ifdef MERVALO_NATIVE_REAL
        value = std::strtold(digits.c_str(), nullptr);
#else
        RealFromChars(digits.data(), digits.data() + digits.size(), value);
#endif
        if (IsInf(value)) return std::nullopt;
    }
    return negative ? -value : value;
}

Real ParseDecimal(std::string_view text, std::string_view sep) {
    if (const std::optional<Real> value = TryParseDecimal(text, sep)) return *value;
    ThrowNotANumber(text);
}

std::string FormatResult(Real y, std::string_view sep, int digits) {
    if (y == Real(0)) return "0";
    if (!IsFinite(y)) return IsNaN(y) ? "NAN" : y < Real(0) ? "-INF" : "INF";
    if (digits < 1) digits = 1;
    if (digits > 18) digits = 18;

    // The exact binary value correctly rounded to 18 significant digits, then that
    // digit string rounded to `digits`, half away from zero: value = 0.d1d2... x 10^e.
    const Decimal18 exact = ToDecimal18(Abs(y));
    std::uint64_t d = exact.digits;
    int e = exact.exponent;
    if (digits < 18) {
        const std::uint64_t unit = kPow10[18 - digits];
        d = (d + unit / 2) / unit;
        if (d == kPow10[digits]) {  // 9999999.5 -> 0.1 x 10^8
            d = kPow10[digits - 1];
            ++e;
        }
    }
    char text[18];
    for (int k = digits - 1; k >= 0; --k) {
        text[k] = static_cast<char>('0' + d % 10);
        d /= 10;
    }
    int len = digits;
    while (len > 1 && text[len - 1] == '0') --len;

    // Built in a local buffer and copied once: short results then need no allocation.
    char local[64];
    std::string big;
    const std::size_t most = 32 + 2 * sep.size();  // sign, 18 digits, 3 zeros, "E-4951"
    char* const begin = most <= sizeof local ? local : (big.resize(most), big.data());
    char* p = begin;
    auto put = [&p](const char* s, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) *p++ = s[k];
    };
    auto putSep = [&] { put(sep.data(), sep.size()); };
    if (y < Real(0)) *p++ = '-';
    if (e > digits || e < -3) {
        *p++ = text[0];
        if (len > 1) {
            putSep();
            put(text + 1, static_cast<std::size_t>(len - 1));
        }
        *p++ = 'E';
        int x = e - 1;
        if (x < 0) {
            *p++ = '-';
            x = -x;
        }
        char exp[8];
        int m = 0;
        do {
            exp[m++] = static_cast<char>('0' + x % 10);
            x /= 10;
        } while (x > 0);
        while (m > 0) *p++ = exp[--m];
    } else if (e <= 0) {
        *p++ = '0';
        putSep();
        for (int k = 0; k < -e; ++k) *p++ = '0';
        put(text, static_cast<std::size_t>(len));
    } else if (len <= e) {
        put(text, static_cast<std::size_t>(len));
        for (int k = len; k < e; ++k) *p++ = '0';
    } else {
        put(text, static_cast<std::size_t>(e));
        putSep();
        put(text + e, static_cast<std::size_t>(len - e));
    }
    return std::string(begin, p);
}

std::string WithDecimalSeparator(std::string_view text, std::string_view sep) {
    std::string out;
    out.reserve(text.size() + sep.size());
    for (char ch : text) {
        if (ch == '.')
            out += sep;
        else
            out += ch;
    }
    return out;
}

}  // namespace mervalo
