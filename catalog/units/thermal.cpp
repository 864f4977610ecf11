// SPDX-License-Identifier: MIT
// Power, pressure, angle, illuminance, heat transfer, rotation, viscosity and torque.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
// rotation, viscosity and torque.
// Sources: SI brochure (9th ed.) for SI units, the kelvin and the degree Celsius
// (t/℃ = T/K − 273.15); NIST SP 811 (2008), appendix B, for the horsepower
// (550 ft·lbf/s), the metric horsepower (75 kgf·m/s), the conventional mmHg
// (133.322387415 Pa) and inch/foot/mm of water (1000 kg/m³ × 9.80665 m/s² × height),
// the footcandle, the International Table calorie and Btu, the pound-force and the
// boiler horsepower (9809.50 W); ASHRAE for the US refrigeration ton (12000 Btu/h);
// the legal refrigeration ton of Korea and Japan (3320 kcal/h) for 냉동톤, which is
// no KS or JIS figure. The flame (4 lm/ft²) is customary: no standard defines it.
//
// A record: label, factor, definition (the size of one unit in the category's
// reference unit), note, and the names it answers to besides its label. After a
// category's records come the decimal multiples its list lacks, where it has any:
// the row (found by its label when compiled), the power of ten, and the multiple's
// names, its symbol first.
#include "Records.h"

