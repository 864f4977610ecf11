// SPDX-License-Identifier: MIT
// Cost per call of reading a number, writing a result, and a whole ratio conversion
// (read, multiply, divide, write) as the window and mervalo-cli do it; and of
// finding a pair of typed unit names, known and unknown (with the suggestions).
#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Convert.h"
#include "UnitNames.h"

namespace {

using namespace mervalo;

// A mix of what people type: short integers, decimals, exponents, long digit runs.
constexpr std::array<std::string_view, 8> kInputs = {
    "1", "39.37", "-3", "0.000123456789", "2.5E15", "1234567.25", "100", "3.14159265358979",
};

void BM_ParseDecimal(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseDecimal(kInputs[k]));
        k = (k + 1) % kInputs.size();
    }
}
BENCHMARK(BM_ParseDecimal);

// Results of real conversions: factors' many digits, large and tiny exponents.
const std::array<long double, 8> kValues = {
    39.37007874L, 1.057023411E-16L, 3.085677581E22L, 0.7456999L,
    -459.4L, 1.0L / 3.0L, 6.02217364E+26L, 12000.0123L,
};

void BM_FormatResult(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatResult(kValues[k]));
        k = (k + 1) % kValues.size();
    }
}
BENCHMARK(BM_FormatResult);

void BM_FormatResult18Digits(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatResult(kValues[k], ".", 18));
        k = (k + 1) % kValues.size();
    }
}
BENCHMARK(BM_FormatResult18Digits);

void BM_UnitXfer(benchmark::State& state) {
    const auto entries = Category(1).entries;  // length: 27 units
    ConversionState conv;
    std::size_t k = 0;
    int from = 4, to = 6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UnitXfer(entries, from, to, kInputs[k], conv));
        k = (k + 1) % kInputs.size();
        from = (from + 5) % 27;
        to = (to + 7) % 27;
    }
}
BENCHMARK(BM_UnitXfer);

// Known pairs; after the first few look-ups a process reads names from its index.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPairs = {{
    {"km/h", "m/s"}, {"N/mm2", "psi"}, {"cSt", "m2/s"}, {"\u338F", "lb"}, {"W/m.K", "W/mK"},
    {"Ah", "C"},
}};

void BM_MatchPair(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MatchPair(kPairs[k].first, kPairs[k].second));
        k = (k + 1) % kPairs.size();
    }
}
BENCHMARK(BM_MatchPair);

// Misspelt names: the look-up finds nothing, then the close names are sought, within
// the other unit's quantity or (second argument 0) among every name.
constexpr std::array<std::string_view, 6> kTypos = {"inhc", "kilogrm", "psii", "fett", "cStt", "mpaa"};

void BM_SuggestUnknown(benchmark::State& state) {
    const QuantityCategory* within[] = {&Category(12)};
    const bool anywhere = state.range(0) == 0;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MatchEverywhere(kTypos[k]));
        benchmark::DoNotOptimize(
            Suggest(kTypos[k], 3, anywhere ? std::span<const QuantityCategory* const>{} : within));
        k = (k + 1) % kTypos.size();
    }
}
BENCHMARK(BM_SuggestUnknown)->Arg(0)->Arg(1);

}  // namespace
