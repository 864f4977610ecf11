// SPDX-License-Identifier: MIT
// What is said beside a result, the same in every front-end: the other mode's answer
// and how far the table's answer lies from the definition's, the warning for a
// temperature below absolute zero, and the result's tooltip. All texts are Korean,
// UTF-8, with the numbers written with `sep` as the decimal separator.
#pragma once

#include <string>
#include <string_view>

#include "Convert.h"

namespace mervalo {

/// `message` with a "." appended unless it already ends in one, as an error is shown.
std::string WithFinalPeriod(std::string message);

/// What `input` converted from `from` to `to` shows by `values`: the result text, or,
/// when the conversion fails, its message with a final period. Never throws for a
/// failed input; positions outside the category throw std::out_of_range.
std::string ResultOrReason(const QuantityCategory& category, UnitRef from, UnitRef to,
                           std::string_view input, std::string_view sep, Values values);

/// The mode a conversion is not shown in.
constexpr Values OtherValues(Values values) {
    return values == Values::Definitions ? Values::Table : Values::Definitions;
}

/// The deviation mark's text for a result `shown` by `values` beside `other`, the
/// other mode's answer: "정의값 0.3048000, 표값과 −0.0012 % (누르면 정의값으로 계산)".
/// Empty when the two agree in the shown digits or either is no number.
std::string DeviationMarkText(std::string_view shown, std::string_view other, Values values,
                              std::string_view sep);

/// The warning for a temperature `input` on scale `scale` (0..3) that lies below that
/// scale's absolute zero by `values`; empty for any other.
std::string BelowAbsoluteZeroText(int scale, Real input, Values values, std::string_view sep);

/// The result's tooltip: the other mode's answer where it differs, and, converting by
/// the definitions, which units had no single definition and kept the table's factor.
/// Empty for no result.
std::string ResultTipText(const QuantityCategory& category, UnitRef from, UnitRef to,
                          std::string_view shown, std::string_view other, Values values);

}  // namespace mervalo
