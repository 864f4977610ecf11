// SPDX-License-Identifier: MIT
// Definitions for specific, flow, electric, magnetic and radiation quantities.
// Sources: SI brochure (9th ed.) for SI units, e = 1.602176634E-19 C and
// N_A = 6.02214076E23 /mol (both exact since 2019); NIST SP 811 (2008), appendix B,
// for the CGS electrostatic and electromagnetic units (through c = 29979245800 cm/s),
// the curie (3.7E10 Bq), the roentgen (2.58E-4 C/kg), the rad and the rem, and for the
// inch-pound units.
#include "definitions/definitions.h"

namespace mervalo::definitions {

// 24: surface tension, in N/m
constexpr UnitDefinition kSurfaceTension[] = {
    {"lbf/f", "4.4482216152605/0.3048", "lbf/ft"},
    {"N/m", "1", ""},
    {"dyne/cm", "0.001", ""},
};
static_assert(std::size(kSurfaceTension) == 3);
constinit const CategoryDefinitions SurfaceTension{"N/m", kPacked<kSurfaceTension>};

// 25: specific weight, in N/m³
constexpr UnitDefinition kSpecificWeight[] = {
    {"N/m³", "1", ""},
    {"kN/m³", "1000", ""},
    {"dyne/cm³", "10", ""},
    {"kgf/m³", "9.80665", ""},
    {"lbf/ft³", "4.4482216152605/0.028316846592", ""},
};
static_assert(std::size(kSpecificWeight) == 5);
constinit const CategoryDefinitions SpecificWeight{"N/m³", kPacked<kSpecificWeight>};

// 26: specific volume, in m³/kg
constexpr UnitDefinition kSpecificVolume[] = {
    {"m³/kg", "1", ""},
    {"liter/kg", "0.001", ""},
    {"in³/lb", "0.000016387064/0.45359237", ""},
    {"ft³/lb", "0.028316846592/0.45359237", ""},
    {"ft³/slug", "0.028316846592×0.3048/0.45359237/9.80665", ""},
    {"ft³/ton", "0.028316846592/1016.0469088", "long ton(2240 lb) 기준"},
    {"gal/lb", "0.003785411784/0.45359237", "US gal"},
    {"UK gal/lb", "0.00454609/0.45359237", ""},
};
static_assert(std::size(kSpecificVolume) == 8);
constinit const CategoryDefinitions SpecificVolume{"m³/kg", kPacked<kSpecificVolume>};

// 27: specific heat, in J/(kg·K)
constexpr UnitDefinition kSpecificHeat[] = {
    {"J/kg℃", "1", ""},
    {"kJ/kg℃", "1000", ""},
    {"cal/kg℃", "4.1868", ""},
    {"kcal/kg℃", "4186.8", ""},
    {"cal/g℃", "4186.8", ""},
    {"Btu/lb℉", "1055.05585262/0.45359237×9/5", ""},
    {"Wh/kg℃", "3600", ""},
    {"kWh/kg℃", "3600000", ""},
};
static_assert(std::size(kSpecificHeat) == 8);
constinit const CategoryDefinitions SpecificHeat{"J/(kg·K)", kPacked<kSpecificHeat>};

// 28: mass flow rate, in kg/s
constexpr UnitDefinition kMassFlowRate[] = {
    {"kg/s", "1", ""},
    {"kg/m", "1/60", "kg/min"},
    {"kg/h", "1/3600", ""},
    {"g/s", "0.001", ""},
    {"t/s", "1000", ""},
    {"t/m", "1000/60", "t/min"},
    {"t/h", "1000/3600", ""},
    {"UK ton/h", "1016.0469088/3600", ""},
    {"lb/s", "0.45359237", ""},
    {"lb/m", "0.45359237/60", "lb/min"},
    {"lb/h", "0.45359237/3600", ""},
};
static_assert(std::size(kMassFlowRate) == 11);
constinit const CategoryDefinitions MassFlowRate{"kg/s", kPacked<kMassFlowRate>};

// 29: enthalpy, in J/kg
constexpr UnitDefinition kEnthalpy[] = {
    {"J/kg", "1", ""},
    {"kJ/kg", "1000", ""},
    {"cal/g", "4186.8", ""},
    {"cal/kg", "4.1868", ""},
    {"kcal/kg", "4186.8", ""},
    {"Btu/lb", "1055.05585262/0.45359237", ""},
};
static_assert(std::size(kEnthalpy) == 6);
constinit const CategoryDefinitions Enthalpy{"J/kg", kPacked<kEnthalpy>};

// 30: entropy, in J/(kg·K)
constexpr UnitDefinition kEntropy[] = {
    {"J/kg℃", "1", ""},
    {"kJ/kg℃", "1000", ""},
    {"cal/g℃", "4186.8", ""},
    {"cal/kg℃", "4.1868", ""},
    {"kcal/kg℃", "4186.8", ""},
    {"Btu/lb℉", "1055.05585262/0.45359237×9/5", ""},
};
static_assert(std::size(kEntropy) == 6);
constinit const CategoryDefinitions Entropy{"J/(kg·K)", kPacked<kEntropy>};

// 31: diffusivity, in m²/s
constexpr UnitDefinition kDiffusivity[] = {
    {"m²/s", "1", ""},
    {"cm²/s", "0.0001", ""},
    {"inch²/s", "0.00064516", ""},
    {"ft²/s", "0.09290304", ""},
    {"ft²/h", "0.09290304/3600", ""},
};
static_assert(std::size(kDiffusivity) == 5);
constinit const CategoryDefinitions Diffusivity{"m²/s", kPacked<kDiffusivity>};

// 32: heat capacity, in J/K
constexpr UnitDefinition kHeatCapacity[] = {
    {"J/℃", "1", ""},
    {"kJ/kg℃", "", "이름은 비열 단위(kJ/kg℃)여서 열용량으로는 뜻이 없음: 표의 계수는 kJ/℃(1000 J/K)"},
    {"cal/℃", "4.1868", ""},
    {"kcal/℃", "4186.8", ""},
    {"Btu/℉", "1055.05585262×9/5", ""},
};
static_assert(std::size(kHeatCapacity) == 5);
constinit const CategoryDefinitions HeatCapacity{"J/K", kPacked<kHeatCapacity>};

// 33: magnetic flux, in Wb
constexpr UnitDefinition kMagneticFlux[] = {
    {"Maxwell", "1E-8", ""},
    {"Wb(weber)", "1", ""},
};
static_assert(std::size(kMagneticFlux) == 2);
constinit const CategoryDefinitions MagneticFlux{"Wb", kPacked<kMagneticFlux>};

// 34: capacitance, in F
constexpr UnitDefinition kCapacitance[] = {
    {"F(farad)", "1", ""},
    {"μF", "0.000001", ""},
    {"pF", "1E-12", ""},
    {"stF", "1E9/29979245800/29979245800", ""},
    {"abF", "1000000000", ""},
};
static_assert(std::size(kCapacitance) == 5);
constinit const CategoryDefinitions Capacitance{"F", kPacked<kCapacitance>};

// 35: electric charge, in C
constexpr UnitDefinition kElectricCharge[] = {
    {"C(Coulomb)", "1", ""},
    {"abC", "10", ""},
    {"stC", "1/2997924580", ""},
    {"Ah", "3600", ""},
    // Since 2019 the Faraday constant N_A × e is exact.
    {"Faraday", "6.02214076E23×1.602176634E-19", ""},
};
static_assert(std::size(kElectricCharge) == 5);
constinit const CategoryDefinitions ElectricCharge{"C", kPacked<kElectricCharge>};

// 36: electric current, in A
constexpr UnitDefinition kElectricCurrent[] = {
    {"Amp", "1", ""},
    {"mA", "0.001", ""},
    {"μA", "0.000001", ""},
    {"stA", "1/2997924580", ""},
    {"abA", "10", ""},
};
static_assert(std::size(kElectricCurrent) == 5);
constinit const CategoryDefinitions ElectricCurrent{"A", kPacked<kElectricCurrent>};

// 37: voltage, in V
constexpr UnitDefinition kVoltage[] = {
    {"Volt", "1", ""},
    {"abV", "1E-8", ""},
    {"stV", "299.792458", ""},
};
static_assert(std::size(kVoltage) == 3);
constinit const CategoryDefinitions Voltage{"V", kPacked<kVoltage>};

// 38: inductance, in H
constexpr UnitDefinition kInductance[] = {
    {"abH", "1E-9", ""},
    {"H(Henry)", "1", ""},
    {"μH", "0.000001", ""},
    {"mH", "0.001", ""},
    {"stH", "29979245800×29979245800/1E9", ""},
};
static_assert(std::size(kInductance) == 5);
constinit const CategoryDefinitions Inductance{"H", kPacked<kInductance>};

// 39: magnetic field (flux density), in T
constexpr UnitDefinition kMagneticField[] = {
    {"Gauss", "0.0001", ""},
    {"Tesla(T)", "1", ""},
    {"MiliGauss", "1E-7", ""},
};
static_assert(std::size(kMagneticField) == 3);
constinit const CategoryDefinitions MagneticField{"T", kPacked<kMagneticField>};

// 40: radioactivity, in Bq
constexpr UnitDefinition kRadioactivity[] = {
    {"pCi", "0.037", ""},
    {"nCi", "37", ""},
    {"μCi", "37000", ""},
    {"mCi", "37000000", ""},
    {"Ci", "37000000000", ""},
    {"mBq", "0.001", ""},
    {"Bq", "1", ""},
    {"kBq", "1000", ""},
    {"MBq", "1000000", ""},
    {"GBq", "1000000000", ""},
    {"TBq", "1000000000000", ""},
};
static_assert(std::size(kRadioactivity) == 11);
constinit const CategoryDefinitions Radioactivity{"Bq", kPacked<kRadioactivity>};

// 41: exposure, in C/kg. Gray "in air" is an absorbed dose; how much of it one
// roentgen gives depends on the measured mean energy per ion pair in air (ICRU
// Report 90: W/e = 33.97 J/C, so 1 R = 2.58E-4 C/kg × 33.97 J/C = 8.76 mGy).
constexpr std::string_view kAirDoseNote =
    "흡수선량을 조사선량으로 바꾸는 값은 공기의 W/e(측정값)에 달림: 이 표는 1 R = 8.73 mGy, "
    "ICRU 보고서 90의 W/e = 33.97 J/C로는 1 R = 8.76 mGy";
constexpr UnitDefinition kExposure[] = {
    {"nR", "2.58E-13", ""},
    {"μR", "2.58E-10", ""},
    {"mR", "2.58E-7", ""},
    {"R", "0.000258", ""},
    {"pGy in air", "", kAirDoseNote},
    {"nGy in air", "", kAirDoseNote},
    {"μGy in air", "", kAirDoseNote},
    {"mGy in air", "", kAirDoseNote},
    {"Gy in air", "", kAirDoseNote},
    {"pC/kg", "1E-12", ""},
    {"nC/kg", "1E-9", ""},
    {"μC/kg", "0.000001", ""},
    {"mC/kg", "0.001", ""},
    {"C/kg", "1", ""},
};
static_assert(std::size(kExposure) == 14);
constinit const CategoryDefinitions Exposure{"C/kg", kPacked<kExposure>};

// 42: equivalent dose, in Sv
constexpr UnitDefinition kEquivalentDose[] = {
    {"mrem", "0.00001", ""},
    {"rem", "0.01", ""},
    {"μSv", "0.000001", ""},
    {"mSv", "0.001", ""},
    {"Sv", "1", ""},
};
static_assert(std::size(kEquivalentDose) == 5);
constinit const CategoryDefinitions EquivalentDose{"Sv", kPacked<kEquivalentDose>};

// 43: absorbed dose, in Gy
constexpr UnitDefinition kAbsorbedDose[] = {
    {"mrad", "0.00001", ""},
    {"rad", "0.01", ""},
    {"μGy", "0.000001", ""},
    {"mGy", "0.001", ""},
    {"Gy", "1", ""},
};
static_assert(std::size(kAbsorbedDose) == 5);
constinit const CategoryDefinitions AbsorbedDose{"Gy", kPacked<kAbsorbedDose>};

}  // namespace mervalo::definitions
