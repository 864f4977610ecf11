// SPDX-License-Identifier: MIT
// The rules that turn an input text into a result text over the catalogue
// (Catalogue.h).
//
// Data flow: a caller (window or CLI) picks a category, two units of it and an input
// text, and calls ConvertText. It reads the input (ParseDecimal), converts the value
// with ConvertValue, the one rule, by the table's numbers or by the definitions
// (Values), in 80-bit extended precision, and FormatResult writes it. UnitXfer and
// TempCompute are the table's rules on their own, as the window's events run them.
// Failures are ConversionError exceptions carrying the exact message the user sees.
// The catalogue is read-only constant data; the caller owns the state (LastInput,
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

/// A temperature difference of `x` degrees of scale `from` (0..3, as TempValue) in
/// degrees of `to`: the size of the degrees only, never an offset (a rise of 10 ℃ is
/// one of 18 ℉). The table's steps 9 × 0.2 and 5 × (1/9); by the definitions 9/5 and
/// 5/9 exactly. Throws as TempValue does.
Real DifferenceValue(Real x, int from, int to, Values values);


/// Absolute zero on temperature scale `scale` (0..3): by the table's whole offsets
/// −273 ℃ and −460 ℉, by definition −273.15 ℃ and −459.67 ℉; 0 K and 0 R either way.
/// Throws std::out_of_range for another scale.
Real AbsoluteZero(int scale, Values values);

/// True when `x` on scale `scale` lies below that absolute zero: no such temperature
/// exists, though the formulas still give a number for it.
bool BelowAbsoluteZero(int scale, Real x, Values values);

/// The one conversion rule, by either set of numbers: `x` in `from` as a value in `to`.
/// By the table, ratio units multiply by the target's factor and divide by the
/// source's (each scaled by its multiple's power of ten), temperatures take TempValue;
/// by the definitions, ValueByDefinitions (Definitions.h). Positions outside the
/// category throw std::out_of_range, a multiple of a temperature std::logic_error, an
/// infinite result "Floating point overflow".
Real ConvertValue(const QuantityCategory& category, UnitRef from, UnitRef to, Real x,
                  Values values = Values::Table);

/// The one way to convert a text: what the window's result field shows for `input`
/// converted from `from` to `to` of `category`. Checks the positions first
/// (std::out_of_range); empty input gives "" and changes nothing; otherwise reads the
/// input (a ConversionError for a text that is no number, nothing changed), stores it
/// in LastInput, converts it with ConvertValue (an overflow leaves LastInput stored)
/// and stores and writes LastResult. For table rows, by the table, the result is
/// UnitXfer's, and TempCompute's for temperature.
std::string ConvertText(const QuantityCategory& category, UnitRef from, UnitRef to,
                        std::string_view input, ConversionState& state,
                        std::string_view sep = ".", int digits = 7,
                        Values values = Values::Table);
/// The same between rows of the lists.
std::string ConvertText(const QuantityCategory& category, int from, int to,
                        std::string_view input, ConversionState& state,
                        std::string_view sep = ".", int digits = 7,
                        Values values = Values::Table);

}  // namespace mervalo
