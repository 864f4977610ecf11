// SPDX-License-Identifier: MIT
// mervalo-cli run in-process through RunCli: what it prints, what it reports and its
// exit status, for the conversion modes, the listings and the command-line rules.
// Expected results are the converter's published texts, not recomputed here.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UnitCount.h"

#include "Cli.h"
#include "Convert.h"
#include "CliRun.h"

namespace {

using mervalo::cli::RunCli;
using namespace std::string_literals;

// One command line with its complete expected outcome. The four tables of this type run through
// the single CliRun test, which compares whole strings, so an expected text needs its final
// newline and an empty err asserts that nothing was reported.
struct CliCase {
    // Becomes the last part of the generated test name through CaseName. GoogleTest therefore
    // needs it to be unique within its table and free of blanks and punctuation.
    const char* name;
    std::vector<std::string> args;
    std::string out;
    std::string err;
    // In these tables 0 is success, 1 a value that cannot be read or converted, and 2 a command
    // line that is rejected.
    int status;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CliCase. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

// ---- Conversions: one value, FROM and TO, as the window shows the result. ----
const CliCase kConversions[] = {
    {"MeterToInch", {"1", "meter", "inch"}, "39.37008\n", "", 0},
    {"ExactKoreanLabels", {"1", "평", "m²"}, "3.305785\n", "", 0},
    {"NegativeValueIsNotAnOption", {"-3", "feet", "meter"}, "-0.9144\n", "", 0},
    {"NegativeFractionWithoutDigitBeforePoint", {"-.5", "meter", "cm"}, "-50\n", "", 0},
    {"DoubleDashEndsOptions", {"--", "-40", "C", "F"}, "-40\n", "", 0},
    {"OptionsAfterOperands", {"1", "mile", "km", "-p", "10"}, "1.609344\n", "", 0},
    {"PrecisionThree", {"-p", "3", "1", "meter", "inch"}, "39.4\n", "", 0},
    {"PrecisionAttached", {"-p3", "1", "meter", "inch"}, "39.4\n", "", 0},
    {"PrecisionEighteen", {"--precision=18", "1", "meter", "inch"}, "39.37007874\n", "", 0},
    {"PrecisionMovesScientificForm", {"-p", "8", "12345678", "meter", "meter"}, "12345678\n", "", 0},
    {"FewerDigitsSwitchEarlier", {"-p", "3", "1234", "meter", "meter"}, "1.23E3\n", "", 0},
    {"SmallSwitchStaysAtTenThousandth", {"-p", "12", "0.00001", "meter", "meter"}, "1E-5\n", "", 0},
    {"EmptyValueGivesEmptyLine", {"", "meter", "inch"}, "\n", "", 0},
    {"EmptyValueTemperature", {"", "C", "F"}, "\n", "", 0},
    {"LargeResultScientific", {"1", "MegaParsec", "meter"}, "3.085678E22\n", "", 0},
    {"SmallResultScientific", {"1", "meter", "광년"}, "1.057023E-16\n", "", 0},
    {"UnderflowIsSilent", {"1E-4940", "페르미", "meter"}, "0\n", "", 0},
};

// ---- Aliases: keyboard spellings of the label symbols. ----
const CliCase kAliases[] = {
    {"SuperscriptTwo", {"1", "m2", "평"}, "0.3025\n", "", 0},
    {"SuperscriptThree", {"1", "cc", "m3"}, "1E-6\n", "", 0},
    {"SuperscriptInCompound", {"1", "Btu/ft2h", "W/m2"}, "3.154594\n", "", 0},
    {"LetterUForMu", {"1", "um", "meter"}, "1E-6\n", "", 0},
    {"MicroSignForMu", {"1", "\u00B5m", "meter"}, "1E-6\n", "", 0},
    {"GreekMuExact", {"1", "\u03BCm", "meter"}, "1E-6\n", "", 0},
    {"MixedSpellings", {"1", "\u00B5Sv", "mrem"}, "0.1\n", "", 0},
    {"DegreeSignsAsLetters", {"1", "Btu/ft.hF", "W/mC"}, "1.730736\n", "", 0},
    {"TemperatureLetters", {"100", "C", "F"}, "212\n", "", 0},
    {"TemperatureKelvinToRankine", {"0", "K", "R"}, "0.6\n", "", 0},
    {"TemperatureDegreeSigns", {"100", "\u2103", "\u2109"}, "212\n", "", 0},
    {"TemperatureFullLabels", {"1", "화씨[F]", "섭씨[C]"}, "-17.22222\n", "", 0},
    // The degree sign followed by a letter, as most keyboards and documents write it.
    {"DegreeSignAndLetter", {"100", "\u00B0C", "\u00B0F"}, "212\n", "", 0},
    {"DegreeSignAndLetterToKelvin", {"0", "\u00B0C", "K"}, "273\n", "", 0},
    {"DegreeSignAndLetterInCompound", {"1", "Btu/ft.h\u00B0F", "W/m\u00B0C"}, "1.730736\n", "", 0},
    {"DegreeSignAndLetterBesideSymbol", {"2", "W/m\u00B0C", "W/m\u2103"}, "2\n", "", 0},
    {"DegreeSignWithLowerCaseIsUnknown",
     {"100", "\u00B0c", "F"},
     "",
     "mervalo-cli: unknown unit '\u00B0c'; did you mean '\u00B0C' or '\u00B0F'?\n",
     2},
    {"DegreeSignKelvinIsUnknown",
     {"0", "\u00B0K", "C"},
     "",
     "mervalo-cli: unknown unit '\u00B0K'; did you mean '\u00B0C', '\u00B0F' or 'K'?\n",
     2},
    {"CaseCountsMilliMega", {"1", "mW", "MW"}, "1E-9\n", "", 0},
    // Where case tells two units apart, no case is guessed; both are suggested, and
    // beside a power nothing else.
    {"CaseCountsLowerIsUnknown",
     {"1", "mw", "MW"},
     "",
     "mervalo-cli: unknown unit 'mw'; did you mean 'mW' or 'MW'?\n",
     2},
    // "R" is roentgen exactly and Rankine only by its bracketed letter.
    {"ExactLabelBeatsLetter", {"1", "R", "mR"}, "1000\n", "", 0},
    {"ExactLabelsBeatLetters", {"2.5", "R", "R"}, "2.5\n", "", 0},
};

// ---- Category: -c by id, caption or English name; automatic otherwise. ----
const CliCase kCategories[] = {
    {"AmbiguousNamesEachCategory",
     {"1", "분", "초"},
     "",
     "mervalo-cli: both '분' and '초' are in several categories: 5 시간 (time), 13 각 (angle); "
     "choose one with -c\n",
     2},
    {"ById", {"-c", "5", "1", "분", "초"}, "60\n", "", 0},
    {"ByKoreanCaption", {"-c", "각", "1", "도", "분"}, "60\n", "", 0},
    {"ByEnglishNameAnyCase", {"-c", "TiMe", "1", "시간", "분"}, "60\n", "", 0},
    {"ByNameWithBlanks", {"--category", "volume flow rate", "1", "US gal/min", "liter/min"},
     "3.785298\n", "", 0},
    {"ByNameAttached", {"--category=angle", "90", "도", "라디안"}, "1.570796\n", "", 0},
    {"SameLabelOtherMeaning", {"1", "dyne", "mg"}, "1.019716\n", "", 0},
    {"UnitsOfDifferentCategories",
     {"1", "meter", "kg"},
     "",
     "mervalo-cli: no category holds both 'meter' and 'kg' ('meter': 1 길이 (length); 'kg': 7 "
     "질량 (mass))\n",
     2},
    {"UnknownUnit",
     {"1", "parsex", "meter"},
     "",
     "mervalo-cli: unknown unit 'parsex'; did you mean 'parsec'?\n",
     2},
    {"UnitNotInChosenCategory",
     {"-c", "mass", "1", "meter", "inch"},
     "",
     "mervalo-cli: no unit 'meter' in 7 질량 (mass); 'mervalo-cli --list 7' shows its units\n",
     2},
    {"UnknownCategoryId",
     {"-c", "44", "1", "meter", "inch"},
     "",
     "mervalo-cli: unknown category '44'; 'mervalo-cli --list' shows the categories\n",
     2},
    {"CategoryZero",
     {"-c", "0", "1", "meter", "inch"},
     "",
     "mervalo-cli: unknown category '0'; 'mervalo-cli --list' shows the categories\n",
     2},
    {"TemperatureByCaption", {"-c", "온도", "0", "절대[K]", "화씨[F]"}, "-459.4\n", "", 0},
};

// ---- Failures and usage errors: message on stderr, exit 1 or 2. ----
const CliCase kFailures[] = {
    {"UnreadableValue",
     {"abc", "meter", "inch"},
     "",
     "mervalo-cli: 'abc' is not a valid floating point value\n",
     1},
    {"ThousandsSeparatorRejected",
     {"1,000", "meter", "inch"},
     "",
     "mervalo-cli: '1,000' is not a valid floating point value\n",
     1},
    {"BlankValue", {" ", "meter", "inch"}, "", "mervalo-cli: ' ' is not a valid floating point value\n", 1},
    {"PercentEchoedLiterally",
     {"%s%n", "meter", "inch"},
     "",
     "mervalo-cli: '%s%n' is not a valid floating point value\n",
     1},
    {"Overflow", {"1E4930", "meter", "페르미"}, "", "mervalo-cli: Floating point overflow\n", 1},
    {"TemperatureOverflow", {"1E4932", "C", "F"}, "", "mervalo-cli: Floating point overflow\n", 1},
    {"NoArguments",
     {},
     "",
     "mervalo-cli: missing VALUE or FROM; 'mervalo-cli --help' shows the usage\n",
     2},
    {"TooManyArguments",
     {"1", "meter", "inch", "feet"},
     "",
     "mervalo-cli: too many arguments; 'mervalo-cli --help' shows the usage\n",
     2},
    {"UnknownShortOption",
     {"-x", "1", "meter", "inch"},
     "",
     "mervalo-cli: unknown option '-x'; 'mervalo-cli --help' lists them\n",
     2},
    {"UnknownLongOption",
     {"--frobnicate"},
     "",
     "mervalo-cli: unknown option '--frobnicate'; 'mervalo-cli --help' lists them\n",
     2},
    {"PrecisionZero",
     {"-p", "0", "1", "meter", "inch"},
     "",
     "mervalo-cli: precision must be a whole number from 1 to 18, not '0'\n",
     2},
    {"PrecisionNineteen",
     {"-p", "19", "1", "meter", "inch"},
     "",
     "mervalo-cli: precision must be a whole number from 1 to 18, not '19'\n",
     2},
    {"PrecisionNotANumber",
     {"-p", "x", "1", "meter", "inch"},
     "",
     "mervalo-cli: precision must be a whole number from 1 to 18, not 'x'\n",
     2},
    {"PrecisionMissing", {"1", "meter", "inch", "-p"}, "", "mervalo-cli: option -p needs a value\n", 2},
    {"CategoryMissing", {"-c"}, "", "mervalo-cli: option -c needs a value\n", 2},
    {"BatchNeedsTo",
     {"-", "meter"},
     "",
     "mervalo-cli: reading values from standard input needs FROM and TO (or neither)\n",
     2},
    {"InvalidUtf8Unit",
     {"1", "\xff\xfe", "inch"},
     "",
     "mervalo-cli: unknown unit '\xff\xfe'; 'mervalo-cli --list 1' shows the units of 1 길이 "
     "(length)\n",
     2},
    // A usage error wins over an unreadable value: nothing is converted.
    {"UsageBeforeValue",
     {"abc", "meter", "kg"},
     "",
     "mervalo-cli: no category holds both 'meter' and 'kg' ('meter': 1 길이 (length); 'kg': 7 "
     "질량 (mass))\n",
     2},
};

// Carries no state of its own: it only binds the parameter type, so that several tables can be
// instantiated over one test body.
class CliRun : public testing::TestWithParam<CliCase> {};

TEST_P(CliRun, PrintsReportsAndExits) {
    const CliCase& c = GetParam();
    // No input is passed, so cases that need lines on standard input belong in kBatch instead.
    const Outcome o = Cli(c.args);
    // EXPECT rather than ASSERT, so that one run shows a wrong text together with the error
    // message and status that explain it.
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.status, c.status);
}

// Generic on purpose: it reads nothing but param.name, so it serves CliCase, BatchCase and
// BelowZeroCase alike.
auto CaseName = [](const auto& i) { return std::string(i.param.name); };
// The first argument prefixes the test names, as in
// Conversions/CliRun.PrintsReportsAndExits/MeterToInch. Names therefore have to be unique only
// within one table, and the prefix has to differ between instantiations of the same fixture.
INSTANTIATE_TEST_SUITE_P(Conversions, CliRun, testing::ValuesIn(kConversions), CaseName);
INSTANTIATE_TEST_SUITE_P(Aliases, CliRun, testing::ValuesIn(kAliases), CaseName);
INSTANTIATE_TEST_SUITE_P(Categories, CliRun, testing::ValuesIn(kCategories), CaseName);
INSTANTIATE_TEST_SUITE_P(Failures, CliRun, testing::ValuesIn(kFailures), CaseName);

// ---- Every unit of a category: VALUE FROM without TO. ----
TEST(CliAllUnits, OneLinePerEntryInListOrder) {
    // With TO left out, the category follows from FROM alone and the output has one label, tab,
    // value line for each of its units, FROM itself included (here with the value 1).
    const Outcome o = Cli({"1", "Wb(weber)"});
    EXPECT_EQ(o.out, "Maxwell\t1E8\nWb(weber)\t1\n");
    EXPECT_EQ(o.status, 0);
    // Traces the table's formulas: 100 × 1.8 + 32 = 212 ℉, 100 + 273 = 373 K and 212 + 460 = 672
    // R. The whole offsets 273 and 460 are the default; -e in kBelowZero selects 273.15 and
    // 459.67.
    EXPECT_EQ(Cli({"100", "C"}).out, "섭씨[C]\t100\n화씨[F]\t212\n절대[K]\t373\n랭킨[R]\t672\n");
}

TEST(CliAllUnits, CoversTheWholeList) {
    const Outcome o = Cli({"-c", "energy", "1", "J"});
    // A row ends in exactly one newline, so counting newlines counts rows without splitting the
    // text.
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 28);
    EXPECT_NE(o.out.find("eV\t6.241457E18\n"), std::string::npos);
}

