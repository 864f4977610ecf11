// SPDX-License-Identifier: MIT
// mervalo-cli with the units beyond the lists: extra units, temperature differences,
// values in several units in and out, and the user's own units file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CliRun.h"

namespace {

// Runs the command line in process through Cli and compares result text, message text, notes and
// exit status. The rows of kRuns feed one parameterized check, where a row expects either a result
// with status 0 or part of a message with status 2. Batch input has its own tests, because there a
// bad line leaves an empty line in the output. The fixture writes a units file into a fresh folder
// before its test and removes it afterwards.
struct RunCase {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    std::string errHas;  // a part of the message; empty: no message
    int status;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in its reports
// instead of the struct's bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// 5 ft 3 in is 5 × 30.48 + 3 × 2.54 = 160.02 cm. Back again, 175 cm is 68.897638 in: 5 ft take 60
// in and 8.897638 in remain. In sixteenths, 0.897638 × 16 = 14.36 rounds to 14/16, written 7/8.
// Differences scale without the 32 degree offset, so 10 ΔC is 10 × 1.8 = 18 ΔF.
const RunCase kRuns[] = {
    {"Nyang", {"1", "냥", "g"}, "37.5\n", "", 0},
    {"DonInNyang", {"10", "돈", "냥"}, "1\n", "", 0},
    {"Pun", {"100", "푼", "g"}, "37.5\n", "", 0},
    {"TroyOunce", {"1", "ozt", "g"}, "31.10348\n", "", 0},
    {"DonInTroyOunces", {"1", "돈", "ozt"}, "0.1205653\n", "", 0},
    {"DifferenceCelsiusToFahrenheit", {"10", "ΔC", "ΔF"}, "18\n", "", 0},
    {"DifferenceFahrenheitToKelvin", {"1", "ΔF", "ΔK"}, "0.5555556\n", "", 0},
    {"DifferenceAscii", {"5", "deltaK", "deltaR"}, "9\n", "", 0},
    {"DifferenceIsNoTemperature", {"10", "ΔC", "F"}, "", "temperature difference", 2},
    {"TemperatureIsNoDifference", {"10", "C", "ΔF"}, "", "temperature difference", 2},
    {"FeetAndInchesOneWord", {"-e", "5 ft 3 in", "cm"}, "160.02\n", "", 0},
    {"FeetAndInchesMarks", {"-e", "5'3\"", "cm"}, "160.02\n", "", 0},
    {"FeetAndInchesPrimes", {"-e", "5′3″", "cm"}, "160.02\n", "", 0},
    {"FeetAndInchesWords", {"5", "ft", "3", "in", "cm"}, "160.02\n", "", 0},
    {"FeetAndInchesArrow", {"5", "ft", "3", "in", "to", "cm"}, "160.02\n", "", 0},
    {"PoundsAndOunces", {"-e", "1 lb 4 oz", "kg"}, "0.5669905\n", "", 0},
    {"HeightInParts", {"-e", "175", "cm", "ft+in"}, "5 ft 8.897638 in\n", "", 0},
    {"HeightInSixteenths", {"-e", "--inch-fraction", "16", "175", "cm", "ft+in"}, "5 ft 8 7/8 in\n", "", 0},
    {"SecondsInParts", {"-e", "5000", "s", "h+min+s"}, "1 h 23 min 20 s\n", "", 0},
    {"PartsInAndOut", {"5 ft 3 in", "m+cm"}, "1 m 60.02 cm\n", "", 0},
    {"PartsOfTwoQuantities", {"5 ft 3 kg", "cm"}, "", "not of one quantity", 2},
    {"PartOfAnotherQuantity", {"1", "m", "ft+kg"}, "", "kg", 2},
    {"FractionNeedsParts", {"--inch-fraction", "16", "1", "m", "in"}, "", "--inch-fraction", 2},
    {"FractionPowerOfTwo", {"--inch-fraction", "10", "1", "m", "ft+in"}, "", "--inch-fraction", 2},
    {"UnreadablePart", {"1", "m", "ft+"}, "", "empty unit", 2},
    {"PartsLargestFirst", {"175", "cm", "in+ft"}, "", "largest first", 2},
};

class CliRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(CliRunTest, OutputMessageAndStatus) {
    const RunCase& c = GetParam();
    const Outcome o = Cli(c.args);
    // A row with another status is judged by its message and status alone; its out is not
    // compared.
    if (c.status == 0) {
        EXPECT_EQ(o.out, c.out);
    }
    EXPECT_EQ(o.status, c.status);
    // Cli has already moved the note lines out of err, so a conversion that draws a note still
    // passes here.
    if (c.errHas.empty())
        EXPECT_EQ(o.err, "");
    else
        EXPECT_NE(o.err.find(c.errHas), std::string::npos) << o.err;
}
// The row's name becomes part of the test's name, so names must be unique and hold letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Quantities, CliRunTest, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Quantities, MixedBatchLinesTakeEveryForm) {
    const Outcome o = Cli({"-"},
                          "5 ft 3 in cm\n5'3\" cm\n175 cm ft+in\n10 ΔC ΔF\n1 'US ton' kg\n"
                          "10 ΔC F\n2 h 30 min -> s\n");
    // The sixth input line asks for a difference as a temperature. It yields the empty line before
    // 9000, which keeps output lines in step with input lines, and the seventh is still converted:
    // 2 × 3600 + 30 × 60 = 9000.
    EXPECT_EQ(o.out, "160.02\n160.02\n5 ft 8.897638 in\n18\n907.441\n\n9000\n");
    EXPECT_NE(o.err.find("line 6: "), std::string::npos) << o.err;
    EXPECT_EQ(o.status, 2);
}

TEST(Quantities, ValueBatchLinesMayCarryTheirUnits) {
    const Outcome o = Cli({"-", "ft", "cm"}, "5 ft 3 in\n2\n1 kg 3 g\n");
    // The bare 2 takes the command line's ft, 2 × 30.48 = 60.96, while the first line's own units
    // replace it.
    EXPECT_EQ(o.out, "160.02\n60.96\n\n");
    // Units of another quantity leave the line what it was: no number.
    EXPECT_NE(o.err.find("line 3: '1 kg 3 g' is not a valid floating point value"), std::string::npos) << o.err;
    EXPECT_EQ(o.status, 1);
}

TEST(Quantities, ValueBatchTakesDifferencesAndPartsLineByLine) {
    const Outcome d = Cli({"-", "ΔC", "ΔF"}, "10\n-3\nabc\n");
    EXPECT_EQ(d.out, "18\n-5.4\n\n");
    EXPECT_EQ(d.status, 1);
    const Outcome p = Cli({"--inch-fraction", "8", "-", "cm", "ft+in"}, "175\n72\n");
    // 72 cm is 28.3465 in, or 2 ft and 4.3465 in; 0.3465 × 8 = 2.77 rounds to 3/8.
    EXPECT_EQ(p.out, "5 ft 8 7/8 in\n2 ft 4 3/8 in\n");
    // A wrong pair fails once, before any line is read.
    const Outcome wrong = Cli({"-", "ΔC", "F"}, "10\n");
    // Not even an empty line is written, and the status is 2, where an unreadable value in a batch
    // gives 1.
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.status, 2);
}

