// SPDX-License-Identifier: MIT
// Option parsing for mervalo-cli: GNU-style (options anywhere, "--" ends them,
// "--name=value" and "-xVALUE" accepted), with negative numbers kept as values.
#include "Options.h"

#include <algorithm>
#include <optional>

#include "UnitMatch.h"

namespace mervalo::cli {

namespace {

// Turns the argument list into an Options in one left-to-right pass. ParseOptions asks
// LooksLikeOption whether a word is a value, asks FindOption which row of kOptionTable it matches,
// then stores the outcome, with numbers going through ParseDigits or ParseFraction. A repeated
// setting overwrites the earlier one, while the mode follows its own precedence. Unknown options
// and bad values leave by a thrown UsageError, so no half-filled Options is returned.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-", "-40", "-.5", "-,5" are values, "->" stands between two units; "-p", "--list",
// "-x" are options.
bool LooksLikeOption(std::string_view arg, std::string_view decimalSep) {
    if (arg.size() < 2 || arg[0] != '-') return false;
    const std::string_view rest = arg.substr(1);
    if (IsDigit(rest[0]) || rest[0] == '.' || rest[0] == ',' || rest == ">") return false;
    // The empty separator is tested first because starts_with("") is true for any text and would
    // turn each remaining option into a value.
    return decimalSep.empty() || !rest.starts_with(decimalSep);
}

int ParseDigits(std::string_view text) {
    // The two-character cap keeps std::stoi within range. Anything refused becomes 0, which the
    // range check below rejects: "07" gives 7, "007" throws.
    const bool numeric = !text.empty() && text.size() <= 2 &&
                         std::all_of(text.begin(), text.end(), IsDigit);
    const int n = numeric ? std::stoi(std::string(text)) : 0;
    if (n < 1 || n > 18)
        throw UsageError("precision must be a whole number from 1 to 18, not '" +
                         std::string(text) + "'");
    return n;
}

int ParseFraction(std::string_view text) {
    // Comparing against the printed power of two needs no parsing, and spellings such as "08" or
    // "+8" match nothing.
    for (int n = 2; n <= 64; n *= 2)
        if (text == std::to_string(n)) return n;
    throw UsageError("--inch-fraction takes 2, 4, 8, 16, 32 or 64, not '" + std::string(text) + "'");
}

// The table's option that `arg` is, with its attached value ("-p3", "--list=CAT") if any.
const OptionRow* FindOption(std::string_view arg, std::optional<std::string>& attached) {
    for (const OptionRow& option : kOptionTable) {
        if (arg == option.longName || (!option.shortName.empty() && arg == option.shortName))
            return &option;
        // A switch takes no attached value, so "--exact=1" matches no row and ends as an unknown
        // option.
        if (option.value == OptionValue::None) continue;
        if (arg.size() > option.longName.size() && arg.starts_with(option.longName) &&
            arg[option.longName.size()] == '=') {
            attached = std::string(arg.substr(option.longName.size() + 1));
            return &option;
        }
        // Everything after the short name is the value, '=' included: "-p=3" yields "=3", which
        // ParseDigits refuses.
        if (option.value == OptionValue::Required && !option.shortName.empty() &&
            arg.size() > option.shortName.size() && arg.starts_with(option.shortName)) {
            attached = std::string(arg.substr(option.shortName.size()));
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

Options ParseOptions(std::span<const std::string> args, std::string_view decimalSep) {
    Options o;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || !LooksLikeOption(arg, decimalSep)) {
            o.positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> value;
        const OptionRow* option = FindOption(arg, value);
        if (!option) throw UsageError("unknown option '" + arg + "'; 'mervalo-cli --help' lists them");
        if (option->value == OptionValue::Required && !value) {
            if (i + 1 >= args.size()) throw UsageError("option " + arg + " needs a value");
            // The next word is taken unexamined, even if it looks like an option, and advancing i
            // keeps the loop from reading it again.
            value = args[++i];
        }
        const std::string_view name = option->longName;
        if (name == "--help") {
            o.mode = Mode::Help;
        } else if (name == "--version") {
            // Help wins over Version in either order, and both win over a listing. Between --list
            // and --names the first one given stays.
            if (o.mode != Mode::Help) o.mode = Mode::Version;
        } else if (name == "--list" || name == "--names") {
            if (o.mode == Mode::Convert) o.mode = name == "--list" ? Mode::List : Mode::Names;
            // "--list=CAT" is "--list CAT": the category joins the positionals.
            if (value) o.positionals.push_back(*value);
        } else if (name == "--exact") {
            o.values = Values::Definitions;
        } else if (name == "--category") {
            o.category = *value;
        } else if (name == "--precision") {
            o.digits = ParseDigits(*value);
        } else if (name == "--inch-fraction") {
            o.fraction = ParseFraction(*value);
        } else if (name == "--units-file") {
            o.unitsFile = *value;
        } else if (name == "--no-user-units") {
            o.userUnits = false;
        }
    }
    return o;
}

}  // namespace mervalo::cli
