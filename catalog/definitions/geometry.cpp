// SPDX-License-Identifier: MIT
// Definitions for length, area, volume and volume flow.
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
#include "definitions/definitions.h"

namespace mervalo::definitions {

// 1: length, in m
constexpr UnitDefinition kLength[] = {
    {"nm", "1E-9", ""},
    {"μm", "1E-6", ""},
    {"mm", "0.001", ""},
    {"cm", "0.01", ""},
    {"meter", "1", ""},
    {"km", "1000", ""},
    {"inch", "0.0254", ""},
    {"feet", "0.3048", ""},
    {"yard", "0.9144", ""},
    {"mil", "0.0000254", ""},
    {"mile", "1609.344", "국제 마일(5280 ft)"},
    {"Aungstrom", "1E-10", ""},
    {"페르미", "1E-15", ""},
    // IAU 2015: 1 pc = 648000/π au exactly.
    {"parsec", "648000×149597870700/π", ""},
    {"kiloParsec", "648000000×149597870700/π", ""},
    {"MegaParsec", "648000000000×149597870700/π", ""},
    {"천문학단위", "149597870700", ""},
    {"fathom", "1.8288", "6 ft(국제 피트)"},
    {"rod", "5.0292", "16.5 ft(국제 피트)"},
    {"furlong", "201.168", "660 ft(국제 피트)"},
    // Both labels name the sea miles their factors hold, not statute miles.
    {"US mile", "1852", "미국 해리(국제 해리 1852 m와 같음); 법정 마일(1609.344 m)이 아님"},
    {"UK mile", "6080×0.3048", "영국 해리(Admiralty mile, 6080 ft); 법정 마일(1609.344 m)이 아님"},
    {"자", "10/33", "계량법의 환산: 1 자 = 10/33 m"},
    {"리", "4320/11", "관례의 환산: 1 리 = 1296 자; 표의 계수는 오늘 흔히 쓰는 400 m"},
    // IAU: light-year = c × Julian year (365.25 d).
    {"광년", "299792458×31557600", "율리우스년(365.25일) 기준"},
    {"chain", "20.1168", "66 ft(국제 피트)"},
    {"해리", "1852", ""},
};
static_assert(std::size(kLength) == 27);
constinit const CategoryDefinitions Length{"m", kPacked<kLength>};

// 2: area, in m²
constexpr UnitDefinition kArea[] = {
    {"barn", "1E-28", ""},
    {"hm²", "10000", ""},
    {"nm²", "1E-18", ""},
    {"μm²", "1E-12", ""},
    {"mm²", "0.000001", ""},
    {"cm²", "0.0001", ""},
    {"m²", "1", ""},
    {"km²", "1000000", ""},
    {"inch²", "0.00064516", ""},
    {"ft²", "0.09290304", ""},
    {"yard²", "0.83612736", ""},
    {"mile²", "2589988.110336", ""},
    {"chain²", "404.68564224", "국제 피트 기준"},
    {"에이커", "4046.8564224", "국제 에이커(43560 ft²)"},
    {"아르", "100", ""},
    {"헥타아르", "10000", ""},
    {"rod²", "25.29285264", "국제 피트 기준"},
    {"rood", "1011.7141056", "1/4 국제 에이커"},
    {"자²", "100/1089", ""},
    {"단보", "120000/121", "계량법의 환산: 1 단보 = 300 평"},
    {"평", "400/121", "계량법의 환산: 1 평 = 36 자² = 400/121 m²"},
    {"정보", "1200000/121", "계량법의 환산: 1 정보 = 3000 평"},
};
static_assert(std::size(kArea) == 22);
constinit const CategoryDefinitions Area{"m²", kPacked<kArea>};

// 3: volume, in m³
constexpr UnitDefinition kVolume[] = {
    {"cc", "0.000001", ""},
    {"ml", "0.000001", ""},
    {"cl", "0.00001", ""},
    {"cm³", "0.000001", ""},
    {"deciLiter", "0.0001", ""},
    {"liter", "0.001", ""},
    {"m³", "1", ""},
    {"gal(UK)", "0.00454609", ""},
    {"gal(US)", "0.003785411784", ""},
    {"inch³", "0.000016387064", ""},
    {"ft³", "0.028316846592", ""},
    {"yard³", "0.764554857984", ""},
    {"bbl(US)", "0.158987294928", "석유 배럴(42 US gal)"},
    {"US bushel", "0.03523907016688", ""},
    {"US liq pt", "0.000473176473", ""},
    {"US fl oz", "0.0000295735295625", ""},
    {"UK bushel", "0.03636872", ""},
    {"UK pt", "0.00056826125", ""},
    {"UK fl oz", "0.0000284130625", ""},
    {"quart", "0.000946352946", "미국 액량 쿼트(1/4 US gal); 영국 쿼트·미국 건량 쿼트가 아님"},
    {"배럴", "0.158987294928", "석유 배럴(42 US gal)"},
    {"홉", "2401/13310000", "계량법의 환산: 1 홉 = 1/10 되"},
    {"되", "2401/1331000", "계량법의 환산: 1 되 = 2401/1331 L"},
    {"말", "2401/133100", "계량법의 환산: 1 말 = 10 되"},
};
static_assert(std::size(kVolume) == 24);
constinit const CategoryDefinitions Volume{"m³", kPacked<kVolume>};

// 4: volume flow rate, in m³/s
constexpr UnitDefinition kVolumeFlowRate[] = {
    {"cm³/hr", "0.000001/3600", ""},
    {"cm³/min", "0.000001/60", ""},
    {"cm³/sec", "0.000001", ""},
    {"ft³/hr", "0.028316846592/3600", ""},
    {"ft³/min", "0.028316846592/60", ""},
    {"ft³/sec", "0.028316846592", ""},
    {"UK gal/day", "0.00454609/86400", ""},
    {"UK gal/hr", "0.00454609/3600", ""},
    {"UK gal/min", "0.00454609/60", ""},
    {"UK gal/sec", "0.00454609", ""},
    {"US gal/day", "0.003785411784/86400", ""},
    {"US gal/hr", "0.003785411784/3600", ""},
    {"US gal/min", "0.003785411784/60", ""},
    {"US gal/sec", "0.003785411784", ""},
    {"liter/day", "0.001/86400", ""},
    {"liter/hr", "0.001/3600", ""},
    {"liter/min", "0.001/60", ""},
    {"liter/sec", "0.001", ""},
    {"m³/day", "1/86400", ""},
    {"m³/hr", "1/3600", ""},
    {"m³/min", "1/60", ""},
    {"m³/sec", "1", ""},
    {"yard³/hr", "0.764554857984/3600", ""},
    {"yard³/min", "0.764554857984/60", ""},
    {"yard³/sec", "0.764554857984", ""},
    // An engineer reads bbl as the 42-gallon petroleum barrel, as in the volume list;
    // the factors of both rates are those of the 31.5-gallon barrel, hence −25 %.
    {"bbl/h", "42×0.003785411784/3600", "석유 배럴(42 US gal)/시간; 표의 계수는 31.5 US gal 배럴의 값"},
    {"bbl/day", "42×0.003785411784/86400", "석유 배럴(42 US gal)/일; 표의 계수는 31.5 US gal 배럴의 값"},
};
static_assert(std::size(kVolumeFlowRate) == 27);
constinit const CategoryDefinitions VolumeFlowRate{"m³/s", kPacked<kVolumeFlowRate>};

}  // namespace mervalo::definitions
