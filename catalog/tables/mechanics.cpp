// SPDX-License-Identifier: MIT
// Time, velocity, mass, density, force and energy.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
#include "tables/tables.h"

namespace mervalo::tables {

// 5: time
constexpr UnitEntry kTime[] = {
    {"femtoSec", 3.6E+18L},
    {"PicoSec", 3600000000000000.0L},
    {"NanoSec", 3600000000000.0L},
    {"μsec", 3600000000.0L},
    {"MiliSec", 3600000.0L},
    {"초", 3600.0L},
    {"분", 60.0L},
    {"시간", 1.0L},
    {"일", 0.041666667L},
    {"주", 0.005952381L},
    {"월(30일)", 0.0013888889L},
    {"년", 0.000114155251L},
    {"decade", 0.0000114155251L},
    {"century", 0.00000114155251L},
    {"1000년", 1.14155251E-7L},
};
static_assert(std::size(kTime) == 15);
constinit const std::span<const UnitEntry> Time{kTime};

// 6: velocity
constexpr UnitEntry kVelocity[] = {
    {"cm/hr", 360000.0L},
    {"cm/min", 6000.0L},
    {"cm/sec", 100.0L},
    {"ft/hr", 11811.02362L},
    {"ft/min", 196.8503937L},
    {"ft/sec", 3.280839895L},
    {"m/hr", 3600.0L},
    {"m/min", 60.0L},
    {"m/sec", 1.0L},
    {"km/hr", 3.6L},
    {"km/min", 0.06L},
    {"km/sec", 0.001L},
    {"mile/hr", 2.23693629L},
    {"mile/min", 0.0372822715L},
    {"mile/sec", 0.000621371192L},
    {"inch/min", 2362.204724L},
    {"inch/s", 39.37007874L},
    {"yard/hr", 3937.007874L},
    {"yard/m", 65.61679788L},
    {"yard/s", 1.093613298L},
    {"노트", 1.94384449L},
    {"노트(UK)", 1.942602566L},
    {"음속", 0.00301695529L},
    {"광속", 3.33564095E-9L},
};
static_assert(std::size(kVelocity) == 24);
constinit const std::span<const UnitEntry> Velocity{kVelocity};

// 7: mass
constexpr UnitEntry kMass[] = {
    {"μg", 1000000000.0L},
    {"mg", 1000000.0L},
    {"cg", 100000.0L},
    {"gram", 1000.0L},
    {"kg", 1.0L},
    {"ton", 0.001L},
    {"UK ton", 0.000984207L},
    {"US ton", 0.001102L},
    {"dalton", 6.02217364E+26L},
    {"dyne", 980665.0L},
    {"grain", 15432.3584L},
    {"캐럿", 5000.0L},
    {"파운드", 2.20462262L},
    {"온스", 35.2739619L},
    {"slug", 0.0685218L},
    {"돈", 266.66666667L},
    {"근", 1.6666666667L},
    {"관", 0.266666666667L},
};
static_assert(std::size(kMass) == 18);
constinit const std::span<const UnitEntry> Mass{kMass};

// 8: density
constexpr UnitEntry kDensity[] = {
    {"mg/m³", 1000000000.0L},
    {"gram/cm³", 1.0L},
    {"gram/m³", 1000000.0L},
    {"kg/m³", 1000.0L},
    {"lb/ft³", 62.4279606L},
    {"lb/inch³", 0.036127292L},
    {"온스/gal", 133.526471L},
    {"ton/yard³", 0.842777468L},
    {"UK lb/gal", 10.0224L},
    {"US lb/gal", 8.345L},
    {"ton/m³", 1.0L},
    {"UK ton/yd³", 0.75248L},
    {"slug/m³", 68.5218L},
    {"slug/ft³", 1.94032L},
};
static_assert(std::size(kDensity) == 14);
constinit const std::span<const UnitEntry> Density{kDensity};

// 9: force
constexpr UnitEntry kForce[] = {
    {"dyne", 100000.0L},
    {"g.f", 101.971621L},
    {"kg.f", 0.101971621L},
    {"J/cm", 0.01L},
    {"J/m", 1.0L},
    {"mN", 1000.0L},
    {"N", 1.0L},
    {"kN", 0.001L},
    {"lb.f", 0.224808943L},
    {"온스.f", 3.59694309L},
    {"pdl", 7.233083703L},
    {"UK ton.f", 0.00010036L},
    {"US ton.f", 0.0001124L},
};
static_assert(std::size(kForce) == 13);
constinit const std::span<const UnitEntry> Force{kForce};

// 10: energy
constexpr UnitEntry kEnergy[] = {
    {"amu", 6702410000.0L},
    {"BTU", 0.00094781712L},
    {"cal", 0.238845897L},
    {"kcal", 0.000238845897L},
    {"dyne.cm", 10000000.0L},
    {"erg", 10000000.0L},
    {"eV", 6.24145701E+18L},
    {"keV", 6241457010000000.0L},
    {"MeV", 6241457010000.0L},
    {"J", 1.0L},
    {"kJ", 0.001L},
    {"MJ", 0.000001L},
    {"GJ", 1E-9L},
    {"gram.f-cm", 10197.1621L},
    {"N-m", 1.0L},
    {"WH", 0.000277777778L},
    {"W-sec", 1.0L},
    {"kWh", 2.777777778E-7L},
    {"MWh", 2.77777778E-10L},
    {"GWh", 2.77777778E-13L},
    {"lbf-inch", 8.85074579L},
    {"lbf-ft", 0.737562149L},
    {"온스f.inch", 141.611933L},
    {"Hp-hr", 3.72506136E-7L},
    {"kgf.m", 0.101972L},
    {"PSh", 3.77673E-7L},
    {"ft.pdl", 23.7304L},
    {"l.atm", 0.00986895L},
};
static_assert(std::size(kEnergy) == 28);
constinit const std::span<const UnitEntry> Energy{kEnergy};

}  // namespace mervalo::tables
