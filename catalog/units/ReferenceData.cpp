// SPDX-License-Identifier: MIT
#include "ReferenceData.h"

namespace mervalo {

// Display texts only; nothing computes with them, so their odd spellings and
// units ("Bohr radus", "J/mile.K") stay as the reference sheet has them.
// The header's leading blanks centre the words in the 210-pixel columns.
const std::array<TableRow, 35> ConstantTable{{
    {"                상수 명칭", "                    상수값"},
    {"Avogadro Number", "6.024E+23 개/mole"},
    {"Bohr magneton", "9.2732E-24 J/T"},
    {"Bohr radus", "5.29167E-11 m"},
    {"Boltzmann const(k)", "1.380E-23 J/K"},
    {"Electron charge", "1.758796E+11 C/kg"},
    {"Electron radius", "2.81777E-15 m"},
    {"Electron rest mass", "9.1091E-31 kg"},
    {"Elementary charge", "1.6021E-19 C"},
    {"Euler constant(τ)", "0.577215665"},
    {"Faraday constant", "9.6487 C/mole"},
    {"Fine-structure const", "7.2972E-3"},
    {"Gas constant(R)", "8.315 J/mile.K"},
    {"", "8.315 kJ/kmole.K"},
    {"", "8.205E-2 m³.atm/kmole.K"},
    {"", "8.314E-2 m³.bar/kmole.K"},
    {"", "1540 ft.lbf/lbmole.R"},
    {"", "1.986 Btu/lbmole.R"},
    {"Gravitational acc(g)", "9.80665 m/s²"},
    {"", "32.174 ft/s²"},
    {"Gravitational const", "6.673E-11 N.m²/kg²"},
    {"", "3.439E-8 ft⁴/lbf.s⁴"},
    {"Natural log base(e)", "2.718281828"},
    {"Newtron rest mass", "1.67482E-27 kg"},
    {"nuclear magneton", "5.0505E-27 J/T"},
    {"Pi(π)", "3.141592654"},
    {"Planck constant(h)", "6.625E-34 J.sec"},
    {"Proton rest mass", "1.67252E-27 kg"},
    {"Rydberg constant", "1.097373E+7 m"},
    {"광속(진공상태)", "2.997925E+8 m/s"},
    {"Stefan-Bolzmann(σ)", "5.6697E-8 W/(m.K²)²"},
    {"", "0.1714E-8 Btu/hr-ft²-R⁴"},
    {"", "1.38E-12 cal/sec-cm²-K⁴"},
    {"Wien displ. const", "2.8978E-3 m.K"},
    {"Zeeman splitting", "46.6858 /m.T"},
}};

// "μ" is the Greek letter mu (U+03BC). "d(deca)" is kept as the sheet writes it.
const std::array<TableRow, 18> PrefixTable{{
    {"              접두어 명칭", "                 접두어 값"},
    {"a(atto)", "E-18"},
    {"f(femto)", "E-15"},
    {"p(pico)", "E-12"},
    {"n(nano)", "E-09"},
    {"μ(micro)", "E-06"},
    {"m(mili)", "E-03"},
    {"c(centi)", "E-02"},
    {"d(deci)", "E-01"},
    {"(기준값)", "E0"},
    {"d(deca)", "E+01"},
    {"h(hecto)", "E+02"},
    {"k(kilo)", "E+03"},
    {"M(mega)", "E+06"},
    {"G(giga)", "E+09"},
    {"T(tera)", "E+12"},
    {"P(peta)", "E+15"},
    {"E(exa)", "E+18"},
}};

}  // namespace mervalo
