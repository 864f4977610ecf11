// SPDX-License-Identifier: MIT
// Units the lists lack, each an exact ratio of one row: the catalogue's extra units
// (냥 = 10 돈, troy ounce = 31.1034768 g) and the user's own from a units file
// (가마 = 80 kg). One registry for the process, numbered from 1 in the order added,
// the extras first; a UnitRef names one by that number. The user's units are added
// at start, before any look-up runs on another thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"

namespace mervalo {

/// One derived unit: `ratio` of row `position` of category `category` make one.
struct DerivedUnit {
    int category = 0;
    int position = 0;
    Real ratio = Real(1);
    std::string ratioText;  ///< the ratio as written ("10", "31.1034768", "0.5×80")
    std::string label;      ///< what it is shown as: "냥", "ozt", "가마"
    std::string names;      ///< other names, '|'-separated
    std::string note;       ///< Korean, one line; empty for none
    std::string origin;     ///< empty for the catalogue's; "FILE:LINE" for a user's unit
    bool IsUsers() const { return !origin.empty(); }
};

/// How many derived units there are now.
int DerivedCount();
/// Derived unit `number` (1..DerivedCount()); throws std::out_of_range otherwise.
/// The reference stays valid for the life of the process.
const DerivedUnit& Derived(int number);
/// The unit that `unit` names when it is a derived one of `category`, else nullptr;
/// throws std::out_of_range for a number that is no derived unit of that category.
const DerivedUnit* DerivedOf(const QuantityCategory& category, UnitRef unit);

/// Every unit of `category` a listing shows: its rows in list order, then its derived
/// units in the order added.
std::vector<UnitRef> UnitsOf(const QuantityCategory& category);

/// Adds a user's unit and returns its reference. The caller has checked the name.
UnitRef AddUserUnit(DerivedUnit unit);
/// Removes every user's unit, keeping the catalogue's extras, so that a units file can
/// be read anew; references to the removed units are no longer valid.
void RemoveUserUnits();
/// Changes whenever a unit is added or removed, so that what was built from the names is rebuilt.
std::uint64_t DerivedGeneration();

}  // namespace mervalo
