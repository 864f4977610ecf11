// SPDX-License-Identifier: MIT
// The result-text checker that the fuzz targets and the randomized window run rely
// on: it must take every shape the display writes and refuse near misses, or those
// checks would pass vacuously.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "NumberText.h"

using mervalo::check::ReadNumberText;

namespace {

// Feeds sample texts to ReadNumberText and checks whether it accepts or refuses them. A row
// carries the text with the separator and digit limit it is read under, since the same text can be
// valid under one setting and not another. The rows run through one parameterized test.
struct Shape {
    const char* name;
    std::string_view text;
    std::string_view sep;
    // The limit also decides where the scientific form may begin, not just how many digits may
    // appear.
    int digits;
    bool accepted;
};
void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }

// At 7 digits, 1.234568E7 has eight integer places and needs the exponent, while 1E3 has four and
// is refused. For small values, 0.0001234568 has three zeros after the separator and passes;
// 0.00001 has four and does not.
constexpr Shape kShapes[] = {
    {"Zero", "0", ".", 7, true},
    {"Integer", "1234567", ".", 7, true},
    {"PaddedInteger", "100", ".", 7, true},
    {"Fixed", "39.37008", ".", 7, true},
    {"FixedComma", "39,37008", ",", 7, true},
    {"SmallFixed", "0.0001234568", ".", 7, true},
    {"Negative", "-2.5", ".", 7, true},
    {"Scientific", "1.234568E7", ".", 7, true},
    {"ScientificNegativeExponent", "-1.057023E-16", ".", 7, true},
    {"SmallestDenormal", "3.6452E-4951", ".", 7, true},
    {"LongerPrecision", "12345678", ".", 8, true},
    {"EightDigitsAtSeven", "12345678", ".", 7, false},
    {"TooManyDigits", "1.2345678", ".", 7, false},
    {"TrailingSeparator", "1.", ".", 7, false},
    {"TrailingFractionZero", "1.50", ".", 7, false},
    {"LeadingZero", "01", ".", 7, false},
    {"PlusSign", "+1", ".", 7, false},
    {"NegativeZero", "-0", ".", 7, false},
    {"ExponentPlus", "1E+7", ".", 7, false},
    {"ExponentLeadingZero", "1E07", ".", 7, false},
    {"LowercaseE", "1e7", ".", 7, false},
    {"ScientificInFixedRange", "1E3", ".", 7, false},
    {"FixedBelowRange", "0.00001", ".", 7, false},
    {"TwoDigitsBeforeExponent", "12E7", ".", 7, false},
    {"WrongSeparator", "39.37008", ",", 7, false},
    {"Blank", " 1", ".", 7, false},
    {"Empty", "", ".", 7, false},
    {"Message", "Floating point overflow", ".", 7, false},
};

class NumberTextShape : public testing::TestWithParam<Shape> {};

TEST_P(NumberTextShape, AcceptsOnlyWhatTheDisplayWrites) {
    const Shape& c = GetParam();
    // Acceptance alone is compared; the digits and exponent taken from the text are not looked at.
    EXPECT_EQ(ReadNumberText(c.text, c.sep, c.digits).has_value(), c.accepted) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Grammar, NumberTextShape, testing::ValuesIn(kShapes),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
