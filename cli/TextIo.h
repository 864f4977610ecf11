// SPDX-License-Identifier: MIT
// What a run of mervalo-cli reads lines from and writes text to. The executable uses
// the process's file descriptors (FileIo.h), tests and fuzzers use string streams
// (StreamIo.h): a one-shot conversion never sets up the C++ streams and their locale,
// which would cost it more than the conversion itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mervalo::cli {

/// Standard output or standard error. (Not "TextOut": windows.h takes that name for
/// a macro.)
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(std::string_view text) = 0;
    virtual void Flush() = 0;
    /// False once a write has failed (a closed pipe, a full disk).
    virtual bool Good() const = 0;
};

/// Standard input, line by line.
class LineSource {
public:
    enum class Read {
        Line,     ///< a line, without its '\n' (the last one may lack it)
        TooLong,  ///< a line longer than asked for: it is skipped, `line` is empty
        End,      ///< nothing left
    };
    virtual ~LineSource() = default;
    /// The next line into `line`, of at most `most` bytes.
    virtual Read Next(std::string& line, std::size_t most) = 0;
    /// True when the next read may wait for the writer: the time to flush answers.
    virtual bool WouldWait() const = 0;
};

}  // namespace mervalo::cli
