// SPDX-License-Identifier: MIT
// Length, area, volume and volume flow.
// Each factor is how many of the unit make one base unit, kept with exactly the
// digits tabulated: the last digits reach the 7-digit display, so "tidying" one
// changes results.
// Sources: SI brochure (9th ed.) for SI units and the litre; NIST SP 811 (2008),
// appendix B, for inch-pound units (international foot 0.3048 m, US gallon
// 231 in³ = 3.785411784 L, UK gallon 4.54609 L, US bushel 2150.42 in³); IAU 2012 B2 and
// 2015 B2 for the astronomical unit and the parsec; the Korean measurement law's
// conversion of the old units (1 자 = 10/33 m, 1 평 = 36 자², 1 되 = 2401/1331 L).
// Fathom, rod, chain, furlong, acre, rod², chain² and rood are taken on the
// international foot: the US survey foot was retired from 1 January 2023 (NIST and
// NOAA's National Geodetic Survey, Federal Register 85 FR 62698, 2020), so the
// survey-foot values SP 811 (2008) lists for them are no longer current. 리 = 1296 자 is the customary
// reckoning; the statute's own text was not at hand.
//
// A record: label, factor, definition (the size of one unit in the category's
// reference unit), note, and the names it answers to besides its label. After a
// category's records come the decimal multiples its list lacks, where it has any:
// the row (found by its label when compiled), the power of ten, and the multiple's
// names, its symbol first.
#include "Records.h"

