// SPDX-License-Identifier: MIT
// The catalogue: the 43 categories in id order, each pointing at its unit records.
#include "Catalogue.h"

#include <array>
#include <string>

#include "DerivedUnits.h"
#include "Records.h"

namespace mervalo {

namespace {

using K = CategoryKind;

// Joins the names used by the window with the unit data of one category. The three names are
// stored as views, not copies, so the text passed must live as long as the catalogue; string
// literals do.
QuantityCategory Row(int id, std::string_view quantity, std::string_view button,
                     std::string_view caption, CategoryKind kind, const CategoryUnits& units) {
    // The values are matched to the members of QuantityCategory by position. Entries come before
    // the reference here, the reverse of CategoryUnits. Swapping two of the string views would
    // still compile and put the wrong text in a field.
    return {id, quantity, button, caption, kind, units.entries, units.reference, units.multiples,
            units.extras};
}

// Built on first use: the unit lists live in other files, and a function-local
// static cannot be read before they are ready.
const std::array<QuantityCategory, kCategoryCount>& Catalogue() {
    // A row must stand at index id - 1, because Category finds it by index and does not compare
    // the stored id. A new category therefore needs its row in id order, a larger kCategoryCount
    // and a new range in the error text. The language runs this initialiser once, even when
    // several threads make the first call.
    static const std::array<QuantityCategory, kCategoryCount> catalogue{{
        Row(1, "length", "BtnLength", "길이", K::Ratio, units::Length),
        Row(2, "area", "BtnArea", "면적", K::Ratio, units::Area),
        Row(3, "volume", "BtnVolume", "체적", K::Ratio, units::Volume),
        Row(4, "volume flow rate", "BtnFlow", "유량", K::Ratio, units::VolumeFlowRate),
        Row(5, "time", "BtnTime", "시간", K::Ratio, units::Time),
        Row(6, "velocity", "BtnVel", "속도", K::Ratio, units::Velocity),
        Row(7, "mass", "BtnMass", "질량", K::Ratio, units::Mass),
        Row(8, "density", "BtnDensity", "밀도", K::Ratio, units::Density),
        Row(9, "force", "BtnForce", "힘", K::Ratio, units::Force),
        Row(10, "energy", "BtnEnergy", "에너지", K::Ratio, units::Energy),
        Row(11, "power", "BtnPower", "동력", K::Ratio, units::Power),
        Row(12, "pressure", "BtnPressure", "압력", K::Ratio, units::Pressure),
        Row(13, "angle", "BtnAngle", "각", K::Ratio, units::Angle),
        Row(14, "illuminance", "BtnLight", "조도", K::Ratio, units::Illuminance),
        Row(15, "temperature", "BtnTemp", "온도", K::Temperature, units::Temperature),
        Row(16, "heat flux", "BtnTempVel", "열유속", K::Ratio, units::HeatFlux),
        Row(17, "thermal conductivity", "BtnTempXfer", "열전도율", K::Ratio, units::ThermalConductivity),
        Row(18, "heat generation rate", "BtnTempGen", "열발생율", K::Ratio, units::HeatGenerationRate),
        Row(19, "heat transfer coefficient", "BtnTempGiv", "열전달율", K::Ratio, units::HeatTransferCoefficient),
        Row(20, "angular velocity", "BtnAngleSpeed", "각속도", K::Ratio, units::AngularVelocity),
        Row(21, "dynamic viscosity", "BtnViscosity", "점성계수", K::Ratio, units::DynamicViscosity),
        Row(22, "kinematic viscosity", "BtnKinVisco", "동점성계수", K::Ratio, units::KinematicViscosity),
        Row(23, "torque", "BtnTorque", "토크", K::Ratio, units::Torque),
        Row(24, "surface tension", "BtnSTension", "표면장력", K::Ratio, units::SurfaceTension),
        Row(25, "specific weight", "BtnSWeight", "비중", K::Ratio, units::SpecificWeight),
        Row(26, "specific volume", "BtnSVolume", "비체적", K::Ratio, units::SpecificVolume),
        Row(27, "specific heat", "BtnSHeat", "비열", K::Ratio, units::SpecificHeat),
        Row(28, "mass flow rate", "BtnMFlow", "질량유량", K::Ratio, units::MassFlowRate),
        Row(29, "enthalpy", "BtnEnthalphy", "엔탈피", K::Ratio, units::Enthalpy),
        Row(30, "entropy", "BtnEntrophy", "엔트로피", K::Ratio, units::Entropy),
        Row(31, "diffusivity", "BtnDiffus", "확산계수", K::Ratio, units::Diffusivity),
        Row(32, "heat capacity", "BtnHeatCap", "열용량", K::Ratio, units::HeatCapacity),
        Row(33, "magnetic flux", "BtnMagFlux", "자속", K::Ratio, units::MagneticFlux),
        Row(34, "capacitance", "BtnCapacitance", "정전용량", K::Ratio, units::Capacitance),
        Row(35, "electric charge", "BtnCharge", "전하량", K::Ratio, units::ElectricCharge),
        Row(36, "electric current", "BtnAmpere", "전류", K::Ratio, units::ElectricCurrent),
        Row(37, "voltage", "BtnVolt", "전압", K::Ratio, units::Voltage),
        Row(38, "inductance", "BtnInduct", "인덕턴스", K::Ratio, units::Inductance),
        Row(39, "magnetic field", "BtnMagFld", "자기장", K::Ratio, units::MagneticField),
        Row(40, "radioactivity", "BtnRadiation", "방사능", K::Ratio, units::Radioactivity),
        Row(41, "exposure", "BtnExposure", "조사선량", K::Ratio, units::Exposure),
        Row(42, "equivalent dose", "BtnDose", "등가선량", K::Ratio, units::EquivalentDose),
        Row(43, "absorbed dose", "BtnAbsorb", "흡수선량", K::Ratio, units::AbsorbedDose),
    }};
    return catalogue;
}

}  // namespace

// The span views the static array, so it and references to its elements stay valid until the
// program's static objects are destroyed.
std::span<const QuantityCategory> Categories() { return Catalogue(); }

const QuantityCategory& Category(int id) {
    // The check must come before the cast below: id 0 would give -1, which becomes a huge unsigned
    // index, and the array's operator[] does no checking of its own.
    if (id < 1 || id > kCategoryCount)
        throw std::out_of_range("category id " + std::to_string(id) + " is not 1..43");
    return Catalogue()[static_cast<std::size_t>(id - 1)];
}

std::string_view Caption(int id) { return Category(id).caption; }

// Counts list rows, so decimal multiples and extra units are not included. Valid positions run
// from 0 to this count minus 1.
int EntryCount(int id) { return static_cast<int>(Category(id).entries.size()); }

// The index of a label in the result is the position to put in a UnitRef, so callers must keep the
// order or carry the index along if they sort.
std::vector<std::string_view> Labels(int id) {
    std::vector<std::string_view> labels;
    // A label is a view into the list's stored text, not into e, so it stays valid after the loop
    // has moved on.
    for (const UnitRecord& e : Category(id).entries) labels.push_back(e.label);
    return labels;
}

// The exponent is 0 and derived keeps its default 0, so this asks for the plain row. A bad id
// throws in Category before the position is looked at.
Real FactorAt(int id, int pos) { return FactorOf(Category(id), UnitRef{pos, 0}); }

// The checks run in a fixed order: kind, position, derived unit, then exponent. When a derived
// unit is found its ratio decides the result and the exponent is not used.
Real FactorOf(const QuantityCategory& category, UnitRef unit) {
    // Temperature rows hold a factor of 0, so going on would return a meaningless 0 instead of an
    // error.
    if (category.kind != CategoryKind::Ratio)
        throw std::logic_error("temperature entries have no factor");
    // The negative test comes first because the cast would turn -1 into a huge number, and the
    // comparison is there for positions past the end.
    if (unit.position < 0 || static_cast<std::size_t>(unit.position) >= category.entries.size())
        throw std::out_of_range("position " + std::to_string(unit.position) +
                                " is outside category " + std::to_string(category.id));
    const Real factor = category.entries[static_cast<std::size_t>(unit.position)].factor.value;
    // A derived unit is made of `ratio` rows, so fewer of them fill the base unit and the factor
    // is divided. "냥" is 10 "돈": 266.66666667 / 10 = 26.666666667 per kg. A null result means the
    // unit is not a derived one.
    if (const DerivedUnit* d = DerivedOf(category, unit)) return factor / d->ratio;
    if (unit.exponent == 0) return factor;
    const Real power = PowerOfTen(unit.exponent);
    // A smaller unit needs more of them, so a negative exponent multiplies. "cSt" is exponent -2
    // of "Stokes": 10000 × 100 = 1000000 per m²/s. With exponent 3 the factor is divided by 1000
    // instead.
    return unit.exponent < 0 ? factor * power : factor / power;
}

// Takes a value already converted as if both units were their plain rows and corrects it
// afterwards. This works because ratio conversions are linear, so the scales can be applied last.
Real RescaleRows(Real rowValue, UnitRef from, UnitRef to) {
    Real y = rowValue;
    // Equal exponents cancel out, so the value is left untouched and no rounding is added.
    if (from.exponent != to.exponent) {
        // Powers of ten are whole numbers: multiply or divide by one, never by 0.01.
        const int shift = from.exponent - to.exponent;
        // A negative shift divides by the whole power. For 5 "cSt" to "m²/s" the rows give 0.0005,
        // the shift is -2 - 0 = -2, and 0.0005 / 100 = 0.000005. From "Stokes" to "cSt" the shift
        // is 2, so 1 becomes 100.
        y = shift < 0 ? y / PowerOfTen(shift) : y * PowerOfTen(shift);
    }
    // Derived numbers start at 1, so 0 means there is none and the step is skipped. For 1 "냥" to
    // "gram" the rows give 3.75, and 3.75 × 10 = 37.5.
    if (from.derived) y = y * Derived(from.derived).ratio;
    // The target's ratio works the other way, since a larger unit needs fewer: 37.5 "gram" is 10
    // "돈", and 10 / 10 = 1 "냥".
    if (to.derived) y = y / Derived(to.derived).ratio;
    return y;
}

}  // namespace mervalo
