// SPDX-License-Identifier: MIT
// The modes of mervalo-cli: one conversion, one value in every unit, a batch from
// standard input, and the catalogue listings.
#include "Cli.h"

#include <charconv>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "Definitions.h"
#include "Options.h"
#include "Unit2.h"
#include "UnitMatch.h"

#ifndef MERVALO_VERSION
#define MERVALO_VERSION "unknown"
#endif

namespace mervalo::cli {

namespace {

constexpr std::string_view kProgram = "mervalo-cli";

void Report(std::ostream& err, std::string_view message) {
    std::string line;
    line.reserve(message.size() + kProgram.size() + 3);
    line += kProgram;
    line += ": ";
    line += message;
    line += '\n';
    err.write(line.data(), static_cast<std::streamsize>(line.size()));
    err.flush();
}

void WriteLine(std::ostream& out, std::string_view text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.put('\n');
}

// What the window's result field shows for `input`: the core's one entry point.
std::string Convert(const QuantityCategory& category, int from, int to, std::string_view input,
                    std::string_view sep, int digits) {
    ConversionState state;
    return ConvertText(category, from, to, input, state, sep, digits);
}

// The shortest of 18..21 significant digits that ParseDecimal reads back to `value`
// (21 always does for the 64-bit significand).
std::string FactorText(long double value, std::string_view sep) {
    std::string text;
    for (int precision = 18; precision <= 21; ++precision) {
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, value,
                                       std::chars_format::general, precision);
        text.clear();
        for (const char* p = buf; p != res.ptr; ++p) {
            if (*p == '.')
                text += sep;
            else
                text += *p;
        }
        if (ParseDecimal(text, sep) == value) break;
    }
    return text;
}

int RunList(const Options& o, std::ostream& out, std::string_view sep) {
    if (o.positionals.size() > 1 || (o.positionals.size() == 1 && o.category))
        throw UsageError("--list takes at most one category");
    std::optional<std::string> which = o.category;
    if (!o.positionals.empty()) which = o.positionals.front();

    if (!which) {
        for (const QuantityCategory& c : Categories()) {
            std::string line = std::to_string(c.id);
            line += '\t';
            line += c.caption;
            line += '\t';
            line += c.quantity;
            line += '\t';
            line += std::to_string(c.entries.size());
            WriteLine(out, line);
        }
    } else {
        const QuantityCategory* c = FindCategory(*which);
        if (!c)
            throw UsageError("unknown category '" + *which +
                             "'; 'mervalo-cli --list' shows the categories");
        for (std::size_t k = 0; k < c->entries.size(); ++k) {
            std::string line = std::to_string(k);
            line += '\t';
            line += c->entries[k].label;
            line += '\t';
            if (c->kind == CategoryKind::Ratio) line += FactorText(c->entries[k].factor.value, sep);
            line += '\t';
            line += DeviationText(Deviation(c->id, static_cast<int>(k)), sep);
            WriteLine(out, line);
        }
    }
    return kExitOk;
}

// Every unit of the category, in list order. The value is read once first so an
// unreadable one is reported once; an overflow fails only its own line.
int RunAllUnits(const Resolved& r, std::string_view value, std::ostream& out,
                std::ostream& err, std::string_view sep, int digits) {
    try {
        if (!value.empty()) ParseDecimal(value, sep);
    } catch (const ConversionError& e) {
        Report(err, e.message());
        return kExitConversionFailed;
    }
    int status = kExitOk;
    const auto& entries = r.category->entries;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        std::string line(entries[k].label);
        line += '\t';
        try {
            line += Convert(*r.category, r.from, static_cast<int>(k), value, sep, digits);
        } catch (const ConversionError& e) {
            Report(err, e.message());
            status = kExitConversionFailed;
        }
        WriteLine(out, line);
    }
    return status;
}

// One value per input line, one result line per input line. Output stays
// block-buffered while input is waiting; it is flushed before a read that would
// block, so an interactive caller sees each answer.
int RunBatch(const Resolved& r, std::istream& in, std::ostream& out, std::ostream& err,
             std::string_view sep, int digits) {
    std::vector<char> line(kMaxLineBytes + 1);
    std::streambuf* const source = in.rdbuf();
    unsigned long long number = 0;
    int status = kExitOk;
    while (out) {  // a reader that went away or a full disk ends the work
        if (source && source->in_avail() <= 0) out.flush();
        in.getline(line.data(), static_cast<std::streamsize>(line.size()));
        const std::streamsize got = in.gcount();
        if (got == 0) break;
        ++number;
        std::size_t length = static_cast<std::size_t>(got);
        if (!in.eof() && !in.fail()) --length;  // the '\n' was counted, not stored
        if (in.fail() && !in.eof()) {
            // Longer than the buffer: skip the rest of it and fail this line alone.
            in.clear();
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            out.put('\n');
            Report(err, "input line " + std::to_string(number) + " is longer than " +
                            std::to_string(kMaxLineBytes) + " bytes");
            status = kExitConversionFailed;
            continue;
        }
        std::string_view text(line.data(), length);
        // Files written on Windows end lines with CR LF.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        try {
            const std::string result = Convert(*r.category, r.from, r.to, text, sep, digits);
            WriteLine(out, result);
        } catch (const ConversionError& e) {
            out.put('\n');
            Report(err, e.message());
            status = kExitConversionFailed;
        }
        if (in.eof()) break;
    }
    return status;
}

