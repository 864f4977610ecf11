// SPDX-License-Identifier: MIT
// The checks both conversion rules (by the table, Convert.cpp, and by the
// definitions, Exact.cpp) make, written once so their messages stay the same.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "Convert.h"

namespace mervalo::rules {

/// A result that left the extended range.
[[noreturn]] inline void ThrowOverflow() { throw ConversionError("Floating point overflow"); }

/// A unit position outside a list of `size` units.
inline void CheckPosition(std::size_t size, int pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= size)
        throw std::out_of_range("unit position " + std::to_string(pos) + " is outside the list");
}

/// `y`, or the overflow error where it is infinite.
inline Real Finite(Real y) {
    if (IsInf(y)) ThrowOverflow();
    return y;
}

}  // namespace mervalo::rules