// An unreadable value fails before any row is written: no output and one message. An overflow, in
// the next test, is found separately for each unit and so leaves the other rows intact.
TEST(CliAllUnits, UnreadableValueReportedOnce) {
    const Outcome o = Cli({"abc", "meter"});
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "mervalo-cli: 'abc' is not a valid floating point value\n");
    EXPECT_EQ(o.status, 1);
}

TEST(CliAllUnits, OverflowEmptiesOnlyItsOwnLines) {
    // 1E4930 metres leaves the extended range in nm, μm, mm, mil, Aungstrom and 페르미.
    const Outcome o = Cli({"1E4930", "meter"});
    // One failed row is enough for status 1, even though the remaining rows carry good results.
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 28);  // 27 rows and 치
    // A failed row keeps its label and tab and has an empty value, so the number and order of rows
    // do not depend on the value converted.
    EXPECT_NE(o.out.find("nm\t\n"), std::string::npos);
    EXPECT_NE(o.out.find("페르미\t\n"), std::string::npos);
    // The largest result that still fits: 1E4930 m is 1E4932 cm, just under the extended format's
    // limit of about 1.19E4932. In mm it would be 1E4933, which overflows.
    EXPECT_NE(o.out.find("cm\t1E4932\n"), std::string::npos);
    EXPECT_NE(o.out.find("km\t1E4927\n"), std::string::npos);
    // The message names no unit, so the six reports are identical, and comparing the whole text
    // also checks how many there are.
    std::string sixReports;
    for (int k = 0; k < 6; ++k) sixReports += "mervalo-cli: Floating point overflow\n";
    EXPECT_EQ(o.err, sixReports);
}

