// SPDX-License-Identifier: MIT
// Definitions for time, velocity, mass, density, force and energy.
// Sources: SI brochure (9th ed.) for SI units, the electronvolt (e = 1.602176634E-19 C
// exactly since 2019) and c; NIST SP 811 (2008), appendix B, for the pound
// (0.45359237 kg), the pound-force (4.4482216152605 N), standard gravity (9.80665 m/s²),
// the International Table calorie (4.1868 J) and Btu (1055.05585262 J), the grain and
// the metric carat; the Korean measurement law for 돈 (3.75 g), 근 (600 g), 관 (3.75 kg).
#include "definitions/definitions.h"

namespace mervalo::definitions {

// 5: time, in s
constexpr UnitDefinition kTime[] = {
    {"femtoSec", "1E-15", ""},
    {"PicoSec", "1E-12", ""},
    {"NanoSec", "1E-9", ""},
    {"μsec", "0.000001", ""},
    {"MiliSec", "0.001", ""},
    {"초", "1", ""},
    {"분", "60", ""},
    {"시간", "3600", ""},
    {"일", "86400", ""},
    {"주", "604800", ""},
    {"월(30일)", "2592000", ""},
    // A year has several lengths; the factors match the common year of 365 days.
    {"년", "31536000", "평년(365일) 기준; 율리우스년(365.25일)·그레고리력 평균(365.2425일)이 아님"},
    {"decade", "315360000", "평년(365일) 10개"},
    {"century", "3153600000", "평년(365일) 100개"},
    {"1000년", "31536000000", "평년(365일) 1000개"},
};
// The array takes its length from its rows, so a row added or lost stops the build here until the
// number is changed as well. A wrong factor or two swapped rows still pass.
static_assert(std::size(kTime) == 15);
// constinit makes the compiler reject this object if it would need code at start-up, so a static
// initializer in another source file cannot meet it half-built. The factors count in the unit
// given first: 2 시간 is 2×3600 = 7200 s.
constinit const CategoryDefinitions Time{"s", kPacked<kTime>};

// 6: velocity, in m/s
constexpr UnitDefinition kVelocity[] = {
    {"cm/hr", "0.01/3600", ""},
    {"cm/min", "0.01/60", ""},
    {"cm/sec", "0.01", ""},
    {"ft/hr", "0.3048/3600", ""},
    {"ft/min", "0.3048/60", ""},
    {"ft/sec", "0.3048", ""},
    {"m/hr", "1/3600", ""},
    {"m/min", "1/60", ""},
    {"m/sec", "1", ""},
    {"km/hr", "1000/3600", ""},
    {"km/min", "1000/60", ""},
    {"km/sec", "1000", ""},
    {"mile/hr", "1609.344/3600", ""},
    {"mile/min", "1609.344/60", ""},
    {"mile/sec", "1609.344", ""},
    {"inch/min", "0.0254/60", ""},
    {"inch/s", "0.0254", ""},
    {"yard/hr", "0.9144/3600", ""},
    {"yard/m", "0.9144/60", "yard/min"},
    {"yard/s", "0.9144", ""},
    {"노트", "1852/3600", "1 해리/시간"},
    {"노트(UK)", "1853.184/3600", "영국 해리(6080 ft)/시간"},
    {"음속", "", "매질과 온도에 따라 다름: 표의 계수는 0 ℃ 건조 공기의 약 331.46 m/s"},
    {"광속", "299792458", ""},
};
// Rates per hour and per minute stay quotients where a decimal would not end: 36 km/hr is
// 36×1000/3600 = 10 m/s exactly, while a rounded 0.2778 would give 10.0008.
static_assert(std::size(kVelocity) == 24);
// The two knots must stay separate rows: 6080×0.3048 = 1853.184 m against 1852 m, about 0.06 %
// apart.
constinit const CategoryDefinitions Velocity{"m/s", kPacked<kVelocity>};

// 7: mass, in kg
constexpr UnitDefinition kMass[] = {
    {"μg", "1E-9", ""},
    {"mg", "0.000001", ""},
    {"cg", "0.00001", ""},
    {"gram", "0.001", ""},
    {"kg", "1", ""},
    {"ton", "1000", "미터톤"},
    {"UK ton", "1016.0469088", "2240 lb(long ton)"},
    {"US ton", "907.18474", "2000 lb(short ton)"},
    {"dalton", "", "탄소-12 원자 질량의 1/12로 정의되어 kg 값은 측정값(약 1.66053907E-27 kg)"},
    {"dyne", "", "dyne은 힘의 단위: 표의 계수는 표준 중력에서 무게가 1 dyne인 질량(1/980665 kg)"},
    {"grain", "0.00006479891", ""},
    {"캐럿", "0.0002", "미터법 캐럿"},
    {"파운드", "0.45359237", ""},
    {"온스", "0.028349523125", "상형 온스(avoirdupois)"},
    {"slug", "0.45359237×9.80665/0.3048", "1 lbf·s²/ft"},
    {"돈", "0.00375", "계량법의 환산: 1 돈 = 3.75 g"},
    {"근", "0.6", "계량법의 환산: 1 근 = 600 g"},
    {"관", "3.75", "계량법의 환산: 1 관 = 3.75 kg"},
};
// Several rows repeat the pound in their own digits and must agree with it: 0.45359237/16 is the
// 온스, 0.45359237/7000 the grain, 2240×0.45359237 the UK ton.
static_assert(std::size(kMass) == 18);
// Multiples.cpp refers to "gram" by category number and label, so a renamed label has to change
// there too. Its power of ten applies to the row, not to the kg: ng is 1E-9×0.001 = 1E-12 kg.
constinit const CategoryDefinitions Mass{"kg", kPacked<kMass>};

// 8: density, in kg/m³
constexpr UnitDefinition kDensity[] = {
    {"mg/m³", "0.000001", ""},
    {"gram/cm³", "1000", ""},
    {"gram/m³", "0.001", ""},
    {"kg/m³", "1", ""},
    {"lb/ft³", "0.45359237/0.028316846592", ""},
    {"lb/inch³", "0.45359237/0.000016387064", ""},
    {"온스/gal", "0.028349523125/0.003785411784", "상형 온스/US gal"},
    {"ton/yard³", "907.18474/0.764554857984", "short ton(2000 lb)/yd³"},
    {"UK lb/gal", "0.45359237/0.00454609", ""},
    {"US lb/gal", "0.45359237/0.003785411784", ""},
    {"ton/m³", "1000", "미터톤/m³"},
    {"UK ton/yd³", "1016.0469088/0.764554857984", ""},
    {"slug/m³", "0.45359237×9.80665/0.3048", ""},
    {"slug/ft³", "0.45359237×9.80665/0.3048/0.028316846592", ""},
};
// Each divisor is a volume in m³: 0.3048³ = 0.028316846592 for ft³, 0.0254³ = 0.000016387064 for
// inch³. In slug/ft³ the first division by 0.3048 belongs to the slug and the second makes it a
// density, so neither is redundant.
static_assert(std::size(kDensity) == 14);
// "ton" changes meaning between rows: 2000 lb per yard³, but 1000 kg per m³.
constinit const CategoryDefinitions Density{"kg/m³", kPacked<kDensity>};

// 9: force, in N
constexpr UnitDefinition kForce[] = {
    {"dyne", "0.00001", ""},
    {"g.f", "0.00980665", ""},
    {"kg.f", "9.80665", ""},
    {"J/cm", "100", ""},
    {"J/m", "1", ""},
    {"mN", "0.001", ""},
    {"N", "1", ""},
    {"kN", "1000", ""},
    {"lb.f", "4.4482216152605", ""},
    {"온스.f", "4.4482216152605/16", ""},
    {"pdl", "0.138254954376", "1 lb·ft/s²"},
    {"UK ton.f", "2240×4.4482216152605", "2240 lbf"},
    {"US ton.f", "2000×4.4482216152605", "2000 lbf"},
};
// The pound-force is 0.45359237×9.80665 and the pdl is 0.45359237×0.3048, so only the former
// contains standard gravity.
static_assert(std::size(kForce) == 13);
// Multiples.cpp builds on the labels "N" and "kg.f"; tf is 1000×9.80665 = 9806.65 N.
constinit const CategoryDefinitions Force{"N", kPacked<kForce>};

// 10: energy, in J
constexpr UnitDefinition kEnergy[] = {
    {"amu", "", "원자 질량 단위의 에너지 환산값은 측정값(약 931.494 MeV)"},
    {"BTU", "1055.05585262", "국제 증기표(IT) Btu"},
    {"cal", "4.1868", "국제 증기표(IT) 칼로리"},
    {"kcal", "4186.8", "국제 증기표(IT) 칼로리"},
    {"dyne.cm", "1E-7", ""},
    {"erg", "1E-7", ""},
    {"eV", "1.602176634E-19", ""},
    {"keV", "1.602176634E-16", ""},
    {"MeV", "1.602176634E-13", ""},
    {"J", "1", ""},
    {"kJ", "1000", ""},
    {"MJ", "1000000", ""},
    {"GJ", "1000000000", ""},
    {"gram.f-cm", "0.0000980665", ""},
    {"N-m", "1", ""},
    {"WH", "3600", ""},
    {"W-sec", "1", ""},
    {"kWh", "3600000", ""},
    {"MWh", "3600000000", ""},
    {"GWh", "3600000000000", ""},
    {"lbf-inch", "4.4482216152605×0.0254", ""},
    {"lbf-ft", "4.4482216152605×0.3048", ""},
    {"온스f.inch", "4.4482216152605/16×0.0254", ""},
    {"Hp-hr", "745.69987158227022×3600", "영국 마력(550 ft·lbf/s)·시간"},
    {"kgf.m", "9.80665", ""},
    {"PSh", "735.49875×3600", "미터 마력(75 kgf·m/s)·시간"},
    {"ft.pdl", "0.138254954376×0.3048", ""},
    {"l.atm", "101.325", ""},
};
// Quotients and products hold only when read from left to right: 4.4482216152605/16×0.0254 is an
// ounce-force times an inch, about 0.00706 J, not a division by 16×0.0254.
static_assert(std::size(kEnergy) == 28);
// Multiples.cpp scales the rows "J", "WH", "eV", "kcal" and "BTU", so a changed factor carries
// over to their multiples: TWh is 1E12×3600 = 3.6E15 J.
constinit const CategoryDefinitions Energy{"J", kPacked<kEnergy>};

}  // namespace mervalo::definitions
