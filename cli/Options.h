// SPDX-License-Identifier: MIT
// The command line of mervalo-cli, read into plain fields. Values may start with
// "-" ("-40"), so a word is an option only when it cannot begin a number.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Convert.h"

namespace mervalo::cli {

enum class Mode { Convert, List, Names, Help, Version };

/// What an option takes after it.
enum class OptionValue {
    None,      ///< a switch
    Required,  ///< "-p 3", "-p3", "--precision=3"
    Optional,  ///< only as "--list=CAT"; "--list CAT" takes CAT as a positional
};

/// One option of mervalo-cli. The parser reads this table; a test checks --help, the
/// manual and the shell completions against it, so a new option is added here first.
struct OptionRow {
    std::string_view shortName;  ///< "-c", or empty
    std::string_view longName;   ///< "--category"
    OptionValue value;
};

inline constexpr OptionRow kOptionTable[] = {
    {"-c", "--category", OptionValue::Required},
    {"-p", "--precision", OptionValue::Required},
    {"", "--list", OptionValue::Optional},
    {"", "--names", OptionValue::Optional},
    {"-e", "--exact", OptionValue::None},
    {"", "--inch-fraction", OptionValue::Required},
    {"", "--units-file", OptionValue::Required},
    {"", "--no-user-units", OptionValue::None},
    {"-h", "--help", OptionValue::None},
    {"", "--version", OptionValue::None},
};

struct Options {
    Mode mode = Mode::Convert;
    std::optional<std::string> category;   ///< -c / --category
    int digits = 7;                         ///< -p / --precision, 1..18
    Values values = Values::Table;          ///< -e / --exact: Values::Definitions
    int fraction = 0;                       ///< --inch-fraction: 2..64, a power of two
    std::optional<std::string> unitsFile;   ///< --units-file
    bool userUnits = true;                  ///< false with --no-user-units
    std::vector<std::string> positionals;  ///< VALUE FROM [TO], or the CAT of --list/--names
};

/// Reads the arguments (without the program name). `decimalSep` lets "-,5" count as a
/// value where ',' is the separator. Throws UsageError for unknown options and bad
/// option values; the number of positionals is checked by the caller.
Options ParseOptions(std::span<const std::string> args, std::string_view decimalSep);

}  // namespace mervalo::cli