// ---- Batch: one value per line from standard input. ----
struct BatchCase {
    // Used by CaseName under the same naming rules as CliCase::name.
    const char* name;
    // Held as std::string because the bytes may include NUL. A literal with an embedded NUL needs
    // the s suffix, or the conversion from a char pointer would stop there; adjacent literals are
    // joined first, so one suffix covers them all.
    std::string input, out, err;
    // A single failed line makes this 1, although the lines around it are still converted.
    int status;
};
// Same purpose as the overload for CliCase: a failure shows the case name, not raw bytes.
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

// Values are metres converted to inches at the default seven digits: 2.5 × 39.37007874 =
// 98.42519685, printed as 98.4252 because trailing zeros are dropped. Blank, comment and failed
// lines each yield an empty output line, so output line n belongs to input line n, and messages
// count lines from 1.
const BatchCase kBatch[] = {
    {"OneResultPerLine", "1\n2.5\n-3\n", "39.37008\n98.4252\n-118.1102\n", "", 0},
    {"LastLineWithoutNewline", "1\n2", "39.37008\n78.74016\n", "", 0},
    {"NoInputNoOutput", "", "", "", 0},
    {"EmptyLineGivesEmptyLine", "1\n\n2\n", "39.37008\n\n78.74016\n", "", 0},
    {"WindowsLineEnds", "1\r\n2.5\r\n", "39.37008\n98.4252\n", "", 0},
    {"TabsAndBlanksAroundAValue", "\t5\t\n5 \n \t 2\n", "196.8504\n196.8504\n78.74016\n", "", 0},
    {"CommentAndBlankLinesKeepTheirPlace",
     "# sheet\n1\n   # indented\n \t \n2\n",
     "\n39.37008\n\n\n78.74016\n",
     "",
     0},
    {"HashInsideAValueIsNoComment",
     "1#2\n",
     "\n",
     "mervalo-cli: line 1: '1#2' is not a valid floating point value\n",
     1},
    {"FailedLineKeepsItsPlace",
     "1\nabc\n2\n",
     "39.37008\n\n78.74016\n",
     "mervalo-cli: line 2: 'abc' is not a valid floating point value\n",
     1},
    {"OnlyOneCarriageReturnDropped",
     "1\r\r\n",
     "\n",
     "mervalo-cli: line 1: '1\r' is not a valid floating point value\n",
     1},
    {"NulAndInvalidUtf8Echoed",
     "1\0x\n\xff\xfe\n3\n"s,
     "\n\n118.1102\n",
     "mervalo-cli: line 1: '1\0x' is not a valid floating point value\n"s
     "mervalo-cli: line 2: '\xff\xfe' is not a valid floating point value\n",
     1},
    {"OverflowLine", "1E4932\n1\n", "\n39.37008\n", "mervalo-cli: line 1: Floating point overflow\n", 1},
};

