// SPDX-License-Identifier: MIT
// Reading and writing numbers: ParseDecimal's own scanner (the grammar is narrower
// than strtold's: no "inf", "nan", hex or tabs) and FormatResult's digit rules.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Unit2.h"

namespace mervalo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw ConversionError(message);
}

}  // namespace

long double ParseDecimal(std::string_view text, std::string_view sep) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Significant digits without leading zeros; value = digits x 10^(scale + exponent).
    std::string digits;
    long long scale = 0;
    bool consumed = false;
    for (; i < n && IsDigit(text[i]); ++i) {
        consumed = true;
        if (!digits.empty() || text[i] != '0') digits += text[i];
    }
    if (!sep.empty() && text.substr(i, sep.size()) == sep) {
        i += sep.size();
        consumed = true;
        for (; i < n && IsDigit(text[i]); ++i) {
            --scale;
            if (!digits.empty() || text[i] != '0') digits += text[i];
        }
    }
    if (!consumed) ThrowNotANumber(text);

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
    if (i != n) ThrowNotANumber(text);

    if (digits.empty()) return negative ? -0.0L : 0.0L;

    // strtold rounds correctly; the copy is plain ASCII digits with no decimal point,
    // so neither the locale nor strtold's wider grammar can change what it reads.
    digits += 'e';
    digits += std::to_string(scale + exponent);
    long double value = std::strtold(digits.c_str(), nullptr);
    if (std::isinf(value)) ThrowNotANumber(text);
    return negative ? -value : value;
}

std::string FormatResult(long double y, std::string_view sep, int digits) {
    if (y == 0.0L) return "0";
    if (digits < 1) digits = 1;
    if (digits > 18) digits = 18;

    // The exact binary value correctly rounded to 18 significant digits:
    // "d.ddddddddddddddddde[+-]x".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(y));
    char d[19];
    d[0] = buf[0];
    for (int k = 0; k < 17; ++k) d[k + 1] = buf[k + 2];
    int e = std::atoi(buf + 20) + 1;  // value = 0.d1d2... x 10^e

    // Second rounding, of the 18 decimal digits, half away from zero.
    int len = digits;
    if (digits < 18 && d[digits] >= '5') {
        int k = digits - 1;
        while (k >= 0 && d[k] == '9') d[k--] = '0';
        if (k >= 0) {
            ++d[k];
        } else {
            d[0] = '1';
            len = 1;
            ++e;
        }
    }
    while (len > 1 && d[len - 1] == '0') --len;

    std::string out;
    out.reserve(32);
    if (y < 0) out += '-';
    if (e > digits || e < -3) {
        out += d[0];
        if (len > 1) {
            out += sep;
            out.append(d + 1, static_cast<std::size_t>(len - 1));
        }
        out += 'E';
        out += std::to_string(e - 1);
    } else if (e <= 0) {
        out += '0';
        out += sep;
        out.append(static_cast<std::size_t>(-e), '0');
        out.append(d, static_cast<std::size_t>(len));
    } else if (len <= e) {
        out.append(d, static_cast<std::size_t>(len));
        out.append(static_cast<std::size_t>(e - len), '0');
    } else {
        out.append(d, static_cast<std::size_t>(e));
        out += sep;
        out.append(d + e, static_cast<std::size_t>(len - e));
    }
    return out;
}

}  // namespace mervalo
