// SPDX-License-Identifier: MIT
// The user's own units file: what loads, what is refused and said, and that junk
// costs bounded time. Its own program: the units added are the process's.
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Convert.h"
#include "DerivedUnits.h"
#include "UnitNames.h"
#include "UserUnits.h"

using namespace mervalo;

namespace {

// Checks how lines of the form NAME = NUMBER UNIT become units, through the counts and problem
// texts that a load returns and through real conversions. Tests feed text to LoadUserUnits, or a
// path to LoadUserUnitsFile, and several then look the new names up through the Convert helper or
// MatchEverywhere. Loaded units outlive the call that added them, so the fixture clears them
// around each test, and a test that loads more than once has to pick its names with that in mind.
class UserUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveUserUnits(); }
    // gtest runs TearDown even after a failed ASSERT, so a test that stops halfway leaves no units
    // to the next one.
    void TearDown() override { RemoveUserUnits(); }

    static std::string Convert(std::string_view input, std::string_view from, std::string_view to) {
        const std::vector<PairMatch> pairs = MatchPair(from, std::string(to));
        // An unknown or ambiguous name gives this text instead of a number. The caller's EXPECT_EQ
        // then fails and shows it, and the [0] accesses below never touch an empty list.
        if (pairs.size() != 1 || pairs[0].from.units.size() != 1 || pairs[0].to.units.size() != 1)
            return "no single reading";
        ConversionState state;
        return ConvertText(*pairs[0].category, pairs[0].from.units[0], pairs[0].to.units[0], input,
                           state);
    }
};

TEST_F(UserUnitsTest, GoodLinesLoadAndBadOnesAreSaidByNumber) {
    const UserUnitsLoad load = LoadUserUnits(
        "가마 = 80 kg\nbag = 40 kg   # cement\nthis line is junk\n포대 = 0.5 가마\nkg = 2 g\n\n# end\n",
        "units");
    EXPECT_EQ(load.added, 3);
    ASSERT_EQ(load.problems.size(), 2u);
    EXPECT_TRUE(load.problems[0].starts_with("units:3: ")) << load.problems[0];
    EXPECT_TRUE(load.problems[1].starts_with("units:5: 'kg' is already")) << load.problems[1];
    EXPECT_EQ(Convert("2", "bag", "kg"), "80");
    // 포대 is defined through an earlier line of the same text: 0.5 x 80 kg = 40 kg.
    EXPECT_EQ(Convert("1", "포대", "kg"), "40");
    EXPECT_EQ(Convert("3", "가마", "g"), "240000");
    EXPECT_EQ(Convert("1", "kg", "g"), "1000");  // the built-in keeps its meaning
}

TEST_F(UserUnitsTest, AnyUnitTheProgramAcceptsDefinesOne) {
    const UserUnitsLoad load = LoadUserUnits(
        "kip2 = 2 ksi\r\n"    // a multiple; a Windows line end
        "gold = 2 냥\n"       // an extra unit
        "pinch = 0.25 g\n"
        "tiny = 1E-3 pinch\n",  // an earlier line's
        "u");
    EXPECT_EQ(load.problems, std::vector<std::string>{});
    EXPECT_EQ(Convert("1", "kip2", "psi"), "2000");
    EXPECT_EQ(Convert("1", "gold", "g"), "75");
    // tiny is 0.001 of 0.25 g, which is 0.25 mg, so four of them make 1 mg.
    EXPECT_EQ(Convert("4", "tiny", "mg"), "1");
    const std::vector<CategoryMatch> found = MatchEverywhere("gold");
    ASSERT_EQ(found.size(), 1u);
    // The multiple is told in 돈 although the line was written in 냥: 75 g is 20 돈 of 3.75 g.
    EXPECT_EQ(MultipleText(*found[0].category, found[0].match.units[0]), "gold = 20 돈");
}

TEST_F(UserUnitsTest, RefusedLinesSayWhy) {
    // Each pair is a whole one-line text and a fragment of the reason expected for it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"warm = 2 C", "temperature"},
        {"neg = -3 kg", "not a positive number"},
        {"zero = 0 kg", "not a positive number"},
        {"word = lots kg", "not a positive number"},
        {"nounit = 3", "expected NAME = NUMBER UNIT"},
        {"= 3 kg", "no name"},
        {"3x = 3 kg", "cannot start with a digit"},
        {"a+b = 3 kg", "cannot hold"},
        {"KG = 3 g", "already"},
        {"thing = 3 qqq", "unknown unit 'qqq'"},
        {"huge = 1E5000 kg", "not a positive number"},
    };
    for (const auto& [line, why] : cases) {
        // No clearing is needed between rounds, because a refused line adds nothing.
        const UserUnitsLoad load = LoadUserUnits(line, "f");
        EXPECT_EQ(load.added, 0) << line;
        ASSERT_EQ(load.problems.size(), 1u) << line;
        EXPECT_NE(load.problems[0].find(why), std::string::npos) << line << ": " << load.problems[0];
        EXPECT_TRUE(load.problems[0].starts_with("f:1: ")) << load.problems[0];
    }
}