namespace mervalo::units {

// 11: power, in W
constexpr UnitRecord kPower[] = {
    {"BTU/hr", 3.412141632_f, "1055.05585262/3600", "", "Btu/h|BTU/h|Btuh"},
    {"BTU/min", 0.056869027_f, "1055.05585262/60", "", "Btu/min"},
    {"BTU/sec", 0.000947817_f, "1055.05585262", "", "Btu/s"},
    {"cal/sec", 0.238846_f, "4.1868", "", "cal/s"},
    {"kcal/sec", 0.000238846_f, "4186.8", "", "kcal/s"},
    {"Hp", 0.00134102209_f, "745.69987158227022", "영국 마력(550 ft·lbf/s); 전기 마력(746 W)·미터 마력이 아님",
     "hp|horsepower|마력"},
    {"Hp(Boiler)", 0.000102009589_f, "9809.50",
     "보일러 마력(NIST SP 811의 9809.50 W); 물의 증발량으로 정한 단위여서 문헌에 따라 조금씩 다름",
     "boiler horsepower|보일러마력"},
    {"mW", 1000.0_f, "0.001", "", "milliwatt|milliwatts|밀리와트"},
    {"Watts", 1.0_f, "1", "", "W|watt|watts|와트|J/s"},
    {"kW", 0.001_f, "1000", "", "kilowatt|kilowatts|킬로와트|kJ/s"},
    {"MW", 0.000001_f, "1000000", "", "megawatt|megawatts|메가와트"},
    {"lbf.ft/min", 44.253729_f, "4.4482216152605×0.3048/60", "", "ft.lbf/min|ft-lbf/min"},
    {"lbf.ft/sec", 0.737562149_f, "4.4482216152605×0.3048", "", "ft.lbf/s|ft-lbf/s"},
    // The legal ton of Korea and Japan; the factor is near the US ton of refrigeration.
    {"냉동톤", 0.000284598252_f, "3320×4186.8/3600",
     "한국·일본의 법정 냉동톤 3320 kcal/h 기준; 표의 계수는 미국 냉동톤(12000 Btu/h)에 가까움(−0.089 %)",
     "RT|TR|ton of refrigeration|tons of refrigeration"},
    {"PS(프랑스HP)", 0.0013596_f, "735.49875", "미터 마력(75 kgf·m/s)", "PS|metric horsepower|불마력|미터마력"},
    {"erg/sec", 10000000.0_f, "1E-7", "", "erg/s"},
    {"kgf.m/s", 0.101972_f, "9.80665", "", "kgf.m/sec|kgfm/s"},
    {"kcal/hr", 0.859845_f, "4186.8/3600", "", "kcal/h"},
    {"kcal/min", 0.0143307_f, "4186.8/60"},
    {"pdl.ft/s", 23.7304_f, "0.138254954376×0.3048", "", "ft.pdl/s"},
    {"prony", 0.0101972_f, "", "표준 문서에 정의가 없는 옛 단위: 표의 계수는 약 98.066 W(10 kgf·m/s)"},
    {"rt(ref ton)", 0.0002549265_f, "",
     "냉동톤은 여러 가지(미국 12000 Btu/h, 한국 3320 kcal/h, 영국 13440 Btu/h): 표의 계수(약 3922.7 W)는 어느 것과도 맞지 않음",
     "ref ton"},
    {"US rt(CTR)", 0.000284345_f, "12000×1055.05585262/3600", "미국 냉동톤(12000 Btu/h)",
     "RT|TR|USRT|US RT"},
};
static_assert(std::size(kPower) == 23);
constexpr MultipleEntry kPowerMultiples[] = {
    {PositionIn(kPower, "Watts"), -9, "nW|nanowatt|nanowatts"},
    {PositionIn(kPower, "Watts"), -6, "μW|microwatt|microwatts"},
    {PositionIn(kPower, "Watts"), 9, "GW|gigawatt|gigawatts|기가와트"},
    {PositionIn(kPower, "Watts"), 12, "TW|terawatt|terawatts"},
};
constinit const CategoryUnits Power{"W", kPacked<kPower>, kPacked<kPowerMultiples>};

// 12: pressure, in Pa
constexpr UnitRecord kPressure[] = {
    {"atm", 9.86923267_f, "101325", "", "atmosphere|atmospheres|기압"},
    {"bar", 10.0_f, "100000", "", "bars|바"},
    {"mbar", 10000.0_f, "100", "", "millibar|millibars|hPa|밀리바|헥토파스칼"},
    {"μbar", 10000000.0_f, "0.1", "", "microbar|microbars"},
    {"dyne/cm²", 10000000.0_f, "0.1", "", "dyn/cm2"},
    {"mmHg", 7500.61683_f, "133.322387415", "관례 mmHg(13.5951 g/cm³, 표준 중력)",
     "mm Hg|millimetre of mercury|수은주밀리미터"},
    {"cmHg", 750.061683_f, "1333.22387415", "관례 수은주"},
    {"inchHg", 295.299875_f, "133.322387415×25.4", "관례 수은주", "inHg|in Hg"},
    {"inchWTR", 4014.63_f, "249.08891", "관례 수주(1000 kg/m³, 표준 중력); 4 ℃·60 ℉ 물 기준이 아님",
     "inH2O|in H2O|inWC|in WC"},
    {"kg/cm²", 10.1971621_f, "98066.5", "", "kgf/cm2|kgf/cm²|ksc|at"},
    {"kg/m²", 101971.621_f, "9.80665", "", "kgf/m2"},
    {"kPa", 1000.0_f, "1000", "", "kilopascal|kilopascals|킬로파스칼|kN/m2|kN/m²"},
    {"MPa", 1.0_f, "1000000", "", "megapascal|megapascals|메가파스칼|N/mm2|N/mm²|MN/m2|MN/m²"},
    {"Pa(N/m²)", 1000000.0_f, "1", "", "Pa|pascal|pascals|N/m2|파스칼"},
    {"lb/ft²", 20885.4342_f, "4.4482216152605/0.09290304", "", "lbf/ft2|psf"},
    {"psi", 145.037738_f, "4.4482216152605/0.00064516", "", "lbf/in2|lb/in2|pound per square inch"},
    {"ton/ft²", 10.4427171_f, "2000×4.4482216152605/0.09290304", "short ton-force(2000 lbf)/ft²",
     "tonf/ft2"},
    {"ton/in²", 0.0725188689_f, "2000×4.4482216152605/0.00064516", "short ton-force(2000 lbf)/in²",
     "ton/inch2|tonf/in2"},
    {"torr", 7500.61683_f, "101325/760", "", "Torr|토르"},
    {"N/cm²", 100.0_f, "10000"},
    {"mmWTR", 101971.621_f, "9.80665", "관례 수주(1000 kg/m³, 표준 중력)", "mmH2O|mm H2O|mmAq|mmWC"},
    {"ftWTR", 334.553_f, "2989.06692", "관례 수주(1000 kg/m³, 표준 중력)", "ftH2O|ft H2O|ftWC"},
    {"pdl/ft²", 671969.0_f, "0.138254954376/0.09290304"},
};
static_assert(std::size(kPressure) == 23);
constexpr MultipleEntry kPressureMultiples[] = {
    {PositionIn(kPressure, "Pa(N/m²)"), -6, "μPa|micropascal|micropascals"},
    {PositionIn(kPressure, "Pa(N/m²)"), -3, "mPa|millipascal|millipascals|밀리파스칼"},
    {PositionIn(kPressure, "MPa"), 3, "GPa|gigapascal|gigapascals|기가파스칼|kN/mm2|kN/mm²"},
    {PositionIn(kPressure, "psi"), 3, "ksi|kpsi"},
    {PositionIn(kPressure, "psi"), 6, "Msi|Mpsi"},
    {PositionIn(kPressure, "bar"), 3, "kbar|kilobar|kilobars"},
    {PositionIn(kPressure, "torr"), -3, "mTorr|millitorr"},
    {PositionIn(kPressure, "kg/cm²"), 2, "kgf/mm2|kgf/mm²|kg/mm2|kg/mm²"},
};
constinit const CategoryUnits Pressure{"Pa", kPacked<kPressure>, kPacked<kPressureMultiples>};

// 13: angle, in rad
constexpr UnitRecord kAngle[] = {
    {"원", 1.0_f, "2×π", "", "circle|circles|full circle"},
    {"도", 360.0_f, "π/180", "", "deg|degree|degrees|°"},
    {"분", 21600.0_f, "π/10800", "", "arcmin|arcminute|arcminutes|minute of arc|각분"},
    {"초", 1296000.0_f, "π/648000", "", "arcsec|arcsecond|arcseconds|second of arc|각초"},
    {"라디안", 6.283184_f, "1", "", "rad|radian|radians"},
    // factor 6.283184, not 6.283185: kept as tabulated
    {"grade", 400.0_f, "π/200", "", "grad|gon|gradian|gradians|grades|그레이드"},
    {"octant", 8.0_f, "π/4", "", "octants"},
    {"quadrant", 4.0_f, "π/2", "", "quadrants"},
    {"sextant", 6.0_f, "π/3", "", "sextants"},
    {"turn", 1.0_f, "2×π", "", "rev|revolution|revolutions|turns|회전"},
};
static_assert(std::size(kAngle) == 10);
constinit const CategoryUnits Angle{"rad", kPacked<kAngle>};

// 14: illuminance, in lx
constexpr UnitRecord kIlluminance[] = {
    {"flame", 0.02322576_f, "4/0.09290304", "관례값 4 lm/ft²", "flames"},
    {"ft.cdl", 0.09290304_f, "1/0.09290304", "1 lm/ft²",
     "fc|footcandle|footcandles|foot-candle|foot-candles|ft.cd"},
    {"lambert", 0.000025_f, "", "램버트는 휘도 단위: 완전 확산면에서는 1만 lx에 해당하지만 표의 계수는 4만 lx",
     "La|lamberts|램버트"},
    {"lux", 1.0_f, "1", "", "lx|럭스"},
    {"m.cdl", 1.0_f, "1", "", "m.cd|metre-candle|meter-candle"},
    {"phot", 0.0001_f, "10000", "", "ph|phots"},
    {"sb", 0.00000795774715_f, "", "스틸브는 휘도 단위(1만 cd/m²): 표의 계수는 4π × 1만 lx", "stilb|stilbs"},
};
static_assert(std::size(kIlluminance) == 7);
constinit const CategoryUnits Illuminance{"lx", kPacked<kIlluminance>};

// 15: temperature, size of one degree in K; the zero points are in the notes
constexpr UnitRecord kTemperature[] = {
    {"섭씨[C]", 0.0_f, "1", "눈금 간격은 정의대로; 0 ℃는 273.15 K인데 이 표는 273 K",
     "°C|degC|celsius|centigrade|섭씨"},
    {"화씨[F]", 0.0_f, "5/9", "눈금 간격은 정의대로; 0 ℉는 459.67 R인데 이 표는 460 R", "°F|degF|fahrenheit|화씨"},
    {"절대[K]", 0.0_f, "1", "", "kelvin|kelvins|켈빈|절대온도"},
    {"랭킨[R]", 0.0_f, "5/9", "눈금 간격은 정의대로; 0 ℉는 459.67 R인데 이 표는 460 R", "degR|rankine|랭킨"},
};
static_assert(std::size(kTemperature) == 4);
constinit const CategoryUnits Temperature{"K", kPacked<kTemperature>};

// 16: heat flux, in W/m²
constexpr UnitRecord kHeatFlux[] = {
    {"W/m²", 1.0_f, "1"},
    {"kW/m²", 0.001_f, "1000"},
    {"W/cm²", 0.0001_f, "10000"},
    {"kW/cm²", 1E-7_f, "10000000"},
    {"kcal/m²h", 0.859845_f, "4186.8/3600", "", "kcal/m2.h|kcal/hm2"},
    {"cal/cm²s", 0.0000238846_f, "41868", "", "cal/cm2.s"},
    {"Btu/in²s", 6.11493E-7_f, "1055.05585262/0.00064516"},
    {"Btu/in²h", 0.002201374_f, "1055.05585262/0.00064516/3600"},
    {"Btu/ft²s", 0.000088055_f, "1055.05585262/0.09290304"},
    {"Btu/ft²h", 0.316998_f, "1055.05585262/0.09290304/3600", "", "Btu/hft2|Btu/h.ft2"},
};
static_assert(std::size(kHeatFlux) == 10);
constinit const CategoryUnits HeatFlux{"W/m²", kPacked<kHeatFlux>};

// 17: thermal conductivity, in W/(m·K); 1 ℉ of difference is 5/9 K
constexpr UnitRecord kThermalConductivity[] = {
    {"W/m℃", 1.0_f, "1"},
    {"kW/m℃", 0.001_f, "1000"},
    {"W/cm℃", 0.01_f, "100"},
    {"kW/cm℃", 0.00001_f, "100000"},
    {"kcal/mh℃", 0.859845_f, "4186.8/3600", "", "kcal/m.h.C|kcal/mhK|kcal/m.h.K"},
    {"cal/s.cm℃", 0.00238846_f, "418.68"},
    {"Btu.in/ft²h℉", 6.93347_f, "1055.05585262×0.0254/0.09290304/3600×9/5"},
    {"Btu/ft.h℉", 0.577789_f, "1055.05585262/0.3048/3600×9/5", "", "Btu/h.ft.F|Btu/hftF"},
    {"Btu/inh℉", 0.0481491_f, "1055.05585262/0.0254/3600×9/5"},
};
static_assert(std::size(kThermalConductivity) == 9);
constinit const CategoryUnits ThermalConductivity{"W/(m·K)", kPacked<kThermalConductivity>};

// 18: heat generation rate, in W/m³
constexpr UnitRecord kHeatGenerationRate[] = {
    {"W/m³", 1.0_f, "1"},
    {"kcal/m³h", 0.8598_f, "4186.8/3600"},
    {"Btu/ft³h", 0.09662_f, "1055.05585262/0.028316846592/3600"},
    {"Btu/in³h", 0.00005591_f, "1055.05585262/0.000016387064/3600"},
};
static_assert(std::size(kHeatGenerationRate) == 4);
constinit const CategoryUnits HeatGenerationRate{"W/m³", kPacked<kHeatGenerationRate>};

// 19: heat transfer coefficient, in W/(m²·K)
constexpr UnitRecord kHeatTransferCoefficient[] = {
    {"W/m²℃", 1.0_f, "1"},
    {"kW/m²℃", 0.001_f, "1000"},
    {"W/cm²℃", 0.0001_f, "10000"},
    {"kcal/m²h℃", 0.859845_f, "4186.8/3600", "", "kcal/m2.h.C|kcal/m2.h.K"},
    {"cal/cm²s℃", 0.0000238846_f, "41868"},
    // The label says ℃, the factor is that of Btu/(ft²·h·℉).
    // The factor of "Btu/ft²h℃" is that of Btu/ft²h℉.
    {"Btu/ft²h℃", 0.17611_f, "1055.05585262/0.09290304/3600",
     "이름은 ℃이지만 표의 계수는 Btu/ft²h℉(5.678263 W/m²K)의 값",
     "Btu/ft2hF|Btu/ft2.h.F|Btu/h.ft2.F"},
    {"Btu/in²h℉", 0.001223_f, "1055.05585262/0.00064516/3600×9/5", "", "Btu/in2.h.F"},
};
static_assert(std::size(kHeatTransferCoefficient) == 7);
constinit const CategoryUnits HeatTransferCoefficient{"W/(m²·K)", kPacked<kHeatTransferCoefficient>};

// 20: angular velocity, in rad/s
constexpr UnitRecord kAngularVelocity[] = {
    {"rad/s", 1.0_f, "1", "", "rad/sec"},
    {"rad/min", 60.0_f, "1/60"},
    {"Hz", 0.159155_f, "2×π", "1 Hz를 초당 1회전(2π rad/s)으로 봄", "hertz|헤르츠|rps|rev/s|r/s"},
    {"kHz", 0.000159155_f, "2000×π", "초당 1000회전", "kilohertz"},
    {"MHz", 1.59155E-7_f, "2000000×π", "초당 100만 회전", "megahertz"},
    {"rpm", 9.5492966_f, "2×π/60", "", "r/min|rev/min|revolutions per minute"},
    {"rev/h", 572.9578_f, "2×π/3600", "", "rph|r/h"},
    {"deg/s", 57.295878_f, "π/180", "", "deg/sec|°/s"},
};
static_assert(std::size(kAngularVelocity) == 8);
constexpr MultipleEntry kAngularVelocityMultiples[] = {
    {PositionIn(kAngularVelocity, "Hz"), -3, "mHz|millihertz"},
    {PositionIn(kAngularVelocity, "Hz"), 9, "GHz|gigahertz|기가헤르츠"},
    {PositionIn(kAngularVelocity, "Hz"), 12, "THz|terahertz"},
};
constinit const CategoryUnits AngularVelocity{"rad/s", kPacked<kAngularVelocity>, kPacked<kAngularVelocityMultiples>};

// 21: dynamic viscosity, in Pa·s
constexpr UnitRecord kDynamicViscosity[] = {
    {"Pa.s", 1.0_f, "1", "", "Pas|Pa-s|pascal second"},
    {"N.s/m²", 1.0_f, "1", "", "Ns/m2|N-s/m2"},
    {"kg/m.s", 1.0_f, "1"},
    {"P(Poise)", 10.0_f, "0.1", "", "P|poise|포아즈"},
    {"CentiPoise", 1000.0_f, "0.001", "", "cP|cps|centipoise|센티포아즈|mPa.s|mPa-s|mPas"},
    {"μP", 10000000.0_f, "1E-7", "", "micropoise"},
    {"kgf.s/m²", 0.101972_f, "9.80665"},
    {"kgf.h/m²", 0.0000283254_f, "9.80665×3600"},
    {"pdl.s/ft²", 0.671969_f, "0.138254954376/0.09290304"},
    {"lbf.s/ft²", 0.0208854_f, "4.4482216152605/0.09290304", "", "lbf-s/ft2"},
    {"lbf.h/ft²", 0.00000580151_f, "4.4482216152605/0.09290304×3600"},
    {"lbm/s.ft", 0.671141_f, "0.45359237/0.3048", "lb/(ft·s)", "lb/ft.s|lb/s.ft"},
};
static_assert(std::size(kDynamicViscosity) == 12);
constinit const CategoryUnits DynamicViscosity{"Pa·s", kPacked<kDynamicViscosity>};

// 22: kinematic viscosity, in m²/s
constexpr UnitRecord kKinematicViscosity[] = {
    {"m²/s", 1.0_f, "1"},
    {"Stokes", 10000.0_f, "0.0001", "", "St|stokes|stoke|스토크스"},
    {"m²/h", 3600.0_f, "1/3600"},
    {"in²/s", 1550.0_f, "0.00064516", "", "in2/sec"},
    {"ft²/s", 10.7639_f, "0.09290304"},
    {"in²/h", 5580010.0_f, "0.00064516/3600"},
    {"ft²/h", 38750.1_f, "0.09290304/3600"},
};
static_assert(std::size(kKinematicViscosity) == 7);
constexpr MultipleEntry kKinematicViscosityMultiples[] = {
    {PositionIn(kKinematicViscosity, "Stokes"), -2, "cSt|centistokes|센티스토크스|mm2/s|mm²/s"},
};
constinit const CategoryUnits KinematicViscosity{"m²/s", kPacked<kKinematicViscosity>, kPacked<kKinematicViscosityMultiples>};

// 23: torque, in N·m
constexpr UnitRecord kTorque[] = {
    {"N.m", 1.0_f, "1", "", "Nm|N-m|newton metre|newton meter|뉴턴미터"},
    {"dyne.cm", 10000000.0_f, "1E-7", "", "dyn.cm|dyn-cm"},
    {"kgf.m", 0.101972_f, "9.80665", "", "kgfm|kgf-m|kgm"},
    {"kgf.cm", 10.1972_f, "0.0980665", "", "kgfcm|kgf-cm|kgcm"},
    {"pdl.ft", 23.7304_f, "0.138254954376×0.3048", "", "ft.pdl"},
    {"lbf.ft", 0.737562_f, "4.4482216152605×0.3048", "", "ft.lbf|ft-lbf|lbf-ft|ft-lb|ft.lb|lb-ft"},
    {"lbf.in", 8.85075_f, "4.4482216152605×0.0254", "", "in.lbf|in-lbf|lbf-in|in-lb|lb-in"},
    {"ozf.in", 141.612_f, "4.4482216152605/16×0.0254", "", "in.ozf|oz-in"},
    {"UK tonf.ft", 0.000329269_f, "2240×4.4482216152605×0.3048", "long ton-force(2240 lbf)·ft"},
};
static_assert(std::size(kTorque) == 9);
constexpr MultipleEntry kTorqueMultiples[] = {
    {PositionIn(kTorque, "N.m"), -3, "mN.m|mNm|mN-m|N.mm|Nmm|N-mm"},
    {PositionIn(kTorque, "N.m"), -2, "N.cm|Ncm|N-cm"},
    {PositionIn(kTorque, "N.m"), 3, "kN.m|kNm|kN-m|킬로뉴턴미터"},
    {PositionIn(kTorque, "N.m"), 6, "MN.m|MNm|MN-m"},
    {PositionIn(kTorque, "kgf.m"), 3, "tf.m|tfm|tf-m"},
};
constinit const CategoryUnits Torque{"N·m", kPacked<kTorque>, kPacked<kTorqueMultiples>};

}  // namespace mervalo::units
