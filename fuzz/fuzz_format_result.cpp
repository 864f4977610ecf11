// SPDX-License-Identifier: MIT
// FormatResult on every finite 80-bit value, denormals included. Ten input bytes are
// the x87 encoding (little-endian: 64-bit significand with its explicit integer bit,
// then sign and 15-bit exponent); an eleventh byte, when present, picks the number of
// digits (1..18) and the separator, else the window's 7 digits and '.'. Encodings the
// hardware does not produce as results (infinities, NaNs, unnormals, pseudo-denormals)
// are skipped. The text must be a result text, show the correctly rounded digits, and
// read back through ParseDecimal to a value that displays the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "Convert.h"
#include "FuzzCheck.h"

using namespace mervalo;
using namespace mervalo::fuzz;

namespace {

bool IsCanonicalFinite(const std::uint8_t* b) {
    const unsigned exponent = b[8] | ((b[9] & 0x7Fu) << 8);
    const bool integerBit = (b[7] & 0x80u) != 0;
    if (exponent == 0x7FFF) return false;                    // infinity or NaN
    if (exponent == 0) return !integerBit;                   // zero or denormal
    return integerBit;                                       // normal, not unnormal
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10 || size > 11 || !IsCanonicalFinite(data)) return 0;
    long double x = 0.0L;
    std::memcpy(&x, data, 10);
    int digits = 7;
    std::string_view sep = ".";
    if (size == 11) {
        digits = 1 + (data[10] & 0x1F) % 18;
        if (data[10] & 0x80) sep = ",";
    }

    char encoding[64];
    std::snprintf(encoding, sizeof encoding, "%.21Lg digits=%d", x, digits);
    const std::string shown = FormatResult(x, sep, digits);
    const auto text = ReadNumberText(shown, sep, digits);
    Require(text.has_value(), "not a result text", encoding, shown);
    if (x == 0.0L) {
        Require(shown == "0", "zero not shown as 0", encoding, shown);
        return 0;
    }
    Require(ShowsValue(*text, x, digits), "digits are not the rounded value", encoding, shown);

    // Deep among the denormals a value has fewer bits than the digits shown, so its text
    // names a number the format cannot hold: 1E-4949 reads back as 9.8E-4950.
    if (std::fabs(x) < std::numeric_limits<long double>::denorm_min() * std::pow(10.0L, digits + 1))
        return 0;

    long double again = 0.0L;
    try {
        again = ParseDecimal(shown, sep);
    } catch (const ConversionError& e) {
        // Only a value rounded up past the largest extended value may not read back
        // (with 7 digits none is: the largest shows as 1.189731E4932).
        std::string plain = shown;
        if (const auto at = plain.find(sep); sep != "." && at != std::string::npos)
            plain.replace(at, sep.size(), ".");
        Require(std::isinf(std::strtold(plain.c_str(), nullptr)),
                "result text does not read back", shown, e.message());
        Require(digits != 7, "7-digit text rounded past the extended range", shown);
        return 0;
    }
    Require(FormatResult(again, sep, digits) == shown, "display changes when read back", shown,
            FormatResult(again, sep, digits));
    return 0;
}
