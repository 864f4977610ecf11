// SPDX-License-Identifier: MIT
// The executable's own reading and writing of its standard streams, with buffers a
// few bytes long so that every line and every write crosses a refill or a flush.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileIo.h"

#ifdef _WIN32
#include <io.h>
#define fileno _fileno
#endif

namespace {

using mervalo::cli::FileLines;
using mervalo::cli::FileOut;
using Read = mervalo::cli::LineSource::Read;

// A temporary file holding `text`, open for reading from its start.
struct TempFile {
    explicit TempFile(const std::string& text) : file(std::tmpfile()) {
        if (!file) return;
        std::fwrite(text.data(), 1, text.size(), file);
        std::fflush(file);
        std::rewind(file);
    }
    ~TempFile() {
        if (file) std::fclose(file);
    }
    std::string Contents() const {
        std::string text;
        std::rewind(file);
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        return text;
    }
    std::FILE* file;
};

struct Got {
    Read read;
    std::string line;
    bool operator==(const Got&) const = default;
};
void PrintTo(const Got& g, std::ostream* os) {
    *os << (g.read == Read::Line ? "Line" : g.read == Read::TooLong ? "TooLong" : "End") << " '"
        << g.line << "'";
}

std::vector<Got> ReadAll(const std::string& text, std::size_t buffer, std::size_t most) {
    TempFile f(text);
    EXPECT_NE(f.file, nullptr);
    FileLines lines(fileno(f.file), buffer);
    std::vector<Got> got;
    std::string line = "left over";
    for (;;) {
        const Read r = lines.Next(line, most);
        got.push_back({r, line});
        if (r == Read::End || got.size() > 20) return got;
    }
}

TEST(FileLines, SplitsLinesAcrossRefills) {
    for (std::size_t buffer : {1, 2, 3, 5, 64}) {
        SCOPED_TRACE(buffer);
        EXPECT_EQ(ReadAll("1\n22.5\r\n\nlast", buffer, 10),
                  (std::vector<Got>{{Read::Line, "1"},
                                    {Read::Line, "22.5\r"},
                                    {Read::Line, ""},
                                    {Read::Line, "last"},
                                    {Read::End, ""}}));
        EXPECT_EQ(ReadAll("", buffer, 10), (std::vector<Got>{{Read::End, ""}}));
        EXPECT_EQ(ReadAll("\n", buffer, 10), (std::vector<Got>{{Read::Line, ""}, {Read::End, ""}}));
    }
}

TEST(FileLines, SkipsALineLongerThanAskedAndGoesOn) {
    for (std::size_t buffer : {1, 4, 64}) {
        SCOPED_TRACE(buffer);
        // Exactly the limit is a line; one byte more is too long, with or without '\n'.
        EXPECT_EQ(ReadAll("12345\n123456\n7\n123456", buffer, 5),
                  (std::vector<Got>{{Read::Line, "12345"},
                                    {Read::TooLong, ""},
                                    {Read::Line, "7"},
                                    {Read::TooLong, ""},
                                    {Read::End, ""}}));
    }
}

TEST(FileLines, WouldWaitOnlyWithNothingBuffered) {
    TempFile f("1\n2\n");
    FileLines lines(fileno(f.file), 64);
    std::string line;
    EXPECT_TRUE(lines.WouldWait());  // nothing read yet
    EXPECT_EQ(lines.Next(line, 10), Read::Line);
    EXPECT_FALSE(lines.WouldWait());  // "2\n" is in the buffer
    EXPECT_EQ(lines.Next(line, 10), Read::Line);
    EXPECT_TRUE(lines.WouldWait());
}

TEST(FileOut, KeepsOrderThroughSmallAndLargeWrites) {
    TempFile f("");
    {
        char buffer[4];
        FileOut out(fileno(f.file), buffer);
        for (const char* piece : {"ab", "c", "", "defgh", "ij", "klmnopqrstu", "v"}) out.Write(piece);
        EXPECT_TRUE(out.Good());
    }  // flushed at the end of its life
    EXPECT_EQ(f.Contents(), "abcdefghijklmnopqrstuv");
}

#ifndef _WIN32
TEST(FileOut, AFailedWriteIsReported) {
    char buffer[4];
    FileOut out(-1, buffer);
    out.Write("ab");
    EXPECT_TRUE(out.Good());  // still buffered
    out.Flush();
    EXPECT_FALSE(out.Good());
}
#endif

}  // namespace
