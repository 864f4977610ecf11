// SPDX-License-Identifier: MIT
// The catalogue: the 43 categories in id order, each pointing at its unit list.
#include "Catalogue.h"

#include <array>
#include <string>

#include "tables/tables.h"

namespace mervalo {

namespace tables {
// Temperature converts by formulas, so its entries carry no factor.
constexpr UnitEntry kTemperature[] = {
    {"섭씨[C]", 0.0_f}, {"화씨[F]", 0.0_f}, {"절대[K]", 0.0_f}, {"랭킨[R]", 0.0_f}};
// The order of the rows is fixed by TempValue, which picks its formula from the positions: 0
// Celsius, 1 Fahrenheit, 2 kelvin, 3 Rankine. Fahrenheit to kelvin is case 1 * 4 + 2 = 6, so
// swapped rows would put one scale's name on another's numbers. constinit stops the build if the
// list cannot be initialised at compile time.
constinit const UnitList Temperature{kPacked<kTemperature>};
}  // namespace tables

namespace {

using K = CategoryKind;

// Built on first use: the unit lists live in other files, and a function-local
// static cannot be read before they are ready.
const std::array<QuantityCategory, kCategoryCount>& Catalogue() {
    // Category() takes element id - 1 without comparing the stored id, so a row out of place would
    // answer for the wrong quantity. K::Temperature stands on row 15 alone and makes FactorAt
    // refuse that category.
    static const std::array<QuantityCategory, kCategoryCount> catalogue{{
        {1, "length", "BtnLength", "길이", K::Ratio, tables::Length},
        {2, "area", "BtnArea", "면적", K::Ratio, tables::Area},
        {3, "volume", "BtnVolume", "체적", K::Ratio, tables::Volume},
        {4, "volume flow rate", "BtnFlow", "유량", K::Ratio, tables::VolumeFlowRate},
        {5, "time", "BtnTime", "시간", K::Ratio, tables::Time},
        {6, "velocity", "BtnVel", "속도", K::Ratio, tables::Velocity},
        {7, "mass", "BtnMass", "질량", K::Ratio, tables::Mass},
        {8, "density", "BtnDensity", "밀도", K::Ratio, tables::Density},
        {9, "force", "BtnForce", "힘", K::Ratio, tables::Force},
        {10, "energy", "BtnEnergy", "에너지", K::Ratio, tables::Energy},
        {11, "power", "BtnPower", "동력", K::Ratio, tables::Power},
        {12, "pressure", "BtnPressure", "압력", K::Ratio, tables::Pressure},
        {13, "angle", "BtnAngle", "각", K::Ratio, tables::Angle},
        {14, "illuminance", "BtnLight", "조도", K::Ratio, tables::Illuminance},
        {15, "temperature", "BtnTemp", "온도", K::Temperature, tables::Temperature},
        {16, "heat flux", "BtnTempVel", "열유속", K::Ratio, tables::HeatFlux},
        {17, "thermal conductivity", "BtnTempXfer", "열전도율", K::Ratio, tables::ThermalConductivity},
        {18, "heat generation rate", "BtnTempGen", "열발생율", K::Ratio, tables::HeatGenerationRate},
        {19, "heat transfer coefficient", "BtnTempGiv", "열전달율", K::Ratio, tables::HeatTransferCoefficient},
        {20, "angular velocity", "BtnAngleSpeed", "각속도", K::Ratio, tables::AngularVelocity},
        {21, "dynamic viscosity", "BtnViscosity", "점성계수", K::Ratio, tables::DynamicViscosity},
        {22, "kinematic viscosity", "BtnKinVisco", "동점성계수", K::Ratio, tables::KinematicViscosity},
        {23, "torque", "BtnTorque", "토크", K::Ratio, tables::Torque},
        {24, "surface tension", "BtnSTension", "표면장력", K::Ratio, tables::SurfaceTension},
        {25, "specific weight", "BtnSWeight", "비중", K::Ratio, tables::SpecificWeight},
        {26, "specific volume", "BtnSVolume", "비체적", K::Ratio, tables::SpecificVolume},
        {27, "specific heat", "BtnSHeat", "비열", K::Ratio, tables::SpecificHeat},
        {28, "mass flow rate", "BtnMFlow", "질량유량", K::Ratio, tables::MassFlowRate},
        {29, "enthalpy", "BtnEnthalphy", "엔탈피", K::Ratio, tables::Enthalpy},
        {30, "entropy", "BtnEntrophy", "엔트로피", K::Ratio, tables::Entropy},
        {31, "diffusivity", "BtnDiffus", "확산계수", K::Ratio, tables::Diffusivity},
        {32, "heat capacity", "BtnHeatCap", "열용량", K::Ratio, tables::HeatCapacity},
        {33, "magnetic flux", "BtnMagFlux", "자속", K::Ratio, tables::MagneticFlux},
        {34, "capacitance", "BtnCapacitance", "정전용량", K::Ratio, tables::Capacitance},
        {35, "electric charge", "BtnCharge", "전하량", K::Ratio, tables::ElectricCharge},
        {36, "electric current", "BtnAmpere", "전류", K::Ratio, tables::ElectricCurrent},
        {37, "voltage", "BtnVolt", "전압", K::Ratio, tables::Voltage},
        {38, "inductance", "BtnInduct", "인덕턴스", K::Ratio, tables::Inductance},
        {39, "magnetic field", "BtnMagFld", "자기장", K::Ratio, tables::MagneticField},
        {40, "radioactivity", "BtnRadiation", "방사능", K::Ratio, tables::Radioactivity},
        {41, "exposure", "BtnExposure", "조사선량", K::Ratio, tables::Exposure},
        {42, "equivalent dose", "BtnDose", "등가선량", K::Ratio, tables::EquivalentDose},
        {43, "absorbed dose", "BtnAbsorb", "흡수선량", K::Ratio, tables::AbsorbedDose},
    }};
    return catalogue;
}

}  // namespace

// The span covers the static array inside Catalogue(), so callers may keep it while the program
// runs.
std::span<const QuantityCategory> Categories() { return Catalogue(); }

// The range test guards the index: id 0 would become -1 and, as std::size_t, lie far past the end.
// Id 15 reads element 14, the temperature row.
const QuantityCategory& Category(int id) {
    // The message spells out 43, so it has to be edited along with kCategoryCount.
    if (id < 1 || id > kCategoryCount)
        throw std::out_of_range("category id " + std::to_string(id) + " is not 1..43");
    return Catalogue()[static_cast<std::size_t>(id - 1)];
}

std::string_view Caption(int id) { return Category(id).caption; }

int EntryCount(int id) { return static_cast<int>(Category(id).entries.size()); }

// Element i belongs to position i, the number FactorAt takes, so sorting or filtering here would
// break that match.
std::vector<std::string_view> Labels(int id) {
    std::vector<std::string_view> labels;
    for (const UnitEntry& e : Category(id).entries) labels.push_back(e.label);
    return labels;
}

// The kind is tested before the position, so FactorAt(15, 99) reports the missing factor and not
// the position. std::out_of_range derives from std::logic_error, so a caller that tells them apart
// must catch out_of_range first.
Real FactorAt(int id, int pos) {
    const QuantityCategory& c = Category(id);
    if (c.kind != CategoryKind::Ratio)
        throw std::logic_error("temperature entries have no factor");
    if (pos < 0 || static_cast<std::size_t>(pos) >= c.entries.size())
        throw std::out_of_range("position " + std::to_string(pos) + " is outside category " +
                                std::to_string(id));
    return c.entries[static_cast<std::size_t>(pos)].factor.value;
}

// A factor says how many of the unit make one base unit, so a larger unit has a smaller factor.
// From factor 1, exponent 3 should give 1 / 1000 = 0.001 and exponent -3 should give 1 * 1000 =
// 1000, which needs PowerOfTen to ignore the exponent's sign. The factor is looked up by
// category.id in the catalogue, not in the entries of the category passed in; temperature throws
// from FactorAt.
Real FactorOf(const QuantityCategory& category, UnitRef unit) {
    const Real factor = FactorAt(category.id, unit.position);
    const Real power = PowerOfTen(unit.exponent);
    return unit.exponent < 0 ? factor * power : factor / power;
}

}  // namespace mervalo
