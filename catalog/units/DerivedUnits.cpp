// SPDX-License-Identifier: MIT
#include "DerivedUnits.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <stdexcept>

namespace mervalo {

namespace {

// A deque keeps the addresses of its units, whose names the name index points at.
std::deque<DerivedUnit>& Registry() {
    // Built on the first call, which the language makes thread-safe; later additions and removals
    // take no lock.
    static std::deque<DerivedUnit> units = [] {
        // Extras go in category by category with an empty origin, which makes IsUsers() false for
        // them.
        std::deque<DerivedUnit> out;
        for (const QuantityCategory& c : Categories())
            for (const ExtraEntry& e : c.extras)
                out.push_back({c.id, e.position, e.value, std::string(e.ratio), std::string(e.label),
                               std::string(e.names), std::string(e.note), {}});
        return out;
    }();
    return units;
}

std::atomic<std::uint64_t> gGeneration{0};

}  // namespace

int DerivedCount() { return static_cast<int>(Registry().size()); }

const DerivedUnit& Derived(int number) {
    const auto& units = Registry();
    // With 5 units, 1 to 5 pass while 0 and 6 throw.
    if (number < 1 || static_cast<std::size_t>(number) > units.size())
        throw std::out_of_range("no derived unit " + std::to_string(number));
    return units[static_cast<std::size_t>(number - 1)];
}

const DerivedUnit* DerivedOf(const QuantityCategory& category, UnitRef unit) {
    if (unit.derived == 0) return nullptr;
    const DerivedUnit& d = Derived(unit.derived);
    // The ratio already gives the unit's whole size against its row, so a power of ten beside it
    // is refused.
    if (d.category != category.id || d.position != unit.position || unit.exponent != 0)
        throw std::out_of_range("derived unit " + std::to_string(unit.derived) +
                                " is not of this category and row");
    return &d;
}

std::vector<UnitRef> UnitsOf(const QuantityCategory& category) {
    std::vector<UnitRef> out;
    for (int k = 0, n = static_cast<int>(category.entries.size()); k < n; ++k) out.push_back({k, 0});
    const auto& units = Registry();
    // Index i becomes number i + 1, the numbering Derived() undoes.
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].category == category.id) out.push_back({units[i].position, 0, static_cast<int>(i + 1)});
    return out;
}

UnitRef AddUserUnit(DerivedUnit unit) {
    auto& units = Registry();
    const int position = unit.position;
    units.push_back(std::move(unit));
    // Raised after the push, so a thread that reads the new count also sees the unit.
    gGeneration.fetch_add(1, std::memory_order_release);
    // The size after the push is the new unit's number: with 4 units before, it gets 5.
    return {position, 0, static_cast<int>(units.size())};
}

void RemoveUserUnits() {
    auto& units = Registry();
    // User units are only ever appended, so everything from the first one on is the user's,
    // provided each came with its origin set.
    const auto users = std::find_if(units.begin(), units.end(), [](const DerivedUnit& d) { return d.IsUsers(); });
    if (users == units.end()) return;
    // Erasing at the tail keeps the extras' addresses and numbers.
    units.erase(users, units.end());
    gGeneration.fetch_add(1, std::memory_order_release);
}

std::uint64_t DerivedGeneration() { return gGeneration.load(std::memory_order_acquire); }

}  // namespace mervalo
