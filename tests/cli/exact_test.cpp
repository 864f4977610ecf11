// SPDX-License-Identifier: MIT
// mervalo-cli by the definitions (--exact, -e) and the notes on standard error that
// say where the table and the definitions part: results, note texts, when a note is
// due and that each unit is noted once in a run.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Cli.h"
#include "CliRun.h"

namespace {

using mervalo::cli::RunCli;

const std::string kUsTonNote =
    "mervalo-cli: note: the table's US ton is 907.441 kg; by definition 907.18474 kg "
    "(+0.028 %); --exact uses the definition\n";
const std::string kKelvinNote =
    "mervalo-cli: note: the table's 0 ℃ is 273 K; by definition 273.15 K; --exact uses the "
    "definition\n";
const std::string kRankineNote =
    "mervalo-cli: note: the table's 0 ℉ is 460 R; by definition 459.67 R; --exact uses the "
    "definition\n";
const std::string kSoundNote =
    "mervalo-cli: note: 음속 has no single definition; --exact used the table's 331.46 m/s\n";

// One request run three ways: by the table, with --exact and with -e.
struct Request {
    const char* name;
    std::vector<std::string> args;
    std::string table, tableNotes, exact, exactNotes;
};
void PrintTo(const Request& r, std::ostream* os) { *os << r.name; }

const Request kRequests[] = {
    {"Acre", {"1", "acre", "m2"}, "4046.846\n",
     "mervalo-cli: note: the table's 에이커 is 4046.846 m²; by definition 4046.8564224 m² "
     "(-0.00025 %); --exact uses the definition\n",
     "4046.856\n", ""},
    {"IcePoint", {"0", "C", "K"}, "273\n", kKelvinNote, "273.15\n", ""},
    {"ShortTon", {"1", "US ton", "kg"}, "907.441\n", kUsTonNote, "907.1847\n", ""},
    {"PetroleumBarrels", {"1000", "bbl/day", "m3/day"}, "119.2373\n",
     "mervalo-cli: note: the table's bbl/day is 1.380103E-6 m³/s; by definition "
     "1.840130728E-6 m³/s (-25 %); --exact uses the definition\n"
     "mervalo-cli: note: the table's m³/day is 1.157442E-5 m³/s; by definition "
     "1.157407407E-5 m³/s (+0.003 %); --exact uses the definition\n",
     "158.9873\n", ""},
    {"BarrelInUsGallons", {"1", "bbl/day", "US gal/day"}, "31.5001\n",
     "mervalo-cli: note: the table's bbl/day is 1.380103E-6 m³/s; by definition "
     "1.840130728E-6 m³/s (-25 %); --exact uses the definition\n",
     "42\n", ""},
    {"NauticalMile", {"1", "nmi", "km"}, "1.851999\n",
     "mervalo-cli: note: the table's 해리 is 1851.999 m; by definition 1852 m (-0.000036 %); "
     "--exact uses the definition\n",
     "1.852\n", ""},
    {"KelvinToRankineBothOffsets", {"0", "K", "R"}, "0.6\n", kKelvinNote + kRankineNote, "0\n",
     ""},
    // The same text both ways: no note, although a US ton unit is in the pair.
    {"ZeroOfAnyUnitIsZero", {"0", "US ton", "kg"}, "0\n", "", "0\n", ""},
    {"InchToMetreAgreesInSevenDigits", {"1", "inch", "meter"}, "0.0254\n", "", "0.0254\n", ""},
    {"CelsiusToFahrenheitHasNoOffset", {"100", "C", "F"}, "212\n", "", "212\n", ""},
    // A unit without a definition: nothing to say by the table; --exact says it kept
    // the table's factor.
    {"SpeedOfSound", {"1", "음속", "m/sec"}, "331.46\n", "", "331.46\n", kSoundNote},
    // More digits show a difference seven hide.
    {"InchToEighteenDigits", {"-p", "18", "1", "meter", "inch"}, "39.37007874\n",
     "mervalo-cli: note: the table's inch is 0.0254000000001016 m; by definition 0.0254 m "
     "(+0.0000000004 %); --exact uses the definition\n",
     "39.3700787401574803\n", ""},
    // A decimal multiple is noted as its row, whose factor is what deviates.
    {"TonneForceMetreNotesItsRow", {"1", "tf.m", "kN.m"}, "9.806614\n",
     "mervalo-cli: note: the table's kgf.m is 9.806614 N·m; by definition 9.80665 N·m "
     "(-0.00037 %); --exact uses the definition\n",
     "9.80665\n", ""},
    {"MilliampHourNotesItsRow", {"2000", "mAh", "C"}, "7199.994\n",
     "mervalo-cli: note: the table's Ah is 3599.997 C; by definition 3600 C (-0.00008 %); "
     "--exact uses the definition\n",
     "7200\n", ""},
    {"KsiAgreesBothWays", {"50", "ksi", "MPa"}, "344.7379\n", "", "344.7379\n", ""},
    {"ExactWithPrecision", {"-p", "12", "1", "acre", "m2"}, "4046.84629268\n",
     "mervalo-cli: note: the table's 에이커 is 4046.84629268 m²; by definition 4046.8564224 "
     "m² (-0.00025 %); --exact uses the definition\n",
     "4046.8564224\n", ""},
};

class RequestTest : public testing::TestWithParam<Request> {
protected:
    static std::vector<std::string> With(const char* option, std::vector<std::string> args) {
        args.insert(args.begin(), option);
        return args;
    }
};

TEST_P(RequestTest, ByTheTable) {
    const Outcome o = Cli(GetParam().args);
    EXPECT_EQ(o.out, GetParam().table);
    EXPECT_EQ(o.notes, GetParam().tableNotes);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
}

TEST_P(RequestTest, ByTheDefinitions) {
    for (const char* option : {"--exact", "-e"}) {
        const Outcome o = Cli(With(option, GetParam().args));
        EXPECT_EQ(o.out, GetParam().exact) << option;
        EXPECT_EQ(o.notes, GetParam().exactNotes) << option;
        EXPECT_EQ(o.err, "") << option;
        EXPECT_EQ(o.status, 0) << option;
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestTest, testing::ValuesIn(kRequests),
                         [](const auto& i) { return std::string(i.param.name); });

// At most one note per unit in a run, whatever the mode that repeats it.
struct Repeat {
    const char* name;
    std::vector<std::string> args;
    std::string input, out, notes;
};
void PrintTo(const Repeat& r, std::ostream* os) { *os << r.name; }

const Repeat kRepeats[] = {
    {"Batch", {"-", "US ton", "kg"}, "1\n2\n0\n3\n", "907.441\n1814.882\n0\n2722.323\n",
     kUsTonNote},
    {"MixedBatch", {"-"}, "1 'US ton' kg\n0 C K\n2 US ton kg\n100 C K\n1 C F\n",
     "907.441\n273\n1814.882\n373\n33.8\n", kUsTonNote + kKelvinNote},
    {"ExactBatch", {"-e", "-", "음속", "km/hr"}, "1\n2\n", "1193.256\n2386.512\n", kSoundNote},
    // A failed line says nothing about the definitions.
    {"FailedLineHasNoNote", {"-", "US ton", "kg"}, "abc\n", "\n", ""},
};

class RepeatTest : public testing::TestWithParam<Repeat> {};

TEST_P(RepeatTest, NotesEachUnitOnce) {
    const Repeat& r = GetParam();
    const Outcome o = Cli(r.args, r.input);
    EXPECT_EQ(o.out, r.out);
    EXPECT_EQ(o.notes, r.notes);
}

INSTANTIATE_TEST_SUITE_P(Runs, RepeatTest, testing::ValuesIn(kRepeats),
                         [](const auto& i) { return std::string(i.param.name); });

// Every unit of the category, the US ton in each row: one note for it, first, and
// one for each other unit whose row the definitions change.
TEST(CliExact, EveryUnitOfTheCategoryNotesEachUnitOnce) {
    const Outcome o = Cli({"1", "US ton"});
    EXPECT_EQ(o.notes.find(kUsTonNote), 0u) << o.notes;
    EXPECT_EQ(o.notes.find("US ton is", kUsTonNote.size()), std::string::npos) << o.notes;
    std::istringstream lines(o.notes);
    std::vector<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
        const std::string unit = line.substr(0, line.find(" is "));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), unit), 0) << unit;
        seen.push_back(unit);
    }
    EXPECT_GT(seen.size(), 1u);
}