int RunConvert(const Options& o, std::istream& in, std::ostream& out, std::ostream& err,
               std::string_view sep) {
    const auto& args = o.positionals;
    if (args.size() < 2 || args.size() > 3)
        throw UsageError(std::string(args.size() < 2 ? "missing VALUE or FROM"
                                                     : "too many arguments") +
                         "; 'mervalo-cli --help' shows the usage");
    const std::string& value = args[0];
    std::optional<std::string> to;
    if (args.size() == 3) to = args[2];
    const bool batch = value == "-";
    if (batch && !to) throw UsageError("reading values from standard input needs FROM and TO");

    const Resolved r = ResolveUnits(o.category, args[1], to);
    if (batch) return RunBatch(r, in, out, err, sep, o.digits);
    if (!to) return RunAllUnits(r, value, out, err, sep, o.digits);
    try {
        WriteLine(out, Convert(*r.category, r.from, r.to, value, sep, o.digits));
    } catch (const ConversionError& e) {
        Report(err, e.message());
        return kExitConversionFailed;
    }
    return kExitOk;
}

}  // namespace

std::string HelpText() {
    return R"(Usage: mervalo-cli [OPTIONS] VALUE FROM TO
       mervalo-cli [OPTIONS] VALUE FROM
       mervalo-cli [OPTIONS] - FROM TO
       mervalo-cli --list [CAT]

Converts VALUE from unit FROM to unit TO and prints the result with 7 significant
digits, exactly as the Mervalo window shows it.
Without TO, prints VALUE in every unit of the category, one LABEL<TAB>RESULT line
per unit in list order.
With "-" as VALUE, reads one value per line from standard input and writes exactly
one result line per input line. A line that fails gives an empty line, and its
message goes to standard error. A carriage return at the end of a line is dropped,
so files with Windows (CR LF) line ends work. Lines longer than 65536 bytes fail.

Units are the labels shown by 'mervalo-cli --list CAT'. Instead of the exact label
you may type 2, 3, 4 for the superscripts, u or the micro sign for the Greek mu,
C and F (or °C and °F) for the single-character degree signs ℃ and ℉, and C, F,
K, R for the temperature scales 섭씨[C], 화씨[F], 절대[K], 랭킨[R]. Letter case
counts ("mW" is not "MW"). An exact label wins over such a spelling. Quote labels
with blanks or parentheses for the shell: 'US gal/min', 'Pa(N/m²)'.

Options:
  -c, --category CAT   the category: its id (1-43), Korean caption ("길이") or
                       English name ("length", "volume flow rate"; any letter
                       case). Without -c, the category is the only one that
                       holds both FROM and TO.
  -p, --precision N    significant digits, 1 to 18 (default 7). N also moves the
                       switch to the exponent form, which a result takes when
                       it has more than N digits before the point (or is below
                       0.0001): with -p 3, 1234 shows as 1.23E3; with -p 8,
                       12345678 stays 12345678
      --list [CAT], --list=CAT
                       list the categories (ID, CAPTION, QUANTITY, COUNT), or the
                       units of CAT (POSITION, LABEL, FACTOR, DEVIATION); a factor
                       is how many of the unit make one base unit, written so that
                       it reads back to the exact value used; DEVIATION is how far
                       the unit's size by that factor is from its definition, as a
                       signed fraction (0.000282: 0.0282 % too large), 0 below
                       1E-9, - for a unit with no single exact definition; for
                       temperature it compares the size of one degree
  -h, --help           show this help and exit
      --version        show the version and exit
  --                   end of options
VALUE may start with "-": "-40" is a value, not an option.

Numbers are read and written with the locale's decimal separator (LC_NUMERIC),
without thousands separators. An empty VALUE gives an empty result.

Exit status: 0 success; 1 a value was not converted (unreadable number or
floating point overflow); 2 wrong usage (unknown option, category or unit, units
of different categories, or a name that matches several).

Examples:
  mervalo-cli 1 meter inch                  39.37008
  mervalo-cli -40 C F                       -40
  mervalo-cli -p 10 1 Hp kW                 0.7456998714
  mervalo-cli -c 1 1 meter                  every length unit
  printf '1\n2.5\n' | mervalo-cli - m3 liter
)";
}

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err, std::string_view decimalSep) {
    int status = kExitOk;
    try {
        const Options o = ParseOptions(args, decimalSep);
        switch (o.mode) {
            case Mode::Help: {
                const std::string help = HelpText();
                out.write(help.data(), static_cast<std::streamsize>(help.size()));
                break;
            }
            case Mode::Version:
                WriteLine(out, std::string(kProgram) + " " + MERVALO_VERSION);
                break;
            case Mode::List:
                status = RunList(o, out, decimalSep);
                break;
            case Mode::Convert:
                status = RunConvert(o, in, out, err, decimalSep);
                break;
        }
    } catch (const UsageError& e) {
        out.flush();
        Report(err, e.message());
        return kExitUsage;
    }
    out.flush();
    if (!out) {
        Report(err, "cannot write the output");
        return kExitConversionFailed;
    }
    return status;
}

}  // namespace mervalo::cli
