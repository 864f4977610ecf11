// SPDX-License-Identifier: MIT
// Conversions by the table's values and by the definitions, side by side. Each pair's
// two answers are worked out here as exact fractions, by hand from the factors as
// tabulated and from the definitions that settle the units beyond argument (the
// international foot and pound, the US gallon of 231 in³, the acre of 43560 ft², the
// nautical mile, 180/π, the IT calorie and Btu, e of 2019, standard gravity, 273.15
// and 459.67, the 42-gallon petroleum barrel), then rounded to 7 digits here too.
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Convert.h"
#include "Definitions.h"
#include "PositionOf.h"

using namespace mervalo;

namespace {

__extension__ typedef __int128 I128;

I128 Abs(I128 v) { return v < 0 ? -v : v; }

I128 Gcd(I128 a, I128 b) {
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const I128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

I128 Times(I128 a, I128 b) {
    I128 r = 0;
    if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("fraction too large");
    return r;
}

// An exact fraction, always reduced, denominator positive.
struct Q {
    I128 n = 0, d = 1;
    Q() = default;
    Q(I128 num, I128 den) {
        if (den == 0) throw std::domain_error("division by zero");
        if (den < 0) num = -num, den = -den;
        const I128 g = Gcd(num, den);
        n = g ? num / g : 0;
        d = g ? den / g : 1;
    }
};

Q operator*(const Q& a, const Q& b) {
    const I128 g1 = Gcd(a.n, b.d), g2 = Gcd(b.n, a.d);
    if (a.n == 0 || b.n == 0) return {};
    return Q(Times(a.n / g1, b.n / g2), Times(a.d / g2, b.d / g1));
}
Q operator/(const Q& a, const Q& b) { return a * Q(b.d, b.n); }
Q operator+(const Q& a, const Q& b) {
    const I128 g = Gcd(a.d, b.d);
    return Q(Times(a.n, b.d / g) + Times(b.n, a.d / g), Times(a.d, b.d / g));
}
Q operator-(const Q& a, const Q& b) { return a + Q(-b.n, b.d); }
bool operator<(const Q& a, const Q& b) { return Times(a.n, b.d) < Times(b.n, a.d); }

// π to 30 digits: enough for 7 digits of anything divided by it.
constexpr std::string_view kPi = "3.14159265358979323846264338328";

// Reads a hand-written answer: decimals ("0.3048", "1.602176634E-19"), "pi", + - * /
// with the usual precedence, parentheses and a leading minus.
class Expression {
public:
    explicit Expression(std::string_view text) : text_(text) {}
    Q Value() {
        const Q v = Sum();
        if (at_ != text_.size()) throw std::invalid_argument("trailing text in " + std::string(text_));
        return v;
    }

private:
    Q Sum() {
        Q v = Product();
        while (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
            const char op = text_[at_++];
            const Q w = Product();
            v = op == '+' ? v + w : v - w;
        }
        return v;
    }
    Q Product() {
        Q v = Factor();
        while (at_ < text_.size() && (text_[at_] == '*' || text_[at_] == '/')) {
            const char op = text_[at_++];
            const Q w = Factor();
            v = op == '*' ? v * w : v / w;
        }
        return v;
    }
    Q Factor() {
        if (at_ < text_.size() && text_[at_] == '-') {
            ++at_;
            const Q v = Factor();
            return Q(-v.n, v.d);
        }
        if (at_ < text_.size() && text_[at_] == '(') {
            ++at_;
            const Q v = Sum();
            if (at_ >= text_.size() || text_[at_] != ')') throw std::invalid_argument("no )");
            ++at_;
            return v;
        }
        if (text_.substr(at_).starts_with("pi")) {
            at_ += 2;
            return Decimal(kPi);
        }
        const std::size_t start = at_;
        while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) ||
                                      text_[at_] == '.' || text_[at_] == 'E' ||
                                      (text_[at_] == '-' && text_[at_ - 1] == 'E')))
            ++at_;
        return Decimal(text_.substr(start, at_ - start));
    }
    static Q Decimal(std::string_view t) {
        I128 mantissa = 0;
        int power = 0;
        std::size_t i = 0;
        bool fraction = false;
        for (; i < t.size() && t[i] != 'E'; ++i) {
            if (t[i] == '.') {
                fraction = true;
                continue;
            }
            mantissa = Times(mantissa, 10) + (t[i] - '0');
            if (fraction) --power;
        }
        if (i < t.size()) power += std::stoi(std::string(t.substr(i + 1)));
        Q v(mantissa, 1);
        for (; power > 0; --power) v = v * Q(10, 1);
        for (; power < 0; ++power) v = v / Q(10, 1);
        return v;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::string ToString(I128 v) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}

