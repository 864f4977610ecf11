// SPDX-License-Identifier: MIT
// Exact decimal digits of an extended value, for FormatResult's first rounding.
// Integer arithmetic only (128-bit for ordinary magnitudes, multi-word beyond), so
// the result never depends on the C library's printf or on the locale.
#pragma once

#include <cstdint>

#include "Real.h"

namespace mervalo {

/// A value written as 0.d1d2...d18 x 10^exponent: `digits` holds d1..d18 as an
/// integer in [10^17, 10^18).
struct Decimal18 {
    std::uint64_t digits;
    int exponent;
};

/// The 18 significant digits of `value` (finite, > 0, denormals included), correctly
/// rounded from the exact binary value, ties to even digit. Any other value (zero,
/// negative, infinite, NaN) throws std::domain_error.
Decimal18 ToDecimal18(Real value);

}  // namespace mervalo
