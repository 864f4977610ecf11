// SPDX-License-Identifier: MIT
// The two conversion rules. All arithmetic is Real (x87 extended, by the hardware or
// in software),
// in the order written: results are compared digit for digit with the tables.
#include <cmath>
#include <stdexcept>
#include <string>

#include "Convert.h"
#include "Definitions.h"
#include "ExactValue.h"
#include "RuleChecks.h"

namespace mervalo {

namespace {

using rules::CheckPosition;
using rules::Finite;
using rules::ThrowOverflow;

// A list passed in by the caller may hold entries without a factor (temperature's
// carry 0), which would turn every result into NaN.
template <class List>
Real FactorOf(const List& entries, int pos) {
    const UnitRecord entry = entries[static_cast<std::size_t>(pos)];
    const Real factor = entry.factor.value;
    if (!(factor > Real(0)) || IsInf(factor))
        throw std::invalid_argument("unit '" + std::string(entry.label) + "' has no factor");
    return factor;
}

// The four temperature scales: Celsius, Fahrenheit, kelvin, Rankine.
constexpr std::size_t kScales = 4;

// 9/5 and 5/9 are applied in two steps with these extended constants, as tabulated.
constexpr Real kFifth = ExactValueOf("0.2");
constexpr Real kNinth = ExactValueOf("1/9");
// The whole numbers of the formulas, as extended values.
constexpr Real k5 = ExactValueOf("5"), k9 = ExactValueOf("9"), k32 = ExactValueOf("32"),
               k273 = ExactValueOf("273"), k460 = ExactValueOf("460");

template <class List>
std::string Xfer(const List& entries, int from, int to, std::string_view input,
                 ConversionState& state, std::string_view sep, int digits) {
    CheckPosition(entries.size(), from);
    CheckPosition(entries.size(), to);
    if (input.empty()) return {};
    const Real source = FactorOf(entries, from);
    const Real target = FactorOf(entries, to);
    const Real x = ParseDecimal(input, sep);
    state.LastInput = x;
    // Target factor first, then the division: the order decides the last bit.
    const Real p = Finite(x * target);
    const Real y = Finite(p / source);
    state.LastResult = y;
    return FormatResult(y, sep, digits);
}

}  // namespace

std::string UnitXfer(UnitList entries, int from, int to, std::string_view input,
                     ConversionState& state, std::string_view sep, int digits) {
    return Xfer(entries, from, to, input, state, sep, digits);
}

std::string UnitXfer(std::span<const UnitRecord> entries, int from, int to,
                     std::string_view input, ConversionState& state, std::string_view sep,
                     int digits) {
    return Xfer(entries, from, to, input, state, sep, digits);
}

Real TempValue(Real q, int from, int to) {
    CheckPosition(kScales, from);
    CheckPosition(kScales, to);
    // Read input is always finite; anything else would come out as a plausible number.
    if (!IsFinite(q)) throw std::invalid_argument("temperature value is not finite");
    // Whole-number offsets 273 and 460 are intended: 0 K reads 0.6 on the Rankine scale.
    Real r = q;
    switch (from * 4 + to) {
        case 0 * 4 + 1: r = q * k9 * kFifth + k32; break;
        case 0 * 4 + 2: r = q + k273; break;
        case 0 * 4 + 3: r = q * k9 * kFifth + k32 + k460; break;
        case 1 * 4 + 0: r = (q - k32) * k5 * kNinth; break;
        case 1 * 4 + 2: r = (q - k32) * k5 * kNinth + k273; break;
        case 1 * 4 + 3: r = q + k460; break;
        case 2 * 4 + 0: r = q - k273; break;
        case 2 * 4 + 1: r = (q - k273) * k9 * kFifth + k32; break;
        case 2 * 4 + 3: r = (q - k273) * k9 * kFifth + k32 + k460; break;
        case 3 * 4 + 0: r = (q - k460 - k32) * k5 * kNinth; break;
        case 3 * 4 + 1: r = q - k460; break;
        case 3 * 4 + 2: r = (q - k460 - k32) * k5 * kNinth + k273; break;
        default: break;  // equal positions keep the input
    }
    if (IsInf(r)) ThrowOverflow();
    return r;
}

std::string TempCompute(int from, int to, ConversionState& state, std::string_view sep,
                        int digits) {
    state.LastResult = TempValue(state.LastInput, from, to);
    return FormatResult(state.LastResult, sep, digits);
}

Real DifferenceValue(Real x, int from, int to, Values values) {
    CheckPosition(kScales, from);
    CheckPosition(kScales, to);
    if (!IsFinite(x)) throw std::invalid_argument("temperature difference is not finite");
    const bool fromFahrenheitSize = from == 1 || from == 3, toFahrenheitSize = to == 1 || to == 3;
    Real r = x;
    if (!fromFahrenheitSize && toFahrenheitSize)
        r = values == Values::Table ? x * k9 * kFifth : x * k9 / k5;
    else if (fromFahrenheitSize && !toFahrenheitSize)
        r = values == Values::Table ? x * k5 * kNinth : x * k5 / k9;
    if (IsInf(r)) ThrowOverflow();
    return r;
}

Real AbsoluteZero(int scale, Values values) {
    CheckPosition(kScales, scale);
    static constexpr Real kTable[] = {-k273, -k460, Real(), Real()};
    static constexpr Real kDefined[] = {-ExactValueOf("273.15"), -ExactValueOf("459.67"), Real(),
                                        Real()};
    return (values == Values::Definitions ? kDefined : kTable)[scale];
}

bool BelowAbsoluteZero(int scale, Real x, Values values) { return x < AbsoluteZero(scale, values); }

namespace {

// How many of `unit` make one base unit (FactorOf), refused when its row has none.
Real ScaledFactor(const QuantityCategory& category, UnitRef unit) {
    const Real factor = FactorOf(category.entries, unit.position);
    if (unit.IsRow()) return factor;
    return mervalo::FactorOf(category, unit);
}

// A conversion's units, checked, and the table's factors where it takes them: all
// that can fail about the units fails here, before any state changes.
struct Rule {
    const QuantityCategory& category;
    UnitRef from, to;
    Values values;
    Real source = Real(), target = Real();