TEST_F(UserUnitsTest, UnitsPastTheRangeAreRefused) {
    // 1E4000 passes as a number, while 1E5000 in the test above does not. The second line would
    // come to 1E4000 x 1E4000 = 1E8000 kg, so here it is the product that is refused.
    const UserUnitsLoad load = LoadUserUnits("big = 1E4000 kg\nbigger = 1E4000 big\n", "r");
    EXPECT_EQ(load.added, 1);
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_NE(load.problems[0].find("r:2: the unit is too large"), std::string::npos) << load.problems[0];
}

TEST_F(UserUnitsTest, JunkIsBoundedAndNeverStopsTheRest) {
    // Binary data, a line of many kilobytes, more than the bound of bytes.
    std::string binary;
    // 37 and 256 share no factor, so the bytes run through all 256 values before repeating.
    // Newline comes up 15 times in the 4000, which splits the junk into many lines.
    for (int i = 0; i < 4000; ++i) binary += static_cast<char>(i * 37 % 256);
    const UserUnitsLoad junk = LoadUserUnits(binary + "\nok1 = 1 kg\n", "j");
    EXPECT_EQ(junk.added, 1);
    ASSERT_FALSE(junk.problems.empty());
    EXPECT_LE(junk.problems.size(), static_cast<std::size_t>(kMostUserUnitReports + 1));

    // ok1, ok2 and ok3 differ because nothing is cleared between these loads, and a repeated name
    // could be refused as already taken.
    const UserUnitsLoad longLine = LoadUserUnits(std::string(100000, 'x') + " = 1 kg\nok2 = 1 kg\n", "l");
    EXPECT_EQ(longLine.added, 1);
    ASSERT_EQ(longLine.problems.size(), 1u);
    EXPECT_NE(longLine.problems[0].find("longer than"), std::string::npos);

    std::string big = "ok3 = 1 kg\n";
    // 3 << 20 is 3,145,728 bytes. The good line stands first so that it falls in the part that is
    // read, and the filler is one long comment that defines nothing.
    big += std::string(3 << 20, '#');
    const UserUnitsLoad large = LoadUserUnits(big, "b");
    EXPECT_EQ(large.added, 1);
    EXPECT_NE(large.problems.front().find("only its start was read"), std::string::npos);
}

TEST_F(UserUnitsTest, AtMostTheBoundOfUnits) {
    std::string text;
    // The <= makes one line more than the bound, and unit number i weighs i + 1 grams.
    for (int i = 0; i <= kMostUserUnits; ++i) text += "u" + std::to_string(i) + " = " + std::to_string(i + 1) + " g\n";
    const UserUnitsLoad load = LoadUserUnits(text, "m");
    EXPECT_EQ(load.added, kMostUserUnits);
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_NE(load.problems[0].find("more than"), std::string::npos);
    // u999 is 999 + 1 = 1000 g. This name exists only while the bound is at least 1000.
    EXPECT_EQ(Convert("1", "u999", "g"), "1000");
}

TEST_F(UserUnitsTest, ReadAnewAfterRemoving) {
    LoadUserUnits("가마 = 80 kg\n", "a");
    RemoveUserUnits();
    EXPECT_TRUE(MatchEverywhere("가마").empty());
    // A different weight shows that the first definition is gone: a leftover would give 80 below,
    // or a problem about the name.
    const UserUnitsLoad again = LoadUserUnits("가마 = 60 kg\n", "b");
    EXPECT_EQ(again.problems, std::vector<std::string>{});
    EXPECT_EQ(Convert("1", "가마", "kg"), "60");
}

TEST_F(UserUnitsTest, FilesAndTheirPlace) {
    const std::string dir = ::testing::TempDir();
    // A missing file gives no value at all, unlike the folder below, which gives a load with one
    // problem.
    EXPECT_FALSE(LoadUserUnitsFile(dir + "/no-such-units-file").has_value());
    const std::string path = dir + "/mervalo-units-test";
    // The stream is a temporary, flushed and closed at the end of this statement, so the text is
    // in the file before it is loaded.
    std::ofstream(path) << "bag = 40 kg\n";
    const auto load = LoadUserUnitsFile(path);
    ASSERT_TRUE(load.has_value());
    EXPECT_EQ(load->added, 1);
    // A folder exists but is no file to read.
    const auto folder = LoadUserUnitsFile(dir);
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->problems.size(), 1u);

#ifndef _WIN32
    ::setenv("XDG_CONFIG_HOME", "/xdg/here", 1);
    EXPECT_EQ(DefaultUserUnitsPath(), "/xdg/here/mervalo/units");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DefaultUserUnitsPath(), "/home/someone/.config/mervalo/units");
#endif
}

}  // namespace
