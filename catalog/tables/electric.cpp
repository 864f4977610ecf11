// SPDX-License-Identifier: MIT
// Specific, flow, electric, magnetic and radiation quantities.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
#include "tables/tables.h"

namespace mervalo::tables {

// 24: surface tension
constexpr UnitEntry kSurfaceTension[] = {
    {"lbf/f", 1.0L},
    {"N/m", 14.594L},
    {"dyne/cm", 14594.0L},
};
static_assert(std::size(kSurfaceTension) == 3);
constinit const std::span<const UnitEntry> SurfaceTension{kSurfaceTension};

// 25: specific weight
constexpr UnitEntry kSpecificWeight[] = {
    {"N/m³", 1.0L},
    {"kN/m³", 0.001L},
    {"dyne/cm³", 0.1L},
    {"kgf/m³", 0.101972L},
    {"lbf/ft³", 0.0063659L},
};
static_assert(std::size(kSpecificWeight) == 5);
constinit const std::span<const UnitEntry> SpecificWeight{kSpecificWeight};

// 26: specific volume
constexpr UnitEntry kSpecificVolume[] = {
    {"m³/kg", 1.0L},
    {"liter/kg", 1000.0L},
    {"in³/lb", 27679.9L},
    {"ft³/lb", 16.0185L},
    {"ft³/slug", 515.315145L},
    {"ft³/ton", 35881.4L},
    {"gal/lb", 119.8264676L},
    {"UK gal/lb", 99.7764L},
};
static_assert(std::size(kSpecificVolume) == 8);
constinit const std::span<const UnitEntry> SpecificVolume{kSpecificVolume};

// 27: specific heat
constexpr UnitEntry kSpecificHeat[] = {
    {"J/kg℃", 1.0L},
    {"kJ/kg℃", 0.001L},
    {"cal/kg℃", 0.238846L},
    {"kcal/kg℃", 0.000238846L},
    {"cal/g℃", 0.000238846L},
    {"Btu/lb℉", 0.000238846L},
    {"Wh/kg℃", 0.000277777778L},
    {"kWh/kg℃", 2.777777778E-7L},
};
static_assert(std::size(kSpecificHeat) == 8);
constinit const std::span<const UnitEntry> SpecificHeat{kSpecificHeat};

// 28: mass flow rate
constexpr UnitEntry kMassFlowRate[] = {
    {"kg/s", 1.0L},
    {"kg/m", 60.0L},
    {"kg/h", 3600.0L},
    {"g/s", 1000.0L},
    {"t/s", 0.001L},
    {"t/m", 0.06L},
    {"t/h", 3.6L},
    {"UK ton/h", 3.54314L},
    {"lb/s", 2.20462L},
    {"lb/m", 132.2772L},
    {"lb/h", 7936.64L},
};
static_assert(std::size(kMassFlowRate) == 11);
constinit const std::span<const UnitEntry> MassFlowRate{kMassFlowRate};

// 29: enthalpy
constexpr UnitEntry kEnthalpy[] = {
    {"J/kg", 1.0L},
    {"kJ/kg", 0.001L},
    {"cal/g", 0.000238846L},
    {"cal/kg", 0.238846L},
    {"kcal/kg", 0.000238846L},
    {"Btu/lb", 0.0004299228L},
};
static_assert(std::size(kEnthalpy) == 6);
constinit const std::span<const UnitEntry> Enthalpy{kEnthalpy};

// 30: entropy
constexpr UnitEntry kEntropy[] = {
    {"J/kg℃", 1.0L},
    {"kJ/kg℃", 0.001L},
    {"cal/g℃", 0.000238846L},
    {"cal/kg℃", 0.238846L},
    {"kcal/kg℃", 0.000238846L},
    {"Btu/lb℉", 0.000238846L},
};
static_assert(std::size(kEntropy) == 6);
constinit const std::span<const UnitEntry> Entropy{kEntropy};

// 31: diffusivity
constexpr UnitEntry kDiffusivity[] = {
    {"m²/s", 1.0L},
    {"cm²/s", 10000.0L},
    {"inch²/s", 1550.0L},
    {"ft²/s", 10.76391L},
    {"ft²/h", 38750.0775L},
};
static_assert(std::size(kDiffusivity) == 5);
constinit const std::span<const UnitEntry> Diffusivity{kDiffusivity};

// 32: heat capacity
constexpr UnitEntry kHeatCapacity[] = {
    {"J/℃", 1.0L},
    {"kJ/kg℃", 0.001L},
    {"cal/℃", 0.238846L},
    {"kcal/℃", 0.000238846L},
    {"Btu/℉", 0.000526565L},
};
static_assert(std::size(kHeatCapacity) == 5);
constinit const std::span<const UnitEntry> HeatCapacity{kHeatCapacity};

// 33: magnetic flux
constexpr UnitEntry kMagneticFlux[] = {
    {"Maxwell", 1.0L},
    {"Wb(weber)", 1E-8L},
};
static_assert(std::size(kMagneticFlux) == 2);
constinit const std::span<const UnitEntry> MagneticFlux{kMagneticFlux};

// 34: capacitance
constexpr UnitEntry kCapacitance[] = {
    {"F(farad)", 1.0L},
    {"μF", 1000000.0L},
    {"pF", 1000000000000.0L},
    {"stF", 898700000000.0L},
    {"abF", 1E-9L},
};
static_assert(std::size(kCapacitance) == 5);
constinit const std::span<const UnitEntry> Capacitance{kCapacitance};

// 35: electric charge
constexpr UnitEntry kElectricCharge[] = {
    {"C(Coulomb)", 1.0L},
    {"abC", 0.1L},
    {"stC", 2998000000.0L},
    {"Ah", 0.000277778L},
    {"Faraday", 0.0000103638L},
};
static_assert(std::size(kElectricCharge) == 5);
constinit const std::span<const UnitEntry> ElectricCharge{kElectricCharge};

// 36: electric current
constexpr UnitEntry kElectricCurrent[] = {
    {"Amp", 1.0L},
    {"mA", 1000.0L},
    {"μA", 1000000.0L},
    {"stA", 2998000000.0L},
    {"abA", 0.1L},
};
static_assert(std::size(kElectricCurrent) == 5);
constinit const std::span<const UnitEntry> ElectricCurrent{kElectricCurrent};

// 37: voltage
constexpr UnitEntry kVoltage[] = {
    {"Volt", 1.0L},
    {"abV", 100000000.0L},
    {"stV", 0.003335557L},
};
static_assert(std::size(kVoltage) == 3);
constinit const std::span<const UnitEntry> Voltage{kVoltage};

// 38: inductance
constexpr UnitEntry kInductance[] = {
    {"abH", 1.0L},
    {"H(Henry)", 1E-9L},
    {"μH", 0.001L},
    {"mH", 0.000001L},
    {"stH", 1.113E-21L},
};
static_assert(std::size(kInductance) == 5);
constinit const std::span<const UnitEntry> Inductance{kInductance};

// 39: magnetic field
constexpr UnitEntry kMagneticField[] = {
    {"Gauss", 1.0L},
    {"Tesla(T)", 0.0001L},
    {"MiliGauss", 1000.0L},
};
static_assert(std::size(kMagneticField) == 3);
constinit const std::span<const UnitEntry> MagneticField{kMagneticField};

// 40: radioactivity
constexpr UnitEntry kRadioactivity[] = {
    {"pCi", 1000000000000.0L},
    {"nCi", 1000000000.0L},
    {"μCi", 1000000.0L},
    {"mCi", 1000.0L},
    {"Ci", 1.0L},
    {"mBq", 37000000000000.0L},
    {"Bq", 37000000000.0L},
    {"kBq", 37000000.0L},
    {"MBq", 37000.0L},
    {"GBq", 37.0L},
    {"TBq", 0.037L},
};
static_assert(std::size(kRadioactivity) == 11);
constinit const std::span<const UnitEntry> Radioactivity{kRadioactivity};

// 41: exposure
constexpr UnitEntry kExposure[] = {
    {"nR", 1000000000.0L},
    {"μR", 1000000.0L},
    {"mR", 1000.0L},
    {"R", 1.0L},
    {"pGy in air", 8730000000.0L},
    {"nGy in air", 8730000.0L},
    {"μGy in air", 8730.0L},
    {"mGy in air", 8.73L},
    {"Gy in air", 0.00873L},
    {"pC/kg", 258000000.0L},
    {"nC/kg", 258000.0L},
    {"μC/kg", 258.0L},
    {"mC/kg", 0.258L},
    {"C/kg", 0.000258L},
};
static_assert(std::size(kExposure) == 14);
constinit const std::span<const UnitEntry> Exposure{kExposure};

// 42: equivalent dose
constexpr UnitEntry kEquivalentDose[] = {
    {"mrem", 1000.0L},
    {"rem", 1.0L},
    {"μSv", 10000.0L},
    {"mSv", 10.0L},
    {"Sv", 0.01L},
};
static_assert(std::size(kEquivalentDose) == 5);
constinit const std::span<const UnitEntry> EquivalentDose{kEquivalentDose};

// 43: absorbed dose
constexpr UnitEntry kAbsorbedDose[] = {
    {"mrad", 1000.0L},
    {"rad", 1.0L},
    {"μGy", 10000.0L},
    {"mGy", 10.0L},
    {"Gy", 0.01L},
};
static_assert(std::size(kAbsorbedDose) == 5);
constinit const std::span<const UnitEntry> AbsorbedDose{kAbsorbedDose};

}  // namespace mervalo::tables
