// SPDX-License-Identifier: MIT
// Values written in several units of one quantity, as people write heights, weights
// and times: "5 ft 3 in", 5'3", "1 lb 4 oz", "2 h 30 min" coming in, and "ft+in",
// "h+min+s" (or "ft;in") as the units a result goes out in: "5 ft 8.897638 in".
// The parts are converted one by one with ConvertValue, by the table or by the
// definitions as asked, and summed in the extended arithmetic.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Convert.h"

namespace mervalo {

/// One part of a value with units, as typed: "5" and "ft".
struct TypedPart {
    std::string number;
    std::string unit;
};

/// The parts of `text` when it is a value with one or more units: numbers (read with
/// `sep` or '.'), each followed by a unit name of one or more words, or glued to it
/// ("5ft3in"); ' or ′ right after a number stands for feet and " or ″ for inches. Only
/// the first number may carry a sign, which is the whole value's. nullopt for a text
/// of another shape (a plain number included).
std::optional<std::vector<TypedPart>> SplitValueWithUnits(std::string_view text, std::string_view sep);

/// A value with units read in one category, each part's unit found there.
struct ValueWithUnits {
    const QuantityCategory* category = nullptr;
    std::vector<UnitRef> units;
    std::vector<Real> numbers;  ///< the parts' numbers, the sign moved to `negative`
    bool negative = false;
    std::string problem;  ///< why the parts have no reading; empty when they have one
    bool unknownUnit = false;  ///< the problem is a part's unit that names no unit
};

/// Finds the one category where every part's unit names one unit (and `to` one too,
/// when given) and reads the numbers. A problem, not an exception, for parts that are
/// no units, of several quantities, of no common quantity, or temperatures (which do
/// not add), and a ConversionError for a number that does not read.
ValueWithUnits ReadValueWithUnits(const std::vector<TypedPart>& parts, std::string_view sep,
                                  const std::optional<std::string_view>& to = std::nullopt);

/// The parts summed as a value of `into`: each converted by `values`, then added.
/// Throws ConversionError("Floating point overflow") past the extended range.
Real SumOfParts(const ValueWithUnits& value, UnitRef into, Values values);

/// The unit names of a target written in parts ("ft+in", "h+min+s", "ft;in"), trimmed;
/// nullopt for a target without '+' or ';'. An empty part is kept (the caller says so).
std::optional<std::vector<std::string>> SplitTargetParts(std::string_view to);

/// `x` of `from` written in the units `parts` (largest first), named `names` as the
/// user wrote them: "5 ft 8.897638 in". Every part but the last is a whole number; the
/// last is written by the display rule with `digits`, or with `fraction` (a power of
/// two, 0 for none) as a whole number and a reduced fraction ("8 7/8"). A last part
/// that the display would show as one of the part before is carried; a negative value
/// keeps one sign in front. Throws ConversionError past the extended range.
std::string WriteInParts(const QuantityCategory& category, UnitRef from, Real x,
                         const std::vector<UnitRef>& parts, const std::vector<std::string>& names,
                         Values values, std::string_view sep, int digits, int fraction = 0);

/// A temperature difference's scale (0 Celsius, 1 Fahrenheit, 2 kelvin, 3 Rankine)
/// when `typed` names one: Δ (or ∆, or "delta") before a name of the scale: "ΔC",
/// "Δ℃", "ΔK", "deltaF", "delta-R". nullopt otherwise.
std::optional<int> TemperatureDifferenceScale(std::string_view typed);

}  // namespace mervalo