// --exact over every unit: the one without a definition is named, once.
TEST(CliExact, EveryUnitByDefinitionNamesTheUnitWithout) {
    const Outcome o = Cli({"--exact", "1", "m/sec"});
    EXPECT_EQ(o.notes, kSoundNote);
    EXPECT_NE(o.out.find("\n음속\t0.003016955\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\nmile/hr\t2.236936\n"), std::string::npos) << o.out;
    EXPECT_EQ(o.status, 0);
}

TEST(CliExact, NotesUseTheLocaleSeparator) {
    const Outcome o = Cli({"1", "US ton", "kg"}, "", ",");
    EXPECT_EQ(o.out, "907,441\n");
    EXPECT_EQ(o.notes,
              "mervalo-cli: note: the table's US ton is 907,441 kg; by definition 907,18474 kg "
              "(+0,028 %); --exact uses the definition\n");
    EXPECT_EQ(Cli({"0", "C", "K"}, "", ",").notes,
              "mervalo-cli: note: the table's 0 ℃ is 273 K; by definition 273,15 K; --exact "
              "uses the definition\n");
    EXPECT_EQ(Cli({"--exact", "0", "C", "K"}, "", ",").out, "273,15\n");
}

TEST(CliExact, ListingsAreTheSameEitherWay) {
    EXPECT_EQ(Cli({"--exact", "--list", "7"}).out, Cli({"--list", "7"}).out);
    EXPECT_EQ(Cli({"--exact", "--names", "7"}).out, Cli({"--names", "7"}).out);
}

TEST(CliExact, HelpDescribesTheOptionAndTheNotes) {
    const std::string help = Cli({"--help"}).out;
    EXPECT_NE(help.find("  -e, --exact "), std::string::npos);
    EXPECT_NE(help.find("a note\non standard error"), std::string::npos);
    EXPECT_NE(help.find("--exact uses the definition"), std::string::npos);
    EXPECT_NE(help.find("mervalo-cli --exact 1 acre m2             4046.856"), std::string::npos);
}

}  // namespace
