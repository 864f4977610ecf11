// SPDX-License-Identifier: MIT
// A whole conversion as the window runs it: any category, any two positions, any
// input bytes, either separator. Byte 0 picks the category, bytes 1 and 2 the
// positions, bit 0 of byte 3 the separator; the rest is the input text. Ratio
// categories go through UnitXfer, temperature through ParseDecimal and TempCompute.
// The outcome must be "" (empty input only, nothing stored), a result text showing
// the converted value, the parse error echoing the input (nothing stored), or
// "Floating point overflow" exactly when the arithmetic leaves the extended range
// (LastInput stored, LastResult untouched). Overflow is decided here on the operands
// scaled down by 2^64, where the same roundings happen without reaching the limit.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "Convert.h"
#include "FuzzCheck.h"

using namespace mervalo;
using namespace mervalo::fuzz;

namespace {

constexpr long double kInputBefore = 123.25L;   // state the conversion may overwrite
constexpr long double kResultBefore = -456.5L;
constexpr int kShift = 64;

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

long double Down(long double v) { return std::ldexp(v, -kShift); }

const long double kLimit = Down(LDBL_MAX);

// The temperature formulas on q scaled down, every step checked against the scaled
// limit: the real arithmetic overflows exactly where one of these steps passes it.
long double ScaledTemperature(long double qs, int a, int b, bool& over) {
    const long double fifth = 0.2L, ninth = 1.0L / 9.0L;
    const long double k32 = Down(32), k273 = Down(273), k460 = Down(460);
    auto step = [&](long double v) {
        if (std::fabs(v) > kLimit) over = true;
        return v;
    };
    switch (a * 4 + b) {
        case 1: return step(step(step(qs * 9) * fifth) + k32);
        case 2: return step(qs + k273);
        case 3: return step(step(step(step(qs * 9) * fifth) + k32) + k460);
        case 4: return step(step(step(qs - k32) * 5) * ninth);
        case 6: return step(step(step(step(qs - k32) * 5) * ninth) + k273);
        case 7: return step(qs + k460);
        case 8: return step(qs - k273);
        case 9: return step(step(step(step(qs - k273) * 9) * fifth) + k32);
        case 11: return step(step(step(step(step(qs - k273) * 9) * fifth) + k32) + k460);
        case 12: return step(step(step(step(qs - k460) - k32) * 5) * ninth);
        case 13: return step(qs - k460);
        case 14: return step(step(step(step(step(qs - k460) - k32) * 5) * ninth) + k273);
        default: return qs;
    }
}

// The shown text must be a result text within display rounding of `expected`
// (scaled down like the operands). Below the normal range the scaled operands have
// lost bits; the absolute tolerance covers that.
void CheckShown(const std::string& shown, std::string_view sep, long double expected,
                std::string_view input) {
    const auto text = ReadNumberText(shown, sep, 7);
    Require(text.has_value(), "result is not a result text", input, shown);
    const long double read = Down(ParseDecimal(shown, sep));
    const long double error = std::fabs(read - expected);
    Require(error <= 1e-6L * std::fabs(expected) + 1e-4915L, "result is not the converted value",
            input, shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int id = 1 + data[0] % kCategoryCount;
    const int count = EntryCount(id);
    const int from = data[1] % count;
    const int to = data[2] % count;
    const std::string_view sep = (data[3] & 1) ? "," : ".";
    const std::string_view input(reinterpret_cast<const char*>(data + 4), size - 4);

    ConversionState state{kInputBefore, kResultBefore};
    std::string result;
    std::optional<std::string> error;
    const bool temperature = id == kTemperatureCategory;
    if (temperature && input.empty()) return 0;  // the window never asks for it

    try {
        if (temperature) {
            state.LastInput = ParseDecimal(input, sep);
            result = TempCompute(from, to, state, sep);
        } else {
            result = UnitXfer(Category(id).entries, from, to, input, state, sep);
        }
    } catch (const ConversionError& e) {
        error = e.message();
    }

    const auto unchanged = [&] {
        return SameBits(state.LastInput, kInputBefore) && SameBits(state.LastResult, kResultBefore);
    };
    if (input.empty()) {
        Require(!error && result.empty() && unchanged(), "empty input did not give empty result",
                input, error.value_or(result));
        return 0;
    }

    long double x = 0.0L;
    try {
        x = ParseDecimal(input, sep);
    } catch (const ConversionError& e) {
        Require(error == e.message(), "unreadable input gave another outcome", input,
                error.value_or(result));
        Require(unchanged(), "unreadable input changed the state", input);
        return 0;
    }
    Require(SameBits(state.LastInput, x), "LastInput is not the parsed input", input);

    bool over = false;
    long double expected = 0.0L;
    if (temperature) {
        expected = ScaledTemperature(Down(x), from, to, over);
    } else {
        const long double target = FactorAt(id, to), source = FactorAt(id, from);
        const long double p = Down(x) * target;
        const long double y = p / source;
        over = std::fabs(p) > kLimit || std::fabs(y) > kLimit;
        expected = Down(x) * (target / source);
    }
    if (over) {
        Require(error == "Floating point overflow", "overflow not reported", input,
                error.value_or(result));
        Require(SameBits(state.LastResult, kResultBefore), "overflow changed LastResult", input);
        return 0;
    }
    Require(!error, "conversion failed without overflow", input, error.value_or(""));
    Require(FormatResult(state.LastResult, sep) == result, "result text is not LastResult", input,
            result);
    CheckShown(result, sep, expected, input);
    return 0;
}
