// SPDX-License-Identifier: MIT
// Length, area, volume and volume flow.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
#include "tables/tables.h"

namespace mervalo::tables {

// 1: length
constexpr UnitEntry kLength[] = {
    {"nm", 1000000000.0L},
    {"μm", 1000000.0L},
    {"mm", 1000.0L},
    {"cm", 100.0L},
    {"meter", 1.0L},
    {"km", 0.001L},
    {"inch", 39.37007874L},
    {"feet", 3.280839895L},
    {"yard", 1.093613298L},
    {"mil", 39370.07874L},
    {"mile", 0.0006213711922L},
    {"Aungstrom", 10000000000.0L},
    {"페르미", 1000000000000000.0L},
    {"parsec", 3.240778655E-17L},
    {"kiloParsec", 3.240778655E-20L},
    {"MegaParsec", 3.240778655E-23L},
    {"천문학단위", 6.684585813E-12L},
    {"fathom", 0.546807L},
    {"rod", 0.198839L},
    {"furlong", 0.00497097L},
    {"US mile", 0.000539957L},
    {"UK mile", 0.000539612L},
    {"자", 3.3L},
    {"리", 0.0025L},
    {"광년", 1.057023411E-16L},
    {"chain", 0.0497097L},
    {"해리", 0.000539957L},
};
static_assert(std::size(kLength) == 27);
constinit const std::span<const UnitEntry> Length{kLength};

// 2: area
constexpr UnitEntry kArea[] = {
    {"barn", 1E+28L},
    {"hm²", 0.0001L},
    {"nm²", 1E+18L},
    {"μm²", 1000000000000.0L},
    {"mm²", 1000000.0L},
    {"cm²", 10000.0L},
    {"m²", 1.0L},
    {"km²", 0.000001L},
    {"inch²", 1550.0031L},
    {"ft²", 10.76391042L},
    {"yard²", 1.195990046L},
    {"mile²", 3.861021585E-7L},
    {"chain²", 0.002471054L},
    {"에이커", 0.000247106L},
    {"아르", 0.01L},
    {"헥타아르", 0.0001L},
    {"rod²", 0.039536947L},
    {"rood", 0.000988421L},
    {"자²", 10.89L},
    {"단보", 0.0010083L},
    {"평", 0.3025L},
    {"정보", 0.00010083L},
};
static_assert(std::size(kArea) == 22);
constinit const std::span<const UnitEntry> Area{kArea};

// 3: volume
constexpr UnitEntry kVolume[] = {
    {"cc", 1000000.0L},
    {"ml", 1000000.0L},
    {"cl", 100000.0L},
    {"cm³", 1000000.0L},
    {"deciLiter", 10000.0L},
    {"liter", 1000.0L},
    {"m³", 1.0L},
    {"gal(UK)", 219.9691515L},
    {"gal(US)", 264.1720524L},
    {"inch³", 61023.74409L},
    {"ft³", 35.31466672L},
    {"yard³", 1.307950618L},
    {"bbl(US)", 6.28982L},
    {"US bushel", 28.3776L},
    {"US liq pt", 2113.38L},
    {"US fl oz", 33814.0L},
    {"UK bushel", 27.4962L},
    {"UK pt", 1759.76L},
    {"UK fl oz", 35195.1L},
    {"quart", 1056.7L},
    {"배럴", 6.28981077L},
    {"홉", 5543.52L},
    {"되", 554.352L},
    {"말", 55.4352L},
};
static_assert(std::size(kVolume) == 24);
constinit const std::span<const UnitEntry> Volume{kVolume};

// 4: volume flow rate
constexpr UnitEntry kVolumeFlowRate[] = {
    {"cm³/hr", 227117.874L},
    {"cm³/min", 3785.2979L},
    {"cm³/sec", 63.08829833L},
    {"ft³/hr", 8.021046256L},
    {"ft³/min", 0.133684104L},
    {"ft³/sec", 0.002228068L},
    {"UK gal/day", 1199.04971L},
    {"UK gal/hr", 49.96040458L},
    {"UK gal/min", 0.832673409L},
    {"UK gal/sec", 0.01387789L},
    {"US gal/day", 1440.0L},
    {"US gal/hr", 60.0L},
    {"US gal/min", 1.0L},
    {"US gal/sec", 0.0166666667L},
    {"liter/day", 5450.828981L},
    {"liter/hr", 227.1178742L},
    {"liter/min", 3.785297903L},
    {"liter/sec", 0.063088298L},
    {"m³/day", 5.450828981L},
    {"m³/hr", 0.227117874L},
    {"m³/min", 0.003785297L},
    {"m³/sec", 0.000063088L},
    {"yard³/hr", 0.297058964L},
    {"yard³/min", 0.004950982L},
    {"yard³/sec", 0.000082516L},
    {"bbl/h", 1.904755596L},
    {"bbl/day", 45.7141343L},
};
static_assert(std::size(kVolumeFlowRate) == 27);
constinit const std::span<const UnitEntry> VolumeFlowRate{kVolumeFlowRate};

}  // namespace mervalo::tables
