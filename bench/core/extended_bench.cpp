// SPDX-License-Identifier: MIT
// Cost per operation of the software extended type against the hardware long double:
// add, multiply, divide on ordinary values, reading decimal texts (ordinary ones, which
// take the one-operation route, and long or far ones, which take the exact one), and
// writing ordinary values shortest and with 18 significant digits.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Extended.h"

namespace {

using mervalo::Extended;

constexpr std::size_t kCount = 1024;  // a power of two, for the index mask

// Ordinary magnitudes with full significands, as the conversions produce.
std::vector<Extended> Operands(std::uint64_t seed) {
    // The fixed seed gives the same operands on every run, so two runs time the same work.
    std::mt19937_64 rng(seed);
    std::vector<Extended> v(kCount);
    // The biased exponent runs from 16343 to 16422, so magnitudes go from 2^-40 to just under
    // 2^40; bit 15 stays clear, which keeps the values positive. The integer bit makes each one a
    // normal number. Products and quotients of two such values stay far from overflow and
    // denormals. The two rng() calls may be evaluated in either order, so another compiler may
    // build a different list from the same seed.
    for (auto& x : v)
        x = Extended::FromBits(static_cast<std::uint16_t>(16383 - 40 + rng() % 80),
                               rng() | Extended::kIntegerBit);
    return v;
}

template <typename Op>
void SoftBinary(benchmark::State& state, Op op) {
    // The seeds differ because equal ones would make a[k] and b[k] the same value and every
    // quotient 1. Both lists are built before the timed loop starts.
    const auto a = Operands(1), b = Operands(2);
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(a[k], b[k]));
        // 1023 + 1 = 1024, and 1024 & 1023 = 0, so the index wraps without a division that would
        // add to the measured time.
        k = (k + 1) & (kCount - 1);
    }
}

#ifdef MERVALO_HAVE_X87_LONG_DOUBLE
template <typename Op>
void NativeBinary(benchmark::State& state, Op op) {
    // These are the seeds of SoftBinary, so both types work on the same pairs. The conversion to
    // long double happens before the timed loop and is not counted.
    const auto sa = Operands(1), sb = Operands(2);
    std::vector<long double> a, b;
    for (std::size_t i = 0; i < kCount; ++i) {
        a.push_back(mervalo::ToNative(sa[i]));
        b.push_back(mervalo::ToNative(sb[i]));
    }
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(a[k], b[k]));
        k = (k + 1) & (kCount - 1);
    }
}
#endif

void BM_ExtendedAdd(benchmark::State& s) { SoftBinary(s, [](Extended x, Extended y) { return x + y; }); }
void BM_ExtendedMul(benchmark::State& s) { SoftBinary(s, [](Extended x, Extended y) { return x * y; }); }
void BM_ExtendedDiv(benchmark::State& s) { SoftBinary(s, [](Extended x, Extended y) { return x / y; }); }
BENCHMARK(BM_ExtendedAdd);
BENCHMARK(BM_ExtendedMul);
BENCHMARK(BM_ExtendedDiv);

#ifdef MERVALO_HAVE_X87_LONG_DOUBLE
void BM_NativeAdd(benchmark::State& s) { NativeBinary(s, [](long double x, long double y) { return x + y; }); }
void BM_NativeMul(benchmark::State& s) { NativeBinary(s, [](long double x, long double y) { return x * y; }); }
void BM_NativeDiv(benchmark::State& s) { NativeBinary(s, [](long double x, long double y) { return x / y; }); }
BENCHMARK(BM_NativeAdd);
BENCHMARK(BM_NativeMul);
BENCHMARK(BM_NativeDiv);
#endif

// What people type, then factor-like long digit runs and far exponents.
const std::array<std::string, 8> kOrdinary = {
    "1", "39.37", "-3", "0.000123456789", "2.5E15", "1234567.25", "100", "3.14159265358979",
};
const std::array<std::string, 4> kHard = {
    "0.45359236999999999999999999", "1.602176634e-19", "6.02214076e+23",
    "1.18973149535723176502e4932",
};

template <std::size_t N>
void SoftParse(benchmark::State& state, const std::array<std::string, N>& texts) {
    std::size_t k = 0;
    for (auto _ : state) {
        Extended v;
        const std::string& t = texts[k];
        mervalo::FromChars(t.data(), t.data() + t.size(), v);
        // The number comes back through v, so v itself has to be marked as used or the compiler
        // could drop the work of producing it.
        benchmark::DoNotOptimize(v);
        k = (k + 1) % N;
    }
}

template <std::size_t N>
void NativeParse(benchmark::State& state, const std::array<std::string, N>& texts) {
    std::size_t k = 0;
    for (auto _ : state) {
        // strtold reads up to a terminating null, which c_str() supplies; string_view elements
        // would not do here.
        benchmark::DoNotOptimize(std::strtold(texts[k].c_str(), nullptr));
        k = (k + 1) % N;
    }
}

void BM_ExtendedParseOrdinary(benchmark::State& s) { SoftParse(s, kOrdinary); }
void BM_StrtoldParseOrdinary(benchmark::State& s) { NativeParse(s, kOrdinary); }
void BM_ExtendedParseHard(benchmark::State& s) { SoftParse(s, kHard); }
void BM_StrtoldParseHard(benchmark::State& s) { NativeParse(s, kHard); }
BENCHMARK(BM_ExtendedParseOrdinary);
BENCHMARK(BM_StrtoldParseOrdinary);
BENCHMARK(BM_ExtendedParseHard);
BENCHMARK(BM_StrtoldParseHard);

template <typename Write>
void Writing(benchmark::State& state, Write write) {
    const auto values = Operands(3);
    // The lambdas receive a bare pointer and name the end themselves as b + 64, so this size and
    // their 64 must change together.
    char buf[64];
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(write(buf, values[k]).ptr);
        k = (k + 1) & (kCount - 1);
    }
}

void BM_ExtendedWriteShortest(benchmark::State& s) {
    Writing(s, [](char* b, Extended x) { return mervalo::ToChars(b, b + 64, x); });
}
void BM_ExtendedWrite18Digits(benchmark::State& s) {
    // Scientific precision counts the digits after the point: one before it and 17 after make 18
    // significant digits.
    Writing(s, [](char* b, Extended x) {
        return mervalo::ToChars(b, b + 64, x, std::chars_format::scientific, 17);
    });
}
BENCHMARK(BM_ExtendedWriteShortest);
BENCHMARK(BM_ExtendedWrite18Digits);
#ifdef MERVALO_HAVE_X87_LONG_DOUBLE
void BM_ToCharsWriteShortest(benchmark::State& s) {
    // ToNative runs inside the timed call, so its cost is part of this figure, unlike in
    // NativeBinary.
    Writing(s, [](char* b, Extended x) { return std::to_chars(b, b + 64, mervalo::ToNative(x)); });
}
void BM_ToCharsWrite18Digits(benchmark::State& s) {
    Writing(s, [](char* b, Extended x) {
        return std::to_chars(b, b + 64, mervalo::ToNative(x), std::chars_format::scientific, 17);
    });
}
BENCHMARK(BM_ToCharsWriteShortest);
BENCHMARK(BM_ToCharsWrite18Digits);
#endif

}  // namespace
