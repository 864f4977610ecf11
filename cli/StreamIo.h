// SPDX-License-Identifier: MIT
// C++ streams as the text a run reads and writes: for tests and fuzzers, which run
// mervalo-cli in-process with string streams.
#pragma once

#include <iosfwd>
#include <vector>

#include "TextIo.h"

namespace mervalo::cli {

class StreamOut final : public TextSink {
public:
    explicit StreamOut(std::ostream& out) : out_(out) {}
    void Write(std::string_view text) override;
    void Flush() override;
    bool Good() const override;

private:
    std::ostream& out_;
};

class StreamLines final : public LineSource {
public:
    explicit StreamLines(std::istream& in) : in_(in) {}
    Read Next(std::string& line, std::size_t most) override;
    bool WouldWait() const override;

private:
    std::istream& in_;
    std::vector<char> buffer_;
};

}  // namespace mervalo::cli
