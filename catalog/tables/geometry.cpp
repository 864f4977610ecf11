// SPDX-License-Identifier: MIT
// Length, area, volume and volume flow.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
#include "tables/tables.h"

namespace mervalo::tables {

// 1: length
constexpr UnitEntry kLength[] = {
    {"nm", 1000000000.0_f},
    {"μm", 1000000.0_f},
    {"mm", 1000.0_f},
    {"cm", 100.0_f},
    {"meter", 1.0_f},
    {"km", 0.001_f},
    {"inch", 39.37007874_f},
    {"feet", 3.280839895_f},
    {"yard", 1.093613298_f},
    {"mil", 39370.07874_f},
    {"mile", 0.0006213711922_f},
    {"Aungstrom", 10000000000.0_f},
    {"페르미", 1000000000000000.0_f},
    {"parsec", 3.240778655E-17_f},
    {"kiloParsec", 3.240778655E-20_f},
    {"MegaParsec", 3.240778655E-23_f},
    {"천문학단위", 6.684585813E-12_f},
    {"fathom", 0.546807_f},
    {"rod", 0.198839_f},
    {"furlong", 0.00497097_f},
    {"US mile", 0.000539957_f},
    {"UK mile", 0.000539612_f},
    {"자", 3.3_f},
    {"리", 0.0025_f},
    {"광년", 1.057023411E-16_f},
    {"chain", 0.0497097_f},
    {"해리", 0.000539957_f},
};
// The row count is pinned, so a row added or lost by accident stops the build. The count cannot
// catch a swap: a unit is addressed by its zero-based row position, so inserting or reordering
// rows changes which unit a position means. "meter" is the base row, and one "inch" is 1 /
// 39.37007874 = 0.0254 of it.
static_assert(std::size(kLength) == 27);
// A const object at namespace scope is private to its file by default. The extern declaration in
// tables.h is what makes this list visible to others, so the include must stay. constinit makes
// the build fail if the list could not be finished at compile time, so start-up code elsewhere
// cannot meet it half built.
constinit const UnitList Length{kPacked<kLength>};

// 2: area
constexpr UnitEntry kArea[] = {
    {"barn", 1E+28_f},
    {"hm²", 0.0001_f},
    {"nm²", 1E+18_f},
    {"μm²", 1000000000000.0_f},
    {"mm²", 1000000.0_f},
    {"cm²", 10000.0_f},
    {"m²", 1.0_f},
    {"km²", 0.000001_f},
    {"inch²", 1550.0031_f},
    {"ft²", 10.76391042_f},
    {"yard²", 1.195990046_f},
    {"mile²", 3.861021585E-7_f},
    {"chain²", 0.002471054_f},
    {"에이커", 0.000247106_f},
    {"아르", 0.01_f},
    {"헥타아르", 0.0001_f},
    {"rod²", 0.039536947_f},
    {"rood", 0.000988421_f},
    {"자²", 10.89_f},
    {"단보", 0.0010083_f},
    {"평", 0.3025_f},
    {"정보", 0.00010083_f},
};
// The base row is "m²". Squared units carry the square of the length factor: "자" is 3.3 per meter,
// so "자²" is 3.3 × 3.3 = 10.89. "hm²" and "헥타아르" share the factor 0.0001 and still count as two
// rows.
static_assert(std::size(kArea) == 22);
constinit const UnitList Area{kPacked<kArea>};

// 3: volume
constexpr UnitEntry kVolume[] = {
    {"cc", 1000000.0_f},
    {"ml", 1000000.0_f},
    {"cl", 100000.0_f},
    {"cm³", 1000000.0_f},
    {"deciLiter", 10000.0_f},
    {"liter", 1000.0_f},
    {"m³", 1.0_f},
    {"gal(UK)", 219.9691515_f},
    {"gal(US)", 264.1720524_f},
    {"inch³", 61023.74409_f},
    {"ft³", 35.31466672_f},
    {"yard³", 1.307950618_f},
    {"bbl(US)", 6.28982_f},
    {"US bushel", 28.3776_f},
    {"US liq pt", 2113.38_f},
    {"US fl oz", 33814.0_f},
    {"UK bushel", 27.4962_f},
    {"UK pt", 1759.76_f},
    {"UK fl oz", 35195.1_f},
    {"quart", 1056.7_f},
    {"배럴", 6.28981077_f},
    {"홉", 5543.52_f},
    {"되", 554.352_f},
    {"말", 55.4352_f},
};
// The base row is "m³". "cc", "ml" and "cm³" are the same size under three labels. The last three
// rows step by ten: 10 "홉" make one "되" and 10 "되" make one "말", so an edit to one of these
// factors should keep 5543.52, 554.352 and 55.4352 in line.
static_assert(std::size(kVolume) == 24);
constinit const UnitList Volume{kPacked<kVolume>};

// 4: volume flow rate
constexpr UnitEntry kVolumeFlowRate[] = {
    {"cm³/hr", 227117.874_f},
    {"cm³/min", 3785.2979_f},
    {"cm³/sec", 63.08829833_f},
    {"ft³/hr", 8.021046256_f},
    {"ft³/min", 0.133684104_f},
    {"ft³/sec", 0.002228068_f},
    {"UK gal/day", 1199.04971_f},
    {"UK gal/hr", 49.96040458_f},
    {"UK gal/min", 0.832673409_f},
    {"UK gal/sec", 0.01387789_f},
    {"US gal/day", 1440.0_f},
    {"US gal/hr", 60.0_f},
    {"US gal/min", 1.0_f},
    {"US gal/sec", 0.0166666667_f},
    {"liter/day", 5450.828981_f},
    {"liter/hr", 227.1178742_f},
    {"liter/min", 3.785297903_f},
    {"liter/sec", 0.063088298_f},
    {"m³/day", 5.450828981_f},
    {"m³/hr", 0.227117874_f},
    {"m³/min", 0.003785297_f},
    {"m³/sec", 0.000063088_f},
    {"yard³/hr", 0.297058964_f},
    {"yard³/min", 0.004950982_f},
    {"yard³/sec", 0.000082516_f},
    {"bbl/h", 1.904755596_f},
    {"bbl/day", 45.7141343_f},
};
// The base row here is "US gal/min", not an SI unit, so one "liter/min" is 1 / 3.785297903 = about
// 0.264 of it. A longer time in the unit gives a larger factor: "US gal/day" is 1440 where "US
// gal/hr" is 60. Changing the base would mean rescaling the whole table.
static_assert(std::size(kVolumeFlowRate) == 27);
constinit const UnitList VolumeFlowRate{kPacked<kVolumeFlowRate>};

}  // namespace mervalo::tables
