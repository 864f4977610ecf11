// SPDX-License-Identifier: MIT
#include "FileIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace mervalo::cli {

namespace {

// One read or write, retried when a signal interrupts it; the count, or -1.
long ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
#ifdef _WIN32
        // The cap keeps the size within what _read accepts; a shorter read is fine, as Fill takes
        // whatever count comes back.
        const long n = _read(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
#else
        const long n = static_cast<long>(read(fd, data, size));
#endif
        // errno counts only when n is negative; 0 is returned as it is, which for a read means the
        // end of input.
        if (n >= 0 || errno != EINTR) return n;
    }
}

long WriteSome(int fd, const char* data, std::size_t size) {
    for (;;) {
#ifdef _WIN32
        const long n = _write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
#else
        const long n = static_cast<long>(write(fd, data, size));
#endif
        if (n >= 0 || errno != EINTR) return n;
    }
}

}  // namespace

FileOut::FileOut(int fd, std::span<char> buffer) : fd_(fd), buffer_(buffer) {}

FileOut::~FileOut() { Flush(); }

void FileOut::WriteAll(const char* data, std::size_t size) {
    while (good_ && size > 0) {
        const long n = WriteSome(fd_, data, size);
        // A short write just loops for the rest, but 0 has to count as failure or the loop could
        // spin forever. Nothing sets good_ back to true.
        if (n <= 0) {
            good_ = false;
            break;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void FileOut::Write(std::string_view text) {
    if (!good_) return;
    if (used_ + text.size() > buffer_.size()) {
        // Flushing first keeps the output in order, whether the text is then written directly or
        // buffered.
        Flush();
        // More than a buffer's worth goes out directly.
        if (text.size() >= buffer_.size()) {
            WriteAll(text.data(), text.size());
            return;
        }
    }
    // The text fits here: with a buffer of 8, 6 used and 4 to add, the flush empties it and used_
    // ends at 4.
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
}

void FileOut::Flush() {
    WriteAll(buffer_.data(), used_);
    // Emptied even after a failed write: those bytes are dropped.
    used_ = 0;
}

// At least 1 byte, since a read of 0 bytes would look like the end of input.
FileLines::FileLines(int fd, std::size_t bufferBytes)
    : fd_(fd), size_(std::max<std::size_t>(bufferBytes, 1)) {}

bool FileLines::Fill() {
    if (!buffer_) buffer_.reset(new char[size_]);
    // A read error ends the input as its end would.
    const long n = ReadSome(fd_, buffer_.get(), size_);
    at_ = 0;
    end_ = n > 0 ? static_cast<std::size_t>(n) : 0;
    return end_ > 0;
}

LineSource::Read FileLines::Next(std::string& line, std::size_t most) {
    line.clear();
    bool any = false, tooLong = false;
    for (;;) {
        // A last line without a newline still counts; End means no byte was left.
        if (at_ == end_ && !Fill()) return !any ? Read::End : tooLong ? Read::TooLong : Read::Line;
        any = true;
        const char* start = buffer_.get() + at_;
        const std::size_t left = end_ - at_;
        const char* newline = static_cast<const char*>(std::memchr(start, '\n', left));
        const std::size_t size = newline ? static_cast<std::size_t>(newline - start) : left;
        // The newline is not counted: with most = 4, "abcd" passes and "abcde" is too long. The
        // rest of a long line is still consumed, so the next call starts on a fresh line.
        if (!tooLong && line.size() + size > most) {
            tooLong = true;
            line.clear();
        }
        if (!tooLong) line.append(start, size);
        at_ += size;
        if (newline) {
            ++at_;
            return tooLong ? Read::TooLong : Read::Line;
        }
    }
}

}  // namespace mervalo::cli
