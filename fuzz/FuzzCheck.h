// SPDX-License-Identifier: MIT
// How the fuzz targets report: a violated property prints both sides with unprintable
// bytes escaped and aborts, which libFuzzer records as a crash with the input that
// caused it. The result-text grammar itself is in tests/support/NumberText.h.
#pragma once

#include "NumberText.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace mervalo::fuzz {

using namespace mervalo::check;

/// `text` with every byte outside printable ASCII written as \xNN, for reports.
inline std::string Escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

[[noreturn]] inline void Fail(const char* what, std::string_view a, std::string_view b = {}) {
    std::fprintf(stderr, "\nproperty violated: %s\n  first:  [%s]\n  second: [%s]\n", what,
                 Escaped(a).c_str(), Escaped(b).c_str());
    std::abort();
}

inline void Require(bool ok, const char* what, std::string_view a, std::string_view b = {}) {
    if (!ok) Fail(what, a, b);
}

/// The one message a rejected input may produce: the whole input, byte for byte.
inline std::string NotANumber(std::string_view input) {
    return "'" + std::string(input) + "' is not a valid floating point value";
}

}  // namespace mervalo::fuzz