// Separate from CliRun because these cases vary the input while the command line stays fixed.
class CliBatch : public testing::TestWithParam<BatchCase> {};

TEST_P(CliBatch, WritesOneLinePerInputLine) {
    const BatchCase& c = GetParam();
    // The lone - in the place of VALUE selects reading from standard input. The category is given
    // here; the next test leaves it to be found from the units.
    const Outcome o = Cli({"-c", "length", "-", "meter", "inch"}, c.input);
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Lines, CliBatch, testing::ValuesIn(kBatch), CaseName);

TEST(CliBatchMode, TemperatureAndAutomaticCategory) {
    // Fixed points that are easy to check: 32 ℉ is 0 ℃, 212 ℉ is 100 ℃, and the two scales meet at
    // -40.
    const Outcome o = Cli({"-", "F", "C"}, "32\n212\n-40\n");
    EXPECT_EQ(o.out, "0\n100\n-40\n");
    EXPECT_EQ(o.status, 0);
}

TEST(CliBatchMode, OverlongLineFailsAloneAndReadingGoesOn) {
    // Made of digits only, so nothing but the length can be the reason for rejecting it.
    const std::string longLine(mervalo::cli::kMaxLineBytes + 10, '1');
    const Outcome o = Cli({"-", "meter", "inch"}, "1\n" + longLine + "\n2\n");
    // The long line yields one empty line, so its excess bytes must be dropped up to the newline.
    // If the ten bytes past the limit were read as a line of their own, an extra result would
    // appear before that of 2.
    EXPECT_EQ(o.out, "39.37008\n\n78.74016\n");
    // The number is written out instead of being built from kMaxLineBytes, so changing the
    // constant fails here until the expected text is changed too.
    EXPECT_EQ(o.err, "mervalo-cli: input line 2 is longer than 65536 bytes\n");
    EXPECT_EQ(o.status, 1);
}

