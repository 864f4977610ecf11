// SPDX-License-Identifier: MIT
// The rules that turn an input text into a result text over the catalogue
// (Catalogue.h).
//
// Data flow: a caller (window or CLI) picks a category, two positions in its entry
// list and an input text, and calls ConvertText. It chooses UnitXfer (ratio
// categories) or ParseDecimal + TempCompute (temperature); these compute the value
// in 80-bit extended precision and FormatResult writes it. Failures are
// ConversionError exceptions carrying the exact message the user sees. The
// catalogue is read-only constant data; the caller owns the state (LastInput,
// LastResult).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Catalogue.h"
#include "Number.h"

namespace mervalo {

/// The values a conversion leaves behind; the window keeps them between events.
struct ConversionState {
    Real LastInput = Real();
    Real LastResult = Real();
};

/// Ratio conversion of `input` from position `from` to position `to` of `entries`.
/// A position outside `entries` throws std::out_of_range, whatever the input; an
/// entry without a positive finite factor throws std::invalid_argument. Empty input
/// gives "" and changes nothing. Parse failure changes nothing; on overflow LastInput
/// is already stored and "Floating point overflow" is thrown.
std::string UnitXfer(UnitList entries, int from, int to,
                     std::string_view input, ConversionState& state,
                     std::string_view sep = ".", int digits = 7);
/// The same rule on a list of the caller's own.
std::string UnitXfer(std::span<const UnitRecord> entries, int from, int to,
                     std::string_view input, ConversionState& state,
                     std::string_view sep = ".", int digits = 7);

/// Temperature conversion of state.LastInput between the four scales (positions 0..3:
/// Celsius, Fahrenheit, kelvin, Rankine); sets LastResult and returns its text. Throws
/// as TempValue does, leaving the state as it was.
std::string TempCompute(int from, int to, ConversionState& state,
                        std::string_view sep = ".", int digits = 7);

/// The same temperature formulas on a plain value (no state). A position outside
/// 0..3 throws std::out_of_range, a value that is not finite std::invalid_argument,
/// an infinite result "Floating point overflow".
Real TempValue(Real q, int from, int to);

/// Which numbers a conversion uses: the table's factors and the offsets 273 and 460
/// (the default, the reference table's results), or each unit's definition
/// (Definitions.h) with 273.15 and 459.67.
enum class Values { Table, Definitions };

/// The one way to convert a text: what the window's result field shows for `input`
/// converted from position `from` to `to` of `category`. Ratio categories go through
/// UnitXfer; temperature reads the input into LastInput and runs TempCompute. Both
/// check the positions against the category first (std::out_of_range). Empty input
/// gives "" in both and changes nothing. Throws as those rules do. With
/// Values::Definitions, ConvertByDefinitions does the same by the definitions.
std::string ConvertText(const QuantityCategory& category, int from, int to,
                        std::string_view input, ConversionState& state,
                        std::string_view sep = ".", int digits = 7,
                        Values values = Values::Table);

/// ConvertText between units that may be decimal multiples of their rows ("ksi",
/// "cSt"): by the table, the rows' factors scaled by the powers of ten; by the
/// definitions, the rows' value scaled. The same contract, and the same result as
/// above where both exponents are 0. A multiple of a temperature throws
/// std::logic_error.
std::string ConvertText(const QuantityCategory& category, UnitRef from, UnitRef to,
                        std::string_view input, ConversionState& state,
                        std::string_view sep = ".", int digits = 7,
                        Values values = Values::Table);

}  // namespace mervalo
