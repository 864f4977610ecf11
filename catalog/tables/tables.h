// SPDX-License-Identifier: MIT
// The unit lists, one constant array per category, defined in the files of this
// folder grouped by kind of quantity. Only Catalogue.cpp assembles them into the catalogue.
#pragma once

#include <iterator>
#include <span>

#include "Catalogue.h"

namespace mervalo::tables {

extern const std::span<const UnitEntry> Length;  // 1
extern const std::span<const UnitEntry> Area;  // 2
extern const std::span<const UnitEntry> Volume;  // 3
extern const std::span<const UnitEntry> VolumeFlowRate;  // 4
extern const std::span<const UnitEntry> Time;  // 5
extern const std::span<const UnitEntry> Velocity;  // 6
extern const std::span<const UnitEntry> Mass;  // 7
extern const std::span<const UnitEntry> Density;  // 8
extern const std::span<const UnitEntry> Force;  // 9
extern const std::span<const UnitEntry> Energy;  // 10
extern const std::span<const UnitEntry> Power;  // 11
extern const std::span<const UnitEntry> Pressure;  // 12
extern const std::span<const UnitEntry> Angle;  // 13
extern const std::span<const UnitEntry> Illuminance;  // 14
extern const std::span<const UnitEntry> HeatFlux;  // 16
extern const std::span<const UnitEntry> ThermalConductivity;  // 17
extern const std::span<const UnitEntry> HeatGenerationRate;  // 18
extern const std::span<const UnitEntry> HeatTransferCoefficient;  // 19
extern const std::span<const UnitEntry> AngularVelocity;  // 20
extern const std::span<const UnitEntry> DynamicViscosity;  // 21
extern const std::span<const UnitEntry> KinematicViscosity;  // 22
extern const std::span<const UnitEntry> Torque;  // 23
extern const std::span<const UnitEntry> SurfaceTension;  // 24
extern const std::span<const UnitEntry> SpecificWeight;  // 25
extern const std::span<const UnitEntry> SpecificVolume;  // 26
extern const std::span<const UnitEntry> SpecificHeat;  // 27
extern const std::span<const UnitEntry> MassFlowRate;  // 28
extern const std::span<const UnitEntry> Enthalpy;  // 29
extern const std::span<const UnitEntry> Entropy;  // 30
extern const std::span<const UnitEntry> Diffusivity;  // 31
extern const std::span<const UnitEntry> HeatCapacity;  // 32
extern const std::span<const UnitEntry> MagneticFlux;  // 33
extern const std::span<const UnitEntry> Capacitance;  // 34
extern const std::span<const UnitEntry> ElectricCharge;  // 35
extern const std::span<const UnitEntry> ElectricCurrent;  // 36
extern const std::span<const UnitEntry> Voltage;  // 37
extern const std::span<const UnitEntry> Inductance;  // 38
extern const std::span<const UnitEntry> MagneticField;  // 39
extern const std::span<const UnitEntry> Radioactivity;  // 40
extern const std::span<const UnitEntry> Exposure;  // 41
extern const std::span<const UnitEntry> EquivalentDose;  // 42
extern const std::span<const UnitEntry> AbsorbedDose;  // 43
extern const std::span<const UnitEntry> Temperature;  // 15, labels only

}  // namespace mervalo::tables
