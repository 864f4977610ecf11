// SPDX-License-Identifier: MIT
#include "MemInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace mervalo {

namespace {

// Optional fields keep a line that is absent apart from one that reads 0. ParseMemInfo chooses
// between them after the whole text is read, so the order of the lines does not matter.
struct Fields {
    std::optional<std::uint64_t> total, available, free, buffers, cached;
};

// Takes what follows the colon: "   16384 kB" gives 16384. from_chars skips no leading blanks, so
// they are cut first; it stops at the first non-digit, which leaves the unit unread.
std::optional<std::uint64_t> ParseValue(std::string_view rest) {
    const auto start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    rest.remove_prefix(start);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end == rest.data())
        return std::nullopt;
    return value;
}

}  // namespace

MemoryFigures ParseMemInfo(std::string_view text) {
    Fields f;
    while (!text.empty()) {
        const auto eol = text.find('\n');
        const std::string_view line = text.substr(0, eol);
        // The last line may lack a newline. npos + 1 would wrap to 0, remove nothing and loop
        // forever, so the rest is dropped whole.
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);

        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, colon);
        const auto value = ParseValue(line.substr(colon + 1));
        if (!value)
            continue;
        // Keys match exactly, so "SwapCached" is not taken for "Cached". If a key comes twice, the
        // later readable value wins.
        if (key == "MemTotal") f.total = value;
        else if (key == "MemAvailable") f.available = value;
        else if (key == "MemFree") f.free = value;
        else if (key == "Buffers") f.buffers = value;
        else if (key == "Cached") f.cached = value;
    }

    MemoryFigures figures;
    figures.totalKB = f.total;
    std::optional<long double> available;
    if (f.available)
        available = static_cast<long double>(*f.available);
    else if (f.free)  // summed in long double: three 64-bit values cannot overflow it
        available = static_cast<long double>(*f.free) + f.buffers.value_or(0) +
                    f.cached.value_or(0);
    // A total of 0 leaves the percentage empty instead of dividing by it.
    if (f.total && *f.total > 0 && available) {
        const long double share = std::round(100.0L * *available / *f.total);
        // Total 16000 with 4100 available is 25.625, rounded to 26. Clamping comes before the
        // cast, as available may exceed the total and an out-of-range cast to int is undefined.
        figures.availablePercent = static_cast<int>(std::clamp(share, 0.0L, 100.0L));
    }
    return figures;
}

std::string ReadMemInfo(const char* path) {
    std::ifstream in(path);
    if (!in)
        return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace mervalo