TEST(CliBatchMode, LineOfMaximumLengthIsRead) {
    // 65536 bytes: blanks around a value are allowed by the number grammar.
    std::string line(mervalo::cli::kMaxLineBytes, ' ');
    // One digit followed by 65535 blanks: the line fills the limit exactly and still reads as 1.
    line[0] = '1';
    // The same line is sent twice, first ended by a newline and then by the end of input. The
    // newline does not count towards the limit.
    const Outcome o = Cli({"-", "meter", "inch"}, line + "\n" + line);
    EXPECT_EQ(o.out, "39.37008\n39.37008\n");
    EXPECT_EQ(o.status, 0);
}

// Neighbouring values differ and repeat only after seven lines, so a line lost, doubled or swapped
// anywhere in the 20000 shifts the output against the expected text.
TEST(CliBatchMode, ManyLinesStayInStep) {
    std::string input, expected;
    for (int k = 0; k < 20000; ++k) {
        input += std::to_string(k % 7) + "\n";
        // Results for 0 to 6 metres written out as text, for example 6 × 39.37007874 =
        // 236.22047244, which rounds to 236.2205. The index k % 7 stays within these seven
        // entries.
        static const char* const kInches[] = {"0", "39.37008", "78.74016", "118.1102",
                                              "157.4803", "196.8504", "236.2205"};
        expected += std::string(kInches[k % 7]) + "\n";
    }
    EXPECT_EQ(Cli({"-", "meter", "inch"}, input).out, expected);
}

// ---- The locale's decimal separator, in and out; '.' is read in every locale. ----
TEST(CliSeparator, CommaReadAndWritten) {
    // The third argument of Cli is the decimal separator. 1.5 × 39.37007874 = 59.05511811, rounded
    // to seven digits and written with a comma.
    EXPECT_EQ(Cli({"1,5", "meter", "inch"}, "", ",").out, "59,05512\n");
    // A minus followed by the separator must be taken as a number, not as a short option.
    EXPECT_EQ(Cli({"-,5", "meter", "cm"}, "", ",").out, "-50\n");
    EXPECT_EQ(Cli({"-", "meter", "inch"}, "2,5\n", ",").out, "98,4252\n");
    // Reading a point does not change how results are written: the output keeps the comma.
    const Outcome point = Cli({"1.5", "meter", "inch"}, "", ",");
    EXPECT_EQ(point.out, "59,05512\n");
    EXPECT_EQ(point.status, 0);
    EXPECT_EQ(Cli({"-.5", "meter", "cm"}, "", ",").out, "-50\n");
    // Twelve bytes hold the first row (nine with its newline) and the start of the next label,
    // where μ takes two bytes in UTF-8 and m one. This shows the separator in front of the
    // exponent as well.
    EXPECT_EQ(Cli({"2.5", "meter"}, "", ",").out.substr(0, 12), "nm\t2,5E9\nμm");
    // Both separators in one number, or two points, still fail with the text as typed.
    const Outcome both = Cli({"-", "meter", "inch"}, "1,5.5\n1.5.5\n1.5\n", ",");
    // The last input line uses the point and converts, which shows that the two failures come from
    // the extra separators and not from the point itself.
    EXPECT_EQ(both.out, "\n\n59,05512\n");
    EXPECT_EQ(both.err,
              "mervalo-cli: line 1: '1,5.5' is not a valid floating point value\n"
              "mervalo-cli: line 2: '1.5.5' is not a valid floating point value\n");
    EXPECT_EQ(both.status, 1);
}

// ---- Listings. ----
std::vector<std::vector<std::string>> Rows(const std::string& text) {
    // Splits a listing into lines and each line into its tab-separated fields. A final newline
    // adds no row, and empty fields are kept: "2\tx\t\t0" gives four fields, the third empty, as
    // the temperature rows require.
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            // Without a further tab, find returns npos and the count becomes very large; substr
            // cuts it at the end of the line, so the last field needs no special case.
            fields.push_back(line.substr(start, tab - start));
            // Tested only after the field is stored; otherwise the last field of a line would be
            // lost.
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

TEST(CliList, AllCategoriesWithCounts) {
    const Outcome o = Cli({"--list"});
    // ASSERT here and below stops the test before rows and fields are indexed, which would be
    // undefined behaviour on a shorter listing.
    ASSERT_EQ(o.status, 0);
    const auto rows = Rows(o.out);
    ASSERT_EQ(rows.size(), 43u);
    int total = 0;
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 4u);
        // The fourth field holds the number of units. std::stoi throws on text that does not start
        // with a number, which also fails the test.
        total += std::stoi(r[3]);
    }
    // Ties the printed counts to the tables themselves, so units added to a category must show up
    // in its count.
    EXPECT_EQ(static_cast<std::size_t>(total), UnitCount());
    // Categories are listed in the order of their ids from 1, so the row index is the id minus
    // one.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "길이", "length", "27"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"4", "유량", "volume flow rate", "27"}));
    EXPECT_EQ(rows[14], (std::vector<std::string>{"15", "온도", "temperature", "4"}));
    EXPECT_EQ(rows[42], (std::vector<std::string>{"43", "흡수선량", "absorbed dose", "5"}));
}

