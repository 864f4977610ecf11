// SPDX-License-Identifier: MIT
// Conversion by definitions: the same steps as the table's rules (read, store
// LastInput, compute, store LastResult, write), with each unit's defined size in
// place of its factor and 273.15 and 459.67 in place of 273 and 460.
#include <cmath>
#include <string>

#include "Convert.h"
#include "Definitions.h"
#include "ExactValue.h"
#include "RuleChecks.h"

namespace mervalo {

namespace {

using rules::Finite;
using rules::ThrowOverflow;

void CheckPosition(const QuantityCategory& category, int pos) {
    rules::CheckPosition(category.entries.size(), pos);
}

// Each constant is its decimal rounded once. 9/5 and 5/9 are applied in two steps,
// as the table's formulas do, so Celsius and Fahrenheit convert alike in both.
constexpr Real kFifth = ExactValueOf("0.2");
constexpr Real kNinth = ExactValueOf("1/9");
constexpr Real kIcePoint = ExactValueOf("273.15");         // 0 ℃ in K
constexpr Real kFahrenheitZero = ExactValueOf("459.67");   // 0 ℉ in R
constexpr Real kIcePointRankine = ExactValueOf("491.67");  // 0 ℃ in R
constexpr Real k5 = ExactValueOf("5"), k9 = ExactValueOf("9"), k32 = ExactValueOf("32");

// Each pair subtracts or adds the offset on the side where the other scale's zero
// is a decimal, so a value at that zero gives exactly 0 (273.15 K is 0 ℃, not 1E-17).
Real TemperatureByDefinitions(Real q, int from, int to) {
    Real r = q;
    switch (from * 4 + to) {
        case 0 * 4 + 1: r = q * k9 * kFifth + k32; break;
        case 0 * 4 + 2: r = q + kIcePoint; break;
        case 0 * 4 + 3: r = (q + kIcePoint) * k9 * kFifth; break;
        case 1 * 4 + 0: r = (q - k32) * k5 * kNinth; break;
        case 1 * 4 + 2: r = (q + kFahrenheitZero) * k5 * kNinth; break;
        case 1 * 4 + 3: r = q + kFahrenheitZero; break;
        case 2 * 4 + 0: r = q - kIcePoint; break;
        case 2 * 4 + 1: r = q * k9 * kFifth - kFahrenheitZero; break;
        case 2 * 4 + 3: r = q * k9 * kFifth; break;
        case 3 * 4 + 0: r = (q - kIcePointRankine) * k5 * kNinth; break;
        case 3 * 4 + 1: r = q - kFahrenheitZero; break;
        case 3 * 4 + 2: r = q * k5 * kNinth; break;
        default: break;  // equal positions keep the input
    }
    if (IsInf(r)) ThrowOverflow();
    return r;
}

}  // namespace

bool HasDefinition(int id, int pos) { return !DefinitionAt(id, pos).exact.empty(); }

Real DefinedSize(int id, int pos) {
    const UnitRecord def = DefinitionAt(id, pos);
    return def.exact.empty() ? TableSize(id, pos) : def.size;
}

Real ValueByDefinitions(int id, int from, int to, Real x) {
    const QuantityCategory& category = Category(id);
    CheckPosition(category, from);
    CheckPosition(category, to);
    if (category.kind == CategoryKind::Temperature) return TemperatureByDefinitions(x, from, to);
    // The source's size first, then the division: value × def(FROM) ÷ def(TO).
    const Real p = Finite(x * DefinedSize(id, from));
    const Real y = Finite(p / DefinedSize(id, to));
    return y;
}

Real ValueByDefinitions(int id, UnitRef from, UnitRef to, Real x) {
    const Real row = ValueByDefinitions(id, from.position, to.position, x);
    if (from.exponent == to.exponent && from.derived == to.derived) return row;
    return Finite(RescaleRows(row, from, to));
}

}  // namespace mervalo
