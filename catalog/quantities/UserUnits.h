// SPDX-License-Identifier: MIT
// The user's own units, from a UTF-8 text file of lines "NAME = NUMBER UNIT"
// ("가마 = 80 kg", "포대 = 0.5 가마"), read at start by mervalo-cli and by the window
// and never written by either. Each becomes a derived unit (DerivedUnits.h) of the
// quantity of UNIT, which may be any unit the program accepts, an earlier line's
// included. '#' starts a comment; blank lines are fine. A bad line is reported as
// "FILE:LINE: why" and the other lines still load; a name that is already a unit's
// is refused, so a built-in never changes meaning. The file is read up to a bound
// (kMostUserUnitsBytes, kMostUserUnits), so junk costs bounded time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervalo {

inline constexpr std::size_t kMostUserUnitsBytes = 1 << 20;
inline constexpr std::size_t kMostUserUnitLineBytes = 1024;
inline constexpr int kMostUserUnits = 1000;
/// Reports beyond this many bad lines are summed up in one more.
inline constexpr int kMostUserUnitReports = 20;

/// What loading a units file did.
struct UserUnitsLoad {
    int added = 0;                      ///< units defined
    std::vector<std::string> problems;  ///< one line each: "FILE:LINE: why"
};

/// Defines the units of a file's `text`, named `file` in the reports.
UserUnitsLoad LoadUserUnits(std::string_view text, std::string_view file);

/// Reads and defines the units of the file at `path`. nullopt when the file does not
/// exist; a file that exists but cannot be read is one problem.
std::optional<UserUnitsLoad> LoadUserUnitsFile(const std::string& path);

/// The user's units file: $XDG_CONFIG_HOME/mervalo/units, or ~/.config/mervalo/units
/// when XDG_CONFIG_HOME is unset, empty or not absolute. Empty when neither it nor
/// HOME is set. On Windows %APPDATA%\mervalo\units.
std::string DefaultUserUnitsPath();

}  // namespace mervalo
