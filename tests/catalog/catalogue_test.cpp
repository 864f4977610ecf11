// SPDX-License-Identifier: MIT
// The catalogue's shape, and cross-checks that catch a mistyped factor digit.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Unit2.h"

using namespace mervalo;

namespace {

TEST(Catalogue, HoldsAll43CategoriesIn465Entries) {
    const auto cats = Categories();
    ASSERT_EQ(cats.size(), 43u);
    std::size_t total = 0, ratio = 0;
    for (std::size_t k = 0; k < cats.size(); ++k) {
        EXPECT_EQ(cats[k].id, static_cast<int>(k + 1));
        EXPECT_GE(cats[k].entries.size(), 2u);
        EXPECT_LE(cats[k].entries.size(), 28u);
        total += cats[k].entries.size();
        if (cats[k].kind == CategoryKind::Ratio) ratio += cats[k].entries.size();
    }
    EXPECT_EQ(total, 465u);
    EXPECT_EQ(ratio, 461u);
    EXPECT_EQ(Category(kTemperatureCategory).kind, CategoryKind::Temperature);
}

TEST(Catalogue, ListSizesAndBaseEntries) {
    struct Row {
        int id;
        std::string_view button, caption;
        int count;
        std::vector<int> bases;
    };
    const Row rows[] = {
        {1, "BtnLength", "길이", 27, {4}},        {2, "BtnArea", "면적", 22, {6}},
        {3, "BtnVolume", "체적", 24, {6}},        {4, "BtnFlow", "유량", 27, {12}},
        {5, "BtnTime", "시간", 15, {7}},          {6, "BtnVel", "속도", 24, {8}},
        {7, "BtnMass", "질량", 18, {4}},          {8, "BtnDensity", "밀도", 14, {1, 10}},
        {9, "BtnForce", "힘", 13, {4, 6}},        {10, "BtnEnergy", "에너지", 28, {9, 14, 16}},
        {11, "BtnPower", "동력", 23, {8}},        {12, "BtnPressure", "압력", 23, {12}},
        {13, "BtnAngle", "각", 10, {0, 9}},       {14, "BtnLight", "조도", 7, {3, 4}},
        {15, "BtnTemp", "온도", 4, {}},           {16, "BtnTempVel", "열유속", 10, {0}},
        {17, "BtnTempXfer", "열전도율", 9, {0}},  {18, "BtnTempGen", "열발생율", 4, {0}},
        {19, "BtnTempGiv", "열전달율", 7, {0}},   {20, "BtnAngleSpeed", "각속도", 8, {0}},
        {21, "BtnViscosity", "점성계수", 12, {0, 1, 2}}, {22, "BtnKinVisco", "동점성계수", 7, {0}},
        {23, "BtnTorque", "토크", 9, {0}},        {24, "BtnSTension", "표면장력", 3, {0}},
        {25, "BtnSWeight", "비중", 5, {0}},       {26, "BtnSVolume", "비체적", 8, {0}},
        {27, "BtnSHeat", "비열", 8, {0}},         {28, "BtnMFlow", "질량유량", 11, {0}},
        {29, "BtnEnthalphy", "엔탈피", 6, {0}},   {30, "BtnEntrophy", "엔트로피", 6, {0}},
        {31, "BtnDiffus", "확산계수", 5, {0}},    {32, "BtnHeatCap", "열용량", 5, {0}},
        {33, "BtnMagFlux", "자속", 2, {0}},       {34, "BtnCapacitance", "정전용량", 5, {0}},
        {35, "BtnCharge", "전하량", 5, {0}},      {36, "BtnAmpere", "전류", 5, {0}},
        {37, "BtnVolt", "전압", 3, {0}},          {38, "BtnInduct", "인덕턴스", 5, {0}},
        {39, "BtnMagFld", "자기장", 3, {0}},      {40, "BtnRadiation", "방사능", 11, {4}},
        {41, "BtnExposure", "조사선량", 14, {3}}, {42, "BtnDose", "등가선량", 5, {1}},
        {43, "BtnAbsorb", "흡수선량", 5, {1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const QuantityCategory& c = Category(r.id);
        EXPECT_EQ(c.button, r.button);
        EXPECT_EQ(c.caption, r.caption);
        EXPECT_EQ(Caption(r.id), r.caption);
        EXPECT_EQ(EntryCount(r.id), r.count);
        if (c.kind != CategoryKind::Ratio) continue;
        std::vector<int> ones;
        for (int p = 0; p < r.count; ++p) {
            EXPECT_GT(FactorAt(r.id, p), 0.0L);
            if (FactorAt(r.id, p) == 1.0L) ones.push_back(p);
        }
        EXPECT_EQ(ones, r.bases);
    }
}

TEST(Catalogue, LabelsKeepTheirSymbols) {
    EXPECT_EQ(Labels(15), (std::vector<std::string_view>{"섭씨[C]", "화씨[F]", "절대[K]", "랭킨[R]"}));
    EXPECT_EQ(Labels(1)[1], "\xCE\xBCm");        // Greek mu U+03BC, not the micro sign
    EXPECT_EQ(Labels(2)[6], "m\xC2\xB2");        // superscript two
    EXPECT_EQ(Labels(3)[6], "m\xC2\xB3");        // superscript three
    EXPECT_EQ(Labels(17)[0], "W/m\xE2\x84\x83");  // single-character degree Celsius
    EXPECT_EQ(Labels(32)[1], "kJ/kg℃");           // kept as tabulated in heat capacity
    for (const QuantityCategory& c : Categories())
        for (const UnitEntry& e : c.entries)
            EXPECT_EQ(e.label.find("\xC2\xB5"), std::string_view::npos) << e.label;
}

TEST(Catalogue, DeliberateValuesStay) {
    EXPECT_EQ(FactorAt(13, 4), 6.283184L);    // not 2 pi rounded
    EXPECT_EQ(FactorAt(20, 7), 57.295878L);  // not 180/pi rounded
    EXPECT_EQ(FactorAt(1, 6), 39.37007874L);
    EXPECT_NE(FactorAt(1, 6), static_cast<long double>(39.37007874));
}

TEST(Catalogue, BadAccessThrows) {
    EXPECT_THROW(Category(0), std::out_of_range);
    EXPECT_THROW(Category(44), std::out_of_range);
    EXPECT_THROW(FactorAt(1, 27), std::out_of_range);
    EXPECT_THROW(FactorAt(1, -1), std::out_of_range);
    EXPECT_THROW(FactorAt(15, 0), std::logic_error);
}

// Physical cross-checks: one exact relation per group of factors, compared to more
// digits than the display shows, so a slip in a late digit of a factor is caught.
struct Relation {
    const char* name;
    int category, a, b;     // positions
    long double ratio;      // factor[a] / factor[b]
    long double tolerance;  // relative
};

constexpr Relation kRelations[] = {
    {"InchPerFoot", 1, 6, 7, 12.0L, 1e-9L},
    {"FeetPerYard", 1, 7, 8, 3.0L, 1e-9L},
    {"MilPerInch", 1, 9, 6, 1000.0L, 1e-12L},
    {"FeetPerMile", 1, 7, 10, 5280.0L, 1e-9L},
    {"KiloParsec", 1, 13, 14, 1000.0L, 1e-12L},
    {"MegaParsec", 1, 14, 15, 1000.0L, 1e-12L},
    {"SquareFoot", 2, 9, 6, 10.7639104167L, 1e-9L},
    {"SquareInch", 2, 8, 9, 144.0L, 1e-7L},
    {"CubicInch", 3, 9, 10, 1728.0L, 1e-9L},
    {"CubicYard", 3, 10, 11, 27.0L, 1e-9L},
    {"FlowDayHour", 4, 14, 15, 24.0L, 1e-9L},
    {"FlowMetricLitres", 4, 16, 18, 1.0L / 1.44L, 1e-8L},
    {"FtPerSecVsLength", 6, 5, 8, 3.280839895L, 1e-15L},
    {"SlugVsKg", 8, 12, 3, 0.0685218L, 1e-15L},
    {"OunceForce", 9, 9, 8, 16.0L, 1e-8L},
    {"KeVToEv", 10, 6, 7, 1000.0L, 1e-12L},
    {"CalToKcal", 10, 2, 3, 1000.0L, 1e-12L},
};

TEST(Catalogue, FactorsAgreeWithPhysicalRelations) {
    for (const Relation& r : kRelations) {
        const long double got = FactorAt(r.category, r.a) / FactorAt(r.category, r.b);
        EXPECT_NEAR(static_cast<double>(got / r.ratio), 1.0, static_cast<double>(r.tolerance)) << r.name;
    }
}

}  // namespace
