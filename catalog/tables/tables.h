// SPDX-License-Identifier: MIT
// The unit lists, one constant array per category, defined in the files of this
// folder grouped by kind of quantity. Only Catalogue.cpp assembles them into the catalogue.
#pragma once

#include <iterator>

#include "Catalogue.h"

namespace mervalo::tables {

// The trailing number is the category id, the same number the catalogue rows use. These lines only
// declare: a list that is used but defined nowhere passes the compiler and fails at link time. A
// definition has to see its line here, or its const would keep it local to its own file.
extern const UnitList Length;  // 1
extern const UnitList Area;  // 2
extern const UnitList Volume;  // 3
extern const UnitList VolumeFlowRate;  // 4
extern const UnitList Time;  // 5
extern const UnitList Velocity;  // 6
extern const UnitList Mass;  // 7
extern const UnitList Density;  // 8
extern const UnitList Force;  // 9
extern const UnitList Energy;  // 10
extern const UnitList Power;  // 11
extern const UnitList Pressure;  // 12
extern const UnitList Angle;  // 13
extern const UnitList Illuminance;  // 14
// The ids jump from 14 to 16 because temperature, id 15, is declared last. The place of a line in
// this header is therefore no guide to its id.
extern const UnitList HeatFlux;  // 16
extern const UnitList ThermalConductivity;  // 17
extern const UnitList HeatGenerationRate;  // 18
extern const UnitList HeatTransferCoefficient;  // 19
extern const UnitList AngularVelocity;  // 20
extern const UnitList DynamicViscosity;  // 21
extern const UnitList KinematicViscosity;  // 22
extern const UnitList Torque;  // 23
extern const UnitList SurfaceTension;  // 24
extern const UnitList SpecificWeight;  // 25
extern const UnitList SpecificVolume;  // 26
extern const UnitList SpecificHeat;  // 27
extern const UnitList MassFlowRate;  // 28
extern const UnitList Enthalpy;  // 29
extern const UnitList Entropy;  // 30
extern const UnitList Diffusivity;  // 31
extern const UnitList HeatCapacity;  // 32
extern const UnitList MagneticFlux;  // 33
extern const UnitList Capacitance;  // 34
extern const UnitList ElectricCharge;  // 35
extern const UnitList ElectricCurrent;  // 36
extern const UnitList Voltage;  // 37
extern const UnitList Inductance;  // 38
extern const UnitList MagneticField;  // 39
extern const UnitList Radioactivity;  // 40
extern const UnitList Exposure;  // 41
extern const UnitList EquivalentDose;  // 42
extern const UnitList AbsorbedDose;  // 43
// Temperature scales have different zero points, so a single factor cannot convert them. FactorOf
// rejects this kind of category with std::logic_error before it reads a factor. With this list the
// declarations come to 43, matching kCategoryCount.
extern const UnitList Temperature;  // 15, labels only

}  // namespace mervalo::tables
