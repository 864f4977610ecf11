// SPDX-License-Identifier: MIT
// Test helper: runs a program as a child process without a shell (posix_spawn; on
// Windows CreateProcess), feeding standard input and collecting standard output and
// error; and builds a locale with localedef when the system lacks it.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervalo::test {

struct ProcessResult {
    int status = -1;  ///< exit status, or 128 + signal number
    std::string out, err;
};

/// Runs argv[0] (searched in PATH when it has no '/') with exactly `env` as its
/// environment and `input` on standard input. On Windows the arguments travel as one
/// UTF-16 command line, quoted as the C runtime splits it.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::string& input = "");

/// The current environment without the locale variables (LANG, LANGUAGE, LC_*, LOCPATH).
std::vector<std::string> EnvironmentWithoutLocale();

/// A LOCPATH folder under `dir` holding the UTF-8 locale `name` (e.g. "de_DE.UTF-8")
/// compiled from the definition `source` (e.g. "de_DE"); empty when it cannot be built
/// (no localedef or no locale sources installed).
std::string EnsureLocale(const std::string& dir, const std::string& source,
                         const std::string& name);

/// LOCPATH for the UTF-8 locale `name`: "" when the system has it, else a folder under
/// `dir` where it is compiled from `source` on first use; nullopt when neither works
/// (and always on Windows, where no environment variable chooses the separator).
std::optional<std::string> LocalePath(const std::string& dir, const std::string& source,
                                      const std::string& name);

/// Why `args` cannot reach a child process unchanged, or "" when they can. Always ""
/// on Linux; a Windows command line holds only valid Unicode and 32767 characters.
std::string WhyArgumentsCannotPass(const std::vector<std::string>& args);

#ifdef MERVALO_CLI_PATH
/// Runs the built mervalo-cli with `args`, `input` on standard input, and exactly the
/// locale `locale` (found under `locpath` when that is not empty).
inline ProcessResult RunCli(std::vector<std::string> args, const std::string& input = "",
                            const std::string& locale = "C.UTF-8",
                            const std::string& locpath = "") {
    args.insert(args.begin(), MERVALO_CLI_PATH);
#ifdef MERVALO_CLI_EMULATOR
    // A cross build's tests run under an emulator; so must the program they start.
    std::vector<std::string> emulator;
    for (std::string_view words = MERVALO_CLI_EMULATOR; !words.empty();) {
        const std::size_t end = std::min(words.find(';'), words.size());
        emulator.emplace_back(words.substr(0, end));
        words.remove_prefix(std::min(end + 1, words.size()));
    }
    args.insert(args.begin(), emulator.begin(), emulator.end());
#endif
    std::vector<std::string> env = EnvironmentWithoutLocale();
    env.push_back("LC_ALL=" + locale);
    if (!locpath.empty()) env.push_back("LOCPATH=" + locpath);
    return RunProcess(args, env, input);
}
#endif

}  // namespace mervalo::test