TEST(CliList, FactorsReadBackExactly) {
    int entries = 0;
    // Walks the tables in memory and compares them with what the program prints, so units added
    // later are covered without a new case here.
    for (const mervalo::QuantityCategory& c : mervalo::Categories()) {
        const Outcome o = Cli({"--list", std::to_string(c.id)});
        ASSERT_EQ(o.status, 0);
        const auto rows = Rows(o.out);
        ASSERT_EQ(rows.size(), c.entries.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            ++entries;
            ASSERT_EQ(rows[k].size(), 4u);
            // Positions count from 0, while category ids count from 1.
            EXPECT_EQ(rows[k][0], std::to_string(k));
            EXPECT_EQ(rows[k][1], c.entries[k].label);
            // Temperatures are converted by formulas with offsets, which no single factor can
            // express, so their factor column is empty.
            if (c.kind == mervalo::CategoryKind::Temperature) {
                EXPECT_EQ(rows[k][2], "");
            } else {
                // Compared without a tolerance: the printed digits must parse back to the very
                // value stored, so rounding a factor for display would fail here.
                EXPECT_EQ(mervalo::ParseDecimal(rows[k][2]), c.entries[k].factor.value)
                    << c.id << " " << rows[k][1] << " " << rows[k][2];
            }
        }
    }
    // Shows that the loops really visited all the units; with an empty category list the checks
    // inside them would pass without testing anything.
    EXPECT_EQ(static_cast<std::size_t>(entries), UnitCount());
}

TEST(CliList, FactorsKeepTheirTabulatedDigits) {
    const auto rows = Rows(Cli({"--list", "length"}).out);
    ASSERT_EQ(rows.size(), 27u);
    // Factors are listed with their full tabulated digits, here ten, and not rounded to the seven
    // digits of a conversion result.
    EXPECT_EQ(rows[6], (std::vector<std::string>{"6", "inch", "39.37007874", "0"}));
    EXPECT_EQ(rows[10][2], "0.0006213711922");
    // Small factors are listed with a lower-case e, unlike the capital E of conversion results.
    // The row before shows that 0.0006213711922 still stays in plain form.
    EXPECT_EQ(rows[13][2], "3.240778655e-17");
    const auto mass = Rows(Cli({"--list", "질량"}).out);
    EXPECT_EQ(mass[17][2], "0.266666666667");
}

TEST(CliList, FactorsUseTheSeparator) {
    const auto rows = Rows(Cli({"--list", "1"}, "", ",").out);
    EXPECT_EQ(rows[6][2], "39,37007874");
}

// The DEVIATION column: signed fraction, 0 when exact, - without a definition.
struct ListDeviationCase {
    const char* name;
    // Passed unchanged to --list; these cases use ids, but a caption or an English name would work
    // as well.
    std::string category;
    // Index from 0 within the category, equal to the position the listing prints in its first
    // column.
    std::size_t row;
    std::string label, deviation;
};
void PrintTo(const ListDeviationCase& c, std::ostream* os) { *os << c.name; }

// Deviations are fractions, not percentages: 0.000282 means 0.0282 percent, and -0.25 means a
// quarter too small. Rows are addressed by position, so inserting a unit into a table moves the
// numbers after it.
const ListDeviationCase kListDeviations[] = {
    {"UsTonTooLarge", "7", 7, "US ton", "0.000282"},
    {"KgIsBase", "7", 4, "kg", "0"},
    {"DyneInMassHasNoDefinition", "7", 9, "dyne", "-"},
    {"LightYearTooSmall", "1", 24, "광년", "-0.0000214"},
    {"UsMileIsTheNauticalMile", "1", 20, "US mile", "-0.000000364"},
    {"BarrelPerDayIsThePetroleumBarrel", "4", 26, "bbl/day", "-0.25"},
    {"CubicMetrePerSecond", "4", 21, "m³/sec", "0.0000348"},
    {"KoreanRefrigerationTon", "11", 13, "냉동톤", "-0.09"},
    {"KgfMetreTorque", "23", 2, "kgf.m", "-0.00000371"},
};

class CliListDeviationTest : public testing::TestWithParam<ListDeviationCase> {};

TEST_P(CliListDeviationTest, FourthColumn) {
    const auto& c = GetParam();
    const auto rows = Rows(Cli({"--list", c.category}).out);
    // Strictly greater, because row is an index: row 26 needs at least 27 rows.
    ASSERT_GT(rows.size(), c.row);
    ASSERT_EQ(rows[c.row].size(), 4u);
    // Checked along with the deviation so that a shifted table shows up as a wrong label instead
    // of a puzzling number.
    EXPECT_EQ(rows[c.row][1], c.label);
    EXPECT_EQ(rows[c.row][3], c.deviation);
}

