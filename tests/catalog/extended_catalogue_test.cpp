// SPDX-License-Identifier: MIT
// The software extended type on the catalogue's own numbers: every definition text
// evaluated step by step with Extended gives the same bits as the same steps on the x87,
// and every table factor writes and reads back as the library does.
#include <charconv>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Catalogue.h"
#include "Definitions.h"
#include "Extended.h"
#include "ExactValue.h"
#include "Real.h"

#ifdef MERVALO_HAVE_X87_LONG_DOUBLE

namespace {

using mervalo::Extended;

bool Same(Extended a, Extended b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// The definition grammar: operands (decimals or π) joined by "×" and "/", left to right,
// each step rounded, once with Extended and once with the x87 (`native`). Returns
// nothing for a text this reading does not take, which the test reports.
std::optional<Extended> EvaluateWithExtended(std::string_view text, long double& nativeValue,
                                             std::string& failure) {
    constexpr std::string_view kTimes = "×", kPi = "π";
    Extended value = Extended::FromInt64(1);
    nativeValue = 1.0L;
    bool divide = false;
    while (!text.empty()) {
        Extended operand;
        long double native = 0;
        if (text.substr(0, kPi.size()) == kPi) {
            native = std::numbers::pi_v<long double>;
            operand = mervalo::FromNative(native);
            text.remove_prefix(kPi.size());
        } else {
            const auto res = mervalo::FromChars(text.data(), text.data() + text.size(), operand);
            if (res.ec != std::errc()) return std::nullopt;
            // Each operand read exactly as the library reads it.
            std::from_chars(text.data(), res.ptr, native, std::chars_format::general);
            if (!Same(operand, mervalo::FromNative(native)))
                failure += "operand '" + std::string(text.data(), res.ptr) + "' ";
            text.remove_prefix(static_cast<std::size_t>(res.ptr - text.data()));
        }
        value = divide ? value / operand : value * operand;
        nativeValue = divide ? nativeValue / native : nativeValue * native;
        if (text.empty()) break;
        if (text.substr(0, kTimes.size()) == kTimes) {
            divide = false;
            text.remove_prefix(kTimes.size());
        } else if (text.front() == '/') {
            divide = true;
            text.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

TEST(ExtendedCatalogue, DefinitionsEvaluateStepByStepLikeTheX87) {
#ifdef _WIN32
    GTEST_SKIP() << "MinGW's C++ library reads long double through double (std::from_chars): "
                    "the reference for these is Linux's";
#endif
    int evaluated = 0;
    for (int id = 1; id <= mervalo::kCategoryCount; ++id) {
        for (const mervalo::UnitRecord& def : mervalo::Category(id).entries) {
            if (def.exact.empty()) continue;
            std::string failure;
            long double native = 0;
            const std::optional<Extended> soft = EvaluateWithExtended(def.exact, native, failure);
            ASSERT_TRUE(soft.has_value()) << def.exact;
            EXPECT_EQ(failure, "") << def.exact;
            EXPECT_TRUE(Same(*soft, mervalo::FromNative(native))) << def.exact;
            ++evaluated;
        }
    }
    EXPECT_GT(evaluated, 0);
}

TEST(ExtendedCatalogue, FactorsWriteAndReadBackLikeTheLibrary) {
    int written = 0;
    for (int id = 1; id <= mervalo::kCategoryCount; ++id) {
        if (id == mervalo::kTemperatureCategory) continue;  // formulas, no factors
        for (int pos = 0; pos < mervalo::EntryCount(id); ++pos) {
            ++written;
            const long double factor = mervalo::FactorAt(id, pos);
            const Extended x = mervalo::FromNative(factor);
            char soft[64], hard[64];
            for (int precision : {2, 6, 17, 18, 19}) {
                const auto s = mervalo::ToChars(soft, soft + sizeof soft, x, std::chars_format::scientific, precision);
                const auto h = std::to_chars(hard, hard + sizeof hard, factor, std::chars_format::scientific, precision);
                EXPECT_EQ(std::string(soft, s.ptr), std::string(hard, h.ptr)) << id << "/" << pos;
            }
            const auto s = mervalo::ToChars(soft, soft + sizeof soft, x);
            Extended back;
            mervalo::FromChars(soft, s.ptr, back);
            EXPECT_TRUE(Same(back, x)) << id << "/" << pos << " " << std::string(soft, s.ptr);
        }
    }
    EXPECT_GT(written, 0);
}

// ---- The compile-time bit patterns of the factors and definitions ----

namespace ex = mervalo::exact_detail;

bool SameBits(mervalo::RealBits a, mervalo::RealBits b) {
    return a.signExponent == b.signExponent && a.significand == b.significand;
}

mervalo::RealBits NativeReading(std::string_view text) {
    const long double v = std::strtold(std::string(text).c_str(), nullptr);
    const Extended x = mervalo::FromNative(v);
    return {x.SignExponent(), x.Significand()};
}

// A definition text as the exact fraction num / den: each operand is its digits times
// a power of ten (π its 49 digits), multiplied into num or den as "×" or "/" says.
void Fraction(std::string_view text, ex::Big& num, ex::Big& den) {
    num = ex::Big::Of(1);
    den = ex::Big::Of(1);
    bool divide = false;
    while (!text.empty()) {
        ex::Big digits;
        int power = 0;
        if (text.starts_with("π")) {
            for (char c : ex::kPiDigits) digits.MulAdd(10, static_cast<std::uint64_t>(c - '0'));
            power = ex::kPiExponent;
            text.remove_prefix(std::string_view("π").size());
        } else {
            bool fraction = false;
            while (!text.empty() && (ex::IsDigit(text.front()) || text.front() == '.')) {
                if (text.front() == '.') {
                    fraction = true;
                } else {
                    digits.MulAdd(10, static_cast<std::uint64_t>(text.front() - '0'));
                    if (fraction) --power;
                }
                text.remove_prefix(1);
            }
            if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
                power += static_cast<int>(std::strtol(std::string(text.substr(1)).c_str(), nullptr, 10));
                text.remove_prefix(1);
                while (!text.empty() && (ex::IsDigit(text.front()) || text.front() == '-' || text.front() == '+'))
                    text.remove_prefix(1);
            }
        }
        ex::Big& side = divide ? den : num;
        side = Product(side, digits);
        for (; power > 0; --power) (divide ? den : num).MulAdd(10, 0);
        for (; power < 0; ++power) (divide ? num : den).MulAdd(10, 0);
        if (text.starts_with("×")) {
            divide = false;
            text.remove_prefix(std::string_view("×").size());
        } else if (text.starts_with("/")) {
            divide = true;
            text.remove_prefix(1);
        }
    }
}

// True when m x 2^e (the bits) is num / den rounded to nearest, ties to even: 2·num
// lies between (2m - 1)·2^e·den and (2m + 1)·2^e·den, an end only for an even m.
bool IsNearest(mervalo::RealBits bits, const ex::Big& num, const ex::Big& den) {
    const int e = (bits.signExponent & 0x7FFF) - 16383 - 63;
    ex::Big twiceM = ex::Big::Of(bits.significand);
    twiceM.MulAdd(2, 0);
    ex::Big low = Product(twiceM, den);  // (2m - 1)·den
    low.Subtract(den);
    ex::Big high = Product(twiceM, den);  // (2m + 1)·den
    high.Add(den);
    ex::Big twiceNum = num;
    twiceNum.MulAdd(2, 0);
    if (e >= 0) {
        low.ShiftLeft(e);
        high.ShiftLeft(e);
    } else {
        twiceNum.ShiftLeft(-e);
    }
    const int below = Compare(low, twiceNum), above = Compare(twiceNum, high);
    const bool even = (bits.significand & 1) == 0;
    return (below < 0 || (below == 0 && even)) && (above < 0 || (above == 0 && even));
}

// Every table factor and every definition size is a bit pattern made at compile time
// from its decimal text; on the x87 it must be what the hardware reads from the same
// text (strtold), and a definition with "×", "/" or "π" the exact fraction rounded once.
TEST(ExtendedCatalogue, CompileTimeBitsAreTheX87Reading) {
    for (const mervalo::QuantityCategory& c : mervalo::Categories()) {
        for (const mervalo::UnitRecord& e : c.entries) {
            ASSERT_FALSE(e.factor.text.empty()) << c.id << " " << e.label;
            EXPECT_TRUE(SameBits(mervalo::BitsOf(e.factor.value), NativeReading(e.factor.text)))
                << c.id << " " << e.label << " " << e.factor.text;
        }
        for (const mervalo::UnitRecord& d : mervalo::Category(c.id).entries) {
            if (d.exact.empty()) continue;
            const mervalo::RealBits bits = mervalo::BitsOf(d.size);
            if (mervalo::IsPlainDecimal(d.exact)) {
                EXPECT_TRUE(SameBits(bits, NativeReading(d.exact))) << c.id << " " << d.exact;
            } else {
                ex::Big num, den;
                Fraction(d.exact, num, den);
                EXPECT_TRUE(IsNearest(bits, num, den)) << c.id << " " << d.exact;
            }
        }
    }
}

}  // namespace

#endif
