// SPDX-License-Identifier: MIT
// The unit records, one constant array per category, defined in the files of this
// folder grouped by kind of quantity. Only Catalogue.cpp assembles them into the catalogue.
#pragma once

#include <iterator>

#include "Catalogue.h"

namespace mervalo::units {

// A const at namespace scope has internal linkage by default. Seeing this extern first gives the
// definitions, which are written without it, external linkage, so a source file that defines one
// must include this header or the symbol stays local to it.
extern const CategoryUnits Length;  // 1
extern const CategoryUnits Area;  // 2
extern const CategoryUnits Volume;  // 3
extern const CategoryUnits VolumeFlowRate;  // 4
extern const CategoryUnits Time;  // 5
extern const CategoryUnits Velocity;  // 6
extern const CategoryUnits Mass;  // 7
extern const CategoryUnits Density;  // 8
extern const CategoryUnits Force;  // 9
extern const CategoryUnits Energy;  // 10
extern const CategoryUnits Power;  // 11
extern const CategoryUnits Pressure;  // 12
extern const CategoryUnits Angle;  // 13
extern const CategoryUnits Illuminance;  // 14
extern const CategoryUnits Temperature;  // 15
extern const CategoryUnits HeatFlux;  // 16
extern const CategoryUnits ThermalConductivity;  // 17
extern const CategoryUnits HeatGenerationRate;  // 18
extern const CategoryUnits HeatTransferCoefficient;  // 19
extern const CategoryUnits AngularVelocity;  // 20
extern const CategoryUnits DynamicViscosity;  // 21
extern const CategoryUnits KinematicViscosity;  // 22
extern const CategoryUnits Torque;  // 23
// From here to AbsorbedDose the definitions stand in electric.cpp, in this order. They are
// constinit, so they can be read even while static objects of other files are being initialized.
extern const CategoryUnits SurfaceTension;  // 24
extern const CategoryUnits SpecificWeight;  // 25
extern const CategoryUnits SpecificVolume;  // 26
extern const CategoryUnits SpecificHeat;  // 27
extern const CategoryUnits MassFlowRate;  // 28
extern const CategoryUnits Enthalpy;  // 29
extern const CategoryUnits Entropy;  // 30
extern const CategoryUnits Diffusivity;  // 31
extern const CategoryUnits HeatCapacity;  // 32
// The row with factor 1 need not be the reference unit: here it is the maxwell, defined as 1E-8
// Wb, so the weber's factor is 1E-8.
extern const CategoryUnits MagneticFlux;  // 33
extern const CategoryUnits Capacitance;  // 34
extern const CategoryUnits ElectricCharge;  // 35
extern const CategoryUnits ElectricCurrent;  // 36
extern const CategoryUnits Voltage;  // 37
// Factors count from abH (1E-9 H): one abH is 0.000001 mH, the factor of the mH row.
extern const CategoryUnits Inductance;  // 38
extern const CategoryUnits MagneticField;  // 39
extern const CategoryUnits Radioactivity;  // 40
extern const CategoryUnits Exposure;  // 41
extern const CategoryUnits EquivalentDose;  // 42
extern const CategoryUnits AbsorbedDose;  // 43

}  // namespace mervalo::units
