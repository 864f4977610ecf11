// SPDX-License-Identifier: MIT
// Access to the definitions, the deviation of each factor from them, and the texts
// built from both (CLI column, tooltip).
#include "Definitions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Convert.h"

namespace mervalo {

namespace {

// Written as text, not as single characters: × and π take several bytes in UTF-8, so
// IsPlainDecimal has to search for them as strings.
constexpr std::string_view kTimes = "×";
constexpr std::string_view kPi = "π";

// Size of the category's base entry (factor 1) in the reference unit.
Real BaseSize(int id) {
    // The base entry is the one whose factor is exactly 1. One without a definition is passed over
    // and the search goes on, since its size could not anchor the other entries.
    const QuantityCategory& c = Category(id);
    for (std::size_t k = 0; k < c.entries.size(); ++k) {
        if (c.entries[k].factor.value == Real(1)) {
            if (!c.entries[k].exact.empty()) return c.entries[k].size;
        }
    }
    throw std::logic_error("category " + std::to_string(id) + " has no defined base unit");
}

// |value| with `significant` (1..18) digits as a plain decimal (no exponent), without
// a sign; "INF" or "NAN" as FormatResult writes them for a value that is not finite.
std::string PlainDigits(Real value, int significant, std::string_view sep) {
    // These values must leave before the formatting below: their text holds no exponent, so the
    // parsing would end in a logic_error.
    if (IsNaN(value)) return "NAN";
    if (IsInf(value)) return "INF";
    significant = std::clamp(significant, 1, 18);
    // to_chars, unlike printf, ignores the process locale: its point is always '.'.
    char buf[64];
    // One digit stands before the point, so the precision is one less than the digits wanted:
    // 0.01234 with 3 digits gives "1.23e-02".
    const auto res = RealToChars(buf, buf + sizeof buf, Abs(value),
                                 std::chars_format::scientific, significant - 1);
    if (res.ec != std::errc()) throw std::logic_error("PlainDigits: no room for the digits");
    // buf holds "d.ddde±xx" up to res.ptr: collect the digits and the exponent.
    const std::string_view written(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = written.find('e');
    if (e == std::string_view::npos || e + 1 == written.size())
        throw std::logic_error("PlainDigits: no exponent in '" + std::string(written) + "'");
    std::string_view expText = written.substr(e + 1);
    // from_chars accepts a minus sign but not a plus.
    if (expText.front() == '+') expText.remove_prefix(1);
    int exp = 0;
    const auto expRes = std::from_chars(expText.data(), expText.data() + expText.size(), exp);
    if (expRes.ec != std::errc() || expRes.ptr != expText.data() + expText.size())
        throw std::logic_error("PlainDigits: no exponent in '" + std::string(written) + "'");
    // Trailing zeros are dropped, but one digit always stays, so zero comes out as "0".
    std::string digits;
    for (char ch : written.substr(0, e))
        if (ch != '.') digits += ch;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    // The zeros after the separator number -exp - 1: digits "123" with exponent -2 give "0", the
    // separator, one "0" and "123", so 0.0123.
    if (exp < 0) {
        out = "0";
        out += sep;
        out.append(static_cast<std::size_t>(-exp - 1), '0');
        out += digits;
    } else {
        // An exponent of n means n + 1 digits before the separator: "12" with exponent 3 is padded
        // to "1200", while "123" with exponent 1 is split into "12.3".
        const auto whole = static_cast<std::size_t>(exp) + 1;
        if (digits.size() <= whole) {
            out = digits + std::string(whole - digits.size(), '0');
        } else {
            out = digits.substr(0, whole);
            out += sep;
            out += digits.substr(whole);
        }
    }
    return out;
}

}  // namespace

UnitRecord DefinitionAt(int id, int pos) {
    const UnitList entries = Category(id).entries;
    if (pos < 0 || static_cast<std::size_t>(pos) >= entries.size())
        throw std::out_of_range("no position " + std::to_string(pos) + " in category " +
                                std::to_string(id));
    return entries[static_cast<std::size_t>(pos)];
}

// Turns a length_error or range_error from ExactValueOf into the same invalid_argument that a zero
// or non-finite value gets, so these failures look alike to the caller.
Real EvaluateExact(std::string_view exact) {
    Real value = Real();
    try {
        value = ExactValueOf(exact);
    } catch (const std::length_error&) {
        throw std::invalid_argument("not a definition: '" + std::string(exact) + "'");
    } catch (const std::range_error&) {
        throw std::invalid_argument("not a definition: '" + std::string(exact) + "'");
    }
    // A product past the range is no size either.
    if (!IsFinite(value) || value == Real(0))
        throw std::invalid_argument("not a definition: '" + std::string(exact) + "'");
    return value;
}

bool IsPlainDecimal(std::string_view exact) {
    return exact.find(kTimes) == std::string_view::npos && exact.find('/') == std::string_view::npos &&
           exact.find(kPi) == std::string_view::npos;
}

Real TableSize(int id, int pos) {
    // Temperature entries have no factor to divide by, so their sizes are fixed here. DefinitionAt
    // is called just for its position check; without it, position 7 would yield 1.
    if (id == kTemperatureCategory) {
        // The formulas scale Fahrenheit and Rankine degrees by 5 × (1/9).
        (void)DefinitionAt(id, pos);
        return (pos == 1 || pos == 3) ? ExactValueOf("5") * ExactValueOf("1/9") : Real(1);
    }
    // A factor counts how many units make one base unit, so size is its inverse: base size 1 and
    // factor 1000 give 0.001.
    return BaseSize(id) / FactorAt(id, pos);
}

// Relative, not absolute: a table size of 1.02 against a defined size of 1 gives 0.02, and a
// negative result means the table's unit is too small.
std::optional<Real> Deviation(int id, int pos) {
    const UnitRecord def = DefinitionAt(id, pos);
    if (def.exact.empty()) return std::nullopt;
    return TableSize(id, pos) / def.size - Real(1);
}

std::string DeviationText(std::optional<Real> deviation, std::string_view sep) {
    if (!deviation) return "-";
    if (Abs(*deviation) < kExactTolerance) return "0";
    // PlainDigits drops the sign, so it is put back here; -0.01234 becomes "-0.0123", a ratio and
    // not a percentage.
    return (*deviation < Real(0) ? "-" : "") + PlainDigits(*deviation, 3, sep);
}

std::string UnitTooltip(int id, int pos, std::string_view sep) {
    const std::string_view label = Labels(id).at(static_cast<std::size_t>(pos));
    const UnitRecord def = DefinitionAt(id, pos);
    const std::string unit(Category(id).reference);
    const std::string tableValue = FormatResult(TableSize(id, pos), sep) + " " + unit;

    std::string text;
    if (def.exact.empty()) {
        text = std::string(label) + ": 하나로 정해진 정의가 없음 · 이 표의 값: 1 " +
               std::string(label) + " = " + tableValue;
    } else {
        text = "1 " + std::string(label) + " = " + WithDecimalSeparator(def.exact, sep) + " " + unit;
        if (!IsPlainDecimal(def.exact))
            text += " ≈ " + FormatResult(def.size, sep) + " " + unit;
        text += IsMeasured(id, pos) ? " (CODATA 2018 측정값) · 이 표의 값: " : " (정의) · 이 표의 값: ";
        // Deviation has a value here, because the branch for an empty definition, its one empty
        // case, was taken above.
        const Real d = *Deviation(id, pos);
        if (Abs(d) < kExactTolerance) {
            text += "정확";
        } else {
            text += tableValue + " (" + (d < Real(0) ? "−" : "+") + PercentDigits(d, sep) + " %)";
        }
    }
    if (!def.note.empty()) text += " · " + std::string(def.note);
    return text;
}

bool IsMeasured(int id, int pos) {
    const UnitRecord def = DefinitionAt(id, pos);
    return !def.exact.empty() && def.note.find(kMeasuredSource) != std::string_view::npos;
}

// Gives the magnitude alone, so the caller writes the sign: both -0.0123 and 0.0123 give "1.2".
std::string PercentDigits(Real deviation, std::string_view sep) {
    return PlainDigits(deviation * Real(100), 2, sep);
}

// Lists by category, then position. Entries without a definition are left out here and collected
// by WithoutDefinition, so no entry is in both lists.
std::vector<EntryRef> VisibleDeviations() {
    std::vector<EntryRef> out;
    for (int id = 1; id <= kCategoryCount; ++id) {
        for (int pos = 0; pos < EntryCount(id); ++pos) {
            const auto d = Deviation(id, pos);
            if (d && Abs(*d) > kVisibleDeviation) out.push_back({id, pos});
        }
    }
    return out;
}

std::vector<EntryRef> WithoutDefinition() {
    std::vector<EntryRef> out;
    for (int id = 1; id <= kCategoryCount; ++id)
        for (int pos = 0; pos < EntryCount(id); ++pos)
            if (DefinitionAt(id, pos).exact.empty()) out.push_back({id, pos});
    return out;
}

}  // namespace mervalo