TEST(Quantities, PartsAreNotedAsTheirOwnConversionsWouldBe) {
    // The table's US ton is 907.441 kg, by definition 907.18474 kg.
    const Outcome in = Cli({"1", "US ton", "200", "lb", "kg"});
    // The table's figure applies to the ton part alone: 907.441 + 200 × 0.45359237 = 998.1595.
    EXPECT_EQ(in.out, "998.1595\n");
    EXPECT_NE(in.notes.find("the table's US ton is 907.441 kg"), std::string::npos) << in.notes;
    EXPECT_EQ(in.status, 0);
    const Outcome out = Cli({"2000", "kg", "US ton+lb"});
    // Two table tons are 1814.882 kg; the remaining 185.118 kg are 408.1153 lb.
    EXPECT_EQ(out.out, "2 US ton 408.1153 lb\n");
    EXPECT_NE(out.notes.find("US ton"), std::string::npos) << out.notes;
    const Outcome exact = Cli({"-e", "1", "US ton", "200", "lb", "kg"});
    EXPECT_EQ(exact.out, "997.9032\n");  // (2000 + 200) × 0.45359237
    EXPECT_EQ(exact.notes, "");
    const Outcome batch = Cli({"-"}, "1 US ton 200 lb kg\n1 US ton 100 lb kg\n");
    // Both lines use the US ton, yet the batch gives a single note line.
    EXPECT_EQ(std::count(batch.notes.begin(), batch.notes.end(), '\n'), 1) << batch.notes;
}

class UserUnitsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of this test's own: ctest runs the file's tests side by side, and one's
        // TearDown would remove another's file.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("mervalo-cli-units-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(std::random_device{}()));
        // The file sits at mervalo/units below dir_, so that pointing XDG_CONFIG_HOME at dir_
        // finds it without an option.
        std::filesystem::create_directories(dir_ / "mervalo");
        file_ = (dir_ / "mervalo" / "units").string();
        std::ofstream(file_) << "가마 = 80 kg\nbag = 40 kg\nnot a unit line\n포대 = 0.5 가마\nkg = 2 g\n";
    }
    // The variable belongs to the whole process; left set, it would point later tests in the same
    // run at a removed folder.
    void TearDown() override {
#ifndef _WIN32
        ::unsetenv("XDG_CONFIG_HOME");
#endif
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::string file_;
};

TEST_F(UserUnitsFile, GivenFileDefinesUnitsAndSaysItsBadLines) {
    // The last pair shows that the file's "kg = 2 g" did not replace the built-in kilogram.
    const std::pair<std::vector<std::string>, std::string> runs[] = {
        {{"2", "bag", "kg"}, "80\n"},
        {{"1", "포대", "kg"}, "40\n"},
        {{"1", "kg", "g"}, "1000\n"},
    };
    for (const auto& [args, out] : runs) {
        std::vector<std::string> all{"--units-file", file_};
        all.insert(all.end(), args.begin(), args.end());
        const Outcome o = Cli(all);
        EXPECT_EQ(o.out, out) << args[1];
        EXPECT_EQ(o.status, 0);
        EXPECT_NE(o.err.find(file_ + ":3: "), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(file_ + ":5: 'kg' is already"), std::string::npos) << o.err;
        // Exactly the two bad lines are reported, and they do not change the exit status.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 2) << o.err;
    }
}

TEST_F(UserUnitsFile, TheXdgPlaceNeedsNoOption) {
#ifdef _WIN32
    // This returns from the test body, so nothing below runs on Windows.
    GTEST_SKIP() << "Windows keeps the file under %APPDATA%";
#else
    ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
#endif
    EXPECT_EQ(Cli({"3", "가마", "kg"}).out, "240\n");
    const Outcome none = Cli({"--no-user-units", "3", "가마", "kg"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err.find(file_), std::string::npos);  // not read, so nothing said
    // The variable still points at the folder, so the next run looks for a file that is gone.
    std::filesystem::remove(file_);
    const Outcome missing = Cli({"1", "m", "cm"});
    EXPECT_EQ(missing.out, "100\n");
    EXPECT_EQ(missing.err, "");  // most people have no file
}

// A file named by option must exist, unlike the one at the default place, whose absence is silent.
TEST_F(UserUnitsFile, MissingGivenFileIsAUsageError) {
    const Outcome o = Cli({"--units-file", file_ + ".missing", "1", "m", "cm"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("does not exist"), std::string::npos);
    // The file exists here; it is the two contradicting options together that are refused.
    EXPECT_EQ(Cli({"--units-file", file_, "--no-user-units", "1", "m", "cm"}).status, 2);
}

}  // namespace
