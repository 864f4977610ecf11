// SPDX-License-Identifier: MIT
// Decimal numbers as users type and read them: ParseDecimal's grammar (narrower than
// strtold's) and FormatResult's digit rules, on the extended type (Real.h). The
// failure of a reading is a ConversionError carrying the exact message shown.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Real.h"

namespace mervalo {

/// Thrown by every rule of the core; message() is the exact text shown to the user
/// (what() stops at an embedded NUL that an echoed input may carry).
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string message)
        : std::runtime_error(message), message_(std::move(message)) {}
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

/// Reads `text` as a decimal number: blanks, sign, digits with one optional `sep`,
/// optional exponent, blanks. Throws ConversionError("'<text>' is not a valid
/// floating point value") when the text does not fit or overflows extended range.
Real ParseDecimal(std::string_view text, std::string_view sep = ".");

/// ParseDecimal for a text that may well not be a number: the same grammar and value,
/// nothing where ParseDecimal throws.
std::optional<Real> TryParseDecimal(std::string_view text, std::string_view sep = ".");

/// Writes `y` with `digits` (1..18, 7 in the window) significant digits: fixed form
/// for decimal exponents -3..digits, else "d.dddE<exp>". Defined for every finite value.
std::string FormatResult(Real y, std::string_view sep = ".", int digits = 7);

/// `text` with every '.' written as `sep`: a number from to_chars, or a definition,
/// in the form a locale with that separator reads.
std::string WithDecimalSeparator(std::string_view text, std::string_view sep);

}  // namespace mervalo