INSTANTIATE_TEST_SUITE_P(Rows, CliListDeviationTest, testing::ValuesIn(kListDeviations),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(CliList, DeviationUsesTheSeparator) {
    const auto rows = Rows(Cli({"--list", "7"}, "", ",").out);
    // Row 7 of category 7 is the US ton, the value kListDeviations expects as 0.000282 with a
    // point.
    EXPECT_EQ(rows[7][3], "0,000282");
}

TEST(CliList, HelpDescribesTheDeviationColumn) {
    const std::string help = Cli({"--help"}).out;
    // The order given in the help is the order in which these tests index the fields, 0 to 3.
    EXPECT_NE(help.find("(POSITION, LABEL, FACTOR, DEVIATION)"), std::string::npos);
    EXPECT_NE(help.find("- for a unit with no single exact definition"), std::string::npos);
}

TEST(CliList, CategoryFromOption) {
    // A category given with -c restricts --list just as an operand does. The two tabs in a row are
    // the empty factor column.
    EXPECT_EQ(Cli({"-c", "15", "--list"}).out,
              "0\t섭씨[C]\t\t0\n1\t화씨[F]\t\t0\n2\t절대[K]\t\t0\n3\t랭킨[R]\t\t0\n");
}

TEST(CliList, CategoryAttachedWithEquals) {
    const Outcome attached = Cli({"--list=길이"});
    EXPECT_EQ(attached.status, 0);
    EXPECT_EQ(attached.err, "");
    EXPECT_EQ(attached.out, Cli({"--list", "길이"}).out);
    // Attached with an equals sign, a name with blanks is still one argument, and it selects the
    // same listing as the id 4.
    EXPECT_EQ(Cli({"--list=volume flow rate"}).out, Cli({"--list", "4"}).out);
}

TEST(CliList, CategoryAttachedButEmptyOrTwice) {
    // An empty attached category is an error and does not fall back to the plain --list, which
    // shows all categories.
    const Outcome empty = Cli({"--list="});
    EXPECT_EQ(empty.err,
              "mervalo-cli: unknown category ''; 'mervalo-cli --list' shows the categories\n");
    EXPECT_EQ(empty.status, 2);
    // Two ways to name a category twice: attached plus an operand, and -c plus attached. The first
    // element spells out its type so that the loop's list can be deduced; the second may then be a
    // bare list.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--list=1", "2"}, {"-c", "1", "--list=2"}}) {
        const Outcome twice = Cli(args);
        EXPECT_EQ(twice.err, "mervalo-cli: --list takes at most one category\n");
        EXPECT_EQ(twice.status, 2);
    }
}

TEST(CliList, UnknownCategory) {
    const Outcome o = Cli({"--list", "furlongs"});
    EXPECT_EQ(o.err,
              "mervalo-cli: unknown category 'furlongs'; 'mervalo-cli --list' shows the "
              "categories\n");
    EXPECT_EQ(o.status, 2);
}

