// SPDX-License-Identifier: MIT
// The fixed catalogue of Mervalo: 43 quantity categories, each an ordered list of
// units with the factor that makes one base unit. Plain constant data, read-only;
// the rules that convert with it are in Convert.h.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mervalo {

/// A unit factor. Only long double literals are accepted: 39.37007874 as a double
/// is a different number, and the factor's last digits reach the display.
struct Factor {
    long double value;
    consteval Factor(long double v) : value(v) {}
    Factor(double) = delete;
};

/// One row of a unit list: the label shown and how many of this unit make one base
/// unit of the category. Temperature entries carry no meaningful factor (0).
struct UnitEntry {
    std::string_view label;
    Factor factor;
};

enum class CategoryKind { Ratio, Temperature };

/// One of the 43 quantities. `id` is also the tag of its button in the window.
struct QuantityCategory {
    int id;
    std::string_view quantity;  ///< English name, e.g. "volume flow rate"
    std::string_view button;    ///< object name of the window's button, e.g. "BtnLength"
    std::string_view caption;   ///< Korean caption, e.g. "길이"
    CategoryKind kind;
    std::span<const UnitEntry> entries;
};

inline constexpr int kCategoryCount = 43;
inline constexpr int kTemperatureCategory = 15;

/// The whole catalogue, ordered by id (element 0 is id 1).
std::span<const QuantityCategory> Categories();
/// The category with this id (1..43); throws std::out_of_range otherwise.
const QuantityCategory& Category(int id);
/// Caption of category `id`.
std::string_view Caption(int id);
/// Number of entries of category `id`.
int EntryCount(int id);
/// Labels of category `id`, in list order.
std::vector<std::string_view> Labels(int id);
/// Factor at position `pos` of ratio category `id`; throws std::out_of_range for a bad
/// position and std::logic_error for the temperature category.
long double FactorAt(int id, int pos);

}  // namespace mervalo
