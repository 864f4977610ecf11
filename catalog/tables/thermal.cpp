// SPDX-License-Identifier: MIT
// Power, pressure, angle, illuminance, heat transfer, rotation, viscosity and torque.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
#include "tables/tables.h"

namespace mervalo::tables {

// 11: power
constexpr UnitEntry kPower[] = {
    {"BTU/hr", 3.412141632L},
    {"BTU/min", 0.056869027L},
    {"BTU/sec", 0.000947817L},
    {"cal/sec", 0.238846L},
    {"kcal/sec", 0.000238846L},
    {"Hp", 0.00134102209L},
    {"Hp(Boiler)", 0.000102009589L},
    {"mW", 1000.0L},
    {"Watts", 1.0L},
    {"kW", 0.001L},
    {"MW", 0.000001L},
    {"lbf.ft/min", 44.253729L},
    {"lbf.ft/sec", 0.737562149L},
    {"냉동톤", 0.000284598252L},
    {"PS(프랑스HP)", 0.0013596L},
    {"erg/sec", 10000000.0L},
    {"kgf.m/s", 0.101972L},
    {"kcal/hr", 0.859845L},
    {"kcal/min", 0.0143307L},
    {"pdl.ft/s", 23.7304L},
    {"prony", 0.0101972L},
    {"rt(ref ton)", 0.0002549265L},
    {"US rt(CTR)", 0.000284345L},
};
static_assert(std::size(kPower) == 23);
constinit const std::span<const UnitEntry> Power{kPower};

// 12: pressure
constexpr UnitEntry kPressure[] = {
    {"atm", 9.86923267L},
    {"bar", 10.0L},
    {"mbar", 10000.0L},
    {"μbar", 10000000.0L},
    {"dyne/cm²", 10000000.0L},
    {"mmHg", 7500.61683L},
    {"cmHg", 750.061683L},
    {"inchHg", 295.299875L},
    {"inchWTR", 4014.63L},
    {"kg/cm²", 10.1971621L},
    {"kg/m²", 101971.621L},
    {"kPa", 1000.0L},
    {"MPa", 1.0L},
    {"Pa(N/m²)", 1000000.0L},
    {"lb/ft²", 20885.4342L},
    {"psi", 145.037738L},
    {"ton/ft²", 10.4427171L},
    {"ton/in²", 0.0725188689L},
    {"torr", 7500.61683L},
    {"N/cm²", 100.0L},
    {"mmWTR", 101971.621L},
    {"ftWTR", 334.553L},
    {"pdl/ft²", 671969.0L},
};
static_assert(std::size(kPressure) == 23);
constinit const std::span<const UnitEntry> Pressure{kPressure};

// 13: angle
constexpr UnitEntry kAngle[] = {
    {"원", 1.0L},
    {"도", 360.0L},
    {"분", 21600.0L},
    {"초", 1296000.0L},
    {"라디안", 6.283184L},  // factor 6.283184, not 6.283185: kept as tabulated
    {"grade", 400.0L},
    {"octant", 8.0L},
    {"quadrant", 4.0L},
    {"sextant", 6.0L},
    {"turn", 1.0L},
};
static_assert(std::size(kAngle) == 10);
constinit const std::span<const UnitEntry> Angle{kAngle};

// 14: illuminance
constexpr UnitEntry kIlluminance[] = {
    {"flame", 0.02322576L},
    {"ft.cdl", 0.09290304L},
    {"lambert", 0.000025L},
    {"lux", 1.0L},
    {"m.cdl", 1.0L},
    {"phot", 0.0001L},
    {"sb", 0.00000795774715L},
};
static_assert(std::size(kIlluminance) == 7);
constinit const std::span<const UnitEntry> Illuminance{kIlluminance};

// 16: heat flux
constexpr UnitEntry kHeatFlux[] = {
    {"W/m²", 1.0L},
    {"kW/m²", 0.001L},
    {"W/cm²", 0.0001L},
    {"kW/cm²", 1E-7L},
    {"kcal/m²h", 0.859845L},
    {"cal/cm²s", 0.0000238846L},
    {"Btu/in²s", 6.11493E-7L},
    {"Btu/in²h", 0.002201374L},
    {"Btu/ft²s", 0.000088055L},
    {"Btu/ft²h", 0.316998L},
};
static_assert(std::size(kHeatFlux) == 10);
constinit const std::span<const UnitEntry> HeatFlux{kHeatFlux};

// 17: thermal conductivity
constexpr UnitEntry kThermalConductivity[] = {
    {"W/m℃", 1.0L},
    {"kW/m℃", 0.001L},
    {"W/cm℃", 0.01L},
    {"kW/cm℃", 0.00001L},
    {"kcal/mh℃", 0.859845L},
    {"cal/s.cm℃", 0.00238846L},
    {"Btu.in/ft²h℉", 6.93347L},
    {"Btu/ft.h℉", 0.577789L},
    {"Btu/inh℉", 0.0481491L},
};
static_assert(std::size(kThermalConductivity) == 9);
constinit const std::span<const UnitEntry> ThermalConductivity{kThermalConductivity};

// 18: heat generation rate
constexpr UnitEntry kHeatGenerationRate[] = {
    {"W/m³", 1.0L},
    {"kcal/m³h", 0.8598L},
    {"Btu/ft³h", 0.09662L},
    {"Btu/in³h", 0.00005591L},
};
static_assert(std::size(kHeatGenerationRate) == 4);
constinit const std::span<const UnitEntry> HeatGenerationRate{kHeatGenerationRate};

// 19: heat transfer coefficient
constexpr UnitEntry kHeatTransferCoefficient[] = {
    {"W/m²℃", 1.0L},
    {"kW/m²℃", 0.001L},
    {"W/cm²℃", 0.0001L},
    {"kcal/m²h℃", 0.859845L},
    {"cal/cm²s℃", 0.0000238846L},
    {"Btu/ft²h℃", 0.17611L},
    {"Btu/in²h℉", 0.001223L},
};
static_assert(std::size(kHeatTransferCoefficient) == 7);
constinit const std::span<const UnitEntry> HeatTransferCoefficient{kHeatTransferCoefficient};

// 20: angular velocity
constexpr UnitEntry kAngularVelocity[] = {
    {"rad/s", 1.0L},
    {"rad/min", 60.0L},
    {"Hz", 0.159155L},
    {"kHz", 0.000159155L},
    {"MHz", 1.59155E-7L},
    {"rpm", 9.5492966L},
    {"rev/h", 572.9578L},
    {"deg/s", 57.295878L},  // factor 57.295878, not 57.29578: kept as tabulated
};
static_assert(std::size(kAngularVelocity) == 8);
constinit const std::span<const UnitEntry> AngularVelocity{kAngularVelocity};

// 21: dynamic viscosity
constexpr UnitEntry kDynamicViscosity[] = {
    {"Pa.s", 1.0L},
    {"N.s/m²", 1.0L},
    {"kg/m.s", 1.0L},
    {"P(Poise)", 10.0L},
    {"CentiPoise", 1000.0L},
    {"μP", 10000000.0L},
    {"kgf.s/m²", 0.101972L},
    {"kgf.h/m²", 0.0000283254L},
    {"pdl.s/ft²", 0.671969L},
    {"lbf.s/ft²", 0.0208854L},
    {"lbf.h/ft²", 0.00000580151L},
    {"lbm/s.ft", 0.671141L},
};
static_assert(std::size(kDynamicViscosity) == 12);
constinit const std::span<const UnitEntry> DynamicViscosity{kDynamicViscosity};

// 22: kinematic viscosity
constexpr UnitEntry kKinematicViscosity[] = {
    {"m²/s", 1.0L},
    {"Stokes", 10000.0L},
    {"m²/h", 3600.0L},
    {"in²/s", 1550.0L},
    {"ft²/s", 10.7639L},
    {"in²/h", 5580010.0L},
    {"ft²/h", 38750.1L},
};
static_assert(std::size(kKinematicViscosity) == 7);
constinit const std::span<const UnitEntry> KinematicViscosity{kKinematicViscosity};

// 23: torque
constexpr UnitEntry kTorque[] = {
    {"N.m", 1.0L},
    {"dyne.cm", 10000000.0L},
    {"kgf.m", 0.101972L},
    {"kgf.cm", 10.1972L},
    {"pdl.ft", 23.7304L},
    {"lbf.ft", 0.737562L},
    {"lbf.in", 8.85075L},
    {"ozf.in", 141.612L},
    {"UK tonf.ft", 0.000329269L},
};
static_assert(std::size(kTorque) == 9);
constinit const std::span<const UnitEntry> Torque{kTorque};

}  // namespace mervalo::tables
