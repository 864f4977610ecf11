// SPDX-License-Identifier: MIT
// What each catalogue entry is by today's definition, and how far the table's factor
// is from it. The factors themselves never change (results must stay as they are);
// this is the knowledge beside them, for the tooltips, `mervalo-cli --list` and the
// help's accuracy table.
//
// Data flow: each unit record (units/*.cpp) holds its definition beside its factor,
// in the category's reference unit (the coherent SI unit, "m³/s" for volume flow).
// `exact` is the size of one unit in that reference unit, written as a
// product/quotient of decimals and π ("0.003785411784/60"); its value, rounded once,
// is worked out when the lists are compiled (ExactValue.h). Deviation compares the
// size the table's factor gives (base size ÷ factor) with it, and a conversion by
// definitions (ConvertText with Values::Definitions) multiplies and divides by it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Convert.h"
#include "ExactValue.h"

namespace mervalo {

/// Deviations smaller than this are rounding of a factor written out to 10 or more
/// digits; they count as exact.
inline constexpr Real kExactTolerance = ExactValueOf("1E-9");
/// Deviations larger than this show within the 7 digits of a result.
inline constexpr Real kVisibleDeviation = ExactValueOf("5E-8");

/// The record at `pos` of category `id`, for its definition (`exact`, `size`, `note`;
/// written in the category's `reference` unit); throws std::out_of_range.
UnitRecord DefinitionAt(int id, int pos);

/// Value of an `exact` text, rounded once to the nearest Real (ExactValueOf);
/// throws std::invalid_argument for a text that is not decimals, "π", "×" and "/".
Real EvaluateExact(std::string_view exact);

/// True when an `exact` text is a single decimal (no "×", "/" or "π"), so that it
/// needs no evaluated value beside it.
bool IsPlainDecimal(std::string_view exact);

/// (size of the unit by the table's factor) ÷ (size by its definition) − 1, or
/// nothing when the unit has no single exact definition. Temperature compares the
/// size of one degree (the zero points are in the note).
std::optional<Real> Deviation(int id, int pos);

/// Size of one unit in the reference unit as the table's factor has it.
Real TableSize(int id, int pos);

/// Signed deviation as a plain decimal fraction with 3 significant digits
/// ("0.000282", "-0.0000212"), "0" below kExactTolerance, "-" for none.
std::string DeviationText(std::optional<Real> deviation, std::string_view sep = ".");

/// The Korean tooltip of a unit-list row: definition, the table's value and the
/// deviation, e.g. "1 US ton = 907.18474 kg (정의) · 이 표의 값: 907.441 kg (+0.028 %)".
std::string UnitTooltip(int id, int pos, std::string_view sep = ".");

/// Named in the note of a unit whose `exact` is not a definition but the recommended
/// value of a measured constant (the dalton in kg, the atomic mass unit's energy).
inline constexpr std::string_view kMeasuredSource = "CODATA 2018";
/// True when the unit's `exact` is such a measured value: it is used as a definition
/// is, and named for what it is.
bool IsMeasured(int id, int pos);

/// True when the unit has a single exact definition; a conversion by definitions
/// takes the table's factor for a unit without one. Throws std::out_of_range.
bool HasDefinition(int id, int pos);

/// Size of one unit in the reference unit as a conversion by definitions takes it:
/// the definition, or TableSize for a unit without one (ratio categories only).
Real DefinedSize(int id, int pos);

/// What a conversion by definitions makes of `x`: x × DefinedSize(from) ÷
/// DefinedSize(to); for temperature the formulas with 273.15 and 459.67 in place of
/// 273 and 460. Throws ConversionError("Floating point overflow") when the result
/// leaves the extended range, std::out_of_range for a position outside the list.
Real ValueByDefinitions(int id, int from, int to, Real x);
/// The same for units that may be decimal multiples: the rows' value, then scaled by
/// the multiples' powers of ten (exact, so the definition decides every digit).
Real ValueByDefinitions(int id, UnitRef from, UnitRef to, Real x);

/// |deviation| in per cent with 2 significant digits as a plain decimal, no sign:
/// 0.0002825 gives "0.028".
std::string PercentDigits(Real deviation, std::string_view sep = ".");

/// A catalogue entry addressed by category id and position.
struct EntryRef {
    int id;
    int pos;
};
/// Every entry whose deviation is above kVisibleDeviation, in catalogue order.
std::vector<EntryRef> VisibleDeviations();
/// Every entry without a single exact definition, in catalogue order.
std::vector<EntryRef> WithoutDefinition();

}  // namespace mervalo
