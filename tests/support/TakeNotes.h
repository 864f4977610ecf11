// SPDX-License-Identifier: MIT
// Standard error of a mervalo-cli run, split: the notes about the definitions (one line
// each, "mervalo-cli: note: ...") apart from the messages, so a check of results and
// errors reads the messages alone and a check of the notes reads the notes alone.
// Shared by the CLI tests and the CLI fuzz target.
#pragma once

#include <string>

/// Removes the note lines from `err` and returns them, in order.
inline std::string TakeNotes(std::string& err) {
    static const std::string kNote = "mervalo-cli: note: ";
    std::string notes, rest;
    std::size_t start = 0;
    while (start < err.size()) {
        std::size_t end = err.find('\n', start);
        end = end == std::string::npos ? err.size() : end + 1;
        (err.compare(start, kNote.size(), kNote) == 0 ? notes : rest) += err.substr(start, end - start);
        start = end;
    }
    err = rest;
    return notes;
}
