// SPDX-License-Identifier: MIT
// Which bytes a typed name's key can begin with, worked out at compile time for each
// list of names, so a one-shot look-up passes over the lists that cannot match
// without reading them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mervalo {

/// The first two key bytes that '|'-separated names can have, as a set of bits: a
/// look-up passes over a list whose names cannot begin as the typed name does without
/// reading them. A byte that is no symbol, separator or '^' is its own key byte (in
/// lower case); a name that begins otherwise may become anything and sets bit 63.
constexpr bool IsNameSeparator(int c) { return c == '.' || c == '-' || c == ' ' || c == '(' || c == ')'; }
/// The first bytes of the symbols a key spells otherwise (², μ, ℃, middle dots).
constexpr bool StartsKeySymbol(unsigned char b) { return b == 0xC2 || b == 0xCE || b == 0xE2 || b == 0xE3; }
/// True for a byte that is its own key byte (after lower-casing ASCII).
constexpr bool IsOwnKeyByte(char c) {
    return !StartsKeySymbol(static_cast<unsigned char>(c)) && c != '^' && !IsNameSeparator(c);
}
/// The bit of a key that begins with these two bytes (lower-cased; `second` is 0 for a
/// key of one byte).
constexpr std::uint64_t KeyStartBit(unsigned char first, unsigned char second) {
    return std::uint64_t{1} << ((first * 31u + second) % 63);
}
constexpr std::uint64_t kAnyKeyStart = std::uint64_t{1} << 63;
constexpr std::uint64_t KeyStarts(std::string_view names) {
    constexpr auto lower = [](char c) {
        return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    };
    std::uint64_t bits = 0;
    for (std::size_t at = 0; at <= names.size();) {
        const std::size_t bar = std::min(names.find('|', at), names.size());
        const std::string_view name = names.substr(at, bar - at);
        if (name.empty() || !IsOwnKeyByte(name[0]) || (name.size() >= 2 && !IsOwnKeyByte(name[1])))
            bits |= kAnyKeyStart;
        else
            bits |= KeyStartBit(lower(name[0]), name.size() >= 2 ? lower(name[1]) : 0);
        at = bar + 1;
    }
    return bits;
}

}  // namespace mervalo
