// SPDX-License-Identifier: MIT
// A units file of any bytes: loading never crashes, stays within its bounds, reports
// each problem as "FILE:LINE: why" (or one FILE: summary), and every unit it defines
// is then found by its name, of a quantity that converts it back to itself. Removing
// the user's units leaves none of them behind.
#include <cstdint>
#include <string>
#include <string_view>

#include "Convert.h"
#include "DerivedUnits.h"
#include "FuzzCheck.h"
#include "UnitNames.h"
#include "UserUnits.h"

using namespace mervalo;
using namespace mervalo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int before = DerivedCount();
    const UserUnitsLoad load = LoadUserUnits(text, "f");
    Require(load.added >= 0 && load.added <= kMostUserUnits, "units within the bound", text);
    Require(DerivedCount() == before + load.added, "one unit per good line", text);
    Require(load.problems.size() <= static_cast<std::size_t>(kMostUserUnitReports) + 2,
            "reports within the bound", text);
    for (const std::string& p : load.problems)
        Require(p.starts_with("f:") && p.find('\n') == std::string::npos, "a report names the file", p);
    for (int number = before + 1; number <= DerivedCount(); ++number) {
        const DerivedUnit& d = Derived(number);
        const QuantityCategory& c = Category(d.category);
        const UnitRef unit{d.position, 0, number};
        const UnitMatch m = MatchUnit(c, d.label);
        Require(m.units.size() == 1 && m.units[0] == unit, "a user's unit is found by its name", d.label);
        const Real one = ConvertValue(c, unit, unit, Real(1));
        Require(one == Real(1), "a unit converts to itself", d.label);
    }
    RemoveUserUnits();
    Require(DerivedCount() == before, "removing leaves the extras only", text);
    return 0;
}
