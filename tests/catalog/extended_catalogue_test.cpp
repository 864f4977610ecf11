// SPDX-License-Identifier: MIT
// The software extended type on the catalogue's own numbers: every definition text
// evaluated step by step with Extended gives the same bits as the same steps on the x87,
// and every table factor writes and reads back as the library does.
#include <charconv>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Catalogue.h"
#include "Definitions.h"
#include "Extended.h"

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
        for (const mervalo::UnitDefinition& def : mervalo::DefinitionsOf(id).entries) {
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

}  // namespace

#endif
