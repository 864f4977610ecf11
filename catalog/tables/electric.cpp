// SPDX-License-Identifier: MIT
// Specific, flow, electric, magnetic and radiation quantities.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
#include "tables/tables.h"

namespace mervalo::tables {

// 24: surface tension
constexpr UnitEntry kSurfaceTension[] = {
    {"lbf/f", 1.0_f},
    {"N/m", 14.594_f},
    {"dyne/cm", 14594.0_f},
};
// Adding or dropping a row stops the build until this count is changed as well. Rows are referred
// to by position elsewhere, as in DerivedUnit, so a changed order matters as much as a changed
// count.
static_assert(std::size(kSurfaceTension) == 3);
// constinit makes the compiler refuse any run-time initialisation, so the list is ready before
// other files' dynamic initialisers run.
constinit const UnitList SurfaceTension{kPacked<kSurfaceTension>};

// 25: specific weight
constexpr UnitEntry kSpecificWeight[] = {
    {"N/m³", 1.0_f},
    {"kN/m³", 0.001_f},
    {"dyne/cm³", 0.1_f},
    {"kgf/m³", 0.101972_f},
    {"lbf/ft³", 0.0063659_f},
};
// To convert, multiply by the target's factor and divide by the source's: 2 kN/m³ in N/m³ is 2 * 1
// / 0.001 = 2000.
static_assert(std::size(kSpecificWeight) == 5);
constinit const UnitList SpecificWeight{kPacked<kSpecificWeight>};

// 26: specific volume
constexpr UnitEntry kSpecificVolume[] = {
    {"m³/kg", 1.0_f},
    {"liter/kg", 1000.0_f},
    {"in³/lb", 27679.9_f},
    {"ft³/lb", 16.0185_f},
    {"ft³/slug", 515.315145_f},
    {"ft³/ton", 35881.4_f},
    {"gal/lb", 119.8264676_f},
    {"UK gal/lb", 99.7764_f},
};
// The ton here is the long ton of 2240 lb: 16.0185 * 2240 is about 35881.4.
static_assert(std::size(kSpecificVolume) == 8);
constinit const UnitList SpecificVolume{kPacked<kSpecificVolume>};

// 27: specific heat
constexpr UnitEntry kSpecificHeat[] = {
    {"J/kg℃", 1.0_f},
    {"kJ/kg℃", 0.001_f},
    {"cal/kg℃", 0.238846_f},
    {"kcal/kg℃", 0.000238846_f},
    {"cal/g℃", 0.000238846_f},
    {"Btu/lb℉", 0.000238846_f},
    {"Wh/kg℃", 0.000277777778_f},
    {"kWh/kg℃", 2.777777778E-7_f},
};
// Btu/lb℉ shares the factor of cal/g℃ because the pound and the Fahrenheit degree cancel out; it
// is not a copied row.
static_assert(std::size(kSpecificHeat) == 8);
constinit const UnitList SpecificHeat{kPacked<kSpecificHeat>};

// 28: mass flow rate
constexpr UnitEntry kMassFlowRate[] = {
    {"kg/s", 1.0_f},
    {"kg/m", 60.0_f},
    {"kg/h", 3600.0_f},
    {"g/s", 1000.0_f},
    {"t/s", 0.001_f},
    {"t/m", 0.06_f},
    {"t/h", 3.6_f},
    {"UK ton/h", 3.54314_f},
    {"lb/s", 2.20462_f},
    {"lb/m", 132.2772_f},
    {"lb/h", 7936.64_f},
};
// The "m" under the slash is a minute, not a metre: 1 kg/s is 60 kg/m and 3600 kg/h.
static_assert(std::size(kMassFlowRate) == 11);
constinit const UnitList MassFlowRate{kPacked<kMassFlowRate>};

// 29: enthalpy
constexpr UnitEntry kEnthalpy[] = {
    {"J/kg", 1.0_f},
    {"kJ/kg", 0.001_f},
    {"cal/g", 0.000238846_f},
    {"cal/kg", 0.238846_f},
    {"kcal/kg", 0.000238846_f},
    {"Btu/lb", 0.0004299228_f},
};
static_assert(std::size(kEnthalpy) == 6);
constinit const UnitList Enthalpy{kPacked<kEnthalpy>};

// 30: entropy
constexpr UnitEntry kEntropy[] = {
    {"J/kg℃", 1.0_f},
    {"kJ/kg℃", 0.001_f},
    {"cal/g℃", 0.000238846_f},
    {"cal/kg℃", 0.238846_f},
    {"kcal/kg℃", 0.000238846_f},
    {"Btu/lb℉", 0.000238846_f},
};
// These labels also occur in kSpecificHeat with the same factors but in another order, so neither
// a label alone nor a position carries over between the two lists.
static_assert(std::size(kEntropy) == 6);
constinit const UnitList Entropy{kPacked<kEntropy>};

// 31: diffusivity
constexpr UnitEntry kDiffusivity[] = {
    {"m²/s", 1.0_f},
    {"cm²/s", 10000.0_f},
    {"inch²/s", 1550.0_f},
    {"ft²/s", 10.76391_f},
    {"ft²/h", 38750.0775_f},
};
// Square units take the square of the length ratio: 1550 / 144 is about 10.7639. The hourly row is
// that times 3600.
static_assert(std::size(kDiffusivity) == 5);
constinit const UnitList Diffusivity{kPacked<kDiffusivity>};

// 32: heat capacity
constexpr UnitEntry kHeatCapacity[] = {
    {"J/℃", 1.0_f},
    {"kJ/kg℃", 0.001_f},
    {"cal/℃", 0.238846_f},
    {"kcal/℃", 0.000238846_f},
    {"Btu/℉", 0.000526565_f},
};
// Btu/℉ takes in both the Btu and the smaller degree: 1 / 1055.06 / 1.8 is about 0.000526565.
static_assert(std::size(kHeatCapacity) == 5);
constinit const UnitList HeatCapacity{kPacked<kHeatCapacity>};

// 33: magnetic flux
constexpr UnitEntry kMagneticFlux[] = {
    {"Maxwell", 1.0_f},
    {"Wb(weber)", 1E-8_f},
};
// The base is the smaller unit, so the weber's factor is below one: 1E8 Maxwell make 1 Wb.
static_assert(std::size(kMagneticFlux) == 2);
constinit const UnitList MagneticFlux{kPacked<kMagneticFlux>};

// 34: capacitance
constexpr UnitEntry kCapacitance[] = {
    {"F(farad)", 1.0_f},
    {"μF", 1000000.0_f},
    {"pF", 1000000000000.0_f},
    {"stF", 898700000000.0_f},
    {"abF", 1E-9_f},
};
static_assert(std::size(kCapacitance) == 5);
constinit const UnitList Capacitance{kPacked<kCapacitance>};

// 35: electric charge
constexpr UnitEntry kElectricCharge[] = {
    {"C(Coulomb)", 1.0_f},
    {"abC", 0.1_f},
    {"stC", 2998000000.0_f},
    {"Ah", 0.000277778_f},
    {"Faraday", 0.0000103638_f},
};
// An ampere-hour is 3600 C, hence 1 / 3600, rounded to 0.000277778.
static_assert(std::size(kElectricCharge) == 5);
constinit const UnitList ElectricCharge{kPacked<kElectricCharge>};

// 36: electric current
constexpr UnitEntry kElectricCurrent[] = {
    {"Amp", 1.0_f},
    {"mA", 1000.0_f},
    {"μA", 1000000.0_f},
    {"stA", 2998000000.0_f},
    {"abA", 0.1_f},
};
// A current is charge per second, so stA and abA carry the same factors as stC and abC; change
// them together.
static_assert(std::size(kElectricCurrent) == 5);
constinit const UnitList ElectricCurrent{kPacked<kElectricCurrent>};

// 37: voltage
constexpr UnitEntry kVoltage[] = {
    {"Volt", 1.0_f},
    {"abV", 100000000.0_f},
    {"stV", 0.003335557_f},
};
// The factor for stV is 1 / 299.8, which rests on the same rounded 2.998 as the stC and stA rows.
static_assert(std::size(kVoltage) == 3);
constinit const UnitList Voltage{kPacked<kVoltage>};

// 38: inductance
constexpr UnitEntry kInductance[] = {
    {"abH", 1.0_f},
    {"H(Henry)", 1E-9_f},
    {"μH", 0.001_f},
    {"mH", 0.000001_f},
    {"stH", 1.113E-21_f},
};
// The base is abH, so the henry rows look inverted: 5 mH in H is 5 * 1E-9 / 0.000001 = 0.005.
static_assert(std::size(kInductance) == 5);
constinit const UnitList Inductance{kPacked<kInductance>};

// 39: magnetic field
constexpr UnitEntry kMagneticField[] = {
    {"Gauss", 1.0_f},
    {"Tesla(T)", 0.0001_f},
    {"MiliGauss", 1000.0_f},
};
static_assert(std::size(kMagneticField) == 3);
constinit const UnitList MagneticField{kPacked<kMagneticField>};

// 40: radioactivity
constexpr UnitEntry kRadioactivity[] = {
    {"pCi", 1000000000000.0_f},
    {"nCi", 1000000000.0_f},
    {"μCi", 1000000.0_f},
    {"mCi", 1000.0_f},
    {"Ci", 1.0_f},
    {"mBq", 37000000000000.0_f},
    {"Bq", 37000000000.0_f},
    {"kBq", 37000000.0_f},
    {"MBq", 37000.0_f},
    {"GBq", 37.0_f},
    {"TBq", 0.037_f},
};
// The base is Ci, in the fifth row, so the first row must not be taken for it. mBq and MBq differ
// only in case yet lie a factor of 1E9 apart.
static_assert(std::size(kRadioactivity) == 11);
constinit const UnitList Radioactivity{kPacked<kRadioactivity>};

// 41: exposure
constexpr UnitEntry kExposure[] = {
    {"nR", 1000000000.0_f},
    {"μR", 1000000.0_f},
    {"mR", 1000.0_f},
    {"R", 1.0_f},
    {"pGy in air", 8730000000.0_f},
    {"nGy in air", 8730000.0_f},
    {"μGy in air", 8730.0_f},
    {"mGy in air", 8.73_f},
    {"Gy in air", 0.00873_f},
    {"pC/kg", 258000000.0_f},
    {"nC/kg", 258000.0_f},
    {"μC/kg", 258.0_f},
    {"mC/kg", 0.258_f},
    {"C/kg", 0.000258_f},
};
// The gray rows hold for air only, at 0.00873 Gy to 1 R, which is why their labels say so.
static_assert(std::size(kExposure) == 14);
constinit const UnitList Exposure{kPacked<kExposure>};

// 42: equivalent dose
constexpr UnitEntry kEquivalentDose[] = {
    {"mrem", 1000.0_f},
    {"rem", 1.0_f},
    {"μSv", 10000.0_f},
    {"mSv", 10.0_f},
    {"Sv", 0.01_f},
};
// One Sv is 100 rem, so 250 μSv in mrem is 250 * 1000 / 10000 = 25.
static_assert(std::size(kEquivalentDose) == 5);
constinit const UnitList EquivalentDose{kPacked<kEquivalentDose>};

// 43: absorbed dose
constexpr UnitEntry kAbsorbedDose[] = {
    {"mrad", 1000.0_f},
    {"rad", 1.0_f},
    {"μGy", 10000.0_f},
    {"mGy", 10.0_f},
    {"Gy", 0.01_f},
};
// The factors match kEquivalentDose row for row, but the quantities are distinct; merging the
// lists would let Gy convert to Sv.
static_assert(std::size(kAbsorbedDose) == 5);
constinit const UnitList AbsorbedDose{kPacked<kAbsorbedDose>};

}  // namespace mervalo::tables
