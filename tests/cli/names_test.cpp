// SPDX-License-Identifier: MIT
// The names people type for units, through the whole of mervalo-cli: symbols, ASCII
// powers, English names, Korean readings, romanized Korean units, the old aliases,
// the ambiguities that stay errors and the suggestions for unknown names.
// Expected results are the converter's texts for the units meant.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Cli.h"
#include "Convert.h"
#include "CliRun.h"
#include "UnitMatch.h"
#include "UnitNames.h"

namespace {

// Runs command lines and standard input through Cli and compares the whole output, error text and
// exit status with literals, so a changed digit, a reordered suggestion or a lost line end fails.
// Single requests are rows of constant tables that one parameterized body runs. The listing and
// batch tests call Cli directly and check layout, line order and line numbers. The suggestion
// sweep goes below the command line: it derives misspellings from the unit vocabulary, hands them
// to ResolveChoices and reads the names back out of the exception's message. Tests share only the
// constant tables, so they can run in any order.
struct TypedPair {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores; GoogleTest refuses anything else.
    const char* name;
    // The arguments after the program name, one element per shell word: "US gal" as one element
    // stands for a quoted name.
    std::vector<std::string> args;
    // Both texts are compared whole, line end included. A refused request leaves out empty, and a
    // successful one leaves err empty.
    std::string out, err;
    // In these tables 0 is a conversion, 2 a unit name that is unknown, ambiguous or in no common
    // category, and 1 a VALUE that is no number, as for "100psii".
    int status;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TypedPair. Without it a failure report would show the raw bytes of the struct instead of the
// row's name.
void PrintTo(const TypedPair& c, std::ostream* os) { *os << c.name; }

// Results follow the table's factors at the default seven digits, not the definitions, because no
// row passes --exact. So 0 kelvin is -273 celsius, not -273.15, and 1 Hz is 59.99998 rpm, not 60.
// Rounding an expected value to the textbook figure would break its row. Where an error offers
// several candidates, their order is part of the expected text.
const TypedPair kPairs[] = {
    // What a first-time user typed and was refused.
    {"FirstTryGram", {"1", "g", "mg"}, "1000\n", "", 0},
    {"FirstTrySpeed", {"100", "km/h", "m/s"}, "27.77778\n", "", 0},
    {"FirstTryPressure", {"1", "kgf/cm2", "bar"}, "0.980665\n", "", 0},
    {"FirstTryLitre", {"2", "L", "ml"}, "2000\n", "", 0},
    {"FirstTryMinutes", {"90", "min", "h"}, "1.5\n", "", 0},
    {"FirstTryHorsepower", {"1", "hp", "kW"}, "0.7456999\n", "", 0},
    {"FirstTryPyeong", {"30", "pyeong", "m2"}, "99.17355\n", "", 0},
    // Symbol
    {"SymbolTKg", {"1", "t", "kg"}, "1000\n", "", 0},
    {"SymbolDH", {"1", "d", "h"}, "24\n", "", 0},
    {"SymbolLML", {"2", "L", "mL"}, "2000\n", "", 0},
    {"SymbolKWW", {"1", "kW", "W"}, "1000\n", "", 0},
    {"SymbolAMA", {"1", "A", "mA"}, "1000\n", "", 0},
    {"SymbolVAbV", {"1", "V", "abV"}, "1E8\n", "", 0},
    {"SymbolTG", {"1", "T", "G"}, "10000\n", "", 0},
    {"SymbolHMH", {"1", "H", "mH"}, "1000\n", "", 0},
    {"SymbolPaKPa", {"1", "Pa", "kPa"}, "0.001\n", "", 0},
    {"SymbolJCal", {"1", "J", "cal"}, "0.2388459\n", "", 0},
    {"SymbolNKgf", {"1", "N", "kgf"}, "0.1019716\n", "", 0},
    {"SymbolHzRpm", {"1", "Hz", "rpm"}, "59.99998\n", "", 0},
    {"SymbolCPPaS", {"1", "cP", "Pa.s"}, "0.001\n", "", 0},
    {"SymbolStM2S", {"1", "St", "m2/s"}, "0.0001\n", "", 0},
    {"SymbolLbfN", {"1", "lbf", "N"}, "4.448222\n", "", 0},
    {"SymbolBtuJ", {"1", "Btu", "J"}, "1055.056\n", "", 0},
    {"SymbolWhJ", {"1", "Wh", "J"}, "3600\n", "", 0},
    // Ascii
    {"AsciiM2Ft2", {"1", "m^2", "ft^2"}, "10.76391\n", "", 0},
    {"AsciiFt3L", {"1", "ft^3", "L"}, "28.31685\n", "", 0},
    {"AsciiM3HLMin", {"1", "m3/h", "L/min"}, "16.66667\n", "", 0},
    {"AsciiFtSMS", {"1", "ft/s", "m/s"}, "0.3048\n", "", 0},
    {"AsciiGCm3KgM3", {"1", "g/cm3", "kg/m3"}, "1000\n", "", 0},
    {"AsciiInCm", {"1", "in", "cm"}, "2.54\n", "", 0},
    {"AsciiYdM", {"1", "yd", "m"}, "0.9144\n", "", 0},
    {"AsciiMiKm", {"1", "mi", "km"}, "1.609344\n", "", 0},
    {"AsciiMphKph", {"60", "mph", "kph"}, "96.56064\n", "", 0},
    {"AsciiRpmRadS", {"1", "rpm", "rad/s"}, "0.1047198\n", "", 0},
    // English
    {"EnglishInchesCm", {"1", "inches", "cm"}, "2.54\n", "", 0},
    {"EnglishFeetM", {"3", "feet", "m"}, "0.9144\n", "", 0},
    {"EnglishPoundsKg", {"2", "pounds", "kg"}, "0.9071847\n", "", 0},
    {"EnglishOunceG", {"1", "ounce", "g"}, "28.34952\n", "", 0},
    {"EnglishHoursMinutes", {"2", "hours", "minutes"}, "120\n", "", 0},
    {"EnglishWeekDays", {"1", "week", "days"}, "7\n", "", 0},
    {"EnglishLitreMillilitres", {"1", "litre", "millilitres"}, "1000\n", "", 0},
    {"EnglishCelsiusFahrenheit", {"100", "celsius", "fahrenheit"}, "212\n", "", 0},
    {"EnglishKelvinCelsius", {"0", "kelvin", "celsius"}, "-273\n", "", 0},
    {"EnglishAcreHectare", {"1", "acre", "hectare"}, "0.4046846\n", "", 0},
    {"EnglishKnotKmH", {"1", "knot", "km/h"}, "1.852\n", "", 0},
    // Korean
    {"Korean44", {"1", "미터", "센티미터"}, "100\n", "", 0},
    {"Korean45", {"1", "킬로미터", "마일"}, "0.6213712\n", "", 0},
    {"Korean46", {"1", "인치", "피트"}, "0.08333333\n", "", 0},
    {"Korean47", {"1", "그램", "킬로그램"}, "0.001\n", "", 0},
    {"Korean48", {"1", "톤", "킬로그램"}, "1000\n", "", 0},
    {"Korean49", {"1", "리터", "밀리리터"}, "1000\n", "", 0},
    {"Korean50", {"1", "시간", "초"}, "3600\n", "", 0},
    {"Korean51", {"1", "마력", "와트"}, "745.6999\n", "", 0},
    {"Korean52", {"1", "파스칼", "바"}, "1E-5\n", "", 0},
    {"Korean53", {"1", "와트", "킬로와트"}, "0.001\n", "", 0},
    // Romanized
    {"RomanizedPyeongM2", {"1", "pyeong", "m2"}, "3.305785\n", "", 0},
    {"RomanizedJaCm", {"1", "ja", "cm"}, "30.30303\n", "", 0},
    {"RomanizedRiKm", {"1", "ri", "km"}, "0.4\n", "", 0},
    {"RomanizedDonG", {"1", "don", "g"}, "3.75\n", "", 0},
    {"RomanizedGeunKg", {"1", "geun", "kg"}, "0.6\n", "", 0},
    {"RomanizedGwanKg", {"1", "gwan", "kg"}, "3.75\n", "", 0},
    {"RomanizedDoeL", {"1", "doe", "L"}, "1.803908\n", "", 0},
    {"RomanizedMalDoe", {"1", "mal", "doe"}, "10\n", "", 0},
    {"RomanizedHopML", {"1", "hop", "mL"}, "180.3908\n", "", 0},
    {"RomanizedDanboPyeong", {"1", "danbo", "pyeong"}, "300.0099\n", "", 0},
    {"RomanizedJeongboDanbo", {"1", "jeongbo", "danbo"}, "10\n", "", 0},
    // KelvinInCompound
    {"KelvinInCompoundWM2KKcalM2h", {"1", "W/m2K", "kcal/m2h℃"}, "0.859845\n", "", 0},
    {"KelvinInCompoundWMKBtuFtHF", {"1", "W/mK", "Btu/ft.hF"}, "0.577789\n", "", 0},
    {"KelvinInCompoundJKgKBtuLbF", {"1", "J/kgK", "Btu/lbF"}, "0.000238846\n", "", 0},
    // SameUnitsTwoCategories
    {"SameUnitsTwoCategoriesKcalKgCKJKgC", {"1", "kcal/kgC", "kJ/kgC"}, "4.186798\n", "", 0},
    {"SameUnitsTwoCategoriesNmKgfm", {"1", "Nm", "kgfm"}, "0.101972\n", "", 0},
    // OtherUnitDecides
    {"OtherUnitDecidesDegRad", {"90", "deg", "rad"}, "1.570796\n", "", 0},
    {"OtherUnitDecidesRadGy", {"1", "rad", "Gy"}, "0.01\n", "", 0},
    // AnyCase
    {"AnyCaseKGLB", {"1", "KG", "LB"}, "2.204623\n", "", 0},
    {"AnyCaseKWHP", {"1", "KW", "HP"}, "1.341022\n", "", 0},
    // The old aliases keep working.
    {"AliasSuperscript", {"1", "m2", "평"}, "0.3025\n", "", 0},
    {"AliasMicro", {"1", "um", "meter"}, "1E-6\n", "", 0},
    {"AliasScaleLetters", {"100", "C", "F"}, "212\n", "", 0},
    {"AliasKelvinRankine", {"0", "K", "R"}, "0.6\n", "", 0},
    {"AliasDegreeSign", {"0", "\u00B0C", "K"}, "273\n", "", 0},
    {"AliasRoentgenBeforeRankine", {"1", "R", "mR"}, "1000\n", "", 0},
    // Ambiguities stay errors that name the candidates.
    {"AmbiguousGallon",
     {"1", "gal", "L"},
     "",
     "mervalo-cli: 'gal' matches several units of 3 체적 (volume): 'gal(UK)', 'gal(US)'; type "
     "the label exactly\n",
     2},
    {"AmbiguousPint",
     {"1", "pt", "mL"},
     "",
     "mervalo-cli: 'pt' matches several units of 3 체적 (volume): 'US liq pt', 'UK pt'; type the "
     "label exactly\n",
     2},
    // The 냉동톤 row's factor is 9 % off the Korean ton; RT may mean either.
    {"AmbiguousRefrigerationTon",
     {"1", "RT", "kW"},
     "",
     "mervalo-cli: 'RT' matches several units of 11 동력 (power): '냉동톤', 'US rt(CTR)'; type "
     "the label exactly\n",
     2},
    {"AmbiguousRefrigerationTonTR",
     {"1", "TR", "kW"},
     "",
     "mervalo-cli: 'TR' matches several units of 11 동력 (power): '냉동톤', 'US rt(CTR)'; type "
     "the label exactly\n",
     2},
    {"UsRefrigerationTonNamedOnce", {"1", "USRT", "Btu/h"}, "12000.01\n", "", 0},
    // One 42-gallon barrel, two rows whose factors differ in the seventh digit.
    {"AmbiguousBarrel",
     {"1", "bbl", "L"},
     "",
     "mervalo-cli: 'bbl' matches several units of 3 체적 (volume): 'bbl(US)', '배럴'; type the "
     "label exactly\n",
     2},
    {"BarrelIsTheKoreanRow", {"1", "barrel", "L"}, "158.9873\n", "", 0},
    {"CentipoiseAsMillipascalSecond", {"1", "mPa.s", "Pa.s"}, "0.001\n", "", 0},
    {"CentipoiseAsMillipascalSecondDot", {"1", "mPa\u00B7s", "cP"}, "1\n", "", 0},
    {"HeatTransferInFahrenheit", {"1", "Btu/ft2hF", "W/m2K"}, "5.678269\n", "", 0},
    {"MetreOfWaterOnlySuggested", {"1", "mH2O", "Pa"}, "",
     "mervalo-cli: unknown unit 'mH2O'; did you mean 'mmH2O'?\n", 2},
    // Blanks around a name go, as around VALUE.
    {"BlanksAroundFrom", {"1", " km", "m"}, "1000\n", "", 0},
    {"BlanksAroundTo", {"1", "km", "m\t "}, "1000\n", "", 0},
    {"BlanksAroundNameWithBlank", {"1", " US gal ", "L"}, "3.785412\n", "", 0},
    {"GallonNamedOnce", {"1", "US gal", "L"}, "3.785412\n", "", 0},
    {"MinutesAndSecondsStayAmbiguous",
     {"1", "분", "초"},
     "",
     "mervalo-cli: both '분' and '초' are in several categories: 5 시간 (time), 13 각 (angle); "
     "choose one with -c\n",
     2},
    // Same letters, other meaning: the listed pair converts alike only by accident.
    {"DifferentFactorsStayAmbiguous",
     {"1", "m2/s", "ft2/s"},
     "",
     "mervalo-cli: both 'm2/s' and 'ft2/s' are in several categories: 22 동점성계수 (kinematic "
     "viscosity), 31 확산계수 (diffusivity); choose one with -c\n",
     2},
    // Case tells these apart, so no case is guessed.
    {"CaseMilliMega", {"1", "mW", "MW"}, "1E-9\n", "", 0},
    {"CaseHourHenry", {"1", "h", "H"}, "",
     "mervalo-cli: no category holds both 'h' and 'H' ('h': 5 시간 (time); 'H': 38 인덕턴스 "
     "(inductance))\n", 2},
    {"CaseTonneTesla", {"1", "T", "kg"}, "",
     "mervalo-cli: no category holds both 'T' and 'kg' ('T': 39 자기장 (magnetic field); 'kg': 7 "
     "질량 (mass))\n", 2},
    {"CaseBecquerel", {"1", "MBQ", "Bq"}, "",
     "mervalo-cli: unknown unit 'MBQ'; did you mean 'MBq' or 'mBq'?\n", 2},
    // A prefix letter in the other case is another prefix, a million times apart; the
    // units the lists lack are found as prefixed multiples, with their own case.
    {"PrefixCaseMilliJoule", {"1", "mJ", "J"}, "0.001\n", "", 0},
    {"PrefixCaseMilliJouleAnyCase", {"1", "mj", "J"}, "",
     "mervalo-cli: unknown unit 'mj'; did you mean 'mJ' or 'MJ'?\n", 2},
    {"PrefixCaseMilliPascal", {"1", "mPa", "Pa"}, "0.001\n", "", 0},
    {"PrefixCaseMegaPascalInCapitals", {"1", "MPA", "Pa"}, "1000000\n", "", 0},
    {"PrefixCaseMilliWattHour", {"1", "mWh", "Wh"}, "0.001\n", "", 0},
    {"PrefixCaseMilliHertz", {"1", "mHz", "Hz"}, "0.001\n", "", 0},
    {"PrefixCaseMilliElectronvolt", {"1", "meV", "eV"}, "0.001\n", "", 0},
    {"PrefixCaseMegaNewton", {"1", "MN", "N"}, "1000000\n", "", 0},
    {"PrefixCaseMegagramPerM3", {"1", "Mg/m3", "kg/m3"}, "",
     "mervalo-cli: unknown unit 'Mg/m3'; did you mean 'mg/m3', 'g/m3' or 'kg/m3'?\n", 2},
    {"PrefixCaseMegalitre", {"1", "ML", "L"}, "",
     "mervalo-cli: unknown unit 'ML'; did you mean 'mL', 'cL' or 'dL'?\n", 2},
    {"PrefixCaseMegaampere", {"1", "MA", "A"}, "",
     "mervalo-cli: unknown unit 'MA'; did you mean 'mA', 'pA' or 'nA'?\n", 2},
    {"PrefixCaseMegasecond", {"1", "Ms", "s"}, "",
     "mervalo-cli: unknown unit 'Ms'; did you mean 'ms', 'fs' or 'ps'?\n", 2},
    {"PrefixCaseMegabar", {"1", "Mbar", "bar"}, "",
     "mervalo-cli: unknown unit 'Mbar'; did you mean 'mbar', 'bar' or 'kbar'?\n", 2},
    {"PrefixCaseMegacurie", {"1", "MCi", "Ci"}, "",
     "mervalo-cli: unknown unit 'MCi'; did you mean 'mCi', 'pCi' or 'nCi'?\n", 2},
    {"PrefixCaseMegametre", {"1", "Mm", "m"}, "",
     "mervalo-cli: unknown unit 'Mm'; did you mean 'mm', 'nm' or 'um'?\n", 2},
    {"MiddleDotAsPeriod", {"1", "kgf\u00B7m", "N.m"}, "9.806614\n", "", 0},
    {"DotOperatorAsPeriod", {"1", "kgf\u22C5m", "N.m"}, "9.806614\n", "", 0},
    {"AnyCaseWords", {"1", "MILE", "Meter"}, "1609.344\n", "", 0},
    {"AnyCaseUpperKIsKilo", {"1", "Kg", "g"}, "1000\n", "", 0},
    {"AnyCaseAbbreviation", {"60", "MPH", "kph"}, "96.56064\n", "", 0},
    {"AnyCaseScaleName", {"100", "Celsius", "F"}, "212\n", "", 0},
    // Near misses.
    {"SuggestsInch", {"1", "inhc", "cm"}, "", "mervalo-cli: unknown unit 'inhc'; did you mean 'inch'?\n", 2},
    {"SuggestsKorean", {"1", "미타", "inch"}, "", "mervalo-cli: unknown unit '미타'; did you mean '미터'?\n", 2},
    {"SuggestsForToWithinFrom", {"1", "meter", "yrad"}, "", "mervalo-cli: unknown unit 'yrad'; did you mean 'yard'?\n", 2},
    {"SuggestsAnywhereWithoutAnother", {"1", "yrad", "qqqq"}, "", "mervalo-cli: unknown unit 'yrad'; did you mean 'yard', 'rad' or 'grad'?\n", 2},
    {"NothingClose", {"1", "qqqqqqqq", "cm"}, "",
     "mervalo-cli: unknown unit 'qqqqqqqq'; 'mervalo-cli --list 1' shows the units of 1 길이 "
     "(length)\n", 2},
    {"NothingCloseAnywhere", {"1", "qqqqqqqq", "qqqq"}, "",
     "mervalo-cli: unknown unit 'qqqqqqqq'; 'mervalo-cli --list CAT' shows the units of a "
     "category\n", 2},
};

// Empty because a row carries everything its test needs. Two tables are instantiated on this one
// fixture, so a change to the test body applies to both.
class TypedNames : public testing::TestWithParam<TypedPair> {};

TEST_P(TypedNames, ConvertOrExplain) {
    const TypedPair& c = GetParam();
    const Outcome o = Cli(c.args);
    // EXPECT rather than ASSERT, so that a wrong result still shows the message and status that
    // came with it.
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.status, c.status);
}

// The lambda names each test after its row. Without it GoogleTest would number them, and a row
// inserted in the middle would rename all those after it.
INSTANTIATE_TEST_SUITE_P(Pairs, TypedNames, testing::ValuesIn(kPairs),
                         [](const auto& i) { return std::string(i.param.name); });

// What engineers type and what they get: text from other programs, exact
// equivalents, prefixed multiples, context, requests as typed, suggestions that stay
// within the other unit's quantity. Expected results are the converter's texts for
// the units meant (a multiple is its row's result times the power of ten).
const TypedPair kRequests[] = {
    // Text from other programs.
    {"CompatibilityKilogram", {"1", "\u338F", "g"}, "1000\n", "", 0},
    {"CompatibilityKilometre", {"1", "\u339E", "m"}, "1000\n", "", 0},
    {"CompatibilitySquareMetre", {"1", "\u33A1", "ft2"}, "10.76391\n", "", 0},
    {"CompatibilityLitre", {"1", "\u2113", "mL"}, "1000\n", "", 0},
    {"CompatibilityCc", {"1", "\u33C4", "mL"}, "1\n", "", 0},
    {"CompatibilityMegapascal", {"1", "\u33AB", "\u33AA"}, "1000\n", "", 0},
    {"AngstromSign", {"1", "\u212B", "nm"}, "0.1\n", "", 0},
    {"FullWidthLetters", {"1", "\uFF4B\uFF47", "g"}, "1000\n", "", 0},
    {"DecomposedHangul", {"1", "\u1106\u1175\u1110\u1165", "cm"}, "100\n", "", 0},
    {"SubscriptInWater", {"1", "mmH\u2082O", "Pa"}, "9.80665\n", "", 0},
    // Exact equivalents.
    {"NewtonPerSquareMillimetre", {"1", "N/mm2", "MPa"}, "1\n", "", 0},
    {"NewtonPerSquareMillimetreSymbol", {"250", "N/mm\u00B2", "psi"}, "36259.43\n", "", 0},
    {"KilonewtonPerSquareMetre", {"1", "kN/m2", "kPa"}, "1\n", "", 0},
    {"GramPerLitre", {"1", "g/L", "kg/m3"}, "1\n", "", 0},
    {"MillinewtonPerMetre", {"72", "mN/m", "dyn/cm"}, "72\n", "", 0},
    {"JoulePerSecond", {"1", "J/s", "W"}, "1\n", "", 0},
    {"SeparatorsInConductivity", {"1", "W/m.K", "W/mK"}, "1\n", "", 0},
    {"SeparatorsInFahrenheitCompound", {"1", "Btu/fthF", "W/mK"}, "1.730736\n", "", 0},
    {"UsGallonsPlural", {"1", "US gallons", "L"}, "3.785412\n", "", 0},
    {"ColloquialCentimetre", {"30", "센치", "inch"}, "11.81102\n", "", 0},
    // Prefixed multiples.
    {"Centistokes", {"1", "cSt", "St"}, "0.01\n", "", 0},
    {"CentistokesAsSquareMillimetres", {"1", "cSt", "mm2/s"}, "1\n", "", 0},
    {"Kilopsi", {"1", "ksi", "MPa"}, "6.894757\n", "", 0},
    {"Gigapascal", {"200", "GPa", "ksi"}, "29007.55\n", "", 0},
    {"MilliampereHour", {"2000", "mAh", "Ah"}, "2\n", "", 0},
    {"MilliampereHourToCoulomb", {"1", "mAh", "C"}, "3.599997\n", "", 0},
    {"KilonewtonMetre", {"1", "kN.m", "lbf.ft"}, "737.562\n", "", 0},
    {"Meganewton", {"1", "MN", "kN"}, "1000\n", "", 0},
    {"Gigacalorie", {"1", "Gcal", "kWh"}, "1163\n", "", 0},
    {"MultipleToMultiple", {"1", "GPa", "mPa"}, "1E12\n", "", 0},
    {"EveryUnitFromAMultiple", {"-c", "22", "1", "cSt", "m2/s"}, "1E-6\n", "", 0},
    // Context before pins.
    {"CoulombBesideAmpereHour", {"1", "Ah", "C"}, "3599.997\n", "", 0},
    {"FaradBesideMicrofarad", {"4.7", "uF", "F"}, "4.7E-6\n", "", 0},
    {"TorqueByItsExactLabel", {"1", "Nm", "lbf.ft"}, "0.737562\n", "", 0},
    {"CelsiusStillPinned", {"100", "C", "F"}, "212\n", "", 0},
    // Requests as typed.
    {"ValueGluedToUnit", {"100psi", "kPa"}, "689.4757\n", "", 0},
    {"ValueGluedWithExponent", {"1e3m", "km"}, "1\n", "", 0},
    {"ValueGluedBeforeE", {"1eV", "J"}, "1.60219E-19\n", "", 0},
    {"NegativeValueGlued", {"-40C", "F"}, "-40\n", "", 0},
    {"ToBetweenUnits", {"100", "psi", "to", "kPa"}, "689.4757\n", "", 0},
    {"ArrowBetweenUnits", {"60", "mph", "->", "km/h"}, "96.56064\n", "", 0},
    {"GluedAndTo", {"100psi", "TO", "kPa"}, "689.4757\n", "", 0},
    {"GluedAloneGivesEveryUnit", {"-c", "14", "1lux"}, "flame\t0.02322576\nft.cdl\t0.09290304\n"
     "lambert\t2.5E-5\nlux\t1\nm.cdl\t1\nphot\t0.0001\nsb\t7.957747E-6\n", "", 0},
    {"GluedGarbageKeepsTheNumberMessage", {"100psii", "kPa", "MPa"}, "",
     "mervalo-cli: '100psii' is not a valid floating point value\n", 1},
    // Suggestions stay within the other unit's quantity, typeable as shown.
    {"NoLengthBesideAMass", {"1", "fett", "kg"}, "",
     "mervalo-cli: unknown unit 'fett'; 'mervalo-cli --list 7' shows the units of 7 질량 "
     "(mass)\n", 2},
    {"LengthBesideALength", {"1", "fett", "m"}, "",
     "mervalo-cli: unknown unit 'fett'; did you mean 'feet'?\n", 2},
    {"KilonewtonPerSquareMetreTypo", {"1", "kN/m3x", "kPa"}, "",
     "mervalo-cli: unknown unit 'kN/m3x'; did you mean 'kN/m2' or 'kN/mm2'?\n", 2},
    {"KeyboardFormsOfSymbols", {"1", "kgf/cm2x", "bar"}, "",
     "mervalo-cli: unknown unit 'kgf/cm2x'; did you mean 'kgf/cm2', 'kgf/mm2' or 'kgf/m2'?\n", 2},
    {"MicroAsU", {"1", "uPax", "Pa"}, "",
     "mervalo-cli: unknown unit 'uPax'; did you mean 'uPa'?\n", 2},
    {"GallonsQuotedAsTyped", {"1", "US galons", "L"}, "",
     "mervalo-cli: unknown unit 'US galons'; did you mean 'US gallons' or 'UK gallons'?\n", 2},
    {"CentimetreNotInch", {"1", "센츠", "m"}, "",
     "mervalo-cli: unknown unit '센츠'; did you mean '센치'?\n", 2},
};

// The prefix Requests keeps these tests apart from the Pairs ones, so the same row name may stand
// in both tables; within one table a duplicate stops the test program.
INSTANTIATE_TEST_SUITE_P(Requests, TypedNames, testing::ValuesIn(kRequests),
                         [](const auto& i) { return std::string(i.param.name); });


// ---- --names: the accepted names of each unit. ----
TEST(CliNames, OneCategory) {
    // With one category asked for, a line has four tab-separated fields: row number from 0, label,
    // accepted names, multiples. The category id is left out. Temperatures have no multiples here,
    // yet the tab before that empty field is still expected, so a script can split each line the
    // same way.
    const Outcome o = Cli({"--names", "temperature"});
    EXPECT_EQ(o.out,
              "0\t섭씨[C]\tC, °C, degC, celsius, centigrade, 섭씨\t\n"
              "1\t화씨[F]\tF, °F, degF, fahrenheit, 화씨\t\n"
              "2\t절대[K]\tK, kelvin, kelvins, 켈빈, 절대온도\t\n"
              "3\t랭킨[R]\tR, degR, rankine, 랭킨\t\n");
    EXPECT_EQ(o.status, 0);
    // The id after an equals sign and the Korean name given by -c must both reach the category
    // that "temperature" reached, so these compare with the first output instead of repeating it.
    EXPECT_EQ(Cli({"--names=15"}).out, o.out);
    EXPECT_EQ(Cli({"-c", "온도", "--names"}).out, o.out);
}

TEST(CliNames, EveryCategoryWithItsIdFirst) {
    // Without a category the id goes in front, which makes five fields and four tabs where the
    // listing of one category has three.
    const Outcome o = Cli({"--names"});
    EXPECT_EQ(o.status, 0);
    std::istringstream lines(o.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // Counting tabs catches a dropped empty field as well as a stray tab inside a label or
        // name; either would shift the columns for whoever splits the line.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
    }
    int units = 0;
    // Category ids run from 1 to kCategoryCount inclusive. The sum of their entry counts must
    // equal the number of lines, so a row that is skipped or printed twice is noticed even though
    // its text is not checked.
    for (int id = 1; id <= mervalo::kCategoryCount; ++id) units += mervalo::EntryCount(id);
    EXPECT_EQ(count, units);
    // The line ends on both sides make this a match of a whole line: without the first, "2\t20"
    // would also be found inside "12\t20". A search of this form cannot find the very first line
    // of the output, which has no line end before it.
    EXPECT_NE(o.out.find("\n2\t20\t평\tpyeong, pyong\t\n"), std::string::npos);
    // A unit without other names or multiples still has its (empty) fields.
    EXPECT_NE(o.out.find("\n1\t20\tUS mile\t\t\n"), std::string::npos);
}

// The multiples of a row, with the power of ten that makes them of it.
TEST(CliNames, MultiplesBesideTheRowTheyScale) {
    const Outcome o = Cli({"--names", "22"});
    // The multiples field holds a group of names, an equals sign, then the factor and the row's
    // own label. Since 1 cSt is 0.01 St and also 1 mm²/s, the square millimetre spellings stand in
    // the same group as cSt and share its factor.
    EXPECT_NE(o.out.find("\n1\tStokes\tSt, stokes, stoke, 스토크스\tcSt, centistokes, 센티스토크스, "
                         "mm2/s, mm²/s = 0.01 Stokes\n"),
              std::string::npos)
        << o.out;
    const std::string pressure = Cli({"--names", "12"}).out;
    // Names within a group are parted by commas, groups by semicolons, with the smaller power
    // first. The leading tab and the final line end pin the field from start to end, so a further
    // group on this row would fail the test.
    EXPECT_NE(pressure.find("\tμPa, micropascal, micropascals = 1E-6 Pa(N/m²); mPa, millipascal, "
                            "millipascals, 밀리파스칼 = 0.001 Pa(N/m²)\n"),
              std::string::npos);
    // The same form for factors above one: ksi is 1000 psi and Msi 1000000 psi, printed in full,
    // while the micropascal group above prints its power as 1E-6.
    EXPECT_NE(pressure.find("\tksi, kpsi = 1000 psi; Msi, Mpsi = 1000000 psi\n"), std::string::npos);
    // The locale's separator, as every number printed.
    const std::string comma = Cli({"--names", "22"}, "", ",").out;
    // The third argument of Cli is the decimal separator, the second the standard input, empty
    // here. Only the tail of the line is searched, since the factor is what the separator changes.
    EXPECT_NE(comma.find(" = 0,01 Stokes\n"), std::string::npos);
}

TEST(CliNames, Errors) {
    // The operand after --names is looked up as a category, so a wrong one is answered with a
    // pointer to --list and not with unit suggestions.
    EXPECT_EQ(Cli({"--names", "nothing"}).err,
              "mervalo-cli: unknown category 'nothing'; 'mervalo-cli --list' shows the categories\n");
    // One category at most: a second operand is a usage error, not a request for two listings.
    EXPECT_EQ(Cli({"--names", "1", "2"}).status, 2);
}

// ---- Mixed batch: "VALUE FROM TO" on each line, each line judged alone. ----
TEST(CliMixedBatch, EachLineAloneInItsPlace) {
    // Ten input lines cover the cases side by side: a name with an unquoted blank, an empty line,
    // an ambiguous pair, a missing TO, a bad number, a misspelt name before a carriage return, and
    // a last line padded with tabs that has no line end.
    const Outcome o = Cli({"-"},
                          "1 km mile\n"
                          "2.5 US gal/min liter/min\n"
                          "\n"
                          "100 C F\n"
                          "1 분 초\n"
                          "1 meter\n"
                          "1.5 kcal/kgC kJ/kgC\n"
                          "x m cm\n"
                          "1 inhc cm\r\n"
                          "\t2  h\tmin");
    EXPECT_EQ(o.out, "0.6213712\n9.463245\n\n212\n\n\n6.280197\n\n\n120\n");
    EXPECT_EQ(o.err,
              "mervalo-cli: line 5: both '분' and '초' are in several categories: 5 시간 (time), "
              "13 각 (angle); choose one with -c\n"
              "mervalo-cli: line 6: expected VALUE FROM TO\n"
              "mervalo-cli: line 8: 'x' is not a valid floating point value\n"
              "mervalo-cli: line 9: unknown unit 'inhc'; did you mean 'inch'?\n");
    EXPECT_EQ(o.status, 2);
}

// Batch lines read quotes as a shell does: a quoted name is one name.
struct MixedLine {
    const char* name;
    // The input line is stored without its line end, which the test adds. The expected output
    // always has one, because a refused line still prints an empty line.
    std::string line, out, err;
};
void PrintTo(const MixedLine& c, std::ostream* os) { *os << c.name; }

// Quotes join and then vanish, wherever they stand in a word: US' 'gal is the name US gal, and
// 2.5'bar' becomes 2.5bar, which is then split into value and unit. A quoted 'km m' stays one
// name, so TO is missing. The words "to" and "->" are dropped only between two names; at the end
// of the line "->" is itself taken as the unit.
const MixedLine kMixedLines[] = {
    {"SingleQuotes", "1 'US ton' kg", "907.441\n", ""},
    {"DoubleQuotes", "1 \"US gal/min\" L/min", "3.785298\n", ""},
    {"BothQuoted", "2 'UK ton' 'long ton'", "2\n", ""},
    {"QuotedTo", "1 L \"US gal\"", "0.2641721\n", ""},
    {"QuoteInsideWord", "1 US' 'gal L", "3.785412\n", ""},
    {"QuotedValue", "'1' km m", "1000\n", ""},
    {"Unquoted", "1 US ton kg", "907.441\n", ""},
    {"UnclosedQuote", "1 'US ton kg", "\n", "mervalo-cli: line 1: no closing ' quote\n"},
    {"QuotedNameIsNotSplit", "1 'km m' ", "\n", "mervalo-cli: line 1: expected VALUE FROM TO\n"},
    // Requests as typed, as on the command line.
    {"ValueGluedToUnit", "100psi kPa", "689.4757\n", ""},
    {"ToBetweenUnits", "100 psi to kPa", "689.4757\n", ""},
    {"ArrowBetweenUnits", "60 mph -> km/h", "96.56064\n", ""},
    {"ToBetweenNamesWithBlanks", "1 US gal to UK gal", "0.8326738\n", ""},
    {"GluedAndArrowAndQuotes", "2.5'bar' -> 'psi'", "36.25943\n", ""},
    {"ArrowAtTheEndIsAName", "1 psi ->", "\n",
     "mervalo-cli: line 1: unknown unit '->'; 'mervalo-cli --list 12' shows the units of 12 압력 "
     "(pressure)\n"},
    {"CompatibilitySymbols", "1 \u338F \u338E", "1000000\n", ""},
};

class MixedLines : public testing::TestWithParam<MixedLine> {};

TEST_P(MixedLines, QuotedNames) {
    const Outcome o = Cli({"-"}, GetParam().line + "\n");
    EXPECT_EQ(o.out, GetParam().out);
    EXPECT_EQ(o.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Lines, MixedLines, testing::ValuesIn(kMixedLines),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(CliMixedBatch, NamesWithBlanksAndTooManyWords) {
    // Thirty thousand words could be parted into FROM and TO at 29999 places, yet the answer must
    // be the plain message about the form. The line is 60001 bytes long, below the 65536 that
    // hostile_input_test.cpp shows to be accepted, so it is refused for its words and not for its
    // length.
    std::string many = "1";
    for (int k = 0; k < 30000; ++k) many += " m";
    const Outcome o = Cli({"-"}, "1 pound per square inch kPa\n1 UK ton long ton\n" + many + "\n");
    // The first two lines need the right place to part unquoted names: "pound per square inch"
    // from "kPa", and "UK ton" from "long ton", where both halves have two words.
    EXPECT_EQ(o.out, "6.894757\n1\n\n");
    EXPECT_EQ(o.err, "mervalo-cli: line 3: expected VALUE FROM TO\n");
}

// Over the whole vocabulary: a misspelt name beside a unit of one quantity gets only
// names of that quantity, each typeable as shown and naming a unit there.
TEST(CliSuggestions, NeverLeaveTheOtherUnitsQuantity) {
    using namespace mervalo;
    // Superscript two, three and four, both code points for mu, and the single-character Celsius
    // and Fahrenheit signs. Labels may contain them, but a suggestion has to use the typed form,
    // such as m2 or uPa.
    const std::string_view lacking[] = {"\u00B2", "\u00B3", "\u2074", "\u03BC", "\u00B5", "\u2103", "\u2109"};
    // Counts the suggested names that were checked, so that the loops below cannot pass by finding
    // nothing to check.
    int offered = 0;
    for (const QuantityCategory& c : Categories()) {
        // The other unit: the first label, and the quantities it may be.
        const std::string other(c.entries.front().label);
        // The partner unit may itself belong to several categories, as 분 is both time and angle,
        // and a suggestion from any of them is right. Categories are compared by address, so these
        // pointers and those from MatchEverywhere must refer to the same objects.
        std::vector<const QuantityCategory*> allowed;
        for (const CategoryMatch& m : MatchEverywhere(other)) allowed.push_back(m.category);
        for (const UnitName& n : AllNames()) {
            // The size is in bytes: a name of one ASCII letter is skipped, since dropping its
            // first byte would leave nothing, while a single Hangul syllable has three bytes and
            // takes part.
            if (n.category != &c || n.text.size() < 2) continue;
            const std::string text(n.text);
            // One byte too many at the end, one missing at the start, one too many at the start:
            // inch gives inchx, nch and qinch. For a Hangul name the middle form cuts into the
            // first character, so the lookup also has to cope with text that is not valid UTF-8.
            for (const std::string& typo : {text + "x", text.substr(1), "q" + text}) {
                // A damaged name can be a real one, as cm without its first letter is m. Such a
                // text resolves without an error, so it has nothing to suggest and is passed over.
                if (!MatchEverywhere(typo).empty()) continue;
                try {
                    // No category is given, so the partner unit alone has to narrow the
                    // suggestions. The call is expected to throw; returning normally is recorded
                    // as a failure and the sweep goes on.
                    mervalo::cli::ResolveChoices(std::nullopt, typo, other);
                    ADD_FAILURE() << "no error for " << typo;
                } catch (const mervalo::cli::UsageError& e) {
                    const std::string& m = e.message();
                    const std::size_t mean = m.find("did you mean ");
                    // Having nothing close enough to offer is a valid answer; the message then
                    // points to --list and there are no names to check.
                    if (mean == std::string::npos) continue;
                    // The search starts at the words "did you mean", which skips the misspelt name
                    // quoted before them. From there quotes are taken in pairs: 'mJ' or 'MJ'
                    // yields mJ, then MJ, and the loop ends when no opening quote is left.
                    for (std::size_t open = m.find('\'', mean); open != std::string::npos;) {
                        const std::size_t close = m.find('\'', open + 1);
                        const std::string name = m.substr(open + 1, close - open - 1);
                        ++offered;
                        bool within = false;
                        // A suggested name may match in several categories, and one that the
                        // partner shares is enough. A name that matches nowhere leaves within
                        // false, so this also proves that the suggestion can be typed as shown.
                        for (const CategoryMatch& x : MatchEverywhere(name))
                            within = within || std::count(allowed.begin(), allowed.end(), x.category);
                        EXPECT_TRUE(within) << c.id << " " << typo << ": " << name;
                        for (std::string_view symbol : lacking)
                            EXPECT_EQ(name.find(symbol), std::string::npos) << typo << ": " << name;
                        open = m.find('\'', close + 1);
                    }
                }
            }
        }
    }
    // A floor, not an exact count, so units can be added to the tables without touching the test.
    EXPECT_GT(offered, 1000);
}

// Pairs met before are not looked up again; the answers must not change for that.
TEST(CliMixedBatch, RepeatedPairsAndRepeatedErrors) {
    std::string input, expected, errors;
    for (int k = 1; k <= 5000; ++k) {
        input += std::to_string(k) + (k % 2 ? " km/h m/s\n" : " inhc cm\n");
        if (k % 2) {
            // The expected text comes from a separate run for each value, so the batch is held to
            // what a single request prints, digit for digit.
            expected += Cli({std::to_string(k), "km/h", "m/s"}).out;
        } else {
            expected += "\n";
            errors += "mervalo-cli: line " + std::to_string(k) +
                      ": unknown unit 'inhc'; did you mean 'inch'?\n";
        }
    }
    const Outcome o = Cli({"-"}, input);
    EXPECT_EQ(o.out, expected);
    EXPECT_EQ(o.err, errors);
}

// A sheet or a file with notes: '#' lines are comments, and tabs pad cells.
TEST(CliMixedBatch, CommentLinesAndPaddedCellsKeepTheirPlace) {
    // A comment may be indented, as the third line is. It is not parsed, but like an empty line it
    // keeps its place: four lines in, four lines out, with the first and third empty and no
    // message for either.
    const Outcome o = Cli({"-"}, "# pressures\n\t50 psi kPa\t\n  # next\n1 m cm\n");
    EXPECT_EQ(o.out, "\n344.7379\n\n100\n");
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
}

TEST(CliMixedBatch, CategoryAndPrecisionApplyToEveryLine) {
    // Without -c the first line would be refused, because 분 and 초 are units of both time and
    // angle. The options come before the "-" and hold for the whole input, so the second line is
    // read as an angle too.
    const Outcome o = Cli({"-c", "angle", "-p", "3", "-"}, "1 분 초\n1 도 분\n");
    EXPECT_EQ(o.out, "60\n60\n");
    EXPECT_EQ(o.status, 0);
    // Only a failed conversion: status 1.
    EXPECT_EQ(Cli({"-"}, "1 m cm\n1E4932 m nm\n").status, 1);
}

TEST(CliFixedBatch, SameUnitsInTwoCategoriesRun) {
    // The units are given once on the command line and the input holds values only. Both units are
    // in two categories, yet the pair runs without -c, and each value is scaled alike: 2 times
    // 4.186798 is 8.373596.
    EXPECT_EQ(Cli({"-", "kcal/kgC", "kJ/kgC"}, "1\n2\n").out, "4.186798\n8.373596\n");
    // Sharing two categories is not enough by itself: minutes and seconds stay ambiguous, and the
    // run ends with the usage status.
    EXPECT_EQ(Cli({"-", "분", "초"}, "1\n").status, 2);
}

}  // namespace
