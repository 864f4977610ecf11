// SPDX-License-Identifier: MIT
// The two conversion rules. All arithmetic is long double (x87 extended on x86-64),
// in the order written: results are compared digit for digit with the tables.
#include <cmath>
#include <stdexcept>
#include <string>

#include "Convert.h"
#include "Definitions.h"

namespace mervalo {

namespace {

[[noreturn]] void ThrowOverflow() { throw ConversionError("Floating point overflow"); }

void CheckPosition(std::size_t size, int pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= size)
        throw std::out_of_range("unit position " + std::to_string(pos) + " is outside the list");
}

// A list passed in by the caller may hold entries without a factor (temperature's
// carry 0), which would turn every result into NaN.
long double FactorOf(std::span<const UnitEntry> entries, int pos) {
    const UnitEntry& entry = entries[static_cast<std::size_t>(pos)];
    const long double factor = entry.factor.value;
    if (!(factor > 0.0L) || std::isinf(factor))
        throw std::invalid_argument("unit '" + std::string(entry.label) + "' has no factor");
    return factor;
}

// The four temperature scales: Celsius, Fahrenheit, kelvin, Rankine.
constexpr std::size_t kScales = 4;

// 9/5 and 5/9 are applied in two steps with these extended constants, as tabulated.
constexpr long double kFifth = 0.2L;
constexpr long double kNinth = 1.0L / 9.0L;

}  // namespace

std::string UnitXfer(std::span<const UnitEntry> entries, int from, int to,
                     std::string_view input, ConversionState& state, std::string_view sep,
                     int digits) {
    CheckPosition(entries.size(), from);
    CheckPosition(entries.size(), to);
    if (input.empty()) return {};
    const long double source = FactorOf(entries, from);
    const long double target = FactorOf(entries, to);
    const long double x = ParseDecimal(input, sep);
    state.LastInput = x;
    // Target factor first, then the division: the order decides the last bit.
    const long double p = x * target;
    if (std::isinf(p)) ThrowOverflow();
    const long double y = p / source;
    if (std::isinf(y)) ThrowOverflow();
    state.LastResult = y;
    return FormatResult(y, sep, digits);
}

long double TempValue(long double q, int from, int to) {
    CheckPosition(kScales, from);
    CheckPosition(kScales, to);
    // Read input is always finite; anything else would come out as a plausible number.
    if (!std::isfinite(q)) throw std::invalid_argument("temperature value is not finite");
    // Whole-number offsets 273 and 460 are intended: 0 K reads 0.6 on the Rankine scale.
    long double r = q;
    switch (from * 4 + to) {
        case 0 * 4 + 1: r = q * 9 * kFifth + 32; break;
        case 0 * 4 + 2: r = q + 273; break;
        case 0 * 4 + 3: r = q * 9 * kFifth + 32 + 460; break;
        case 1 * 4 + 0: r = (q - 32) * 5 * kNinth; break;
        case 1 * 4 + 2: r = (q - 32) * 5 * kNinth + 273; break;
        case 1 * 4 + 3: r = q + 460; break;
        case 2 * 4 + 0: r = q - 273; break;
        case 2 * 4 + 1: r = (q - 273) * 9 * kFifth + 32; break;
        case 2 * 4 + 3: r = (q - 273) * 9 * kFifth + 32 + 460; break;
        case 3 * 4 + 0: r = (q - 460 - 32) * 5 * kNinth; break;
        case 3 * 4 + 1: r = q - 460; break;
        case 3 * 4 + 2: r = (q - 460 - 32) * 5 * kNinth + 273; break;
        default: break;  // equal positions keep the input
    }
    if (std::isinf(r)) ThrowOverflow();
    return r;
}

std::string TempCompute(int from, int to, ConversionState& state, std::string_view sep,
                        int digits) {
    state.LastResult = TempValue(state.LastInput, from, to);
    return FormatResult(state.LastResult, sep, digits);
}

std::string ConvertText(const QuantityCategory& category, int from, int to,
                        std::string_view input, ConversionState& state, std::string_view sep,
                        int digits, Values values) {
    if (values == Values::Definitions)
        return ConvertByDefinitions(category, from, to, input, state, sep, digits);
    if (category.kind == CategoryKind::Ratio)
        return UnitXfer(category.entries, from, to, input, state, sep, digits);
    CheckPosition(category.entries.size(), from);
    CheckPosition(category.entries.size(), to);
    if (input.empty()) return {};
    state.LastInput = ParseDecimal(input, sep);
    return TempCompute(from, to, state, sep, digits);
}

}  // namespace mervalo