// The display rule on an exact value: 7 significant digits, half away from zero,
// fixed form for decimal exponents -3..7. Fails the test when the value lies so near
// a rounding tie that the last bits of a long double could decide it.
std::string Rounded7(const Q& value) {
    if (value.n == 0) return "0";
    const bool negative = value.n < 0;
    Q t(Abs(value.n), value.d);
    int e = 0;  // t = 0.d1d2... × 10^e
    while (!(t < Q(1, 1))) t = t / Q(10, 1), ++e;
    while (t < Q(1, 10)) t = t * Q(10, 1), --e;
    const Q scaled = t * Q(10000000, 1);
    I128 digits = scaled.n / scaled.d;
    const Q rest = scaled - Q(digits, 1);
    const Q half(1, 2), nearTie(1, 1000000000);
    const Q gap = rest < half ? half - rest : rest - half;
    EXPECT_FALSE(gap < nearTie) << "too near a rounding tie to test";
    if (!(rest < half)) ++digits;
    if (digits == 10000000) digits = 1000000, ++e;
    std::string d = ToString(digits);
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    std::string out;
    if (e > 7 || e < -3) {
        out = d.substr(0, 1);
        if (d.size() > 1) out += "." + d.substr(1);
        out += "E" + std::to_string(e - 1);
    } else if (e <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-e), '0') + d;
    } else if (d.size() <= static_cast<std::size_t>(e)) {
        out = d + std::string(static_cast<std::size_t>(e) - d.size(), '0');
    } else {
        out = d.substr(0, static_cast<std::size_t>(e)) + "." + d.substr(static_cast<std::size_t>(e));
    }
    return (negative ? "-" : "") + out;
}

struct Pair {
    const char* name;
    int id;
    std::string_view from, to, input;
    std::string_view table;    ///< the answer by the tabulated factors or 273 and 460
    std::string_view defined;  ///< the answer by the definitions
};
void PrintTo(const Pair& p, std::ostream* os) { *os << p.name; }

