// SPDX-License-Identifier: MIT
#include "StreamIo.h"

#include <istream>
#include <limits>
#include <ostream>

#include "Cli.h"

namespace mervalo::cli {

// Adapts C++ streams to the TextSink and LineSource interfaces, so that the stream overload of
// RunCli only wraps its arguments and calls the other one.
void StreamOut::Write(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void StreamOut::Flush() { out_.flush(); }

bool StreamOut::Good() const { return static_cast<bool>(out_); }

LineSource::Read StreamLines::Next(std::string& line, std::size_t most) {
    line.clear();
    if (buffer_.size() < most + 1) buffer_.resize(most + 1);
    in_.getline(buffer_.data(), static_cast<std::streamsize>(most + 1));
    const std::streamsize got = in_.gcount();
    // An empty line still counts its '\n', so a zero count means nothing was left. "ab\n" counts 3
    // and has length 2; a final "ab" without '\n' counts 2 and sets eof.
    if (got == 0) return Read::End;
    std::size_t length = static_cast<std::size_t>(got);
    if (!in_.eof() && !in_.fail()) --length;  // the '\n' was counted, not stored
    if (in_.fail() && !in_.eof()) {
        // Longer than asked for: skip the rest of it.
        in_.clear();
        // The failed state has to be cleared first, as ignore extracts nothing from a failed
        // stream.
        in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return Read::TooLong;
    }
    line.assign(buffer_.data(), length);
    return Read::Line;
}

bool StreamLines::WouldWait() const {
    std::streambuf* const source = in_.rdbuf();
    return source && source->in_avail() <= 0;
}

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err, std::string_view decimalSep) {
    StreamLines lines(in);
    StreamOut output(out), errors(err);
    return RunCli(args, lines, output, errors, decimalSep);
}

}  // namespace mervalo::cli
