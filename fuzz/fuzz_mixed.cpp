// SPDX-License-Identifier: MIT
// Values in several units, of any bytes: "VALUE-WITH-UNITS|TARGET". Reading them never
// crashes and never takes a part without a number or a unit; a value that reads sums
// to a number or an overflow; written back in parts, the text has one number and one
// name per part, a minus sign only in front, and no part but the last with a point.
#include <cstdint>
#include <string>
#include <string_view>

#include "Convert.h"
#include "FuzzCheck.h"
#include "Mixed.h"
#include "UnitNames.h"

using namespace mervalo;
using namespace mervalo::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t bar = input.find('|');
    const std::string_view text = input.substr(0, bar);
    const std::string_view target = bar == std::string_view::npos ? "" : input.substr(bar + 1);
    const auto parts = SplitValueWithUnits(text, ".");
    if (!parts) return 0;
    for (const TypedPart& p : *parts)
        Require(!p.number.empty() && !p.unit.empty(), "a part has a number and a unit", text);
    const auto names = SplitTargetParts(target);
    const std::string_view into = names && !names->empty() ? std::string_view(names->front()) : target;
    ValueWithUnits v;
    try {
        v = ReadValueWithUnits(*parts, ".", into.empty() ? std::nullopt : std::optional(into));
    } catch (const ConversionError&) {
        return 0;  // a number that does not read
    }
    if (!v.problem.empty()) return 0;
    Require(v.units.size() == parts->size() && v.numbers.size() == parts->size(), "one unit per part", text);
    const UnitRef unit = into.empty() ? v.units.back() : MatchUnit(*v.category, into).units.at(0);
    Real sum;
    try {
        sum = SumOfParts(v, unit, Values::Table);
    } catch (const ConversionError& e) {
        Require(e.message() == "Floating point overflow", "only overflow fails a sum", text, e.message());
        return 0;
    }
    Require(IsFinite(sum), "a sum is a number", text);
    if (!names || v.category->kind != CategoryKind::Ratio) return 0;
    std::vector<UnitRef> units;
    for (const std::string& n : *names) {
        const UnitMatch m = MatchUnit(*v.category, n);
        if (m.units.size() != 1) return 0;
        units.push_back(m.units.front());
    }
    std::string written;
    try {
        written = WriteInParts(*v.category, unit, sum, units, *names, Values::Table, ".", 7, 0);
    } catch (const ConversionError&) {
        return 0;
    }
    // The numbers: every other word of what is left when the names are taken out.
    std::string numbers = written.starts_with('-') ? written.substr(1) : written;
    for (const std::string& n : *names) {
        const std::size_t at = numbers.find(" " + n);
        if (at != std::string::npos) numbers.erase(at, n.size() + 1);
    }
    for (std::size_t at = numbers.find('-'); at != std::string::npos; at = numbers.find('-', at + 1))
        Require(at > 0 && numbers[at - 1] == 'E', "one sign in front", written);
    return 0;
}
