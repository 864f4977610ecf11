// SPDX-License-Identifier: MIT
// One in-process run of mervalo-cli (RunCli) with its output, its messages and its
// notes apart, for the CLI tests. Needs cli_core linked in.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Cli.h"
#include "TakeNotes.h"

struct Outcome {
    int status;
    std::string out, err;
    std::string notes;  ///< the note lines, taken out of err
};

inline Outcome Cli(std::vector<std::string> args, const std::string& input = "",
                   std::string_view sep = ".") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = mervalo::cli::RunCli(args, in, out, err, sep);
    Outcome o{status, out.str(), err.str(), {}};
    o.notes = TakeNotes(o.err);
    return o;
}
