// SPDX-License-Identifier: MIT
// mervalo-cli as a function: the executable's main() only sets up the locale and
// the standard file descriptors and calls RunCli, so tests (and fuzzers) run the
// whole program in-process with string streams.
//
// Flow: ParseOptions reads the arguments, ResolveChoices finds the category and the
// two positions through the core's unit names (UnitNames.h), and the conversion goes
// through the core's one entry point, as the window's does (ConvertText), so the
// text printed is the text shown.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "TextIo.h"

namespace mervalo::cli {

/// Exit statuses: success, a value that did not convert, a wrong command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitConversionFailed = 1;
inline constexpr int kExitUsage = 2;

/// Longest line read in batch mode ("-" as VALUE); a longer line fails on its own,
/// which keeps memory constant whatever the input.
inline constexpr std::size_t kMaxLineBytes = 65536;

/// Runs mervalo-cli with `args` (without the program name). Results go to `out`,
/// messages ("mervalo-cli: ...") to `err`; batch values are read from `in`.
/// `decimalSep` is the locale's decimal separator. Returns the exit status.
int RunCli(std::span<const std::string> args, LineSource& in, TextSink& out, TextSink& err,
           std::string_view decimalSep = ".");

/// The same with C++ streams (StreamIo.cpp), as tests and fuzzers run it.
int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err, std::string_view decimalSep = ".");

/// The --help text.
std::string HelpText();

}  // namespace mervalo::cli
