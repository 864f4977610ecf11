// SPDX-License-Identifier: MIT
// The units that are exact powers of ten of a row the lists lack ("cSt" is 0.01
// "Stokes"), and the names pinned to one category. A row's own names are in its
// record (units/*.cpp). Constant data: no start-up cost.
#include "UnitNames.h"

namespace mervalo {

namespace {

// category, label of the row, power of ten, names separated by '|' (the symbol
// first). Only exact powers of ten of a row, only where the lists lack the unit.
constexpr MultipleEntry kMultiples[] = {
    // 1 length
    {1, "meter", -1, "dm|decimetre|decimeter|데시미터"},
    {1, "meter", -12, "pm|picometre|picometer"},
    // 3 volume
    {3, "liter", -6, "μL|μl|microlitre|microliter|마이크로리터"},
    {3, "liter", 2, "hL|hl|hectolitre|hectoliter"},
    {3, "liter", 3, "kL|kl|kilolitre|kiloliter|킬로리터"},
    // 7 mass
    {7, "gram", -9, "ng|nanogram|nanograms"},
    // 9 force
    {9, "N", -6, "μN|micronewton|micronewtons"},
    {9, "N", 6, "MN|meganewton|meganewtons"},
    {9, "kg.f", 3, "tf|tonne-force|metric ton-force|톤힘"},
    // 10 energy
    {10, "J", -6, "μJ|microjoule|microjoules"},
    {10, "J", -3, "mJ|millijoule|millijoules|밀리줄"},
    {10, "J", 12, "TJ|terajoule|terajoules|테라줄"},
    {10, "WH", -3, "mWh|milliwatt hour|milliwatt hours"},
    {10, "WH", 12, "TWh|terawatt hour|terawatt hours|테라와트시"},
    {10, "eV", -3, "meV|millielectronvolt|millielectronvolts"},
    {10, "eV", 9, "GeV|gigaelectronvolt|gigaelectronvolts"},
    {10, "eV", 12, "TeV|teraelectronvolt|teraelectronvolts"},
    {10, "kcal", 3, "Mcal|megacalorie|megacalories|메가칼로리"},
    {10, "kcal", 6, "Gcal|gigacalorie|gigacalories|기가칼로리"},
    // A therm is 100000 Btu (IT) by its definition.
    {10, "BTU", 5, "therm|therms"},
    {10, "BTU", 6, "MMBtu|MMBTU"},
    // 11 power
    {11, "Watts", -9, "nW|nanowatt|nanowatts"},
    {11, "Watts", -6, "μW|microwatt|microwatts"},
    {11, "Watts", 9, "GW|gigawatt|gigawatts|기가와트"},
    {11, "Watts", 12, "TW|terawatt|terawatts"},
    // 12 pressure
    {12, "Pa(N/m²)", -6, "μPa|micropascal|micropascals"},
    {12, "Pa(N/m²)", -3, "mPa|millipascal|millipascals|밀리파스칼"},
    {12, "MPa", 3, "GPa|gigapascal|gigapascals|기가파스칼|kN/mm2|kN/mm²"},
    {12, "psi", 3, "ksi|kpsi"},
    {12, "psi", 6, "Msi|Mpsi"},
    {12, "bar", 3, "kbar|kilobar|kilobars"},
    {12, "torr", -3, "mTorr|millitorr"},
    {12, "kg/cm²", 2, "kgf/mm2|kgf/mm²|kg/mm2|kg/mm²"},
    // 20 angular velocity
    {20, "Hz", -3, "mHz|millihertz"},
    {20, "Hz", 9, "GHz|gigahertz|기가헤르츠"},
    {20, "Hz", 12, "THz|terahertz"},
    // 22 kinematic viscosity
    {22, "Stokes", -2, "cSt|centistokes|센티스토크스|mm2/s|mm²/s"},
    // 23 torque
    {23, "N.m", -3, "mN.m|mNm|mN-m|N.mm|Nmm|N-mm"},
    {23, "N.m", -2, "N.cm|Ncm|N-cm"},
    {23, "N.m", 3, "kN.m|kNm|kN-m|킬로뉴턴미터"},
    {23, "N.m", 6, "MN.m|MNm|MN-m"},
    {23, "kgf.m", 3, "tf.m|tfm|tf-m"},
    // 29 enthalpy
    {29, "J/kg", 6, "MJ/kg"},
    // 31 diffusivity
    {31, "m²/s", -6, "mm2/s|mm²/s"},
    // 33 magnetic flux
    {33, "Wb(weber)", -6, "μWb|microweber"},
    {33, "Wb(weber)", -3, "mWb|milliweber"},
    // 34 capacitance
    {34, "F(farad)", -9, "nF|nanofarad|nanofarads|나노패럿"},
    {34, "F(farad)", -3, "mF|millifarad|millifarads"},
    // 35 electric charge
    {35, "C(Coulomb)", -9, "nC|nanocoulomb|nanocoulombs"},
    {35, "C(Coulomb)", -6, "μC|microcoulomb|microcoulombs"},
    {35, "C(Coulomb)", -3, "mC|millicoulomb|millicoulombs"},
    {35, "Ah", -3, "mAh|mA.h|mA-h|milliampere hour|milliampere hours|밀리암페어시"},
    {35, "Ah", 3, "kAh|kA.h|kiloampere hour|kiloampere hours"},
    // 36 electric current
    {36, "Amp", -12, "pA|picoampere|picoamperes"},
    {36, "Amp", -9, "nA|nanoampere|nanoamperes"},
    {36, "Amp", 3, "kA|kiloampere|kiloamperes|킬로암페어"},
    // 37 voltage
    {37, "Volt", -9, "nV|nanovolt|nanovolts"},
    {37, "Volt", -6, "μV|microvolt|microvolts"},
    {37, "Volt", -3, "mV|millivolt|millivolts|밀리볼트"},
    {37, "Volt", 3, "kV|kilovolt|kilovolts|킬로볼트"},
    {37, "Volt", 6, "MV|megavolt|megavolts"},
    // 38 inductance
    {38, "H(Henry)", -9, "nH|nanohenry|nanohenries"},
    // 39 magnetic field
    {39, "Tesla(T)", -9, "nT|nanotesla|nanoteslas"},
    {39, "Tesla(T)", -6, "μT|microtesla|microteslas"},
    {39, "Tesla(T)", -3, "mT|millitesla|milliteslas"},
};

// "C" and "F" are also the coulomb and the farad; alone, or beside a unit of both
// readings, they are the temperature scales.
constexpr PinnedName kPinned[] = {
    {"C", 15},
    {"F", 15},
};

}  // namespace

PackedList<MultipleEntry> Multiples() { return kPacked<kMultiples>; }

std::span<const PinnedName> PinnedNames() { return kPinned; }

}  // namespace mervalo