// A ratio answer by the table is input × factor(TO) ÷ factor(FROM), the factors with
// the digits tabulated; by definition it is input × size(FROM) ÷ size(TO).
constexpr Pair kPairs[] = {
    {"FootInMetres", 1, "feet", "meter", "1", "1*1/3.280839895", "0.3048"},
    {"MileInKilometres", 1, "mile", "km", "1", "0.001/0.0006213711922", "5280*0.3048/1000"},
    {"NauticalMileInKilometres", 1, "해리", "km", "1", "0.001/0.000539957", "1852/1000"},
    {"UsMileIsTheNauticalMile", 1, "US mile", "km", "1", "0.001/0.000539957", "1852/1000"},
    {"UkMileIsTheAdmiraltyMile", 1, "UK mile", "feet", "1", "3.280839895/0.000539612", "6080"},
    {"PoundInKilograms", 7, "파운드", "kg", "1", "1/2.20462262", "0.45359237"},
    {"ShortTonInKilograms", 7, "US ton", "kg", "1", "1/0.001102", "2000*0.45359237"},
    {"UsGallonInLitres", 3, "gal(US)", "liter", "1", "1000/264.1720524",
     "231*0.0254*0.0254*0.0254*1000"},
    {"AcreInSquareMetres", 2, "에이커", "m²", "1", "1/0.000247106", "43560*0.3048*0.3048"},
    {"KnotInKilometresPerHour", 6, "노트", "km/hr", "1", "3.6/1.94384449", "1852/1000"},
    {"RadianInDegrees", 13, "라디안", "도", "1", "360/6.283184", "180/pi"},
    {"RadianPerSecondInDegreesPerSecond", 20, "rad/s", "deg/s", "1", "57.295878", "180/pi"},
    {"CalorieInJoules", 10, "cal", "J", "1", "1/0.238845897", "4.1868"},
    {"BtuInCalories", 10, "BTU", "cal", "1", "0.238845897/0.00094781712", "1055.05585262/4.1868"},
    {"BtuPerPoundInKilojoulesPerKilogram", 29, "Btu/lb", "kJ/kg", "1", "0.001/0.0004299228",
     "1055.05585262/0.45359237/1000"},
    {"ElectronvoltInJoules", 10, "eV", "J", "1", "1/6241457010000000000", "1.602176634E-19"},
    {"KilogramForceMetreInNewtonMetres", 23, "kgf.m", "N.m", "1", "1/0.101972", "9.80665"},
    {"KilogramForcePerSquareCmInKilopascals", 12, "kg/cm²", "kPa", "1", "1000/10.1971621",
     "9.80665*10000/1000"},
    // 1 PS is 0.73549875 kW, a tie at the 8th digit: 3 PS is not.
    {"MetricHorsepowerInKilowatts", 11, "PS(프랑스HP)", "kW", "3", "3*0.001/0.0013596",
     "3*75*9.80665/1000"},
    {"AmpereHourInCoulombs", 35, "Ah", "C(Coulomb)", "1", "1/0.000277778", "3600"},
    {"PetroleumBarrelsPerDayInCubicMetres", 4, "bbl/day", "m³/day", "1000",
     "1000*5.450828981/45.7141343", "1000*42*231*0.0254*0.0254*0.0254"},
    {"BarrelPerDayInUsGallonsPerDay", 4, "bbl/day", "US gal/day", "1", "1440/45.7141343", "42"},
    {"UsGallonPerMinuteInBarrelsPerHour", 4, "US gal/min", "bbl/h", "1", "1.904755596", "60/42"},
    {"IcePointInKelvin", 15, "섭씨[C]", "절대[K]", "0", "0+273", "0+273.15"},
    {"FahrenheitZeroInRankine", 15, "화씨[F]", "랭킨[R]", "0", "0+460", "0+459.67"},
    {"AbsoluteZeroInFahrenheit", 15, "절대[K]", "화씨[F]", "0", "(0-273)*9/5+32", "0*9/5-459.67"},
    {"AbsoluteZeroInRankine", 15, "절대[K]", "랭킨[R]", "0", "(0-273)*9/5+32+460", "0"},
    {"RankineInKelvin", 15, "랭킨[R]", "절대[K]", "100", "(100-460-32)*5/9+273", "100*5/9"},
    {"KelvinInCelsius", 15, "절대[K]", "섭씨[C]", "273.15", "273.15-273", "0"},
    {"BoilingPointInFahrenheit", 15, "섭씨[C]", "화씨[F]", "100", "100*9/5+32", "100*9/5+32"},
    {"BodyTemperatureInKelvin", 15, "화씨[F]", "절대[K]", "98.6", "(98.6-32)*5/9+273",
     "(98.6+459.67)*5/9"},
    {"CelsiusInRankine", 15, "섭씨[C]", "랭킨[R]", "-40", "-40*9/5+32+460", "(-40+273.15)*9/5"},
};

class ExactPairTest : public testing::TestWithParam<Pair> {
protected:
    std::string Convert(Values values) const {
        const Pair& p = GetParam();
        ConversionState state;
        return ConvertText(Category(p.id), PositionOf(p.id, p.from), PositionOf(p.id, p.to),
                           p.input, state, ".", 7, values);
    }
};

