// SPDX-License-Identifier: MIT
// mervalo-cli's entry point: the user's locale for the decimal separator, fast
// unsynchronised standard streams, then everything else in RunCli.
#include <clocale>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Cli.h"

int main(int argc, char** argv) {
    // Only the decimal separator comes from the locale: loading every category costs a
    // one-shot conversion a few dozen system calls.
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    const std::string decimalSep = point && *point ? point : ".";

    // Batch mode pushes a million lines through these: no stdio sync, and reading
    // stdin must not flush stdout each time.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    try {
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        return mervalo::cli::RunCli(args, std::cin, std::cout, std::cerr, decimalSep);
    } catch (const std::exception& e) {
        // RunCli reports every expected failure itself; this is a last resort that
        // avoids an abort (tests and fuzzers call RunCli directly and see the throw).
        std::cerr << "mervalo-cli: " << e.what() << '\n';
        return 1;
    }
}
