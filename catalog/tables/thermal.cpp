// SPDX-License-Identifier: MIT
// Power, pressure, angle, illuminance, heat transfer, rotation, viscosity and torque.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
#include "tables/tables.h"

namespace mervalo::tables {

// 11: power
constexpr UnitEntry kPower[] = {
    {"BTU/hr", 3.412141632_f},
    {"BTU/min", 0.056869027_f},
    {"BTU/sec", 0.000947817_f},
    {"cal/sec", 0.238846_f},
    {"kcal/sec", 0.000238846_f},
    {"Hp", 0.00134102209_f},
    {"Hp(Boiler)", 0.000102009589_f},
    {"mW", 1000.0_f},
    {"Watts", 1.0_f},
    {"kW", 0.001_f},
    {"MW", 0.000001_f},
    {"lbf.ft/min", 44.253729_f},
    {"lbf.ft/sec", 0.737562149_f},
    {"냉동톤", 0.000284598252_f},
    {"PS(프랑스HP)", 0.0013596_f},
    {"erg/sec", 10000000.0_f},
    {"kgf.m/s", 0.101972_f},
    {"kcal/hr", 0.859845_f},
    {"kcal/min", 0.0143307_f},
    {"pdl.ft/s", 23.7304_f},
    {"prony", 0.0101972_f},
    {"rt(ref ton)", 0.0002549265_f},
    {"US rt(CTR)", 0.000284345_f},
};
// The base row is "Watts". Labels are case-sensitive: "mW" is 1000 and "MW" is 0.000001, a factor
// of 10^9 apart, so they must not be matched with case ignored. "Hp" and "PS(프랑스HP)" are different
// horsepowers, about 745.7 W and 735.5 W.
static_assert(std::size(kPower) == 23);
constinit const UnitList Power{kPacked<kPower>};

// 12: pressure
constexpr UnitEntry kPressure[] = {
    {"atm", 9.86923267_f},
    {"bar", 10.0_f},
    {"mbar", 10000.0_f},
    {"μbar", 10000000.0_f},
    {"dyne/cm²", 10000000.0_f},
    {"mmHg", 7500.61683_f},
    {"cmHg", 750.061683_f},
    {"inchHg", 295.299875_f},
    {"inchWTR", 4014.63_f},
    {"kg/cm²", 10.1971621_f},
    {"kg/m²", 101971.621_f},
    {"kPa", 1000.0_f},
    {"MPa", 1.0_f},
    {"Pa(N/m²)", 1000000.0_f},
    {"lb/ft²", 20885.4342_f},
    {"psi", 145.037738_f},
    {"ton/ft²", 10.4427171_f},
    {"ton/in²", 0.0725188689_f},
    {"torr", 7500.61683_f},
    {"N/cm²", 100.0_f},
    {"mmWTR", 101971.621_f},
    {"ftWTR", 334.553_f},
    {"pdl/ft²", 671969.0_f},
};
// The base row is "MPa", not the pascal, so "Pa(N/m²)" is 1000000 and "bar" is 10. For example 2
// "bar" is 2 / 10 = 0.2 MPa, which is 0.2 × 145.037738 = about 29 "psi". "mmHg" and "torr" share a
// factor, as do "kg/m²" and "mmWTR".
static_assert(std::size(kPressure) == 23);
constinit const UnitList Pressure{kPacked<kPressure>};

// 13: angle
constexpr UnitEntry kAngle[] = {
    {"원", 1.0_f},
    {"도", 360.0_f},
    {"분", 21600.0_f},
    {"초", 1296000.0_f},
    {"라디안", 6.283184_f},  // factor 6.283184, not 6.283185: kept as tabulated
    {"grade", 400.0_f},
    {"octant", 8.0_f},
    {"quadrant", 4.0_f},
    {"sextant", 6.0_f},
    {"turn", 1.0_f},
};
// The base is one full circle, listed as both "원" and "turn". So 90 "도" is 90 / 360 = 0.25 of a
// circle, and 0.25 × 4 = 1 "quadrant". "분" and "초" are arc minutes and seconds here (360 × 60 =
// 21600), although kTime uses the same labels for time.
static_assert(std::size(kAngle) == 10);
constinit const UnitList Angle{kPacked<kAngle>};

// 14: illuminance
constexpr UnitEntry kIlluminance[] = {
    {"flame", 0.02322576_f},
    {"ft.cdl", 0.09290304_f},
    {"lambert", 0.000025_f},
    {"lux", 1.0_f},
    {"m.cdl", 1.0_f},
    {"phot", 0.0001_f},
    {"sb", 0.00000795774715_f},
};
// The base is "lux", with "m.cdl" equal to it. One "ft.cdl" is 1 / 0.09290304 = about 10.76 lux,
// and "flame" has a quarter of that factor because one flame is 4 "ft.cdl".
static_assert(std::size(kIlluminance) == 7);
// The next list is id 16: temperature, id 15, has no factor table among these.
constinit const UnitList Illuminance{kPacked<kIlluminance>};

// 16: heat flux
constexpr UnitEntry kHeatFlux[] = {
    {"W/m²", 1.0_f},
    {"kW/m²", 0.001_f},
    {"W/cm²", 0.0001_f},
    {"kW/cm²", 1E-7_f},
    {"kcal/m²h", 0.859845_f},
    {"cal/cm²s", 0.0000238846_f},
    {"Btu/in²s", 6.11493E-7_f},
    {"Btu/in²h", 0.002201374_f},
    {"Btu/ft²s", 0.000088055_f},
    {"Btu/ft²h", 0.316998_f},
};
// The base is "W/m²". Area is in the denominator, so a smaller area makes a larger unit and a
// smaller factor: one "W/cm²" is 10000 W/m², hence 0.0001. Per-second rows are 1/3600 of their
// per-hour ones, as 0.316998 / 3600 = 0.000088055 shows.
static_assert(std::size(kHeatFlux) == 10);
constinit const UnitList HeatFlux{kPacked<kHeatFlux>};

// 17: thermal conductivity
constexpr UnitEntry kThermalConductivity[] = {
    {"W/m℃", 1.0_f},
    {"kW/m℃", 0.001_f},
    {"W/cm℃", 0.01_f},
    {"kW/cm℃", 0.00001_f},
    {"kcal/mh℃", 0.859845_f},
    {"cal/s.cm℃", 0.00238846_f},
    {"Btu.in/ft²h℉", 6.93347_f},
    {"Btu/ft.h℉", 0.577789_f},
    {"Btu/inh℉", 0.0481491_f},
};
// Only one length is left in the denominator, so "W/cm℃" is 0.01 and not the 0.0001 of heat flux.
// The Btu rows differ by 12 inches to the foot: 0.577789 × 12 = 6.93347, and 0.577789 / 12 =
// 0.0481491.
static_assert(std::size(kThermalConductivity) == 9);
constinit const UnitList ThermalConductivity{kPacked<kThermalConductivity>};

// 18: heat generation rate
constexpr UnitEntry kHeatGenerationRate[] = {
    {"W/m³", 1.0_f},
    {"kcal/m³h", 0.8598_f},
    {"Btu/ft³h", 0.09662_f},
    {"Btu/in³h", 0.00005591_f},
};
// The base is "W/m³". The two Btu rows differ by a cubic foot in cubic inches: 0.09662 / 1728 =
// 0.00005591.
static_assert(std::size(kHeatGenerationRate) == 4);
constinit const UnitList HeatGenerationRate{kPacked<kHeatGenerationRate>};

// 19: heat transfer coefficient
constexpr UnitEntry kHeatTransferCoefficient[] = {
    {"W/m²℃", 1.0_f},
    {"kW/m²℃", 0.001_f},
    {"W/cm²℃", 0.0001_f},
    {"kcal/m²h℃", 0.859845_f},
    {"cal/cm²s℃", 0.0000238846_f},
    {"Btu/ft²h℃", 0.17611_f},
    {"Btu/in²h℉", 0.001223_f},
};
// The degree in these units is a temperature difference, so no zero-point offset comes in and a
// plain factor is enough. That is why this category is a ratio one while temperature itself is
// not.
static_assert(std::size(kHeatTransferCoefficient) == 7);
constinit const UnitList HeatTransferCoefficient{kPacked<kHeatTransferCoefficient>};

// 20: angular velocity
constexpr UnitEntry kAngularVelocity[] = {
    {"rad/s", 1.0_f},
    {"rad/min", 60.0_f},
    {"Hz", 0.159155_f},
    {"kHz", 0.000159155_f},
    {"MHz", 1.59155E-7_f},
    {"rpm", 9.5492966_f},
    {"rev/h", 572.9578_f},
    {"deg/s", 57.295878_f},  // factor 57.295878, not 57.29578: kept as tabulated
};
// The base is "rad/s". "Hz" counts whole turns, so its factor is 1 / 2π = 0.159155, and "rpm" is
// 60 times that. 3000 "rpm" is 3000 / 9.5492966 = about 314.16 rad/s.
static_assert(std::size(kAngularVelocity) == 8);
constinit const UnitList AngularVelocity{kPacked<kAngularVelocity>};

// 21: dynamic viscosity
constexpr UnitEntry kDynamicViscosity[] = {
    {"Pa.s", 1.0_f},
    {"N.s/m²", 1.0_f},
    {"kg/m.s", 1.0_f},
    {"P(Poise)", 10.0_f},
    {"CentiPoise", 1000.0_f},
    {"μP", 10000000.0_f},
    {"kgf.s/m²", 0.101972_f},
    {"kgf.h/m²", 0.0000283254_f},
    {"pdl.s/ft²", 0.671969_f},
    {"lbf.s/ft²", 0.0208854_f},
    {"lbf.h/ft²", 0.00000580151_f},
    {"lbm/s.ft", 0.671141_f},
};
// "Pa.s", "N.s/m²" and "kg/m.s" are one unit in three spellings, so converting between them leaves
// the value unchanged. "P(Poise)" is 10, and "CentiPoise" and "μP" are 100 and 1000000 times that.
static_assert(std::size(kDynamicViscosity) == 12);
constinit const UnitList DynamicViscosity{kPacked<kDynamicViscosity>};

// 22: kinematic viscosity
constexpr UnitEntry kKinematicViscosity[] = {
    {"m²/s", 1.0_f},
    {"Stokes", 10000.0_f},
    {"m²/h", 3600.0_f},
    {"in²/s", 1550.0_f},
    {"ft²/s", 10.7639_f},
    {"in²/h", 5580010.0_f},
    {"ft²/h", 38750.1_f},
};
// "Stokes" is also the row from which the multiple "cSt" is reached, with exponent -2. Its factor
// is worked out from this row as 10000 × 100 = 1000000, so a change to 10000 moves both units.
static_assert(std::size(kKinematicViscosity) == 7);
constinit const UnitList KinematicViscosity{kPacked<kKinematicViscosity>};

// 23: torque
constexpr UnitEntry kTorque[] = {
    {"N.m", 1.0_f},
    {"dyne.cm", 10000000.0_f},
    {"kgf.m", 0.101972_f},
    {"kgf.cm", 10.1972_f},
    {"pdl.ft", 23.7304_f},
    {"lbf.ft", 0.737562_f},
    {"lbf.in", 8.85075_f},
    {"ozf.in", 141.612_f},
    {"UK tonf.ft", 0.000329269_f},
};
// The base is "N.m". Rows with a shorter arm have larger factors: "kgf.cm" is 100 times "kgf.m",
// and "lbf.in" is 12 times "lbf.ft". The "ozf.in" factor is 16 times "lbf.in", for 16 ounces to
// the pound.
static_assert(std::size(kTorque) == 9);
constinit const UnitList Torque{kPacked<kTorque>};

}  // namespace mervalo::tables