TEST_P(ExactPairTest, TableGivesWhatItsFactorsGive) {
    EXPECT_EQ(Convert(Values::Table), Rounded7(Expression(GetParam().table).Value()));
}

TEST_P(ExactPairTest, DefinitionsGiveWhatTheDefinitionsGive) {
    EXPECT_EQ(Convert(Values::Definitions), Rounded7(Expression(GetParam().defined).Value()));
}

TEST_P(ExactPairTest, TableIsTheDefault) {
    const Pair& p = GetParam();
    ConversionState state;
    EXPECT_EQ(ConvertText(Category(p.id), PositionOf(p.id, p.from), PositionOf(p.id, p.to),
                          p.input, state),
              Convert(Values::Table));
}

INSTANTIATE_TEST_SUITE_P(SettledUnits, ExactPairTest, testing::ValuesIn(kPairs),
                         [](const auto& i) { return std::string(i.param.name); });

// The figures the request for this mode names, as literal texts.
struct Shown {
    const char* name;
    int id;
    std::string_view from, to, input, table, defined;
};
void PrintTo(const Shown& s, std::ostream* os) { *os << s.name; }

constexpr Shown kShown[] = {
    {"Acre", 2, "에이커", "m²", "1", "4046.846", "4046.856"},
    {"IcePoint", 15, "섭씨[C]", "절대[K]", "0", "273", "273.15"},
    {"ShortTon", 7, "US ton", "kg", "1", "907.441", "907.1847"},
    {"BarrelsPerDay", 4, "bbl/day", "m³/day", "1000", "119.2373", "158.9873"},
    {"BarrelPerDayInGallons", 4, "bbl/day", "US gal/day", "1", "31.5001", "42"},
    {"NauticalMile", 1, "해리", "km", "1", "1.851999", "1.852"},
    {"AmpereHour", 35, "Ah", "C(Coulomb)", "1", "3599.997", "3600"},
    {"SpeedOfSoundKeepsItsFactor", 6, "음속", "m/sec", "1", "331.46", "331.46"},
};

class ShownTest : public testing::TestWithParam<Shown> {};

TEST_P(ShownTest, BothModes) {
    const Shown& s = GetParam();
    const int from = PositionOf(s.id, s.from), to = PositionOf(s.id, s.to);
    ConversionState state;
    EXPECT_EQ(ConvertText(Category(s.id), from, to, s.input, state, ".", 7, Values::Table), s.table);
    EXPECT_EQ(ConvertText(Category(s.id), from, to, s.input, state, ".", 7, Values::Definitions),
              s.defined);
}

INSTANTIATE_TEST_SUITE_P(Figures, ShownTest, testing::ValuesIn(kShown),
                         [](const auto& i) { return std::string(i.param.name); });

// A unit without a single definition keeps its table size; one with a definition
// uses it even where the table's factor agrees to 7 digits.
TEST(Definitions, UnitWithoutDefinitionKeepsItsTableSize) {
    const int sound = PositionOf(6, "음속");
    ASSERT_FALSE(HasDefinition(6, sound));
    EXPECT_EQ(DefinedSize(6, sound), TableSize(6, sound));
    const int inch = PositionOf(1, "inch");
    ASSERT_TRUE(HasDefinition(1, inch));
    EXPECT_EQ(DefinedSize(1, inch), 0.0254L);
}

// Every pair of every ratio category: value × size(FROM) ÷ size(TO) in that order.
TEST(Definitions, RatioIsSourceSizeTimesValueOverTargetSize) {
    for (int id = 1; id <= kCategoryCount; ++id) {
        if (id == kTemperatureCategory) continue;
        for (int from = 0; from < EntryCount(id); ++from)
            for (int to = 0; to < EntryCount(id); ++to) {
                const long double x = 2.5L;
                const long double want = x * DefinedSize(id, from) / DefinedSize(id, to);
                ASSERT_EQ(ValueByDefinitions(id, from, to, x), want) << id << ' ' << from << ' ' << to;
            }
    }
}

