// SPDX-License-Identifier: MIT
// Time, velocity, mass, density, force and energy.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
#include "tables/tables.h"

namespace mervalo::tables {

// 5: time
constexpr UnitEntry kTime[] = {
    {"femtoSec", 3.6E+18_f},
    {"PicoSec", 3600000000000000.0_f},
    {"NanoSec", 3600000000000.0_f},
    {"μsec", 3600000000.0_f},
    {"MiliSec", 3600000.0_f},
    {"초", 3600.0_f},
    {"분", 60.0_f},
    {"시간", 1.0_f},
    {"일", 0.041666667_f},
    {"주", 0.005952381_f},
    {"월(30일)", 0.0013888889_f},
    {"년", 0.000114155251_f},
    {"decade", 0.0000114155251_f},
    {"century", 0.00000114155251_f},
    {"1000년", 1.14155251E-7_f},
};
// The base row is "시간", the hour, so "초" is 3600 and longer units fall below 1. "월(30일)" is 1 /
// (30 × 24) = 0.0013888889, and "년" is 1 / (365 × 24) = 0.000114155251, a year without leap days.
// The decade, century and 1000-year rows divide that by 10, 100 and 1000.
static_assert(std::size(kTime) == 15);
constinit const UnitList Time{kPacked<kTime>};

// 6: velocity
constexpr UnitEntry kVelocity[] = {
    {"cm/hr", 360000.0_f},
    {"cm/min", 6000.0_f},
    {"cm/sec", 100.0_f},
    {"ft/hr", 11811.02362_f},
    {"ft/min", 196.8503937_f},
    {"ft/sec", 3.280839895_f},
    {"m/hr", 3600.0_f},
    {"m/min", 60.0_f},
    {"m/sec", 1.0_f},
    {"km/hr", 3.6_f},
    {"km/min", 0.06_f},
    {"km/sec", 0.001_f},
    {"mile/hr", 2.23693629_f},
    {"mile/min", 0.0372822715_f},
    {"mile/sec", 0.000621371192_f},
    {"inch/min", 2362.204724_f},
    {"inch/s", 39.37007874_f},
    {"yard/hr", 3937.007874_f},
    {"yard/m", 65.61679788_f},
    {"yard/s", 1.093613298_f},
    {"노트", 1.94384449_f},
    {"노트(UK)", 1.942602566_f},
    {"음속", 0.00301695529_f},
    {"광속", 3.33564095E-9_f},
};
static_assert(std::size(kVelocity) == 24);
constinit const UnitList Velocity{kPacked<kVelocity>};

// 7: mass
constexpr UnitEntry kMass[] = {
    {"μg", 1000000000.0_f},
    {"mg", 1000000.0_f},
    {"cg", 100000.0_f},
    {"gram", 1000.0_f},
    {"kg", 1.0_f},
    {"ton", 0.001_f},
    {"UK ton", 0.000984207_f},
    {"US ton", 0.001102_f},
    {"dalton", 6.02217364E+26_f},
    {"dyne", 980665.0_f},
    {"grain", 15432.3584_f},
    {"캐럿", 5000.0_f},
    {"파운드", 2.20462262_f},
    {"온스", 35.2739619_f},
    {"slug", 0.0685218_f},
    {"돈", 266.66666667_f},
    {"근", 1.6666666667_f},
    {"관", 0.266666666667_f},
};
// The base row is "kg". "dyne" is a force, listed here by the weight of a mass under standard
// gravity, which is why it differs from the "dyne" row in kForce. The traditional units fit
// together: one "관" is 1 / 0.266666666667 = 3.75 kg, which is 1000 "돈".
static_assert(std::size(kMass) == 18);
constinit const UnitList Mass{kPacked<kMass>};

// 8: density
constexpr UnitEntry kDensity[] = {
    {"mg/m³", 1000000000.0_f},
    {"gram/cm³", 1.0_f},
    {"gram/m³", 1000000.0_f},
    {"kg/m³", 1000.0_f},
    {"lb/ft³", 62.4279606_f},
    {"lb/inch³", 0.036127292_f},
    {"온스/gal", 133.526471_f},
    {"ton/yard³", 0.842777468_f},
    {"UK lb/gal", 10.0224_f},
    {"US lb/gal", 8.345_f},
    {"ton/m³", 1.0_f},
    {"UK ton/yd³", 0.75248_f},
    {"slug/m³", 68.5218_f},
    {"slug/ft³", 1.94032_f},
};
// The base is "gram/cm³", and "ton/m³" equals it, so both have factor 1. The "kg/m³" factor is
// therefore 1000: a value of 1000 "kg/m³" is 1 in the base.
static_assert(std::size(kDensity) == 14);
constinit const UnitList Density{kPacked<kDensity>};

// 9: force
constexpr UnitEntry kForce[] = {
    {"dyne", 100000.0_f},
    {"g.f", 101.971621_f},
    {"kg.f", 0.101971621_f},
    {"J/cm", 0.01_f},
    {"J/m", 1.0_f},
    {"mN", 1000.0_f},
    {"N", 1.0_f},
    {"kN", 0.001_f},
    {"lb.f", 0.224808943_f},
    {"온스.f", 3.59694309_f},
    {"pdl", 7.233083703_f},
    {"UK ton.f", 0.00010036_f},
    {"US ton.f", 0.0001124_f},
};
// The base is "N", and "J/m" is the same unit written through energy. A label identifies a unit
// only within its own list: "dyne" is 100000 here and 980665 in kMass, so a lookup needs the
// category as well as the label.
static_assert(std::size(kForce) == 13);
constinit const UnitList Force{kPacked<kForce>};

// 10: energy
constexpr UnitEntry kEnergy[] = {
    {"amu", 6702410000.0_f},
    {"BTU", 0.00094781712_f},
    {"cal", 0.238845897_f},
    {"kcal", 0.000238845897_f},
    {"dyne.cm", 10000000.0_f},
    {"erg", 10000000.0_f},
    {"eV", 6.24145701E+18_f},
    {"keV", 6241457010000000.0_f},
    {"MeV", 6241457010000.0_f},
    {"J", 1.0_f},
    {"kJ", 0.001_f},
    {"MJ", 0.000001_f},
    {"GJ", 1E-9_f},
    {"gram.f-cm", 10197.1621_f},
    {"N-m", 1.0_f},
    {"WH", 0.000277777778_f},
    {"W-sec", 1.0_f},
    {"kWh", 2.777777778E-7_f},
    {"MWh", 2.77777778E-10_f},
    {"GWh", 2.77777778E-13_f},
    {"lbf-inch", 8.85074579_f},
    {"lbf-ft", 0.737562149_f},
    {"온스f.inch", 141.611933_f},
    {"Hp-hr", 3.72506136E-7_f},
    {"kgf.m", 0.101972_f},
    {"PSh", 3.77673E-7_f},
    {"ft.pdl", 23.7304_f},
    {"l.atm", 0.00986895_f},
};
// The base is "J"; "N-m" and "W-sec" equal it and also have factor 1. Larger units have smaller
// factors: "kWh" is 2.777777778E-7, which makes one kWh 3.6 million J. The "eV", "keV" and "MeV"
// rows step down by 1000 and must be changed together.
static_assert(std::size(kEnergy) == 28);
constinit const UnitList Energy{kPacked<kEnergy>};

}  // namespace mervalo::tables
