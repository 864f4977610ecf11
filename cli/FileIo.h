// SPDX-License-Identifier: MIT
// The process's standard streams as file descriptors, each with a buffer of its own.
#pragma once

#include <memory>
#include <span>

#include "TextIo.h"

namespace mervalo::cli {

/// Writes to a file descriptor through the caller's buffer; flushed when full, on
/// Flush and at the end of its life.
class FileOut final : public TextSink {
public:
    FileOut(int fd, std::span<char> buffer);
    ~FileOut() override;
    FileOut(const FileOut&) = delete;
    FileOut& operator=(const FileOut&) = delete;

    void Write(std::string_view text) override;
    void Flush() override;
    bool Good() const override { return good_; }

private:
    void WriteAll(const char* data, std::size_t size);

    int fd_;
    std::span<char> buffer_;
    std::size_t used_ = 0;
    bool good_ = true;
};

/// Reads lines from a file descriptor; memory stays bounded by the buffer and the
/// longest line asked for, whatever the input.
class FileLines final : public LineSource {
public:
    explicit FileLines(int fd, std::size_t bufferBytes = 1 << 16);

    Read Next(std::string& line, std::size_t most) override;
    bool WouldWait() const override { return at_ == end_; }

private:
    bool Fill();

    int fd_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;  // made on the first read
    std::size_t at_ = 0, end_ = 0;
};

}  // namespace mervalo::cli