// Columns a terminal gives `line`: two for Hangul and other East Asian wide
// characters, one for the rest.
std::size_t DisplayWidth(std::string_view line) {
    // Decodes UTF-8 by hand and adds up the columns of each character. The input is expected to be
    // well formed: no sequence is validated, so stray continuation bytes would give a meaningless
    // width.
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        // The lead byte alone gives the length of the sequence: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, otherwise four.
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // Keeps only the payload bits of the lead byte; the loop below appends six bits from each
        // following byte. For 섭 (EC 84 AD) this gives 0xC, then 0x304, then 0xC12D, which lies in
        // the Hangul range and counts two columns.
        char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        // The second condition stops at the end of the text, so a sequence cut short is not read
        // past its last byte.
        for (std::size_t k = 1; k < n && i + k < line.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        // Covers Hangul letters and syllables, Chinese and Japanese characters and full-width
        // forms. Signs such as ℃ or ² lie outside these ranges and count one column.
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                          (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                          (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6);
        width += wide ? 2 : 1;
        i += n;
    }
    return width;
}

TEST(CliHelp, DisplayWidthCountsHangulTwice) {
    EXPECT_EQ(DisplayWidth("abc"), 3u);
    // Two syllables at two columns each and three ASCII characters: 4 + 3 = 7.
    EXPECT_EQ(DisplayWidth("섭씨[C]"), 7u);
    EXPECT_EQ(DisplayWidth("m² ℃ μ"), 6u);
}

// The help fits a terminal of 80 columns.
TEST(CliHelp, NoLineWiderThanEightyColumns) {
    std::istringstream help(Cli({"--help"}).out);
    std::string line;
    int number = 0;
    while (std::getline(help, line)) {
        ++number;
        // A tab's width depends on where it stands, yet DisplayWidth counts it as one column, so
        // the width check below holds only for lines without tabs.
        EXPECT_EQ(line.find('\t'), std::string::npos) << number << ": " << line;
        EXPECT_LE(DisplayWidth(line), 80u) << number << ": " << line;
    }
    // Keeps the test from passing on empty or truncated help, for which the loop would check
    // little or nothing.
    EXPECT_GT(number, 20);
}

// ---- Temperatures below absolute zero: the formulas' number, and a word. ----
struct BelowZeroCase {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    std::string zero;  // the absolute zero the note names; empty: no such note
};
void PrintTo(const BelowZeroCase& c, std::ostream* os) { *os << c.name; }

// The FROM scale's own zero decides, and only a value strictly below it is noted. -300 ℃ + 273 =
// -27 K gets a note and -273 ℃ does not; 0 R gets none either, although its result -273.3333 ℃ is
// under the table's -273. With -e the zero moves: -273.1 + 273.15 = 0.05 K is above it.
const BelowZeroCase kBelowZero[] = {
    {"CelsiusBelowTheTablesZero", {"--", "-300", "C", "K"}, "-27\n", "(-273 ℃ in the table)"},
    {"KelvinBelowZero", {"--", "-5", "K", "F"}, "-468.4\n", "(0 K)"},
    {"FahrenheitBelowTheTablesZero", {"--", "-461", "F", "R"}, "-1\n", "(-460 ℉ in the table)"},
    {"TheTablesOwnZeroIsNone", {"--", "-273", "C", "K"}, "0\n", ""},
    {"RankineZeroIsNone", {"--", "0", "R", "C"}, "-273.3333\n", ""},
    {"ByDefinitionTheZeroMoves", {"-e", "--", "-273.1", "C", "K"}, "0.05\n", ""},
    {"BelowTheDefinedZero", {"-e", "--", "-459.8", "F", "R"}, "-0.13\n", "(-459.67 ℉ by definition)"},
    {"RankineBelowZeroByDefinition", {"-e", "--", "-5", "R", "C"}, "-275.9278\n", "(0 R)"},
};

class CliBelowAbsoluteZero : public testing::TestWithParam<BelowZeroCase> {};

TEST_P(CliBelowAbsoluteZero, ResultStaysAndANoteNamesAbsoluteZero) {
    const BelowZeroCase& c = GetParam();
    const Outcome o = Cli(c.args);
    EXPECT_EQ(o.out, c.out);
    // The note is only a remark: the result is still printed and the status stays 0.
    EXPECT_EQ(o.status, 0);
    const bool noted = o.notes.find("below absolute zero") != std::string::npos;
    // Checks both directions: a note must appear where the case names a zero and must be absent
    // where it does not.
    EXPECT_EQ(noted, !c.zero.empty()) << o.notes;
    if (!c.zero.empty()) {
        EXPECT_NE(o.notes.find(c.zero), std::string::npos) << o.notes;
    }
}

INSTANTIATE_TEST_SUITE_P(Temperatures, CliBelowAbsoluteZero, testing::ValuesIn(kBelowZero), CaseName);

// A plain TEST may share the fixture's name because the parameterized tests carry the prefix
// Temperatures/. Two of the three values lie below zero, yet only one note is expected for the
// whole run.
TEST(CliBelowAbsoluteZero, ABatchSaysItOncePerScale) {
    const Outcome o = Cli({"-", "C", "K"}, "-300\n-400\n20\n");
    EXPECT_EQ(o.out, "-27\n-127\n293\n");
    EXPECT_EQ(o.status, 0);
    std::size_t count = 0;
    // Counts occurrences by searching again from one byte past the last hit; without that step the
    // same hit would be found forever.
    for (std::size_t at = 0; (at = o.notes.find("below absolute zero", at)) != std::string::npos; ++at)
        ++count;
    EXPECT_EQ(count, 1u) << o.notes;
}

// ---- Help and version. ----
TEST(CliHelp, HelpAndVersion) {
    const Outcome help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(help.out.rfind("Usage: mervalo-cli", 0), 0u);
    // These fragments pin the rules the help has to explain, not its full wording. Rephrasing the
    // help means changing the fragment here as well.
    EXPECT_NE(help.out.find("carriage return"), std::string::npos);
    EXPECT_NE(help.out.find("switch to the exponent form"), std::string::npos);
    EXPECT_NE(help.out.find("--list=CAT"), std::string::npos);
    EXPECT_NE(help.out.find("°C and °F"), std::string::npos);
    EXPECT_NE(help.out.find("--names=CAT"), std::string::npos);
    EXPECT_NE(help.out.find("the exact label wins"), std::string::npos);
    EXPECT_NE(help.out.find("offsets 273 and 460"), std::string::npos);
    EXPECT_NE(help.out.find("did you mean"), std::string::npos);
    // The help option wins over a complete conversion on the same command line: nothing is
    // converted, and the text is the same as for --help.
    EXPECT_EQ(Cli({"-h", "1", "meter", "inch"}).out, help.out);
    const Outcome version = Cli({"--version"});
    // MERVALO_VERSION has to be defined as a string literal, since it is joined with its
    // neighbours at compile time.
    EXPECT_EQ(version.out, "mervalo-cli " MERVALO_VERSION "\n");
    EXPECT_EQ(version.status, 0);
}

}  // namespace
