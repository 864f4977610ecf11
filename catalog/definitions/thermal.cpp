// SPDX-License-Identifier: MIT
// Definitions for power, pressure, angle, illuminance, temperature, heat transfer,
// rotation, viscosity and torque.
// Sources: SI brochure (9th ed.) for SI units, the kelvin and the degree Celsius
// (t/℃ = T/K − 273.15); NIST SP 811 (2008), appendix B, for the horsepower
// (550 ft·lbf/s), the metric horsepower (75 kgf·m/s), the conventional mmHg
// (133.322387415 Pa) and inch/foot/mm of water (1000 kg/m³ × 9.80665 m/s² × height),
// the footcandle, the International Table calorie and Btu, the pound-force and the
// boiler horsepower (9809.50 W); ASHRAE for the US refrigeration ton (12000 Btu/h);
// the legal refrigeration ton of Korea and Japan (3320 kcal/h) for 냉동톤, which is
// no KS or JIS figure. The flame (4 lm/ft²) is customary: no standard defines it.
#include "definitions/definitions.h"

namespace mervalo::definitions {

// 11: power, in W
constexpr UnitDefinition kPower[] = {
    {"BTU/hr", "1055.05585262/3600", ""},
    {"BTU/min", "1055.05585262/60", ""},
    {"BTU/sec", "1055.05585262", ""},
    {"cal/sec", "4.1868", ""},
    {"kcal/sec", "4186.8", ""},
    {"Hp", "745.69987158227022", "영국 마력(550 ft·lbf/s); 전기 마력(746 W)·미터 마력이 아님"},
    {"Hp(Boiler)", "9809.50", "보일러 마력(NIST SP 811의 9809.50 W); 물의 증발량으로 정한 단위여서 문헌에 따라 조금씩 다름"},
    {"mW", "0.001", ""},
    {"Watts", "1", ""},
    {"kW", "1000", ""},
    {"MW", "1000000", ""},
    {"lbf.ft/min", "4.4482216152605×0.3048/60", ""},
    {"lbf.ft/sec", "4.4482216152605×0.3048", ""},
    // The legal ton of Korea and Japan; the factor is near the US ton of refrigeration.
    {"냉동톤", "3320×4186.8/3600", "한국·일본의 법정 냉동톤 3320 kcal/h 기준; 표의 계수는 미국 냉동톤(12000 Btu/h)에 가까움(−0.089 %)"},
    {"PS(프랑스HP)", "735.49875", "미터 마력(75 kgf·m/s)"},
    {"erg/sec", "1E-7", ""},
    {"kgf.m/s", "9.80665", ""},
    {"kcal/hr", "4186.8/3600", ""},
    {"kcal/min", "4186.8/60", ""},
    {"pdl.ft/s", "0.138254954376×0.3048", ""},
    {"prony", "", "표준 문서에 정의가 없는 옛 단위: 표의 계수는 약 98.066 W(10 kgf·m/s)"},
    {"rt(ref ton)", "", "냉동톤은 여러 가지(미국 12000 Btu/h, 한국 3320 kcal/h, 영국 13440 Btu/h): 표의 계수(약 3922.7 W)는 어느 것과도 맞지 않음"},
    {"US rt(CTR)", "12000×1055.05585262/3600", "미국 냉동톤(12000 Btu/h)"},
};
static_assert(std::size(kPower) == 23);
constinit const CategoryDefinitions Power{"W", kPacked<kPower>};

// 12: pressure, in Pa
constexpr UnitDefinition kPressure[] = {
    {"atm", "101325", ""},
    {"bar", "100000", ""},
    {"mbar", "100", ""},
    {"μbar", "0.1", ""},
    {"dyne/cm²", "0.1", ""},
    {"mmHg", "133.322387415", "관례 mmHg(13.5951 g/cm³, 표준 중력)"},
    {"cmHg", "1333.22387415", "관례 수은주"},
    {"inchHg", "133.322387415×25.4", "관례 수은주"},
    {"inchWTR", "249.08891", "관례 수주(1000 kg/m³, 표준 중력); 4 ℃·60 ℉ 물 기준이 아님"},
    {"kg/cm²", "98066.5", ""},
    {"kg/m²", "9.80665", ""},
    {"kPa", "1000", ""},
    {"MPa", "1000000", ""},
    {"Pa(N/m²)", "1", ""},
    {"lb/ft²", "4.4482216152605/0.09290304", ""},
    {"psi", "4.4482216152605/0.00064516", ""},
    {"ton/ft²", "2000×4.4482216152605/0.09290304", "short ton-force(2000 lbf)/ft²"},
    {"ton/in²", "2000×4.4482216152605/0.00064516", "short ton-force(2000 lbf)/in²"},
    {"torr", "101325/760", ""},
    {"N/cm²", "10000", ""},
    {"mmWTR", "9.80665", "관례 수주(1000 kg/m³, 표준 중력)"},
    {"ftWTR", "2989.06692", "관례 수주(1000 kg/m³, 표준 중력)"},
    {"pdl/ft²", "0.138254954376/0.09290304", ""},
};
static_assert(std::size(kPressure) == 23);
constinit const CategoryDefinitions Pressure{"Pa", kPacked<kPressure>};

// 13: angle, in rad
constexpr UnitDefinition kAngle[] = {
    {"원", "2×π", ""},
    {"도", "π/180", ""},
    {"분", "π/10800", ""},
    {"초", "π/648000", ""},
    {"라디안", "1", ""},
    {"grade", "π/200", ""},
    {"octant", "π/4", ""},
    {"quadrant", "π/2", ""},
    {"sextant", "π/3", ""},
    {"turn", "2×π", ""},
};
static_assert(std::size(kAngle) == 10);
constinit const CategoryDefinitions Angle{"rad", kPacked<kAngle>};

// 14: illuminance, in lx
constexpr UnitDefinition kIlluminance[] = {
    {"flame", "4/0.09290304", "관례값 4 lm/ft²"},
    {"ft.cdl", "1/0.09290304", "1 lm/ft²"},
    {"lambert", "", "램버트는 휘도 단위: 완전 확산면에서는 1만 lx에 해당하지만 표의 계수는 4만 lx"},
    {"lux", "1", ""},
    {"m.cdl", "1", ""},
    {"phot", "10000", ""},
    {"sb", "", "스틸브는 휘도 단위(1만 cd/m²): 표의 계수는 4π × 1만 lx"},
};
static_assert(std::size(kIlluminance) == 7);
constinit const CategoryDefinitions Illuminance{"lx", kPacked<kIlluminance>};

// 15: temperature, size of one degree in K; the zero points are in the notes
constexpr UnitDefinition kTemperature[] = {
    {"섭씨[C]", "1", "눈금 간격은 정의대로; 0 ℃는 273.15 K인데 이 표는 273 K"},
    {"화씨[F]", "5/9", "눈금 간격은 정의대로; 0 ℉는 459.67 R인데 이 표는 460 R"},
    {"절대[K]", "1", ""},
    {"랭킨[R]", "5/9", "눈금 간격은 정의대로; 0 ℉는 459.67 R인데 이 표는 460 R"},
};
static_assert(std::size(kTemperature) == 4);
constinit const CategoryDefinitions Temperature{"K", kPacked<kTemperature>};

// 16: heat flux, in W/m²
constexpr UnitDefinition kHeatFlux[] = {
    {"W/m²", "1", ""},
    {"kW/m²", "1000", ""},
    {"W/cm²", "10000", ""},
    {"kW/cm²", "10000000", ""},
    {"kcal/m²h", "4186.8/3600", ""},
    {"cal/cm²s", "41868", ""},
    {"Btu/in²s", "1055.05585262/0.00064516", ""},
    {"Btu/in²h", "1055.05585262/0.00064516/3600", ""},
    {"Btu/ft²s", "1055.05585262/0.09290304", ""},
    {"Btu/ft²h", "1055.05585262/0.09290304/3600", ""},
};
static_assert(std::size(kHeatFlux) == 10);
constinit const CategoryDefinitions HeatFlux{"W/m²", kPacked<kHeatFlux>};

// 17: thermal conductivity, in W/(m·K); 1 ℉ of difference is 5/9 K
constexpr UnitDefinition kThermalConductivity[] = {
    {"W/m℃", "1", ""},
    {"kW/m℃", "1000", ""},
    {"W/cm℃", "100", ""},
    {"kW/cm℃", "100000", ""},
    {"kcal/mh℃", "4186.8/3600", ""},
    {"cal/s.cm℃", "418.68", ""},
    {"Btu.in/ft²h℉", "1055.05585262×0.0254/0.09290304/3600×9/5", ""},
    {"Btu/ft.h℉", "1055.05585262/0.3048/3600×9/5", ""},
    {"Btu/inh℉", "1055.05585262/0.0254/3600×9/5", ""},
};
static_assert(std::size(kThermalConductivity) == 9);
constinit const CategoryDefinitions ThermalConductivity{"W/(m·K)", kPacked<kThermalConductivity>};

// 18: heat generation rate, in W/m³
constexpr UnitDefinition kHeatGenerationRate[] = {
    {"W/m³", "1", ""},
    {"kcal/m³h", "4186.8/3600", ""},
    {"Btu/ft³h", "1055.05585262/0.028316846592/3600", ""},
    {"Btu/in³h", "1055.05585262/0.000016387064/3600", ""},
};
static_assert(std::size(kHeatGenerationRate) == 4);
constinit const CategoryDefinitions HeatGenerationRate{"W/m³", kPacked<kHeatGenerationRate>};

// 19: heat transfer coefficient, in W/(m²·K)
constexpr UnitDefinition kHeatTransferCoefficient[] = {
    {"W/m²℃", "1", ""},
    {"kW/m²℃", "1000", ""},
    {"W/cm²℃", "10000", ""},
    {"kcal/m²h℃", "4186.8/3600", ""},
    {"cal/cm²s℃", "41868", ""},
    // The label says ℃, the factor is that of Btu/(ft²·h·℉).
    {"Btu/ft²h℃", "1055.05585262/0.09290304/3600", "이름은 ℃이지만 표의 계수는 Btu/ft²h℉(5.678263 W/m²K)의 값"},
    {"Btu/in²h℉", "1055.05585262/0.00064516/3600×9/5", ""},
};
static_assert(std::size(kHeatTransferCoefficient) == 7);
constinit const CategoryDefinitions HeatTransferCoefficient{"W/(m²·K)", kPacked<kHeatTransferCoefficient>};

// 20: angular velocity, in rad/s
constexpr UnitDefinition kAngularVelocity[] = {
    {"rad/s", "1", ""},
    {"rad/min", "1/60", ""},
    {"Hz", "2×π", "1 Hz를 초당 1회전(2π rad/s)으로 봄"},
    {"kHz", "2000×π", "초당 1000회전"},
    {"MHz", "2000000×π", "초당 100만 회전"},
    {"rpm", "2×π/60", ""},
    {"rev/h", "2×π/3600", ""},
    {"deg/s", "π/180", ""},
};
static_assert(std::size(kAngularVelocity) == 8);
constinit const CategoryDefinitions AngularVelocity{"rad/s", kPacked<kAngularVelocity>};

// 21: dynamic viscosity, in Pa·s
constexpr UnitDefinition kDynamicViscosity[] = {
    {"Pa.s", "1", ""},
    {"N.s/m²", "1", ""},
    {"kg/m.s", "1", ""},
    {"P(Poise)", "0.1", ""},
    {"CentiPoise", "0.001", ""},
    {"μP", "1E-7", ""},
    {"kgf.s/m²", "9.80665", ""},
    {"kgf.h/m²", "9.80665×3600", ""},
    {"pdl.s/ft²", "0.138254954376/0.09290304", ""},
    {"lbf.s/ft²", "4.4482216152605/0.09290304", ""},
    {"lbf.h/ft²", "4.4482216152605/0.09290304×3600", ""},
    {"lbm/s.ft", "0.45359237/0.3048", "lb/(ft·s)"},
};
static_assert(std::size(kDynamicViscosity) == 12);
constinit const CategoryDefinitions DynamicViscosity{"Pa·s", kPacked<kDynamicViscosity>};

// 22: kinematic viscosity, in m²/s
constexpr UnitDefinition kKinematicViscosity[] = {
    {"m²/s", "1", ""},
    {"Stokes", "0.0001", ""},
    {"m²/h", "1/3600", ""},
    {"in²/s", "0.00064516", ""},
    {"ft²/s", "0.09290304", ""},
    {"in²/h", "0.00064516/3600", ""},
    {"ft²/h", "0.09290304/3600", ""},
};
static_assert(std::size(kKinematicViscosity) == 7);
constinit const CategoryDefinitions KinematicViscosity{"m²/s", kPacked<kKinematicViscosity>};

// 23: torque, in N·m
constexpr UnitDefinition kTorque[] = {
    {"N.m", "1", ""},
    {"dyne.cm", "1E-7", ""},
    {"kgf.m", "9.80665", ""},
    {"kgf.cm", "0.0980665", ""},
    {"pdl.ft", "0.138254954376×0.3048", ""},
    {"lbf.ft", "4.4482216152605×0.3048", ""},
    {"lbf.in", "4.4482216152605×0.0254", ""},
    {"ozf.in", "4.4482216152605/16×0.0254", ""},
    {"UK tonf.ft", "2240×4.4482216152605×0.3048", "long ton-force(2240 lbf)·ft"},
};
static_assert(std::size(kTorque) == 9);
constinit const CategoryDefinitions Torque{"N·m", kPacked<kTorque>};

}  // namespace mervalo::definitions
