// SPDX-License-Identifier: MIT
#include "ResultNotes.h"

#include <vector>

#include "Definitions.h"

namespace mervalo {

std::string WithFinalPeriod(std::string message) {
    // The empty test must come first, because `back()` on an empty string is undefined; an empty
    // message becomes ".".
    if (message.empty() || message.back() != '.') message += '.';
    return message;
}

std::string ResultOrReason(const QuantityCategory& category, UnitRef from, UnitRef to,
                           std::string_view input, std::string_view sep, Values values) {
    ConversionState scratch;  // a caller's own state stays that of the result it shows
    try {
        return ConvertText(category, from, to, input, scratch, sep, 7, values);
    } catch (const ConversionError& e) {
        // Only ConversionError becomes text here; a std::out_of_range for a bad position passes
        // through to the caller.
        return WithFinalPeriod(e.message());
    }
}

std::string DeviationMarkText(std::string_view shown, std::string_view other, Values values,
                              std::string_view sep) {
    // Compared as text, so two identical error messages also end here, before any parsing.
    if (shown.empty() || other == shown) return {};
    const bool definitions = values == Values::Definitions;
    // The roles swap with the mode so that the definition is the divisor either way, and the sign
    // means the same in both modes.
    const auto table = TryParseDecimal(definitions ? other : shown, sep);
    const auto defined = TryParseDecimal(definitions ? shown : other, sep);
    // An error message in either place parses to no number, and a defined result of 0 cannot be
    // divided by.
    if (!table || !defined || *defined == Real(0)) return {};
    // Worked from the rounded texts, not the full values: table 907.4410 beside defined 907.1847
    // gives d = 0.0002825, shown as "+0.028 %".
    const Real d = *table / *defined - Real(1);
    const std::string percent =
        (d < Real(0) ? "−" : "+") + PercentDigits(d, sep) + " %";
    const std::string theOther(other);
    return definitions ? "표값 " + theOther + ", 정의값과 " + percent + " (누르면 표값으로 계산)"
                       : "정의값 " + theOther + ", 표값과 " + percent + " (누르면 정의값으로 계산)";
}

std::string BelowAbsoluteZeroText(int scale, Real input, Values values, std::string_view sep) {
    if (!BelowAbsoluteZero(scale, input, values)) return {};
    // Indexed by `scale` without a range check, in the order of the temperature positions in
    // Exact.cpp.
    static constexpr std::string_view kScales[] = {"℃", "℉", "K", "R"};
    const std::string unit = " " + std::string(kScales[scale]);
    return FormatResult(input, sep) + unit + "는 절대영도(" +
           FormatResult(AbsoluteZero(scale, values), sep) + unit +
           ")보다 낮아 있을 수 없는 온도입니다. 결과는 공식이 주는 값입니다.";
}

std::string ResultTipText(const QuantityCategory& category, UnitRef from, UnitRef to,
                          std::string_view shown, std::string_view other, Values values) {
    if (shown.empty()) return {};
    const bool definitions = values == Values::Definitions;
    std::vector<std::string> says;
    if (other != shown)
        says.push_back(definitions ? "표의 값으로 계산하면 " + std::string(other)
                                   : "정의값으로 계산하면 " + std::string(other) +
                                         " (유틸리티 › 정의값으로 계산)");
    if (definitions && category.kind == CategoryKind::Ratio) {
        std::vector<std::string_view> without;
        for (const UnitRef unit : {from, to}) {
            const std::string_view label =
                category.entries[static_cast<std::size_t>(unit.position)].label;
            // A unit without a definition is one for which DefinedSize falls back to TableSize.
            // With two units at most, comparing with the first label is enough to name a repeated
            // row once.
            if (!HasDefinition(category.id, unit.position) &&
                (without.empty() || without.front() != label))
                without.push_back(label);
        }
        if (!without.empty()) {
            std::string list(without.front());
            if (without.size() > 1) list += ", " + std::string(without.back());
            says.push_back("하나로 정해진 정의가 없는 단위(" + list + ")는 표의 값으로 계산했습니다");
        }
    }
    std::string tip;
    for (const std::string& said : says) tip += (tip.empty() ? "" : " · ") + said;
    return tip;
}

}  // namespace mervalo
