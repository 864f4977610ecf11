// SPDX-License-Identifier: MIT
// Option parsing for mervalo-cli: GNU-style (options anywhere, "--" ends them,
// "--name=value" and "-xVALUE" accepted), with negative numbers kept as values.
#include "Options.h"

#include <algorithm>

#include "UnitMatch.h"

namespace mervalo::cli {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-", "-40", "-.5", "-,5" are values, "->" stands between two units; "-p", "--list",
// "-x" are options.
bool LooksLikeOption(std::string_view arg, std::string_view decimalSep) {
    if (arg.size() < 2 || arg[0] != '-') return false;
    const std::string_view rest = arg.substr(1);
    if (IsDigit(rest[0]) || rest[0] == '.' || rest[0] == ',' || rest == ">") return false;
    return decimalSep.empty() || !rest.starts_with(decimalSep);
}

int ParseDigits(std::string_view text) {
    const bool numeric = !text.empty() && text.size() <= 2 &&
                         std::all_of(text.begin(), text.end(), IsDigit);
    const int n = numeric ? std::stoi(std::string(text)) : 0;
    if (n < 1 || n > 18)
        throw UsageError("precision must be a whole number from 1 to 18, not '" +
                         std::string(text) + "'");
    return n;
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
        // The value of -c/-p: attached ("-p3", "--precision=3") or the next word.
        auto value = [&](std::string_view shortName, std::string_view longName,
                         std::string& out) -> bool {
            if (arg == shortName || arg == longName) {
                if (i + 1 >= args.size())
                    throw UsageError("option " + arg + " needs a value");
                out = args[++i];
                return true;
            }
            const std::string longEq = std::string(longName) + "=";
            if (arg.starts_with(longEq)) {
                out = arg.substr(longEq.size());
                return true;
            }
            if (arg.size() > 2 && arg.starts_with(shortName)) {
                out = arg.substr(shortName.size());
                return true;
            }
            return false;
        };
        std::string v;
        if (arg == "-h" || arg == "--help") {
            o.mode = Mode::Help;
        } else if (arg == "--version") {
            if (o.mode != Mode::Help) o.mode = Mode::Version;
        } else if (arg == "--list" || arg.starts_with("--list=")) {
            if (o.mode == Mode::Convert) o.mode = Mode::List;
            // "--list=CAT" is "--list CAT": the category joins the positionals.
            if (arg.size() > 6) o.positionals.push_back(arg.substr(7));
        } else if (arg == "--names" || arg.starts_with("--names=")) {
            if (o.mode == Mode::Convert) o.mode = Mode::Names;
            if (arg.size() > 7) o.positionals.push_back(arg.substr(8));
        } else if (arg == "-e" || arg == "--exact") {
            o.values = Values::Definitions;
        } else if (value("-c", "--category", v)) {
            o.category = v;
        } else if (value("-p", "--precision", v)) {
            o.digits = ParseDigits(v);
        } else {
            throw UsageError("unknown option '" + arg + "'; 'mervalo-cli --help' lists them");
        }
    }
    return o;
}

}  // namespace mervalo::cli
