// SPDX-License-Identifier: MIT
// Unit names as other programs write them, brought to the characters the catalogue
// uses. Compatibility decomposition as Unicode defines it for the characters that
// occur in unit names, by table, and canonical composition of Hangul by its
// arithmetic: the core carries no Unicode library. The catalogue's own symbols (² ³
// ⁴, μ, ℃ ℉) are kept, since labels are compared as typed before anything else.
#include <algorithm>
#include <iterator>

#include "UnitNames.h"

namespace mervalo {

namespace {

// The CJK compatibility squares of units (U+3371..U+33DF, U+33FF) and what they
// stand for. The division slash of ㎧ and the like is written as '/', and ℓ as l.
struct Square {
    char32_t code;
    std::string_view text;
};
constexpr Square kSquares[] = {
    {0x3371, "hPa"},  {0x3372, "da"},    {0x3373, "AU"},    {0x3374, "bar"},   {0x3375, "oV"},
    {0x3376, "pc"},   {0x3377, "dm"},    {0x3378, "dm²"},   {0x3379, "dm³"},   {0x3380, "pA"},
    {0x3381, "nA"},   {0x3382, "μA"},    {0x3383, "mA"},    {0x3384, "kA"},    {0x3385, "KB"},
    {0x3386, "MB"},   {0x3387, "GB"},    {0x3388, "cal"},   {0x3389, "kcal"},  {0x338A, "pF"},
    {0x338B, "nF"},   {0x338C, "μF"},    {0x338D, "μg"},    {0x338E, "mg"},    {0x338F, "kg"},
    {0x3390, "Hz"},   {0x3391, "kHz"},   {0x3392, "MHz"},   {0x3393, "GHz"},   {0x3394, "THz"},
    {0x3395, "μl"},   {0x3396, "ml"},    {0x3397, "dl"},    {0x3398, "kl"},    {0x3399, "fm"},
    {0x339A, "nm"},   {0x339B, "μm"},    {0x339C, "mm"},    {0x339D, "cm"},    {0x339E, "km"},
    {0x339F, "mm²"},  {0x33A0, "cm²"},   {0x33A1, "m²"},    {0x33A2, "km²"},   {0x33A3, "mm³"},
    {0x33A4, "cm³"},  {0x33A5, "m³"},    {0x33A6, "km³"},   {0x33A7, "m/s"},   {0x33A8, "m/s²"},
    {0x33A9, "Pa"},   {0x33AA, "kPa"},   {0x33AB, "MPa"},   {0x33AC, "GPa"},   {0x33AD, "rad"},
    {0x33AE, "rad/s"}, {0x33AF, "rad/s²"}, {0x33B0, "ps"},  {0x33B1, "ns"},    {0x33B2, "μs"},
    {0x33B3, "ms"},   {0x33B4, "pV"},    {0x33B5, "nV"},    {0x33B6, "μV"},    {0x33B7, "mV"},
    {0x33B8, "kV"},   {0x33B9, "MV"},    {0x33BA, "pW"},    {0x33BB, "nW"},    {0x33BC, "μW"},
    {0x33BD, "mW"},   {0x33BE, "kW"},    {0x33BF, "MW"},    {0x33C0, "kΩ"},    {0x33C1, "MΩ"},
    {0x33C2, "a.m."}, {0x33C3, "Bq"},    {0x33C4, "cc"},    {0x33C5, "cd"},    {0x33C6, "C/kg"},
    {0x33C7, "Co."},  {0x33C8, "dB"},    {0x33C9, "Gy"},    {0x33CA, "ha"},    {0x33CB, "HP"},
    {0x33CC, "in"},   {0x33CD, "KK"},    {0x33CE, "KM"},    {0x33CF, "kt"},    {0x33D0, "lm"},
    {0x33D1, "ln"},   {0x33D2, "log"},   {0x33D3, "lx"},    {0x33D4, "mb"},    {0x33D5, "mil"},
    {0x33D6, "mol"},  {0x33D7, "PH"},    {0x33D8, "p.m."},  {0x33D9, "PPM"},   {0x33DA, "PR"},
    {0x33DB, "sr"},   {0x33DC, "Sv"},    {0x33DD, "Wb"},    {0x33DE, "V/m"},   {0x33DF, "A/m"},
    {0x33FF, "gal"},
};
static_assert(std::is_sorted(std::begin(kSquares), std::end(kSquares),
                             [](const Square& a, const Square& b) { return a.code < b.code; }));

}  // namespace

template <>
struct Packing<Square> {
    struct Row {
        char32_t code;
        PoolText text;
    };
    static constexpr std::array<std::string_view, 1> Texts(const Square& s) { return {s.text}; }
    static constexpr Row Store(const Square& s, const std::array<PoolText, 1>& at) {
        return {s.code, at[0]};
    }
    static constexpr Square Load(const Row& r, const char* pool) { return {r.code, r.text.In(pool)}; }
};

namespace {

// Single characters and what they are in a unit name.
struct Single {
    char32_t code;
    char32_t to;
};
constexpr Single kSingles[] = {
    {0x00A0, ' '},     // no-break space
    {0x00B5, 0x03BC},  // micro sign: Greek mu, as the labels write it
    {0x00B9, '1'},     {0x2070, '0'}, {0x2075, '5'}, {0x2076, '6'}, {0x2077, '7'},
    {0x2078, '8'},     {0x2079, '9'},
    {0x2044, '/'},     // fraction slash
    {0x2113, 'l'},     // script small l, the litre of Korean documents
    {0x2126, 0x03A9},  // ohm sign
    {0x212A, 'K'},     // kelvin sign
    {0x212B, 0x00C5},  // angstrom sign
    {0x2215, '/'},     // division slash
    {0x3000, ' '},     // ideographic space
};

// A letter and a combining mark that make one of the vocabulary's accented letters.
struct Accent {
    char32_t base, mark, composed;
};
constexpr Accent kAccents[] = {
    {'A', 0x030A, 0x00C5}, {'a', 0x030A, 0x00E5}, {'O', 0x0308, 0x00D6},
    {'o', 0x0308, 0x00F6}, {'U', 0x0308, 0x00DC}, {'u', 0x0308, 0x00FC},
    {'e', 0x0301, 0x00E9},
};

// Hangul by its arithmetic: a leading consonant and a vowel make a syllable, which a
// trailing consonant completes.
constexpr char32_t kSyllableBase = 0xAC00, kLeadBase = 0x1100, kVowelBase = 0x1161,
                   kTrailBase = 0x11A7;
constexpr int kLeads = 19, kVowels = 21, kTrails = 28;

bool IsLead(char32_t c) { return c >= kLeadBase && c < kLeadBase + kLeads; }
bool IsVowel(char32_t c) { return c >= kVowelBase && c < kVowelBase + kVowels; }
bool IsTrail(char32_t c) { return c > kTrailBase && c < kTrailBase + kTrails; }
bool IsOpenSyllable(char32_t c) {
    return c >= kSyllableBase && c < kSyllableBase + kLeads * kVowels * kTrails &&
           (c - kSyllableBase) % kTrails == 0;
}

// The code point at `i` (advancing it), or 0xFFFFFFFF for a byte that starts no valid
// sequence, which is then kept as it is.
constexpr char32_t kInvalid = 0xFFFFFFFF;
char32_t Decode(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return kInvalid;
    }
    char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t j = 1; j < n; ++j) {
        const auto c = static_cast<unsigned char>(s[i + j]);
        if ((c >> 6) != 2) {
            ++i;
            return kInvalid;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += n;
    return cp;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Appends what `cp` stands for; false when it stands for itself.
bool AppendReplacement(char32_t cp, std::string& out) {
    if (cp >= 0xFF01 && cp <= 0xFF5E) {  // full-width ASCII
        out += static_cast<char>(cp - 0xFF01 + 0x21);
        return true;
    }
    if (cp >= 0x2080 && cp <= 0x2089) {  // subscript digits: mmH₂O
        out += static_cast<char>('0' + (cp - 0x2080));
        return true;
    }
    const PackedList<Square> squares = kPacked<kSquares>;
    const auto square = std::lower_bound(squares.begin(), squares.end(), cp,
                                         [](const Square& s, char32_t c) { return s.code < c; });
    if (square != squares.end() && (*square).code == cp) {
        out += (*square).text;
        return true;
    }
    for (const Single& s : kSingles) {
        if (s.code == cp) {
            Encode(s.to, out);
            return true;
        }
    }
    return false;
}

}  // namespace

std::string NormalizeName(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text);
    // Code points after replacement; invalid bytes stay bytes (kept apart by `raw`).
    struct Point {
        char32_t cp;
        char raw;
    };
    std::vector<Point> points;
    points.reserve(text.size());
    std::string replaced;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t cp = Decode(text, i);
        if (cp == kInvalid) {
            points.push_back({kInvalid, text[at]});
            continue;
        }
        replaced.clear();
        if (!AppendReplacement(cp, replaced)) {
            points.push_back({cp, 0});
            continue;
        }
        for (std::size_t j = 0; j < replaced.size();) points.push_back({Decode(replaced, j), 0});
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        char32_t cp = points[k].cp;
        if (cp == kInvalid) {
            out += points[k].raw;
            continue;
        }
        const char32_t next = k + 1 < points.size() ? points[k + 1].cp : 0;
        if (IsLead(cp) && IsVowel(next)) {
            cp = kSyllableBase + ((cp - kLeadBase) * kVowels + (next - kVowelBase)) * kTrails;
            ++k;
        }
        if (IsOpenSyllable(cp) && k + 1 < points.size() && IsTrail(points[k + 1].cp)) {
            cp += points[k + 1].cp - kTrailBase;
            ++k;
        }
        for (const Accent& a : kAccents) {
            if (a.base == cp && k + 1 < points.size() && points[k + 1].cp == a.mark) {
                cp = a.composed;
                ++k;
                break;
            }
        }
        Encode(cp, out);
    }
    return out;
}

}  // namespace mervalo
