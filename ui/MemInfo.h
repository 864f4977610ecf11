// SPDX-License-Identifier: MIT
// The machine's memory figures for the About box, read from Linux's
// /proc/meminfo text. No Qt here: the parser takes the text, so tests feed it
// fixtures and the box only formats what comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mervalo {

struct MemoryFigures {
    /// Total physical memory in KB (MemTotal); empty when the text lacks it.
    std::optional<std::uint64_t> totalKB;
    /// Share of memory still available, whole percent 0..100, rounded to nearest.
    /// From MemAvailable; kernels before 3.14 lack that line, so MemFree + Buffers +
    /// Cached (their usual estimate) stands in. Empty when neither can be had.
    std::optional<int> availablePercent;
};

/// Reads the "Key:  value kB" lines of a /proc/meminfo text. Unknown lines,
/// values that do not fit 64 bits and garbage are ignored, never fatal.
MemoryFigures ParseMemInfo(std::string_view text);

/// The whole text of `path` (default /proc/meminfo); empty when unreadable.
std::string ReadMemInfo(const char* path = "/proc/meminfo");

}  // namespace mervalo