namespace mervalo::units {

// 1: length, in m
constexpr UnitRecord kLength[] = {
    {"nm", 1000000000.0_f, "1E-9", "", "nanometre|nanometer|nanometres|nanometers|나노미터"},
    {"μm", 1000000.0_f, "1E-6", "",
     "micrometre|micrometer|micrometres|micrometers|micron|microns|마이크로미터|미크론"},
    {"mm", 1000.0_f, "0.001", "", "millimetre|millimeter|millimetres|millimeters|밀리미터"},
    {"cm", 100.0_f, "0.01", "", "centimetre|centimeter|centimetres|centimeters|센티미터|센치|센티"},
    {"meter", 1.0_f, "1", "", "m|metre|metres|meters|미터"},
    {"km", 0.001_f, "1000", "", "kilometre|kilometer|kilometres|kilometers|킬로미터"},
    {"inch", 39.37007874_f, "0.0254", "", "in|inches|인치"},
    {"feet", 3.280839895_f, "0.3048", "", "ft|foot|피트"},
    {"yard", 1.093613298_f, "0.9144", "", "yd|yds|yards|야드"},
    {"mil", 39370.07874_f, "0.0000254", "", "mils|thou|밀"},
    {"mile", 0.0006213711922_f, "1609.344", "국제 마일(5280 ft)", "mi|miles|statute mile|마일"},
    {"Aungstrom", 10000000000.0_f, "1E-10", "", "angstrom|angstroms|Å|옹스트롬"},
    {"페르미", 1000000000000000.0_f, "1E-15", "", "fm|fermi|femtometre|femtometer"},
    // IAU 2015: 1 pc = 648000/π au exactly.
    {"parsec", 3.240778655E-17_f, "648000×149597870700/π", "", "pc|parsecs|파섹"},
    {"kiloParsec", 3.240778655E-20_f, "648000000×149597870700/π", "",
     "kpc|kiloparsec|kiloparsecs|킬로파섹"},
    {"MegaParsec", 3.240778655E-23_f, "648000000000×149597870700/π", "",
     "Mpc|megaparsec|megaparsecs|메가파섹"},
    {"천문학단위", 6.684585813E-12_f, "149597870700", "", "au|astronomical unit|astronomical units"},
    {"fathom", 0.546807_f, "1.8288", "6 ft(국제 피트)", "fathoms|패덤"},
    {"rod", 0.198839_f, "5.0292", "16.5 ft(국제 피트)", "rods|로드"},
    {"furlong", 0.00497097_f, "201.168", "660 ft(국제 피트)", "furlongs|펄롱"},
    // Both labels name the sea miles their factors hold, not statute miles.
    {"US mile", 0.000539957_f, "1852", "미국 해리(국제 해리 1852 m와 같음); 법정 마일(1609.344 m)이 아님"},
    {"UK mile", 0.000539612_f, "6080×0.3048",
     "영국 해리(Admiralty mile, 6080 ft); 법정 마일(1609.344 m)이 아님",
     "UK nautical mile|admiralty mile"},
    {"자", 3.3_f, "10/33", "계량법의 환산: 1 자 = 10/33 m", "ja|cheok"},
    {"리", 0.0025_f, "4320/11", "관례의 환산: 1 리 = 1296 자; 표의 계수는 오늘 흔히 쓰는 400 m", "ri"},
    // IAU: light-year = c × Julian year (365.25 d).
    {"광년", 1.057023411E-16_f, "299792458×31557600", "율리우스년(365.25일) 기준",
     "ly|light year|light years|light-year|light-years|lightyear"},
    {"chain", 0.0497097_f, "20.1168", "66 ft(국제 피트)", "chains|체인"},
    {"해리", 0.000539957_f, "1852", "", "nmi|nautical mile|nautical miles|해상마일"},
};
static_assert(std::size(kLength) == 27);
constexpr MultipleEntry kLengthMultiples[] = {
    {PositionIn(kLength, "meter"), -1, "dm|decimetre|decimeter|데시미터"},
    {PositionIn(kLength, "meter"), -12, "pm|picometre|picometer"},
};
constexpr ExtraEntry kLengthExtras[] = {
    {PositionIn(kLength, "자"), "1/10", "치", "chi|촌", "계량법의 환산: 1 치 = 1/10 자"},
};
constinit const CategoryUnits Length{"m", kPacked<kLength>, kPacked<kLengthMultiples>, kLengthExtras};

// 2: area, in m²
constexpr UnitRecord kArea[] = {
    {"barn", 1E+28_f, "1E-28", "", "b|barns"},
    {"hm²", 0.0001_f, "10000", "", "hectometre2|square hectometre"},
    {"nm²", 1E+18_f, "1E-18"},
    {"μm²", 1000000000000.0_f, "1E-12"},
    {"mm²", 1000000.0_f, "0.000001", "", "sq mm|square millimetre|square millimeter|제곱밀리미터"},
    {"cm²", 10000.0_f, "0.0001", "", "sq cm|square centimetre|square centimeter|제곱센티미터"},
    {"m²", 1.0_f, "1", "", "sq m|square metre|square meter|square metres|square meters|제곱미터|평방미터"},
    {"km²", 0.000001_f, "1000000", "", "sq km|square kilometre|square kilometer|제곱킬로미터"},
    {"inch²", 1550.0031_f, "0.00064516", "", "in2|sq in|square inch|square inches|제곱인치"},
    {"ft²", 10.76391042_f, "0.09290304", "", "sq ft|square foot|square feet|제곱피트"},
    {"yard²", 1.195990046_f, "0.83612736", "", "yd2|sq yd|square yard|square yards|제곱야드"},
    {"mile²", 3.861021585E-7_f, "2589988.110336", "", "mi2|sq mi|square mile|square miles|제곱마일"},
    {"chain²", 0.002471054_f, "404.68564224", "국제 피트 기준"},
    {"에이커", 0.000247106_f, "4046.8564224", "국제 에이커(43560 ft²)", "ac|acre|acres"},
    {"아르", 0.01_f, "100", "", "are|ares"},
    {"헥타아르", 0.0001_f, "10000", "", "ha|hectare|hectares|헥타르"},
    {"rod²", 0.039536947_f, "25.29285264", "국제 피트 기준"},
    {"rood", 0.000988421_f, "1011.7141056", "1/4 국제 에이커", "roods|루드"},
    {"자²", 10.89_f, "100/1089", "", "ja2|square ja"},
    {"단보", 0.0010083_f, "120000/121", "계량법의 환산: 1 단보 = 300 평", "danbo"},
    {"평", 0.3025_f, "400/121", "계량법의 환산: 1 평 = 36 자² = 400/121 m²", "pyeong|pyong"},
    {"정보", 0.00010083_f, "1200000/121", "계량법의 환산: 1 정보 = 3000 평", "jeongbo"},
};
static_assert(std::size(kArea) == 22);
constinit const CategoryUnits Area{"m²", kPacked<kArea>};

// 3: volume, in m³
constexpr UnitRecord kVolume[] = {
    {"cc", 1000000.0_f, "0.000001", "", "시시"},
    {"ml", 1000000.0_f, "0.000001", "", "mL|millilitre|milliliter|millilitres|milliliters|밀리리터"},
    {"cl", 100000.0_f, "0.00001", "", "cL|centilitre|centiliter|센티리터"},
    {"cm³", 1000000.0_f, "0.000001", "", "cubic centimetre|cubic centimeter"},
    {"deciLiter", 10000.0_f, "0.0001", "", "dL|decilitre|deciliter|데시리터"},
    {"liter", 1000.0_f, "0.001", "", "L|l|litre|liters|litres|리터"},
    {"m³", 1.0_f, "1", "", "cubic metre|cubic meter|cubic metres|cubic meters|세제곱미터|입방미터|루베"},
    {"gal(UK)", 219.9691515_f, "0.00454609", "",
     "gal|gallon|gallons|갤런|UK gal|UK gallon|UK gallons|imperial gallon|imp gal"},
    {"gal(US)", 264.1720524_f, "0.003785411784", "",
     "gal|gallon|gallons|갤런|US gal|US gallon|US gallons"},
    {"inch³", 61023.74409_f, "0.000016387064", "", "in3|cu in|cubic inch|cubic inches"},
    {"ft³", 35.31466672_f, "0.028316846592", "", "cu ft|cubic foot|cubic feet|cf"},
    {"yard³", 1.307950618_f, "0.764554857984", "", "yd3|cu yd|cubic yard|cubic yards"},
    {"bbl(US)", 6.28982_f, "0.158987294928", "석유 배럴(42 US gal)", "bbl"},
    {"US bushel", 28.3776_f, "0.03523907016688", "", "bushel|bushels|bu"},
    {"US liq pt", 2113.38_f, "0.000473176473", "", "pt|pint|pints|US pt|US pint"},
    {"US fl oz", 33814.0_f, "0.0000295735295625", "", "fl oz|US floz"},
    {"UK bushel", 27.4962_f, "0.03636872", "", "bushel|bushels|bu"},
    {"UK pt", 1759.76_f, "0.00056826125", "", "pt|pint|pints|UK pint|imperial pint"},
    {"UK fl oz", 35195.1_f, "0.0000284130625", "", "fl oz|UK floz"},
    {"quart", 1056.7_f, "0.000946352946", "미국 액량 쿼트(1/4 US gal); 영국 쿼트·미국 건량 쿼트가 아님",
     "qt|quarts|쿼트"},
    {"배럴", 6.28981077_f, "0.158987294928", "석유 배럴(42 US gal)", "bbl|barrel|barrels"},
    {"홉", 5543.52_f, "2401/13310000", "계량법의 환산: 1 홉 = 1/10 되", "hop"},
    {"되", 554.352_f, "2401/1331000", "계량법의 환산: 1 되 = 2401/1331 L", "doe"},
    {"말", 55.4352_f, "2401/133100", "계량법의 환산: 1 말 = 10 되", "mal"},
};
static_assert(std::size(kVolume) == 24);
constexpr MultipleEntry kVolumeMultiples[] = {
    {PositionIn(kVolume, "liter"), -6, "μL|μl|microlitre|microliter|마이크로리터"},
    {PositionIn(kVolume, "liter"), 2, "hL|hl|hectolitre|hectoliter"},
    {PositionIn(kVolume, "liter"), 3, "kL|kl|kilolitre|kiloliter|킬로리터"},
};
constexpr ExtraEntry kVolumeExtras[] = {
    {PositionIn(kVolume, "말"), "10", "섬", "seom|석", "계량법의 환산: 1 섬 = 10 말"},
};
constinit const CategoryUnits Volume{"m³", kPacked<kVolume>, kPacked<kVolumeMultiples>, kVolumeExtras};

// 4: volume flow rate, in m³/s
constexpr UnitRecord kVolumeFlowRate[] = {
    {"cm³/hr", 227117.874_f, "0.000001/3600", "", "cm3/h"},
    {"cm³/min", 3785.2979_f, "0.000001/60"},
    {"cm³/sec", 63.08829833_f, "0.000001", "", "cm3/s"},
    {"ft³/hr", 8.021046256_f, "0.028316846592/3600", "", "ft3/h|cfh"},
    {"ft³/min", 0.133684104_f, "0.028316846592/60", "", "cfm"},
    {"ft³/sec", 0.002228068_f, "0.028316846592", "", "ft3/s|cfs"},
    {"UK gal/day", 1199.04971_f, "0.00454609/86400", "", "UK gal/d"},
    {"UK gal/hr", 49.96040458_f, "0.00454609/3600", "", "UK gal/h"},
    {"UK gal/min", 0.832673409_f, "0.00454609/60", "", "gal/min|UK gpm"},
    {"UK gal/sec", 0.01387789_f, "0.00454609", "", "UK gal/s"},
    {"US gal/day", 1440.0_f, "0.003785411784/86400", "", "US gal/d|gpd"},
    {"US gal/hr", 60.0_f, "0.003785411784/3600", "", "US gal/h|gph"},
    {"US gal/min", 1.0_f, "0.003785411784/60", "", "gal/min|gpm|US gpm"},
    {"US gal/sec", 0.0166666667_f, "0.003785411784", "", "US gal/s"},
    {"liter/day", 5450.828981_f, "0.001/86400", "", "L/day|L/d|l/d"},
    {"liter/hr", 227.1178742_f, "0.001/3600", "", "L/h|l/h|L/hr|lph"},
    {"liter/min", 3.785297903_f, "0.001/60", "", "L/min|l/min|lpm"},
    {"liter/sec", 0.063088298_f, "0.001", "", "L/s|l/s|L/sec"},
    {"m³/day", 5.450828981_f, "1/86400", "", "m3/d"},
    {"m³/hr", 0.227117874_f, "1/3600", "", "m3/h|cmh"},
    {"m³/min", 0.003785297_f, "1/60", "", "m3/min|cmm"},
    {"m³/sec", 0.000063088_f, "1", "", "m3/s"},
    {"yard³/hr", 0.297058964_f, "0.764554857984/3600", "", "yd3/h"},
    {"yard³/min", 0.004950982_f, "0.764554857984/60", "", "yd3/min"},
    {"yard³/sec", 0.000082516_f, "0.764554857984", "", "yd3/s"},
    // An engineer reads bbl as the 42-gallon petroleum barrel, as in the volume list;
    // the factors of both rates are those of the 31.5-gallon barrel, hence −25 %.
    {"bbl/h", 1.904755596_f, "42×0.003785411784/3600",
     "석유 배럴(42 US gal)/시간; 표의 계수는 31.5 US gal 배럴의 값",
     "bbl/hr"},
    {"bbl/day", 45.7141343_f, "42×0.003785411784/86400",
     "석유 배럴(42 US gal)/일; 표의 계수는 31.5 US gal 배럴의 값",
     "bbl/d|bpd"},
};
static_assert(std::size(kVolumeFlowRate) == 27);
constinit const CategoryUnits VolumeFlowRate{"m³/s", kPacked<kVolumeFlowRate>};

}  // namespace mervalo::units
