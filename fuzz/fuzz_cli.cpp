// SPDX-License-Identifier: MIT
// mervalo-cli in-process (RunCli with string streams), two ways. Bit 7 of byte 0
// chooses; bit 6 makes ',' the decimal separator (where '.' is read too).
//  - Free: bits 0..2 of byte 0 give the number of arguments, cut from the rest at NUL
//    bytes (a real argument cannot hold one); what follows is standard input. The run
//    must end with status 0, 1 or 2, write only known kinds of lines (results, unit
//    and category listings, help, version) and report through "mervalo-cli: " lines.
//  - Exact: bytes 1..3 pick a category and two units, byte 4 the way the category is
//    named, batch mode and the precision; the rest is the value (or standard input in
//    batch mode). The command is "-c CAT [-p N] -- VALUE FROM TO" with the exact
//    labels, and stdout, stderr and status must be exactly what the core's own result
//    for each value implies.
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Cli.h"
#include "Convert.h"
#include "DerivedUnits.h"
#include "FuzzCheck.h"
#include "Mixed.h"
#include "Options.h"
#include "TakeNotes.h"
#include "UnitMatch.h"
#include "UnitNames.h"

using namespace mervalo;
using namespace mervalo::fuzz;

namespace {

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(at, begin);
        parts.push_back(text.substr(begin, end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

struct Run {
    int status;
    std::string out, err;
    std::string notes;  ///< the notes about the definitions, taken out of err
};

Run RunWith(const std::vector<std::string>& args, std::string_view input, std::string_view sep) {
    std::istringstream in{std::string(input)};
    std::ostringstream out, err;
    const int status = cli::RunCli(args, in, out, err, sep);
    Run r{status, out.str(), err.str(), {}};
    r.notes = TakeNotes(r.err);
    // What a units file named on the command line says of its lines is no message of
    // the run's: it leaves the exit status as it is.
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string file;
        if (args[k] == "--units-file" && k + 1 < args.size()) file = args[k + 1];
        else if (args[k].starts_with("--units-file=")) file = args[k].substr(13);
        else continue;
        const std::string report = "mervalo-cli: " + file + ":";
        std::string kept;
        for (std::string_view line : Split(r.err, '\n'))
            if (!line.empty() && !line.starts_with(report)) (kept += line) += '\n';
        r.err = kept;
    }
    // A unit is noted at most once in a run: no note line comes twice.
    std::set<std::string_view> seen;
    for (std::string_view note : Split(r.notes, '\n'))
        Require(note.empty() || seen.insert(note).second, "a note twice", std::string(note), r.notes);
    return r;
}

bool IsAnyNumberText(std::string_view t, std::string_view sep) {
    for (int digits = 1; digits <= 18; ++digits)
        if (ReadNumberText(t, sep, digits)) return true;
    return false;
}

// Lines that only the help, version and category listings write, exactly.
const std::set<std::string, std::less<>>& FixedLines() {
    static const std::set<std::string, std::less<>> lines = [] {
        std::set<std::string, std::less<>> s;
        const std::string help = cli::HelpText();
        for (std::string_view line : Split(help, '\n')) s.emplace(line);
        for (const QuantityCategory& c : Categories())
            s.insert(std::to_string(c.id) + "\t" + std::string(c.caption) + "\t" +
                     std::string(c.quantity) + "\t" + std::to_string(c.entries.size()));
        return s;
    }();
    return lines;
}

bool IsLabelAt(std::string_view label, std::string_view position) {
    for (const QuantityCategory& c : Categories())
        for (std::size_t k = 0; k < c.entries.size(); ++k)
            if (c.entries[k].label == label && (position.empty() || std::to_string(k) == position))
                return true;
    // Without a position: a unit of the every-unit listing, derived ones included.
    if (position.empty())
        for (int number = 1; number <= DerivedCount(); ++number)
            if (Derived(number).label == label) return true;
    return false;
}

// A value written in parts: "5 ft 8.897638 in", "-1 h 0 min 0 s", "5 ft 8 7/8 in": a
// number first, a name last.
bool IsPartsLine(std::string_view line, std::string_view sep) {
    if (line.starts_with('-')) line.remove_prefix(1);
    const auto words = Split(line, ' ');
    if (words.size() < 2 || !IsAnyNumberText(words.front(), sep)) return false;
    return !IsAnyNumberText(words.back(), sep);
}

bool Readable(std::string_view text, std::string_view sep);

// MULTIPLES of --names: groups "NAME, NAME = NUMBER LABEL" joined by "; ", each name
// a multiple of that row, the number readable.
bool IsMultiplesText(const QuantityCategory& c, std::size_t row, std::string_view text,
                     std::string_view sep) {
    if (text.empty()) return true;
    const std::string tail = " " + std::string(c.entries[row].label);
    for (std::string_view group : Split(text, ';')) {
        if (group.starts_with(' ')) group.remove_prefix(1);
        const std::size_t equals = group.find(" = ");
        if (equals == std::string_view::npos || !group.ends_with(tail)) return false;
        const std::string_view number =
            group.substr(equals + 3, group.size() - equals - 3 - tail.size());
        // A multiple's power of ten, or a derived unit's ratio ("1/10").
        const std::size_t slash = number.find('/');
        if (slash == std::string_view::npos ? !Readable(number, sep)
                                            : !Readable(number.substr(0, slash), sep) ||
                                                  !Readable(number.substr(slash + 1), sep))
            return false;
        for (std::string_view name : Split(group.substr(0, equals), ',')) {
            if (name.starts_with(' ')) name.remove_prefix(1);
            const UnitMatch m = MatchUnit(c, name);
            if (m.units.size() != 1 || m.units[0].position != static_cast<int>(row) || m.units[0].IsRow())
                return false;
        }
    }
    return true;
}

// POSITION<TAB>LABEL<TAB>NAMES<TAB>MULTIPLES of --names, for the unit at that position
// of `only` (of any category when null).
bool IsNamesLine(const QuantityCategory* only, std::string_view position, std::string_view label,
                 std::string_view names, std::string_view multiples, std::string_view sep) {
    for (const QuantityCategory& c : Categories()) {
        if (only && only != &c) continue;
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            if (c.entries[k].label != label || std::to_string(k) != position) continue;
            std::string joined;
            for (const std::string& n : NamesOf(c, static_cast<int>(k)))
                joined += (joined.empty() ? "" : ", ") + n;
            if (joined == names && IsMultiplesText(c, k, multiples, sep)) return true;
        }
    }
    return false;
}

bool Readable(std::string_view text, std::string_view sep) {
    return TryParseDecimal(text, sep).has_value();
}

// DEVIATION of a unit listing: "-" (no single definition) or a plain signed decimal
// fraction with the locale's separator and no exponent.
bool IsDeviationText(std::string_view text, std::string_view sep) {
    if (text == "-") return true;
    if (text.starts_with('-')) text.remove_prefix(1);
    const auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::size_t at = text.find(sep);
    if (at == std::string_view::npos) return digits(text);
    return digits(text.substr(0, at)) && digits(text.substr(at + sep.size()));
}

// One line of standard output of any run.
bool KnownLine(std::string_view line, std::string_view sep) {
    if (line.empty() || IsAnyNumberText(line, sep)) return true;
    if (FixedLines().count(line) || line.starts_with("mervalo-cli ")) return true;
    if (line.find('\t') == std::string_view::npos && IsPartsLine(line, sep)) return true;
    const auto fields = Split(line, '\t');
    if (fields.size() == 2)  // LABEL<TAB>RESULT of the every-unit listing
        return IsLabelAt(fields[0], {}) && (fields[1].empty() || IsAnyNumberText(fields[1], sep));
    if (fields.size() == 3)  // POSITION<TAB>LABEL<TAB>FACTOR of a unit listing
        return !fields[0].empty() && IsLabelAt(fields[1], fields[0]) &&
               (fields[2].empty() || Readable(fields[2], sep));
    if (fields.size() == 4) {
        // POSITION<TAB>LABEL<TAB>FACTOR<TAB>DEVIATION of a unit listing
        if (IsLabelAt(fields[1], fields[0]) && (fields[2].empty() || Readable(fields[2], sep)) &&
            IsDeviationText(fields[3], sep))
            return true;
        // POSITION<TAB>LABEL<TAB>NAMES<TAB>MULTIPLES of --names CAT
        return IsNamesLine(nullptr, fields[0], fields[1], fields[2], fields[3], sep);
    }
    if (fields.size() == 5) {
        // ID<TAB>POSITION<TAB>LABEL<TAB>NAMES<TAB>MULTIPLES of --names alone
        const QuantityCategory* c = FindCategory(fields[0]);
        return c && std::to_string(c->id) == fields[0] &&
               IsNamesLine(c, fields[1], fields[2], fields[3], fields[4], sep);
    }
    return false;
}

// "-" alone as operand: lines of VALUE FROM TO, each judged alone, so a line's usage
// error (status 2) may follow other lines' results.
bool IsMixedBatch(const std::vector<std::string>& args, std::string_view sep) {
    try {
        const cli::Options o = cli::ParseOptions(args, sep);
        return o.mode == cli::Mode::Convert && o.positionals == std::vector<std::string>{"-"};
    } catch (const cli::UsageError&) {
        return false;
    }
}

void CheckFree(const std::uint8_t* data, std::size_t size, std::string_view sep) {
    const int argc = data[0] & 7;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> args;
    while (static_cast<int>(args.size()) < argc) {
        const std::size_t end = rest.find('\0');
        args.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    const Run r = RunWith(args, rest, sep);
    std::string command;
    for (const auto& a : args) command += "[" + a + "] ";

    Require(r.status >= 0 && r.status <= 2, "exit status outside 0..2", command, r.err);
    Require((r.status == 0) == r.err.empty(), "status and messages disagree", command, r.err);
    Require(r.status != 2 || r.out.empty() || IsMixedBatch(args, sep), "usage error after output",
            command, r.out);
    if (!r.err.empty())
        Require(r.err.starts_with("mervalo-cli: ") && r.err.back() == '\n',
                "message without the program's prefix", command, r.err);
    if (r.out.empty()) return;
    Require(r.out.back() == '\n', "output does not end with a line end", command, r.out);
    const auto lines = Split(std::string_view(r.out).substr(0, r.out.size() - 1), '\n');
    for (std::string_view line : lines)
        Require(KnownLine(line, sep), "unknown kind of output line", command, line);
}

// What the window would show for `value`, or the message it would report. The CLI
// reads '.' too where the separator is another: such a value is read once more with
// its points as the separator, and the first message stands when that fails too.
bool CoreResult(const QuantityCategory& c, int from, int to, std::string_view value,
                std::string_view sep, int digits, std::string& text);

bool CoreResultOnce(const QuantityCategory& c, int from, int to, std::string_view value,
                    std::string_view sep, int digits, std::string& text) {
    try {
        ConversionState state;
        if (c.kind == CategoryKind::Ratio) {
            text = UnitXfer(c.entries, from, to, value, state, sep, digits);
        } else if (value.empty()) {
            text.clear();
        } else {
            state.LastInput = ParseDecimal(value, sep);
            text = TempCompute(from, to, state, sep, digits);
        }
        return true;
    } catch (const ConversionError& e) {
        text = e.message();
        return false;
    }
}

bool CoreResult(const QuantityCategory& c, int from, int to, std::string_view value,
                std::string_view sep, int digits, std::string& text) {
    if (CoreResultOnce(c, from, to, value, sep, digits, text)) return true;
    if (sep == "." || value.find('.') == std::string_view::npos) return false;
    // Only a value that does not read with the separator is read with points.
    if (Readable(value, sep)) return false;
    std::string pointed;
    for (char ch : value) pointed += ch == '.' ? std::string(sep) : std::string(1, ch);
    if (!Readable(pointed, sep)) return false;
    std::string second;
    if (!CoreResultOnce(c, from, to, pointed, sep, digits, second)) {
        text = second;  // read, but overflowed
        return false;
    }
    text = second;
    return true;
}

void CheckExact(const std::uint8_t* data, std::size_t size, std::string_view sep) {
    if (size < 5) return;
    const QuantityCategory& c = Categories()[data[1] % kCategoryCount];
    const int count = static_cast<int>(c.entries.size());
    const int from = data[2] % count, to = data[3] % count;
    const bool batch = data[4] & 1;
    const int naming = (data[4] >> 1) & 3;
    const int precision = data[4] >> 3;  // 0: default
    const int digits = precision == 0 ? 7 : 1 + (precision - 1) % 18;
    std::string_view rest(reinterpret_cast<const char*>(data + 5), size - 5);

    std::vector<std::string> args{"-c"};
    args.emplace_back(naming == 0   ? std::to_string(c.id)
                      : naming == 1 ? std::string(c.caption)
                                    : std::string(c.quantity));
    if (precision != 0) args.push_back("--precision=" + std::to_string(digits));
    args.emplace_back("--");
    std::string value;
    if (batch) {
        value = "-";
    } else {
        value = std::string(rest.substr(0, rest.find('\0')));
        if (value == "-") return;  // that is batch mode, covered above
        rest = {};
    }
    args.push_back(value);
    args.emplace_back(c.entries[static_cast<std::size_t>(from)].label);
    args.emplace_back(c.entries[static_cast<std::size_t>(to)].label);

    std::string out, err;
    int status = 0;
    unsigned long long line = 0;
    // A value that carries units of its own ("1 h 3 min") is the business of the
    // tests of values with units; a run holding one is not modelled here.
    bool withUnits = false;
    auto expect = [&](std::string_view v) {
        std::string text;
        ++line;
        withUnits = withUnits || (!TryParseDecimal(v, sep) && !TryParseDecimal(v, ".") &&
                                  SplitValueWithUnits(v, sep).has_value());
        if (CoreResult(c, from, to, v, sep, digits, text)) {
            out += text + "\n";
        } else {
            out += batch ? "\n" : "";
            err += "mervalo-cli: " + (batch ? "line " + std::to_string(line) + ": " : "") + text +
                   "\n";
            status = 1;
        }
    };
    if (!batch) {
        expect(value);
    } else {
        auto lines = Split(rest, '\n');
        if (lines.back().empty()) lines.pop_back();  // after the last line end
        for (std::string_view text : lines) {
            if (text.size() > cli::kMaxLineBytes) return;  // reported on its own
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            // Blanks and tabs around a line are padding; a blank or '#' line keeps its
            // place with an empty line.
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
            if (text.empty() || text.front() == '#') {
                ++line;
                out += "\n";
                continue;
            }
            expect(text);
        }
    }
    const Run r = RunWith(args, rest, sep);
    if (withUnits) return;
    // A value may hold line ends, so its echo in a message can start a line that reads
    // like a note; the expectation goes through the same filter as the run.
    TakeNotes(err);
    std::string command;
    for (const auto& a : args) command += "[" + a + "] ";
    Require(r.status == status, "exit status", command, r.err);
    Require(r.out == out, "standard output", command + "-> " + r.out, out);
    Require(r.err == err, "standard error", command + "-> " + r.err, err);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view sep = (data[0] & 0x40) ? "," : ".";
    if (data[0] & 0x80)
        CheckExact(data, size, sep);
    else
        CheckFree(data, size, sep);
    return 0;
}
