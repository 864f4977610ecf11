// SPDX-License-Identifier: MIT
// Specific, flow, electric, magnetic and radiation quantities.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
// Sources: SI brochure (9th ed.) for SI units, e = 1.602176634E-19 C and
// N_A = 6.02214076E23 /mol (both exact since 2019); NIST SP 811 (2008), appendix B,
// for the CGS electrostatic and electromagnetic units (through c = 29979245800 cm/s),
// the curie (3.7E10 Bq), the roentgen (2.58E-4 C/kg), the rad and the rem, and for the
// inch-pound units.
//
// A record: label, factor, definition (the size of one unit in the category's
// reference unit), note, and the names it answers to besides its label. After a
// category's records come the decimal multiples its list lacks, where it has any:
// the row (found by its label when compiled), the power of ten, and the multiple's
// names, its symbol first.
#include "Records.h"

namespace mervalo::units {

// 24: surface tension, in N/m
constexpr UnitRecord kSurfaceTension[] = {
    {"lbf/f", 1.0_f, "4.4482216152605/0.3048", "lbf/ft", "lbf/ft"},
    {"N/m", 14.594_f, "1"},
    {"dyne/cm", 14594.0_f, "0.001", "", "dyn/cm|mN/m"},
};
static_assert(std::size(kSurfaceTension) == 3);
constinit const CategoryUnits SurfaceTension{"N/m", kPacked<kSurfaceTension>};

// 25: specific weight, in N/m³
constexpr UnitRecord kSpecificWeight[] = {
    {"N/m³", 1.0_f, "1"},
    {"kN/m³", 0.001_f, "1000"},
    {"dyne/cm³", 0.1_f, "10"},
    {"kgf/m³", 0.101972_f, "9.80665"},
    {"lbf/ft³", 0.0063659_f, "4.4482216152605/0.028316846592"},
};
static_assert(std::size(kSpecificWeight) == 5);
constinit const CategoryUnits SpecificWeight{"N/m³", kPacked<kSpecificWeight>};

// 26: specific volume, in m³/kg
constexpr UnitRecord kSpecificVolume[] = {
    {"m³/kg", 1.0_f, "1"},
    {"liter/kg", 1000.0_f, "0.001", "", "L/kg"},
    {"in³/lb", 27679.9_f, "0.000016387064/0.45359237", "", "in3/lb"},
    {"ft³/lb", 16.0185_f, "0.028316846592/0.45359237"},
    {"ft³/slug", 515.315145_f, "0.028316846592×0.3048/0.45359237/9.80665"},
    {"ft³/ton", 35881.4_f, "0.028316846592/1016.0469088", "long ton(2240 lb) 기준"},
    {"gal/lb", 119.8264676_f, "0.003785411784/0.45359237", "US gal", "US gal/lb"},
    {"UK gal/lb", 99.7764_f, "0.00454609/0.45359237"},
};
static_assert(std::size(kSpecificVolume) == 8);
constinit const CategoryUnits SpecificVolume{"m³/kg", kPacked<kSpecificVolume>};

// 27: specific heat, in J/(kg·K)
constexpr UnitRecord kSpecificHeat[] = {
    {"J/kg℃", 1.0_f, "1"},
    {"kJ/kg℃", 0.001_f, "1000"},
    {"cal/kg℃", 0.238846_f, "4.1868"},
    {"kcal/kg℃", 0.000238846_f, "4186.8"},
    {"cal/g℃", 0.000238846_f, "4186.8"},
    {"Btu/lb℉", 0.000238846_f, "1055.05585262/0.45359237×9/5"},
    {"Wh/kg℃", 0.000277777778_f, "3600"},
    {"kWh/kg℃", 2.777777778E-7_f, "3600000"},
};
static_assert(std::size(kSpecificHeat) == 8);
constinit const CategoryUnits SpecificHeat{"J/(kg·K)", kPacked<kSpecificHeat>};

// 28: mass flow rate, in kg/s
constexpr UnitRecord kMassFlowRate[] = {
    {"kg/s", 1.0_f, "1", "", "kg/sec"},
    {"kg/m", 60.0_f, "1/60", "kg/min", "kg/min"},
    {"kg/h", 3600.0_f, "1/3600", "", "kg/hr"},
    {"g/s", 1000.0_f, "0.001"},
    {"t/s", 0.001_f, "1000", "", "tonne/s"},
    {"t/m", 0.06_f, "1000/60", "t/min", "t/min|tonne/min"},
    {"t/h", 3.6_f, "1000/3600", "", "tph|tonne/h"},
    {"UK ton/h", 3.54314_f, "1016.0469088/3600", "", "long ton/h"},
    {"lb/s", 2.20462_f, "0.45359237"},
    {"lb/m", 132.2772_f, "0.45359237/60", "lb/min", "lb/min"},
    {"lb/h", 7936.64_f, "0.45359237/3600", "", "lb/hr|pph"},
};
static_assert(std::size(kMassFlowRate) == 11);
constinit const CategoryUnits MassFlowRate{"kg/s", kPacked<kMassFlowRate>};

// 29: enthalpy, in J/kg
constexpr UnitRecord kEnthalpy[] = {
    {"J/kg", 1.0_f, "1"},
    {"kJ/kg", 0.001_f, "1000"},
    {"cal/g", 0.000238846_f, "4186.8"},
    {"cal/kg", 0.238846_f, "4.1868"},
    {"kcal/kg", 0.000238846_f, "4186.8"},
    {"Btu/lb", 0.0004299228_f, "1055.05585262/0.45359237", "", "BTU/lb"},
};
static_assert(std::size(kEnthalpy) == 6);
constexpr MultipleEntry kEnthalpyMultiples[] = {
    {PositionIn(kEnthalpy, "J/kg"), 6, "MJ/kg"},
};
constinit const CategoryUnits Enthalpy{"J/kg", kPacked<kEnthalpy>, kPacked<kEnthalpyMultiples>};

// 30: entropy, in J/(kg·K)
constexpr UnitRecord kEntropy[] = {
    {"J/kg℃", 1.0_f, "1"},
    {"kJ/kg℃", 0.001_f, "1000"},
    {"cal/g℃", 0.000238846_f, "4186.8"},
    {"cal/kg℃", 0.238846_f, "4.1868"},
    {"kcal/kg℃", 0.000238846_f, "4186.8"},
    {"Btu/lb℉", 0.000238846_f, "1055.05585262/0.45359237×9/5"},
};
static_assert(std::size(kEntropy) == 6);
constinit const CategoryUnits Entropy{"J/(kg·K)", kPacked<kEntropy>};

// 31: diffusivity, in m²/s
constexpr UnitRecord kDiffusivity[] = {
    {"m²/s", 1.0_f, "1"},
    {"cm²/s", 10000.0_f, "0.0001"},
    {"inch²/s", 1550.0_f, "0.00064516"},
    {"ft²/s", 10.76391_f, "0.09290304"},
    {"ft²/h", 38750.0775_f, "0.09290304/3600"},
};
static_assert(std::size(kDiffusivity) == 5);
constexpr MultipleEntry kDiffusivityMultiples[] = {
    {PositionIn(kDiffusivity, "m²/s"), -6, "mm2/s|mm²/s"},
};
constinit const CategoryUnits Diffusivity{"m²/s", kPacked<kDiffusivity>, kPacked<kDiffusivityMultiples>};

// 32: heat capacity, in J/K
constexpr UnitRecord kHeatCapacity[] = {
    {"J/℃", 1.0_f, "1"},
    {"kJ/kg℃", 0.001_f, "", "이름은 비열 단위(kJ/kg℃)여서 열용량으로는 뜻이 없음: 표의 계수는 kJ/℃(1000 J/K)"},
    {"cal/℃", 0.238846_f, "4.1868"},
    {"kcal/℃", 0.000238846_f, "4186.8"},
    {"Btu/℉", 0.000526565_f, "1055.05585262×9/5"},
};
static_assert(std::size(kHeatCapacity) == 5);
constinit const CategoryUnits HeatCapacity{"J/K", kPacked<kHeatCapacity>};

// 33: magnetic flux, in Wb
constexpr UnitRecord kMagneticFlux[] = {
    {"Maxwell", 1.0_f, "1E-8", "", "Mx|maxwells|맥스웰"},
    {"Wb(weber)", 1E-8_f, "1", "", "Wb|weber|webers|웨버|V.s|V-s"},
};
static_assert(std::size(kMagneticFlux) == 2);
constexpr MultipleEntry kMagneticFluxMultiples[] = {
    {PositionIn(kMagneticFlux, "Wb(weber)"), -6, "μWb|microweber"},
    {PositionIn(kMagneticFlux, "Wb(weber)"), -3, "mWb|milliweber"},
};
constinit const CategoryUnits MagneticFlux{"Wb", kPacked<kMagneticFlux>, kPacked<kMagneticFluxMultiples>};

// 34: capacitance, in F
constexpr UnitRecord kCapacitance[] = {
    {"F(farad)", 1.0_f, "1", "", "F|farad|farads|패럿"},
    {"μF", 1000000.0_f, "0.000001", "", "microfarad|microfarads|마이크로패럿"},
    {"pF", 1000000000000.0_f, "1E-12", "", "picofarad|picofarads|피코패럿"},
    {"stF", 898700000000.0_f, "1E9/29979245800/29979245800", "", "statfarad"},
    {"abF", 1E-9_f, "1000000000", "", "abfarad"},
};
static_assert(std::size(kCapacitance) == 5);
constexpr MultipleEntry kCapacitanceMultiples[] = {
    {PositionIn(kCapacitance, "F(farad)"), -9, "nF|nanofarad|nanofarads|나노패럿"},
    {PositionIn(kCapacitance, "F(farad)"), -3, "mF|millifarad|millifarads"},
};
constinit const CategoryUnits Capacitance{"F", kPacked<kCapacitance>, kPacked<kCapacitanceMultiples>};

// 35: electric charge, in C
constexpr UnitRecord kElectricCharge[] = {
    {"C(Coulomb)", 1.0_f, "1", "", "C|coulomb|coulombs|쿨롱|A.s|A-s"},
    {"abC", 0.1_f, "10", "", "abcoulomb"},
    {"stC", 2998000000.0_f, "1/2997924580", "", "statcoulomb"},
    {"Ah", 0.000277778_f, "3600", "", "A.h|A-h|ampere hour|ampere hours|암페어시"},
    // Since 2019 the Faraday constant N_A × e is exact.
    {"Faraday", 0.0000103638_f, "6.02214076E23×1.602176634E-19", "", "faradays|패러데이"},
};
static_assert(std::size(kElectricCharge) == 5);
constexpr MultipleEntry kElectricChargeMultiples[] = {
    {PositionIn(kElectricCharge, "C(Coulomb)"), -9, "nC|nanocoulomb|nanocoulombs"},
    {PositionIn(kElectricCharge, "C(Coulomb)"), -6, "μC|microcoulomb|microcoulombs"},
    {PositionIn(kElectricCharge, "C(Coulomb)"), -3, "mC|millicoulomb|millicoulombs"},
    {PositionIn(kElectricCharge, "Ah"), -3, "mAh|mA.h|mA-h|milliampere hour|milliampere hours|밀리암페어시"},
    {PositionIn(kElectricCharge, "Ah"), 3, "kAh|kA.h|kiloampere hour|kiloampere hours"},
};
constinit const CategoryUnits ElectricCharge{"C", kPacked<kElectricCharge>, kPacked<kElectricChargeMultiples>};

// 36: electric current, in A
constexpr UnitRecord kElectricCurrent[] = {
    {"Amp", 1.0_f, "1", "", "A|amps|ampere|amperes|암페어"},
    {"mA", 1000.0_f, "0.001", "", "milliamp|milliampere|milliamperes|밀리암페어"},
    {"μA", 1000000.0_f, "0.000001", "", "microamp|microampere|microamperes"},
    {"stA", 2998000000.0_f, "1/2997924580", "", "statampere"},
    {"abA", 0.1_f, "10", "", "abampere|biot"},
};
static_assert(std::size(kElectricCurrent) == 5);
constexpr MultipleEntry kElectricCurrentMultiples[] = {
    {PositionIn(kElectricCurrent, "Amp"), -12, "pA|picoampere|picoamperes"},
    {PositionIn(kElectricCurrent, "Amp"), -9, "nA|nanoampere|nanoamperes"},
    {PositionIn(kElectricCurrent, "Amp"), 3, "kA|kiloampere|kiloamperes|킬로암페어"},
};
constinit const CategoryUnits ElectricCurrent{"A", kPacked<kElectricCurrent>, kPacked<kElectricCurrentMultiples>};

// 37: voltage, in V
constexpr UnitRecord kVoltage[] = {
    {"Volt", 1.0_f, "1", "", "V|volts|볼트"},
    {"abV", 100000000.0_f, "1E-8", "", "abvolt"},
    {"stV", 0.003335557_f, "299.792458", "", "statvolt"},
};
static_assert(std::size(kVoltage) == 3);
constexpr MultipleEntry kVoltageMultiples[] = {
    {PositionIn(kVoltage, "Volt"), -9, "nV|nanovolt|nanovolts"},
    {PositionIn(kVoltage, "Volt"), -6, "μV|microvolt|microvolts"},
    {PositionIn(kVoltage, "Volt"), -3, "mV|millivolt|millivolts|밀리볼트"},
    {PositionIn(kVoltage, "Volt"), 3, "kV|kilovolt|kilovolts|킬로볼트"},
    {PositionIn(kVoltage, "Volt"), 6, "MV|megavolt|megavolts"},
};
constinit const CategoryUnits Voltage{"V", kPacked<kVoltage>, kPacked<kVoltageMultiples>};

// 38: inductance, in H
constexpr UnitRecord kInductance[] = {
    {"abH", 1.0_f, "1E-9", "", "abhenry"},
    {"H(Henry)", 1E-9_f, "1", "", "H|henry|henries|henrys|헨리"},
    {"μH", 0.001_f, "0.000001", "", "microhenry"},
    {"mH", 0.000001_f, "0.001", "", "millihenry"},
    {"stH", 1.113E-21_f, "29979245800×29979245800/1E9", "", "stathenry"},
};
static_assert(std::size(kInductance) == 5);
constexpr MultipleEntry kInductanceMultiples[] = {
    {PositionIn(kInductance, "H(Henry)"), -9, "nH|nanohenry|nanohenries"},
};
constinit const CategoryUnits Inductance{"H", kPacked<kInductance>, kPacked<kInductanceMultiples>};

// 39: magnetic field (flux density), in T
constexpr UnitRecord kMagneticField[] = {
    {"Gauss", 1.0_f, "0.0001", "", "G|가우스"},
    {"Tesla(T)", 0.0001_f, "1", "", "T|tesla|teslas|테슬라|Wb/m2|Wb/m²"},
    {"MiliGauss", 1000.0_f, "1E-7", "", "mG|milligauss"},
};
static_assert(std::size(kMagneticField) == 3);
constexpr MultipleEntry kMagneticFieldMultiples[] = {
    {PositionIn(kMagneticField, "Tesla(T)"), -9, "nT|nanotesla|nanoteslas"},
    {PositionIn(kMagneticField, "Tesla(T)"), -6, "μT|microtesla|microteslas"},
    {PositionIn(kMagneticField, "Tesla(T)"), -3, "mT|millitesla|milliteslas"},
};
constinit const CategoryUnits MagneticField{"T", kPacked<kMagneticField>, kPacked<kMagneticFieldMultiples>};

// 40: radioactivity, in Bq
constexpr UnitRecord kRadioactivity[] = {
    {"pCi", 1000000000000.0_f, "0.037"},
    {"nCi", 1000000000.0_f, "37"},
    {"μCi", 1000000.0_f, "37000"},
    {"mCi", 1000.0_f, "37000000"},
    {"Ci", 1.0_f, "37000000000", "", "curie|curies|퀴리"},
    {"mBq", 37000000000000.0_f, "0.001"},
    {"Bq", 37000000000.0_f, "1", "", "becquerel|becquerels|베크렐"},
    {"kBq", 37000000.0_f, "1000"},
    {"MBq", 37000.0_f, "1000000"},
    {"GBq", 37.0_f, "1000000000"},
    {"TBq", 0.037_f, "1000000000000"},
};
static_assert(std::size(kRadioactivity) == 11);
constinit const CategoryUnits Radioactivity{"Bq", kPacked<kRadioactivity>};

// 41: exposure, in C/kg. Gray "in air" is an absorbed dose; how much of it one
// roentgen gives depends on the measured mean energy per ion pair in air (ICRU
// Report 90: W/e = 33.97 J/C, so 1 R = 2.58E-4 C/kg × 33.97 J/C = 8.76 mGy).
constexpr std::string_view kAirDoseNote =
    "흡수선량을 조사선량으로 바꾸는 값은 공기의 W/e(측정값)에 달림: 이 표는 1 R = 8.73 mGy, "
    "ICRU 보고서 90의 W/e = 33.97 J/C로는 1 R = 8.76 mGy";
constexpr UnitRecord kExposure[] = {
    {"nR", 1000000000.0_f, "2.58E-13"},
    {"μR", 1000000.0_f, "2.58E-10"},
    {"mR", 1000.0_f, "2.58E-7"},
    {"R", 1.0_f, "0.000258", "", "roentgen|roentgens|röntgen|뢴트겐"},
    {"pGy in air", 8730000000.0_f, "", kAirDoseNote},
    {"nGy in air", 8730000.0_f, "", kAirDoseNote},
    {"μGy in air", 8730.0_f, "", kAirDoseNote},
    {"mGy in air", 8.73_f, "", kAirDoseNote},
    {"Gy in air", 0.00873_f, "", kAirDoseNote},
    {"pC/kg", 258000000.0_f, "1E-12"},
    {"nC/kg", 258000.0_f, "1E-9"},
    {"μC/kg", 258.0_f, "0.000001"},
    {"mC/kg", 0.258_f, "0.001"},
    {"C/kg", 0.000258_f, "1"},
};
static_assert(std::size(kExposure) == 14);
constinit const CategoryUnits Exposure{"C/kg", kPacked<kExposure>};

// 42: equivalent dose, in Sv
constexpr UnitRecord kEquivalentDose[] = {
    {"mrem", 1000.0_f, "0.00001", "", "millirem"},
    {"rem", 1.0_f, "0.01", "", "렘"},
    {"μSv", 10000.0_f, "0.000001", "", "microsievert|microsieverts|마이크로시버트"},
    {"mSv", 10.0_f, "0.001", "", "millisievert|millisieverts|밀리시버트"},
    {"Sv", 0.01_f, "1", "", "sievert|sieverts|시버트"},
};
static_assert(std::size(kEquivalentDose) == 5);
constinit const CategoryUnits EquivalentDose{"Sv", kPacked<kEquivalentDose>};

// 43: absorbed dose, in Gy
constexpr UnitRecord kAbsorbedDose[] = {
    {"mrad", 1000.0_f, "0.00001", "", "millirad"},
    {"rad", 1.0_f, "0.01", "", "rads|래드"},
    {"μGy", 10000.0_f, "0.000001", "", "microgray"},
    {"mGy", 10.0_f, "0.001", "", "milligray|밀리그레이"},
    {"Gy", 0.01_f, "1", "", "gray|grays|그레이"},
};
static_assert(std::size(kAbsorbedDose) == 5);
constinit const CategoryUnits AbsorbedDose{"Gy", kPacked<kAbsorbedDose>};

}  // namespace mervalo::units
