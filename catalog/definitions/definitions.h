// SPDX-License-Identifier: MIT
// The definition lists, one constant array per category in the files of this folder
// (grouped like tables/). Only Definitions.cpp assembles them.
#pragma once

#include <iterator>
#include <span>

#include "Definitions.h"

namespace mervalo::definitions {

extern const CategoryDefinitions Length, Area, Volume, VolumeFlowRate;
extern const CategoryDefinitions Time, Velocity, Mass, Density, Force, Energy;
extern const CategoryDefinitions Power, Pressure, Angle, Illuminance, Temperature, HeatFlux,
    ThermalConductivity, HeatGenerationRate, HeatTransferCoefficient, AngularVelocity,
    DynamicViscosity, KinematicViscosity, Torque;
extern const CategoryDefinitions SurfaceTension, SpecificWeight, SpecificVolume, SpecificHeat,
    MassFlowRate, Enthalpy, Entropy, Diffusivity, HeatCapacity, MagneticFlux, Capacitance,
    ElectricCharge, ElectricCurrent, Voltage, Inductance, MagneticField, Radioactivity,
    Exposure, EquivalentDose, AbsorbedDose;

}  // namespace mervalo::definitions
