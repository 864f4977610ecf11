// SPDX-License-Identifier: MIT
// ParseDecimal and TryParseDecimal on arbitrary bytes, with '.' and with ',' as the
// separator. The input grammar is recognised here a second time, independently, and
// the value compared with the C library's strtold of a plain copy: the core must
// accept exactly those texts, read exactly that value, and reject everything else
// (ParseDecimal with the one message that echoes the whole input). An accepted value
// must then display as a result text that reads back to the same display.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "Convert.h"
#include "FuzzCheck.h"

using namespace mervalo;
using namespace mervalo::fuzz;

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The input grammar: blanks, sign, digits [sep digits] (at least one of them),
// [E|e [sign] digits while the exponent is below 500], blanks, end. Returns the
// number as "[-]digits.digitsE<exp>" for strtold in the C locale, or nullopt.
std::optional<std::string> Recognise(std::string_view t, std::string_view sep) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    std::string out;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') out += '-';
        ++i;
    }
    std::string intDigits, fracDigits;
    bool any = false;
    while (i < t.size() && Digit(t[i])) intDigits += t[i++], any = true;
    if (t.compare(i, sep.size(), sep) == 0 && i + sep.size() <= t.size()) {
        i += sep.size();
        any = true;
        while (i < t.size() && Digit(t[i])) fracDigits += t[i++];
    }
    if (!any) return std::nullopt;
    long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        while (i < t.size() && Digit(t[i]) && exponent < 500) exponent = exponent * 10 + (t[i++] - '0');
        if (negative) exponent = -exponent;
    }
    while (i < t.size() && t[i] == ' ') ++i;
    if (i != t.size()) return std::nullopt;
    out += "0" + intDigits + "." + fracDigits + "0e" + std::to_string(exponent);
    return out;
}

bool SameBits(long double a, long double b) {
    // Ten bytes carry the x87 value; the rest of the object is padding.
    return std::memcmp(&a, &b, 10) == 0;
}

void CheckOne(std::string_view input, std::string_view sep) {
    const std::optional<std::string> plain = Recognise(input, sep);
    long double expected = 0.0L;
    bool accept = false;
    if (plain) {
        expected = std::strtold(plain->c_str(), nullptr);
        accept = !std::isinf(expected);
    }

    // TryParseDecimal reads the same texts to the same values, without the exception.
    const std::optional<long double> tried = TryParseDecimal(input, sep);
    Require(tried.has_value() == accept, "TryParseDecimal disagrees on acceptance", input);
    Require(!tried || SameBits(*tried, expected), "TryParseDecimal read another value", input);

    long double value = 0.0L;
    try {
        value = ParseDecimal(input, sep);
    } catch (const ConversionError& e) {
        Require(e.message() == NotANumber(input), "rejection message does not echo the input",
                input, e.message());
        Require(!accept, "rejected a number", input, *plain);
        return;
    }
    Require(accept, "accepted a text outside the grammar or beyond the range", input);
    Require(SameBits(value, expected), "read a value other than the correctly rounded one",
            input, *plain);

    // The value displays as a result text, and that text reads back to itself.
    const std::string shown = FormatResult(value, sep);
    Require(ReadNumberText(shown, sep, 7).has_value(), "display is not a result text", input,
            shown);
    long double again = 0.0L;
    try {
        again = ParseDecimal(shown, sep);
    } catch (const ConversionError&) {
        Fail("display does not read back", input, shown);
    }
    Require(FormatResult(again, sep) == shown, "display changes when read back", shown,
            FormatResult(again, sep));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckOne(input, ".");
    CheckOne(input, ",");
    return 0;
}
