// SPDX-License-Identifier: MIT
// The built mervalo-cli as a process: exit statuses, standard streams through real
// pipes, and the locale's decimal separator taken from the environment.
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Subprocess.h"

namespace {

using mervalo::test::ProcessResult;

ProcessResult Cli(std::vector<std::string> args, const std::string& input = "",
                  const std::string& locale = "C.UTF-8", const std::string& locpath = "") {
    return mervalo::test::RunCli(std::move(args), input, locale, locpath);
}

std::size_t Lines(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

struct ProcessCase {
    const char* name;
    std::vector<std::string> args;
    std::string input, out, err;
    int status;
};
void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.name; }

const ProcessCase kCases[] = {
    {"Converts", {"1", "meter", "inch"}, "", "39.37008\n", "", 0},
    {"KeyboardAliases", {"1", "m2", "평"}, "", "0.3025\n", "", 0},
    {"HangulArgument", {"3", "평", "m2"}, "", "9.917355\n", "", 0},
    {"NegativeTemperature", {"-40", "C", "F"}, "", "-40\n", "", 0},
    {"UnreadableValueExitsOne",
     {"12abc", "meter", "inch"},
     "",
     "",
     "mervalo-cli: '12abc' is not a valid floating point value\n",
     1},
    {"AmbiguousUnitsExitTwo",
     {"1", "분", "초"},
     "",
     "",
     "mervalo-cli: both '분' and '초' are in several categories: 5 시간 (time), 13 각 (angle); "
     "choose one with -c\n",
     2},
    {"UnknownOptionExitsTwo",
     {"--nope"},
     "",
     "",
     "mervalo-cli: unknown option '--nope'; 'mervalo-cli --help' lists them\n",
     2},
    {"BatchWithFailingLine",
     {"-c", "1", "-", "mile", "km"},
     "1\nx\r\n10\n",
     "1.609344\n\n16.09344\n",
     "mervalo-cli: line 2: 'x' is not a valid floating point value\n",
     1},
    {"Version", {"--version"}, "", "mervalo-cli " MERVALO_VERSION "\n", "", 0},
};

class CliProcess : public testing::TestWithParam<ProcessCase> {};

TEST_P(CliProcess, ExitStatusAndStreams) {
    const ProcessCase& c = GetParam();
    const ProcessResult r = Cli(c.args, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Runs, CliProcess, testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(CliProcessBatch, LargeInputStreamsThroughPipes) {
    // Far more than a pipe buffer in both directions.
    std::string input;
    for (int k = 0; k < 200000; ++k) input += k % 2 ? "2.5\n" : "1\n";
    const ProcessResult r = Cli({"-", "meter", "inch"}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), 200000u);
    EXPECT_EQ(r.out.substr(0, 18), "39.37008\n98.4252\n3");
    EXPECT_EQ(r.out.substr(r.out.size() - 8), "98.4252\n");
}

TEST(CliProcessList, CountsCategoriesAndEntries) {
    const ProcessResult all = Cli({"--list"});
    ASSERT_EQ(all.status, 0);
    EXPECT_EQ(Lines(all.out), 43u);
    // Each category's listing has as many lines as the COUNT its row of --list gives.
    std::size_t entries = 0, counted = 0;
    std::istringstream rows(all.out);
    for (std::string row; std::getline(rows, row);)
        counted += std::stoul(row.substr(row.rfind('\t') + 1));
    for (int id = 1; id <= 43; ++id) {
        const ProcessResult one = Cli({"--list", std::to_string(id)});
        ASSERT_EQ(one.status, 0) << one.err;
        entries += Lines(one.out);
    }
    EXPECT_EQ(entries, counted);
}

TEST(CliProcessLocale, LabelsStayUtf8InPlainCLocale) {
    const ProcessResult r = Cli({"--list", "온도"}, "", "C");
    EXPECT_EQ(r.out, "0\t섭씨[C]\t\t0\n1\t화씨[F]\t\t0\n2\t절대[K]\t\t0\n3\t랭킨[R]\t\t0\n");
}

class CliProcessLocaleSeparator : public testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "on Windows the separator comes from the user's regional settings, "
                        "which no environment variable of a child process changes";
#endif
    }
    // LOCPATH for the locale: "" when the system has it, else a folder in the build
    // tree where it is compiled on first use; nullopt when neither works.
    static std::optional<std::string> Locpath(const std::string& source, const std::string& name) {
        return mervalo::test::LocalePath(MERVALO_TEST_LOCALE_DIR, source, name);
    }
};

TEST_F(CliProcessLocaleSeparator, CommaFromGermanLocale) {
    const auto locpath = Locpath("de_DE", "de_DE.UTF-8");
    if (!locpath) GTEST_SKIP() << "cannot build de_DE.UTF-8: install Debian's 'locales' package";
    const std::string& dir = *locpath;
    const ProcessResult r = Cli({"1,5", "meter", "inch"}, "", "de_DE.UTF-8", dir);
    EXPECT_EQ(r.out, "59,05512\n");
    EXPECT_EQ(r.status, 0);
    // A script written with '.' runs here too; the output keeps the locale's ','.
    const ProcessResult point = Cli({"1.5", "meter", "inch"}, "", "de_DE.UTF-8", dir);
    EXPECT_EQ(point.out, "59,05512\n");
    EXPECT_EQ(point.status, 0);
    const ProcessResult batch = Cli({"-", "meter", "km"}, "2,5\n-1E3\n", "de_DE.UTF-8", dir);
    EXPECT_EQ(batch.out, "0,0025\n-1\n");
    const ProcessResult list = Cli({"--list", "1"}, "", "de_DE.UTF-8", dir);
    EXPECT_NE(list.out.find("6\tinch\t39,37007874\t0\n"), std::string::npos);
    // Deviations are written by the core, which must not pick up the process locale.
    const ProcessResult mass = Cli({"--list", "7"}, "", "de_DE.UTF-8", dir);
    EXPECT_NE(mass.out.find("7\tUS ton\t0,001102\t0,000282\n"), std::string::npos) << mass.out;
    EXPECT_NE(mass.out.find("6\tUK ton\t0,000984207\t-0,00000048\n"), std::string::npos)
        << mass.out;
}

// A separator of more than one byte (U+066B, two bytes in UTF-8) must reach the
// result whole, and the digits around it must not shift.
TEST_F(CliProcessLocaleSeparator, MultiByteSeparator) {
    const auto locpath = Locpath("ps_AF", "ps_AF.UTF-8");
    if (!locpath) GTEST_SKIP() << "cannot build ps_AF.UTF-8: install Debian's 'locales' package";
    const std::string& dir = *locpath;
    const ProcessResult r = Cli({"1", "meter", "inch"}, "", "ps_AF.UTF-8", dir);
    EXPECT_EQ(r.out, "39\u066B37008\n");
    const ProcessResult in = Cli({"1\u066B5", "meter", "inch"}, "", "ps_AF.UTF-8", dir);
    EXPECT_EQ(in.out, "59\u066B05512\n");
    const ProcessResult wide = Cli({"-p", "18", "1", "meter", "광년"}, "", "ps_AF.UTF-8", dir);
    EXPECT_EQ(wide.out, "1\u066B057023411E-16\n");
}

}  // namespace
