// SPDX-License-Identifier: MIT
// Hostile input through the built mervalo-cli as a process: format directives,
// quotes, huge values, control bytes, invalid UTF-8, tabs, full-width digits,
// Hangul, the strtold-only spellings ("inf", "0x10"), values at the edge of the
// extended range, and the locale's other separator, on the command line and on
// standard input. Each gives its exact output, message and exit status; the message
// echoes the input byte for byte and nothing in it is interpreted.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Subprocess.h"

namespace {

using mervalo::test::ProcessResult;
using mervalo::test::WhyArgumentsCannotPass;

ProcessResult Cli(std::vector<std::string> args, const std::string& input = "",
                  const std::string& locale = "C.UTF-8", const std::string& locpath = "") {
    return mervalo::test::RunCli(std::move(args), input, locale, locpath);
}

std::string NotANumber(const std::string& input) {
    return "mervalo-cli: '" + input + "' is not a valid floating point value\n";
}

// The same report from batch mode, which names the line.
std::string OnLine(int line, const std::string& report) {
    const std::string program = "mervalo-cli: ";
    return program + "line " + std::to_string(line) + ": " + report.substr(program.size());
}

using namespace std::string_literals;

struct ValueCase {
    const char* name;
    std::string value;
    std::string out;  ///< standard output; empty when the value fails
    int status;       ///< 0, or 1 with the parse message (or overflow when `overflow`)
    bool overflow = false;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

// VALUE converted from "meter" to "inch", after "--" so that no value is an option.
const ValueCase kValues[] = {
    {"PrintfDirective", "%s", "", 1},
    {"QtArgument", "%1", "", 1},
    {"PrintfStore", "%n%n%n%n", "", 1},
    {"Quote", "'", "", 1},
    {"QuotedNumber", "'1'", "", 1},
    {"RichText", "<b>1</b>", "", 1},
    {"Value32767Digits", std::string(32767, '9'), "", 1},
    {"Value100000Characters", "1" + std::string(99999, ' '), "39.37008\n", 0},
    {"Bell", "1\a", "", 1},
    {"EscapeSequence", "\x1b[2J1", "", 1},
    {"Delete", "1\x7f", "", 1},
    {"InvalidUtf8", "1\xff\xfe", "", 1},
    {"TruncatedUtf8", "1\xec\x9d", "", 1},
    {"Tab", "1\t2", "", 1},
    {"LeadingTab", "\t1", "", 1},
    {"LineBreak", "1\n2", "", 1},
    {"FullWidthDigits", "１２３", "", 1},
    {"Hangul", "일이삼", "", 1},
    {"Infinity", "inf", "", 1},
    {"NaN", "nan", "", 1},
    {"Hex", "0x10", "", 1},
    {"ExponentWithoutDigits", "1e", "39.37008\n", 0},
    {"ExponentSignWithoutDigits", "1e+", "39.37008\n", 0},
    {"DoubleMinus", "--5", "", 1},
    {"TwoSeparators", "1.5.5", "", 1},
    {"OtherSeparator", "1,5", "", 1},
    {"TopOfRangeOverflowsToInch", "1E4932", "", 1, true},
    {"PastRange", "2E4932", "", 1},
    {"ExponentStopsAt500", "1E-5000", "", 1},
    {"Empty", "", "\n", 0},
};

class HostileValue : public testing::TestWithParam<ValueCase> {};

TEST_P(HostileValue, GivesExactOutputMessageAndStatus) {
    const ValueCase& c = GetParam();
    const std::vector<std::string> args{"--", c.value, "meter", "inch"};
    if (const std::string why = WhyArgumentsCannotPass(args); !why.empty()) GTEST_SKIP() << why;
    const ProcessResult r = Cli(args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    const std::string err = c.status == 0 ? ""
                            : c.overflow  ? "mervalo-cli: Floating point overflow\n"
                                          : NotANumber(c.value);
    EXPECT_EQ(r.err, err);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, HostileValue, testing::ValuesIn(kValues),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(HostileCommandLine, TopOfRangeReadsAndConvertsDownward) {
    const ProcessResult r = Cli({"1E4932", "meter", "km"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1E4929\n");
}

TEST(HostileCommandLine, DoubleMinusWithoutSeparatorIsAnUnknownOption) {
    const ProcessResult r = Cli({"--5", "meter", "inch"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "mervalo-cli: unknown option '--5'; 'mervalo-cli --help' lists them\n");
}

TEST(HostileCommandLine, UnitNamesEchoedWhole) {
    // A unit name is never read as a format or a number either.
    const std::vector<std::string> args{"-c", "1", "1", "%s%n\xff", "inch"};
    if (const std::string why = WhyArgumentsCannotPass(args); !why.empty()) GTEST_SKIP() << why;
    const ProcessResult r = Cli(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("'%s%n\xff'"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("mervalo-cli: ", 0), 0u) << r.err;
}

TEST(HostileStandardInput, EachLineGivesOneLineOrItsMessage) {
    const std::string input =
        "1\n"
        "%s\n"
        "1\xff\xfe\n"
        "1\0 2\n"s
        "\t1\n"
        "1\r\n"
        "\r\n"
        "1e+\n"
        "１\n"
        "일\n"
        "inf\n"
        "1E4932\n"
        "2E4932\n"
        "1,5\n"
        "\n"
        "2";  // the last line without a line end still counts
    const ProcessResult r = Cli({"-", "meter", "inch"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "39.37008\n"
              "\n"
              "\n"
              "\n"
              "39.37008\n"  // a tab around a line is padding
              "39.37008\n"
              "\n"
              "39.37008\n"
              "\n"
              "\n"
              "\n"
              "\n"
              "\n"
              "\n"
              "\n"
              "78.74016\n");
    EXPECT_EQ(r.err, OnLine(2, NotANumber("%s")) + OnLine(3, NotANumber("1\xff\xfe")) +
                         OnLine(4, NotANumber("1\0 2"s)) +
                         OnLine(9, NotANumber("１")) + OnLine(10, NotANumber("일")) +
                         OnLine(11, NotANumber("inf")) +
                         OnLine(12, "mervalo-cli: Floating point overflow\n") +
                         OnLine(13, NotANumber("2E4932")) + OnLine(14, NotANumber("1,5")));
}

TEST(HostileStandardInput, OverlongLineFailsAloneAndReadingGoesOn) {
    const std::string longest = "1" + std::string(65535, ' ');  // 65536 bytes: accepted
    const std::string input = longest + "\n" + std::string(70000, '9') + "\n2\n";
    const ProcessResult r = Cli({"-", "meter", "inch"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "39.37008\n\n78.74016\n");
    EXPECT_EQ(r.err, "mervalo-cli: input line 2 is longer than 65536 bytes\n");
}

TEST(HostileStandardInput, OnlyNulBytes) {
    const ProcessResult r = Cli({"-", "meter", "inch"}, std::string(5, '\0'));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\n");
    EXPECT_EQ(r.err, OnLine(1, NotANumber(std::string(5, '\0'))));
}

// Where ',' is the decimal separator, '.' is read too, so that scripts run in every
// locale; a number mixing both, or with two points, is refused as typed.
TEST(HostileLocale, PointReadBesideTheComma) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the separator comes from the user's regional settings, "
                    "which no environment variable of a child process changes";
#endif
    const auto found = mervalo::test::LocalePath(MERVALO_TEST_LOCALE_DIR, "de_DE", "de_DE.UTF-8");
    if (!found) GTEST_SKIP() << "cannot build de_DE.UTF-8: install 'locales'";
    const std::string& locpath = *found;
    const ProcessResult r = Cli({"1.5", "meter", "inch"}, "", "de_DE.UTF-8", locpath);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "59,05512\n");
    EXPECT_EQ(r.err, "");
    const ProcessResult batch =
        Cli({"-", "meter", "inch"}, "1.5\n1,5.5\n1,5\n1.2.3\n", "de_DE.UTF-8", locpath);
    EXPECT_EQ(batch.out, "59,05512\n\n59,05512\n\n");
    EXPECT_EQ(batch.err, OnLine(2, NotANumber("1,5.5")) + OnLine(4, NotANumber("1.2.3")));
}

}  // namespace