// The offsets cancel where a scale's zero is a decimal, so those inputs give 0 exactly.
struct Zero {
    const char* name;
    int from, to;
    long double input;
};
void PrintTo(const Zero& z, std::ostream* os) { *os << z.name; }

constexpr Zero kZeros[] = {
    {"KelvinAtIcePoint", 2, 0, 273.15L},  {"RankineAtIcePoint", 3, 0, 491.67L},
    {"FahrenheitAtAbsoluteZero", 1, 2, -459.67L}, {"FahrenheitAtRankineZero", 1, 3, -459.67L},
    {"CelsiusAtAbsoluteZero", 0, 2, -273.15L}, {"CelsiusAtRankineZero", 0, 3, -273.15L},
    {"RankineAtFahrenheitZero", 3, 1, 459.67L}, {"KelvinZeroInRankine", 2, 3, 0.0L},
    {"FahrenheitAtIcePoint", 1, 0, 32.0L},
};

class ZeroTest : public testing::TestWithParam<Zero> {};

TEST_P(ZeroTest, IsExactlyZero) {
    const Zero& z = GetParam();
    EXPECT_EQ(ValueByDefinitions(kTemperatureCategory, z.from, z.to, z.input), 0.0L);
}

INSTANTIATE_TEST_SUITE_P(Temperature, ZeroTest, testing::ValuesIn(kZeros),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Definitions, ConversionKeepsTheRulesContract) {
    const QuantityCategory& length = Category(1);
    ConversionState state{5.0L, 6.0L};
    // Empty input: empty result, nothing stored.
    EXPECT_EQ(ConvertText(length, 4, 6, "", state, ".", 7, Values::Definitions), "");
    EXPECT_EQ(state.LastInput, 5.0L);
    EXPECT_EQ(state.LastResult, 6.0L);
    // A bad input: the parse error, nothing stored.
    try {
        ConvertText(length, 4, 6, "abc", state, ".", 7, Values::Definitions);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(state.LastInput, 5.0L);
    // A result beyond the extended range: the input is stored, the result is not.
    try {
        ConvertText(length, 5, 0, "1E4931", state, ".", 7, Values::Definitions);  // km to nm
        ADD_FAILURE() << "no overflow";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "Floating point overflow");
    }
    EXPECT_EQ(state.LastInput, ParseDecimal("1E4931"));
    EXPECT_EQ(state.LastResult, 6.0L);
    // A completed conversion stores both; the separator is the caller's.
    EXPECT_EQ(ConvertText(length, 7, 4, "2,5", state, ",", 7, Values::Definitions), "0,762");
    EXPECT_EQ(state.LastInput, 2.5L);
    EXPECT_EQ(state.LastResult, 2.5L * 0.3048L);
    // Temperature too.
    EXPECT_EQ(ConvertText(Category(15), 0, 2, "", state, ".", 7, Values::Definitions), "");
    EXPECT_EQ(ConvertText(Category(15), 0, 2, "-273.15", state, ".", 7, Values::Definitions), "0");
}

struct BadPosition {
    const char* name;
    int id, from, to;
};
void PrintTo(const BadPosition& b, std::ostream* os) { *os << b.name; }

constexpr BadPosition kBadPositions[] = {
    {"RatioSourceNegative", 1, -1, 0}, {"RatioTargetPastEnd", 1, 0, 27},
    {"TemperatureSourcePastEnd", 15, 4, 0}, {"TemperatureTargetNegative", 15, 0, -1},
};

class BadPositionTest : public testing::TestWithParam<BadPosition> {};

TEST_P(BadPositionTest, IsRefused) {
    const BadPosition& b = GetParam();
    ConversionState state;
    EXPECT_THROW(ConvertText(Category(b.id), b.from, b.to, "1", state, ".", 7, Values::Definitions),
                 std::out_of_range);
    EXPECT_THROW(ValueByDefinitions(b.id, b.from, b.to, 1.0L), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(Positions, BadPositionTest, testing::ValuesIn(kBadPositions),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