    Rule(const QuantityCategory& c, UnitRef f, UnitRef t, Values v)
        : category(c), from(f), to(t), values(v) {
        CheckPosition(category.entries.size(), from.position);
        CheckPosition(category.entries.size(), to.position);
        if (category.kind == CategoryKind::Temperature && !(from.IsRow() && to.IsRow()))
            throw std::logic_error("a temperature scale has no multiples");
        if (category.kind == CategoryKind::Ratio && values == Values::Table) {
            source = ScaledFactor(category, from);
            target = ScaledFactor(category, to);
        }
    }

    Real operator()(Real x) const {
        if (values == Values::Definitions) return ValueByDefinitions(category.id, from, to, x);
        if (category.kind == CategoryKind::Temperature) return TempValue(x, from.position, to.position);
        // Target factor first, then the division: the order decides the last bit.
        const Real p = Finite(x * target);
        return Finite(p / source);
    }
};

}  // namespace

Real ConvertValue(const QuantityCategory& category, UnitRef from, UnitRef to, Real x,
                  Values values) {
    return Rule(category, from, to, values)(x);
}

std::string ConvertText(const QuantityCategory& category, UnitRef from, UnitRef to,
                        std::string_view input, ConversionState& state, std::string_view sep,
                        int digits, Values values) {
    const Rule rule(category, from, to, values);
    if (input.empty()) return {};
    const Real x = ParseDecimal(input, sep);
    state.LastInput = x;  // kept even when the conversion below overflows
    state.LastResult = rule(x);
    return FormatResult(state.LastResult, sep, digits);
}

std::string ConvertText(const QuantityCategory& category, int from, int to,
                        std::string_view input, ConversionState& state, std::string_view sep,
                        int digits, Values values) {
    return ConvertText(category, UnitRef{from, 0}, UnitRef{to, 0}, input, state, sep, digits,
                       values);
}

}  // namespace mervalo
