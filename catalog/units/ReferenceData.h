// SPDX-License-Identifier: MIT
// The reference sheet's two tables, physical constants and decimal prefixes, as the
// tables dialog and the web page show them.
#pragma once

#include <array>
#include <string_view>

namespace mervalo {

/// One row of a reference table: name cell and value cell, as displayed.
struct TableRow {
    std::string_view name;
    std::string_view value;
};

/// Header (row 0) and 34 constants; an empty name continues the constant above.
extern const std::array<TableRow, 35> ConstantTable;
/// Header (row 0) and 17 prefixes as (prefix part, exponent part); the grid shows
/// "1 " + prefix part and "1.0" + exponent part.
extern const std::array<TableRow, 18> PrefixTable;

}  // namespace mervalo
