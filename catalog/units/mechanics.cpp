// SPDX-License-Identifier: MIT
// Time, velocity, mass, density, force and energy.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
// Sources: SI brochure (9th ed.) for SI units, the electronvolt (e = 1.602176634E-19 C
// exactly since 2019) and c; NIST SP 811 (2008), appendix B, for the pound
// (0.45359237 kg), the pound-force (4.4482216152605 N), standard gravity (9.80665 m/s²),
// the International Table calorie (4.1868 J) and Btu (1055.05585262 J), the grain and
// the metric carat; the Korean measurement law for 돈 (3.75 g), 근 (600 g), 관 (3.75 kg).
//
// A record: label, factor, definition (the size of one unit in the category's
// reference unit), note, and the names it answers to besides its label. After a
// category's records come the decimal multiples its list lacks, where it has any:
// the row (found by its label when compiled), the power of ten, and the multiple's
// names, its symbol first.
#include "Records.h"

namespace mervalo::units {

// 5: time, in s
constexpr UnitRecord kTime[] = {
    {"femtoSec", 3.6E+18_f, "1E-15", "", "fs|femtosecond|femtoseconds"},
    {"PicoSec", 3600000000000000.0_f, "1E-12", "", "ps|picosecond|picoseconds"},
    {"NanoSec", 3600000000000.0_f, "1E-9", "", "ns|nanosecond|nanoseconds"},
    {"μsec", 3600000000.0_f, "0.000001", "", "us|μs|microsecond|microseconds"},
    {"MiliSec", 3600000.0_f, "0.001", "", "ms|msec|millisecond|milliseconds|밀리초"},
    {"초", 3600.0_f, "1", "", "s|sec|secs|second|seconds"},
    {"분", 60.0_f, "60", "", "min|mins|minute|minutes"},
    {"시간", 1.0_f, "3600", "", "h|hr|hrs|hour|hours"},
    {"일", 0.041666667_f, "86400", "", "d|day|days|날"},
    {"주", 0.005952381_f, "604800", "", "wk|week|weeks|주일"},
    {"월(30일)", 0.0013888889_f, "2592000", "", "month|months|mo|개월|달"},
    // A year has several lengths; the factors match the common year of 365 days.
    {"년", 0.000114155251_f, "31536000", "평년(365일) 기준; 율리우스년(365.25일)·그레고리력 평균(365.2425일)이 아님",
     "yr|yrs|year|years|a|annum"},
    {"decade", 0.0000114155251_f, "315360000", "평년(365일) 10개", "decades|십년"},
    {"century", 0.00000114155251_f, "3153600000", "평년(365일) 100개", "centuries|세기|백년"},
    {"1000년", 1.14155251E-7_f, "31536000000", "평년(365일) 1000개", "millennium|millennia|천년"},
};
static_assert(std::size(kTime) == 15);
constinit const CategoryUnits Time{"s", kPacked<kTime>};

// 6: velocity, in m/s
constexpr UnitRecord kVelocity[] = {
    {"cm/hr", 360000.0_f, "0.01/3600", "", "cm/h"},
    {"cm/min", 6000.0_f, "0.01/60"},
    {"cm/sec", 100.0_f, "0.01", "", "cm/s"},
    {"ft/hr", 11811.02362_f, "0.3048/3600", "", "ft/h"},
    {"ft/min", 196.8503937_f, "0.3048/60", "", "fpm"},
    {"ft/sec", 3.280839895_f, "0.3048", "", "ft/s|fps"},
    {"m/hr", 3600.0_f, "1/3600", "", "m/h"},
    {"m/min", 60.0_f, "1/60"},
    {"m/sec", 1.0_f, "1", "", "m/s"},
    {"km/hr", 3.6_f, "1000/3600", "", "km/h|kph|kmh|kmph"},
    {"km/min", 0.06_f, "1000/60"},
    {"km/sec", 0.001_f, "1000", "", "km/s"},
    {"mile/hr", 2.23693629_f, "1609.344/3600", "", "mi/h|mph|mile/h"},
    {"mile/min", 0.0372822715_f, "1609.344/60", "", "mi/min"},
    {"mile/sec", 0.000621371192_f, "1609.344", "", "mi/s"},
    {"inch/min", 2362.204724_f, "0.0254/60", "", "in/min"},
    {"inch/s", 39.37007874_f, "0.0254", "", "in/s|ips"},
    {"yard/hr", 3937.007874_f, "0.9144/3600", "", "yd/h"},
    {"yard/m", 65.61679788_f, "0.9144/60", "yard/min", "yard/min|yd/min"},
    {"yard/s", 1.093613298_f, "0.9144", "", "yd/s"},
    {"노트", 1.94384449_f, "1852/3600", "1 해리/시간", "kn|kt|kts|knot|knots"},
    {"노트(UK)", 1.942602566_f, "1853.184/3600", "영국 해리(6080 ft)/시간", "UK knot|admiralty knot"},
    {"음속", 0.00301695529_f, "", "매질과 온도에 따라 다름: 표의 계수는 0 ℃ 건조 공기의 약 331.46 m/s", "mach|마하"},
    {"광속", 3.33564095E-9_f, "299792458", "", "c|speed of light"},
};
static_assert(std::size(kVelocity) == 24);
constinit const CategoryUnits Velocity{"m/s", kPacked<kVelocity>};

// 7: mass, in kg
constexpr UnitRecord kMass[] = {
    {"μg", 1000000000.0_f, "1E-9", "", "microgram|micrograms|mcg|마이크로그램"},
    {"mg", 1000000.0_f, "0.000001", "", "milligram|milligrams|밀리그램"},
    {"cg", 100000.0_f, "0.00001", "", "centigram|centigrams|센티그램"},
    {"gram", 1000.0_f, "0.001", "", "g|grams|gramme|그램"},
    {"kg", 1.0_f, "1", "", "kilogram|kilograms|kilo|kilos|킬로그램"},
    {"ton", 0.001_f, "1000", "미터톤", "t|tonne|tonnes|metric ton|metric tons|톤"},
    {"UK ton", 0.000984207_f, "1016.0469088", "2240 lb(long ton)", "long ton|long tons"},
    {"US ton", 0.001102_f, "907.18474", "2000 lb(short ton)", "short ton|short tons"},
    // No definition fixes the dalton in kg: CODATA 2018's recommended value stands in.
    {"dalton", 6.02217364E+26_f, "1.66053906660E-27", "kg 값은 CODATA 2018 권고값(측정값)이며 정의가 아님",
     "Da|u|amu|daltons|돌턴"},
    {"dyne", 980665.0_f, "", "dyne은 힘의 단위: 표의 계수는 표준 중력에서 무게가 1 dyne인 질량(1/980665 kg)"},
    {"grain", 15432.3584_f, "0.00006479891", "", "gr|grains|그레인"},
    {"캐럿", 5000.0_f, "0.0002", "미터법 캐럿", "ct|carat|carats"},
    {"파운드", 2.20462262_f, "0.45359237", "", "lb|lbs|lbm|pound|pounds|파운드"},
    {"온스", 35.2739619_f, "0.028349523125", "상형 온스(avoirdupois)", "oz|ounce|ounces|온스"},
    {"slug", 0.0685218_f, "0.45359237×9.80665/0.3048", "1 lbf·s²/ft", "slugs|슬러그"},
    {"돈", 266.66666667_f, "0.00375", "계량법의 환산: 1 돈 = 3.75 g", "don"},
    {"근", 1.6666666667_f, "0.6", "계량법의 환산: 1 근 = 600 g", "geun"},
    {"관", 0.266666666667_f, "3.75", "계량법의 환산: 1 관 = 3.75 kg", "gwan"},
};
static_assert(std::size(kMass) == 18);
constexpr MultipleEntry kMassMultiples[] = {
    {PositionIn(kMass, "gram"), -9, "ng|nanogram|nanograms"},
};
// Gold and silver are weighed in troy units, and among people in Korea in 냥 and 돈.
constexpr ExtraEntry kMassExtras[] = {
    {PositionIn(kMass, "돈"), "10", "냥", "nyang", "계량법의 환산: 1 냥 = 10 돈 = 37.5 g"},
    {PositionIn(kMass, "돈"), "1/10", "푼", "pun", "계량법의 환산: 1 푼 = 1/10 돈 = 0.375 g"},
    {PositionIn(kMass, "gram"), "31.1034768", "ozt",
     "troy oz|troy ounce|troy ounces|oz t|트로이온스", "트로이 온스: 귀금속의 단위"},
    {PositionIn(kMass, "gram"), "373.2417216", "lb t", "troy pound|troy pounds|lbt|트로이파운드",
     "트로이 파운드 = 12 트로이 온스"},
    {PositionIn(kMass, "gram"), "1.55517384", "dwt", "pennyweight|pennyweights|페니웨이트",
     "페니웨이트 = 1/20 트로이 온스"},
};
constinit const CategoryUnits Mass{"kg", kPacked<kMass>, kPacked<kMassMultiples>, kMassExtras};

// 8: density, in kg/m³
constexpr UnitRecord kDensity[] = {
    {"mg/m³", 1000000000.0_f, "0.000001", "", "mg/m3"},
    {"gram/cm³", 1.0_f, "1000", "", "g/cm3|g/cc|g/mL|kg/L"},
    {"gram/m³", 1000000.0_f, "0.001", "", "g/m3|mg/L|mg/l"},
    {"kg/m³", 1000.0_f, "1", "", "kg/m3|g/L|g/l"},
    {"lb/ft³", 62.4279606_f, "0.45359237/0.028316846592", "", "lb/ft3|pcf"},
    {"lb/inch³", 0.036127292_f, "0.45359237/0.000016387064", "", "lb/in3"},
    {"온스/gal", 133.526471_f, "0.028349523125/0.003785411784", "상형 온스/US gal", "oz/gal"},
    {"ton/yard³", 0.842777468_f, "907.18474/0.764554857984", "short ton(2000 lb)/yd³", "ton/yd3"},
    {"UK lb/gal", 10.0224_f, "0.45359237/0.00454609", "", "lb/gal"},
    {"US lb/gal", 8.345_f, "0.45359237/0.003785411784", "", "lb/gal|ppg"},
    {"ton/m³", 1.0_f, "1000", "미터톤/m³", "t/m3"},
    {"UK ton/yd³", 0.75248_f, "1016.0469088/0.764554857984", "", "UK ton/yard3"},
    {"slug/m³", 68.5218_f, "0.45359237×9.80665/0.3048"},
    {"slug/ft³", 1.94032_f, "0.45359237×9.80665/0.3048/0.028316846592", "", "slug/ft3"},
};
static_assert(std::size(kDensity) == 14);
constinit const CategoryUnits Density{"kg/m³", kPacked<kDensity>};

// 9: force, in N
constexpr UnitRecord kForce[] = {
    {"dyne", 100000.0_f, "0.00001", "", "dyn|dynes|다인"},
    {"g.f", 101.971621_f, "0.00980665", "", "gf|gram-force|gram force|그램힘"},
    {"kg.f", 0.101971621_f, "9.80665", "",
     "kgf|kilogram-force|kilogram force|kilopond|kp|킬로그램힘|킬로그램중"},
    {"J/cm", 0.01_f, "100"},
    {"J/m", 1.0_f, "1"},
    {"mN", 1000.0_f, "0.001", "", "millinewton|millinewtons"},
    {"N", 1.0_f, "1", "", "newton|newtons|뉴턴"},
    {"kN", 0.001_f, "1000", "", "kilonewton|kilonewtons|킬로뉴턴"},
    {"lb.f", 0.224808943_f, "4.4482216152605", "", "lbf|pound-force|pound force|파운드힘"},
    {"온스.f", 3.59694309_f, "4.4482216152605/16", "", "ozf|ounce-force"},
    {"pdl", 7.233083703_f, "0.138254954376", "1 lb·ft/s²", "poundal|poundals"},
    {"UK ton.f", 0.00010036_f, "2240×4.4482216152605", "2240 lbf", "UK tonf|long ton-force"},
    {"US ton.f", 0.0001124_f, "2000×4.4482216152605", "2000 lbf", "US tonf|short ton-force"},
};
static_assert(std::size(kForce) == 13);
constexpr MultipleEntry kForceMultiples[] = {
    {PositionIn(kForce, "N"), -6, "μN|micronewton|micronewtons"},
    {PositionIn(kForce, "N"), 6, "MN|meganewton|meganewtons"},
    {PositionIn(kForce, "kg.f"), 3, "tf|tonne-force|metric ton-force|톤힘"},
};
constinit const CategoryUnits Force{"N", kPacked<kForce>, kPacked<kForceMultiples>};

// 10: energy, in J
constexpr UnitRecord kEnergy[] = {
    // m_u c², CODATA 2018: 931.49410242 MeV.
    {"amu", 6702410000.0_f, "1.49241808560E-10",
     "원자 질량 단위의 에너지 환산값(m_u c²): CODATA 2018 권고값(측정값)이며 정의가 아님"},
    {"BTU", 0.00094781712_f, "1055.05585262", "국제 증기표(IT) Btu", "Btu|British thermal unit|비티유"},
    {"cal", 0.238845897_f, "4.1868", "국제 증기표(IT) 칼로리", "calorie|calories|칼로리"},
    {"kcal", 0.000238845897_f, "4186.8", "국제 증기표(IT) 칼로리", "Cal|kilocalorie|kilocalories|킬로칼로리"},
    {"dyne.cm", 10000000.0_f, "1E-7", "", "dyn.cm|dyn-cm"},
    {"erg", 10000000.0_f, "1E-7", "", "ergs|에르그"},
    {"eV", 6.24145701E+18_f, "1.602176634E-19", "", "electronvolt|electronvolts|전자볼트"},
    {"keV", 6241457010000000.0_f, "1.602176634E-16"},
    {"MeV", 6241457010000.0_f, "1.602176634E-13"},
    {"J", 1.0_f, "1", "", "joule|joules|줄"},
    {"kJ", 0.001_f, "1000", "", "kilojoule|kilojoules|킬로줄"},
    {"MJ", 0.000001_f, "1000000", "", "megajoule|megajoules|메가줄"},
    {"GJ", 1E-9_f, "1000000000", "", "gigajoule|gigajoules|기가줄"},
    {"gram.f-cm", 10197.1621_f, "0.0000980665", "", "gf.cm|gf-cm"},
    {"N-m", 1.0_f, "1", "", "Nm|N.m|newton metre|newton meter"},
    {"WH", 0.000277777778_f, "3600", "", "Wh|watt hour|watt hours|watt-hour|와트시"},
    {"W-sec", 1.0_f, "1", "", "Ws|W.s|W-s|watt second|watt seconds"},
    {"kWh", 2.777777778E-7_f, "3600000", "", "kilowatt hour|kilowatt hours|kilowatt-hour|킬로와트시"},
    {"MWh", 2.77777778E-10_f, "3600000000", "", "megawatt hour|megawatt hours|메가와트시"},
    {"GWh", 2.77777778E-13_f, "3600000000000", "", "gigawatt hour|gigawatt hours|기가와트시"},
    {"lbf-inch", 8.85074579_f, "4.4482216152605×0.0254", "", "in.lbf|in-lbf|lbf.in"},
    {"lbf-ft", 0.737562149_f, "4.4482216152605×0.3048", "", "ft.lbf|ft-lbf|lbf.ft|ft-lb|ft.lb"},
    {"온스f.inch", 141.611933_f, "4.4482216152605/16×0.0254", "", "ozf.in|in.ozf"},
    {"Hp-hr", 3.72506136E-7_f, "745.69987158227022×3600", "영국 마력(550 ft·lbf/s)·시간",
     "hph|hp.h|hp-h|hp-hr|horsepower hour"},
    {"kgf.m", 0.101972_f, "9.80665", "", "kgfm|kgf-m|kgm"},
    {"PSh", 3.77673E-7_f, "735.49875×3600", "미터 마력(75 kgf·m/s)·시간"},
    {"ft.pdl", 23.7304_f, "0.138254954376×0.3048", "", "ft-pdl"},
    {"l.atm", 0.00986895_f, "101.325", "", "L.atm|L-atm|litre atmosphere|liter atmosphere"},
};
static_assert(std::size(kEnergy) == 28);
constexpr MultipleEntry kEnergyMultiples[] = {
    {PositionIn(kEnergy, "J"), -6, "μJ|microjoule|microjoules"},
    {PositionIn(kEnergy, "J"), -3, "mJ|millijoule|millijoules|밀리줄"},
    {PositionIn(kEnergy, "J"), 12, "TJ|terajoule|terajoules|테라줄"},
    {PositionIn(kEnergy, "WH"), -3, "mWh|milliwatt hour|milliwatt hours"},
    {PositionIn(kEnergy, "WH"), 12, "TWh|terawatt hour|terawatt hours|테라와트시"},
    {PositionIn(kEnergy, "eV"), -3, "meV|millielectronvolt|millielectronvolts"},
    {PositionIn(kEnergy, "eV"), 9, "GeV|gigaelectronvolt|gigaelectronvolts"},
    {PositionIn(kEnergy, "eV"), 12, "TeV|teraelectronvolt|teraelectronvolts"},
    {PositionIn(kEnergy, "kcal"), 3, "Mcal|megacalorie|megacalories|메가칼로리"},
    {PositionIn(kEnergy, "kcal"), 6, "Gcal|gigacalorie|gigacalories|기가칼로리"},
    // A therm is 100000 Btu (IT) by its definition.
    {PositionIn(kEnergy, "BTU"), 5, "therm|therms"},
    {PositionIn(kEnergy, "BTU"), 6, "MMBtu|MMBTU"},
};
constinit const CategoryUnits Energy{"J", kPacked<kEnergy>, kPacked<kEnergyMultiples>};

}  // namespace mervalo::units
