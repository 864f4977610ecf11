// SPDX-License-Identifier: MIT
// Category and unit look-up by the names people type. Labels are compared as bytes:
// the catalogue is UTF-8 and so is what a UTF-8 terminal passes in (after
// NormalizeName). Every name comes from one generator (GenerateNames); a look-up
// takes the names whose key (typed form, lower case, no separators) equals the typed
// text's key, from a pass over the generator or, once a process has looked up a few
// names, from an index of them, and applies the rules to those few.
#include "UnitNames.h"

#include "DerivedUnits.h"
#include "Number.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace mervalo {

namespace {

// UTF-8 sequences of the label symbols and what a plain keyboard types for them.
struct Substitute {
    std::string_view symbol;
    char keyboard;
};
constexpr Substitute kSubstitutes[] = {
    {"\u00B2", '2'}, {"\u00B3", '3'}, {"\u2074", '4'},  // ² ³ ⁴
    {"\u03BC", 'u'}, {"\u00B5", 'u'},                   // Greek mu, micro sign
    {"\u2103", 'C'}, {"\u2109", 'F'},                   // ℃ ℉
    {"\u00B0C", 'C'}, {"\u00B0F", 'F'},                 // °C °F, as most keyboards write them
};
// Middle dots, read as the period the labels use ("kgf·m").
constexpr std::string_view kDots[] = {"\u00B7", "\u22C5", "\u2219", "\u30FB"};
constexpr std::string_view kCelsius = "\u2103";

// True for the first bytes of the symbols above: a byte of another character (Hangul)
// stands for itself.
bool StartsSymbol(unsigned char b) { return StartsKeySymbol(b); }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
// What a name may hold or lack between its parts: "W/m.K" is "W/mK".
bool IsSeparator(int c) { return IsNameSeparator(c); }

bool EqualFold(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The characters of a name's typed form one at a time, without building it: a
// look-up compares every name, so this is its hot loop. With `kelvin`, the Celsius
// sign becomes K, as engineers write a temperature difference inside a compound
// ("W/m2K"). Next() gives a byte (0..255), or -1 at the end.
class KeyChars {
public:
    KeyChars(std::string_view text, bool kelvin) : text_(text), kelvin_(kelvin) {}

    int Next() {
        const int c = pending_ >= 0 ? std::exchange(pending_, -1) : Raw();
        if (c != '^') return c;
        // "^" before a power is dropped: "m^2" is "m2".
        const int after = Raw();
        if (IsDigit(after)) return after;
        pending_ = after;
        return c;
    }

private:
    int Raw() {
        if (i_ >= text_.size()) return -1;
        const auto b = static_cast<unsigned char>(text_[i_]);
        if (StartsSymbol(b)) {
            const std::string_view rest = text_.substr(i_);
            for (std::string_view dot : kDots) {
                if (rest.starts_with(dot)) {
                    i_ += dot.size();
                    return '.';
                }
            }
            for (const Substitute& s : kSubstitutes) {
                if (rest.starts_with(s.symbol)) {
                    i_ += s.symbol.size();
                    return kelvin_ && s.keyboard == 'C' ? 'K' : s.keyboard;
                }
            }
        }
        ++i_;
        return b;
    }

    std::string_view text_;
    bool kelvin_;
    std::size_t i_ = 0;
    int pending_ = -1;
};

// The keyboard form; with `kelvin`, ℃ as K.
std::string Keyboard(std::string_view text, bool kelvin) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const Substitute& s : kSubstitutes) {
            if (text.substr(i, s.symbol.size()) == s.symbol) {
                out += kelvin && s.keyboard == 'C' ? 'K' : s.keyboard;
                i += s.symbol.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// The typed form of normalised text (see TypedForm).
std::string TypedKey(std::string_view text, bool kelvin = false) {
    std::string out;
    out.reserve(text.size());
    KeyChars chars(text, kelvin);
    for (int c = chars.Next(); c >= 0; c = chars.Next()) out += static_cast<char>(c);
    return out;
}

// The key names are found by: a typed form in lower case without separators.
std::string LooseKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key)
        if (!IsSeparator(c)) out += AsciiLower(c);
    return out;
}

// True when LooseKey(TypedKey(text, kelvin)) is `loose` (not empty), without building it.
bool LooseKeyEquals(std::string_view text, bool kelvin, std::string_view loose) {
    // Most names differ in their first two letters: tell them apart before anything
    // else. A byte that is no symbol, separator or '^' is its own key character.
    if (!text.empty() && IsOwnKeyByte(text[0])) {
        if (AsciiLower(text[0]) != loose.front()) return false;
        if (text.size() >= 2 && IsOwnKeyByte(text[1]) &&
            (loose.size() < 2 || AsciiLower(text[1]) != loose[1]))
            return false;
    }
    KeyChars chars(text, kelvin);
    std::size_t j = 0;
    for (int c = chars.Next(); c >= 0; c = chars.Next()) {
        if (IsSeparator(c)) continue;
        if (j >= loose.size() || loose[j] != AsciiLower(static_cast<char>(c))) return false;
        ++j;
    }
    return j == loose.size();
}

// The typed form without separators, keeping case.
std::string Unseparated(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key)
        if (!IsSeparator(c)) out += c;
    return out;
}

// "섭씨[C]" -> "C": temperature labels end in their scale's letter in brackets.
std::string_view BracketLetter(std::string_view label) {
    if (label.size() >= 3 && label.back() == ']' && label[label.size() - 3] == '[')
        return label.substr(label.size() - 2, 1);
    return {};
}

bool HasKelvinForm(const QuantityCategory& c, std::string_view label) {
    return c.kind == CategoryKind::Ratio && label.find(kCelsius) != std::string_view::npos;
}

// A name with one letter ("t", "T", "°C", "m2") keeps its case: one letter is all
// that tells such names apart.
bool FoldsCase(std::string_view key) {
    return std::count_if(key.begin(), key.end(), IsLetter) >= 2;
}

bool IsLabelKind(NameKind kind) { return kind == NameKind::Label || kind == NameKind::Keyboard; }

// Calls visit(name, mask) for every name of the model that accept(text, kelvin) lets
// through with a mask other than 0, in the order of AllNames. A derived spelling's
// text lives only during its visit; accept sees the text its key is read from (the
// label for its keyboard and kelvin spellings, with `kelvin` for the latter). Listed
// names are offered only from lists with a key start among `starts` (KeyStarts).
template <typename Accept, typename Visit>
void GenerateNames(Accept&& accept, Visit&& visit, std::uint64_t starts = ~std::uint64_t{0}) {
    const auto all = Categories();
    for (const QuantityCategory& c : all) {
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            const std::string_view label = c.entries[k].label;
            const UnitRef unit{static_cast<int>(k), 0};
            if (const unsigned mask = accept(label, false)) {
                visit(UnitName{&c, unit, NameKind::Label, label}, mask);
                // Its key is the label's: no second test.
                const std::string keyboard = Keyboard(label, false);
                if (keyboard != label) visit(UnitName{&c, unit, NameKind::Keyboard, keyboard}, mask);
            }
            if (c.kind == CategoryKind::Temperature) {
                const std::string_view letter = BracketLetter(label);
                if (const unsigned mask = letter.empty() ? 0 : accept(letter, false))
                    visit(UnitName{&c, unit, NameKind::ScaleLetter, letter}, mask);
            }
            if (const unsigned mask = HasKelvinForm(c, label) ? accept(label, true) : 0) {
                const std::string kelvin = Keyboard(label, true);
                visit(UnitName{&c, unit, NameKind::Kelvin, kelvin}, mask);
            }
        }
    }
    // A row's own names; then the multiples.
    for (const QuantityCategory& c : all) {
        int position = 0;
        for (const UnitRecord& u : c.entries) {
            if (u.keyStarts & starts)
                ForEachListed(u.names, [&](std::string_view name) {
                    if (const unsigned mask = accept(name, false))
                        visit(UnitName{&c, {position, 0}, NameKind::Vocabulary, name}, mask);
                });
            ++position;
        }
    }
    for (const QuantityCategory& c : all)
        for (const MultipleEntry& m : c.multiples) {
            if (!(m.keyStarts & starts)) continue;
            ForEachListed(m.names, [&](std::string_view name) {
                if (const unsigned mask = accept(name, false))
                    visit(UnitName{&c, {m.position, m.exponent}, NameKind::Multiple, name}, mask);
            });
        }
    // The extra units and the user's own: few, so always visited.
    for (int number = 1, count = DerivedCount(); number <= count; ++number) {
        const DerivedUnit& d = Derived(number);
        const QuantityCategory& c = all[static_cast<std::size_t>(d.category - 1)];
        const UnitRef unit{d.position, 0, number};
        auto offer = [&](std::string_view name) {
            if (const unsigned mask = accept(name, false)) visit(UnitName{&c, unit, NameKind::Derived, name}, mask);
        };
        offer(d.label);
        ForEachListed(d.names, offer);
    }
}

// Code points of UTF-8 text; a byte that starts no valid sequence stands alone.
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        bool ok = n > 0 && i + n <= s.size();
        char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t j = 1; ok && j < n; ++j) {
            const auto c = static_cast<unsigned char>(s[i + j]);
            ok = (c >> 6) == 2;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (ok) {
            out.push_back(cp);
            i += n;
        } else {
            out.push_back(0xDC00 + b);
            ++i;
        }
    }
    return out;
}

char32_t FoldPoint(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// The kinds of characters in a text, case aside, one bit each (letters and digits
// their own, the rest shared): an edit changes at most one kind in each direction,
// so two texts whose kinds differ more are further apart than a few edits.
std::uint64_t Kinds(std::span<const char32_t> text) {
    std::uint64_t bits = 0;
    for (char32_t c : text) {
        c = FoldPoint(c);
        const unsigned bit = c >= 'a' && c <= 'z'   ? c - 'a'
                             : c >= '0' && c <= '9' ? 26 + (c - '0')
                                                    : 36 + c % 28;
        bits |= std::uint64_t{1} << bit;
    }
    return bits;
}

// Edit distance with adjacent swaps, in half steps: a change of letter case costs 1,
// every other edit 2. `rows` is scratch space kept between calls.
int Distance(std::span<const char32_t> a, std::span<const char32_t> b, std::vector<int>& rows) {
    const std::size_t n = a.size(), m = b.size(), w = m + 1;
    rows.assign((n + 1) * w, 0);
    auto d = [&](std::size_t i, std::size_t j) -> int& { return rows[i * w + j]; };
    for (std::size_t i = 0; i <= n; ++i) d(i, 0) = static_cast<int>(2 * i);
    for (std::size_t j = 0; j <= m; ++j) d(0, j) = static_cast<int>(2 * j);
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const int sub = a[i - 1] == b[j - 1]                       ? 0
                            : FoldPoint(a[i - 1]) == FoldPoint(b[j - 1]) ? 1
                                                                         : 2;
            int best = std::min({d(i - 1, j) + 2, d(i, j - 1) + 2, d(i - 1, j - 1) + sub});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, d(i - 2, j - 2) + 2);
            d(i, j) = best;
        }
    }
    return d(n, m);
}

// ---- The index, built once by a process that looks up more than a few names. ----

// A name's text as the suggestions compare it: its keyboard form ("shown") and, when
// that differs, the name itself ("°C" is known by "C" too: the closer counts).
struct Shape {
    std::uint32_t shownAt, shownSize, nameAt, nameSize;
    std::uint64_t shownKinds, nameKinds;
    bool typeable;   // offered as it stands
    bool ambiguous;  // names two units of its category ("gal")
};

struct Index {
    std::deque<std::string> texts;  // derived spellings; a deque keeps their addresses
    std::vector<UnitName> names;    // AllNames
    std::vector<std::string> keys;  // TypedKey of each name
    std::unordered_map<std::string, std::vector<std::uint32_t>> byKey;  // LooseKey -> names
    std::vector<std::size_t> firstRow;  // slot of each category's row 0 in byRow
    std::vector<std::vector<std::uint32_t>> byRow;  // names of each row and its multiples
    std::vector<char32_t> points;  // code points of the shapes
    std::vector<Shape> shapes;
    // Names by the length of their shape in code points (either form), for suggestions.
    std::vector<std::vector<std::uint32_t>> byLength;
};

// Offered as shown in a message: inside quotes, without the symbols a keyboard lacks
// (a degree sign before a letter is fine: "°C").
bool Typeable(std::string_view name) {
    constexpr std::string_view kLacking[] = {"\u00B2", "\u00B3", "\u2074", "\u03BC",
                                             "\u00B5", "\u2103", "\u2109"};
    if (name.empty() || name.front() == '-' || name.find_first_of("'\"\\") != std::string_view::npos)
        return false;
    return std::none_of(std::begin(kLacking), std::end(kLacking),
                        [&](std::string_view symbol) { return name.find(symbol) != std::string_view::npos; });
}

Index BuildIndex() {
    Index ix;
    GenerateNames([](std::string_view, bool) { return 1u; }, [&](const UnitName& n, unsigned) {
        UnitName kept = n;
        if (n.kind == NameKind::Keyboard || n.kind == NameKind::Kelvin) {
            ix.texts.emplace_back(n.text);
            kept.text = ix.texts.back();
        }
        ix.names.push_back(kept);
    });
    for (const QuantityCategory& c : Categories()) {
        ix.firstRow.push_back(ix.byRow.size());
        ix.byRow.resize(ix.byRow.size() + c.entries.size());
    }
    ix.keys.reserve(ix.names.size());
    ix.shapes.reserve(ix.names.size());
    for (std::uint32_t i = 0; i < ix.names.size(); ++i) {
        const UnitName& n = ix.names[i];
        ix.keys.push_back(TypedKey(n.text));
        ix.byKey[LooseKey(ix.keys.back())].push_back(i);
        ix.byRow[ix.firstRow[static_cast<std::size_t>(n.category->id - 1)] +
                 static_cast<std::size_t>(n.unit.position)]
            .push_back(i);
        Shape s{};
        auto add = [&](std::string_view text, std::uint32_t& at, std::uint32_t& size, std::uint64_t& kinds) {
            const std::vector<char32_t> cps = CodePoints(text);
            at = static_cast<std::uint32_t>(ix.points.size());
            size = static_cast<std::uint32_t>(cps.size());
            kinds = Kinds(cps);
            ix.points.insert(ix.points.end(), cps.begin(), cps.end());
        };
        const std::string shown = Keyboard(n.text, false);
        add(shown, s.shownAt, s.shownSize, s.shownKinds);
        if (shown != n.text) {
            add(n.text, s.nameAt, s.nameSize, s.nameKinds);
        } else {
            s.nameAt = s.shownAt;
            s.nameSize = s.shownSize;
            s.nameKinds = s.shownKinds;
        }
        s.typeable = Typeable(n.text);
        ix.shapes.push_back(s);
        for (std::uint32_t size : {s.shownSize, s.nameSize}) {
            if (size >= ix.byLength.size()) ix.byLength.resize(size + 1);
            if (ix.byLength[size].empty() || ix.byLength[size].back() != i) ix.byLength[size].push_back(i);
        }
    }
    // Names that are the same text for two units of one category share a key.
    for (const auto& [key, members] : ix.byKey)
        for (std::uint32_t a : members)
            for (std::uint32_t b : members) {
                const UnitName &x = ix.names[a], &y = ix.names[b];
                if (x.category == y.category && x.unit != y.unit && x.text == y.text)
                    ix.shapes[a].ambiguous = true;
            }
    return ix;
}

// Look-ups by a pass until this many, then by the index.
constexpr int kPassesBeforeIndex = 8;
std::atomic<int> gPasses{0};
std::atomic<bool> gIndexBuilt{false};
std::atomic<LookUpPath> gPath{LookUpPath::Auto};

// Built again when a user's unit has been added since (at start, before any thread).
const Index& TheIndex() {
    static std::unique_ptr<const Index> index;
    static std::uint64_t builtFor = 0;
    const std::uint64_t generation = DerivedGeneration();
    if (!index || builtFor != generation) {
        index = std::make_unique<const Index>(BuildIndex());
        builtFor = generation;
    }
    gIndexBuilt.store(true, std::memory_order_release);
    return *index;
}

// ---- Finding a typed name. ----

struct Candidate {
    UnitName name;
    std::string key;  // TypedKey of name.text
};

// For each of up to two keys (typed forms), the names that share its loose key, in
// the order of AllNames: from the index, or from one pass for both. Derived texts
// found by a pass are kept in `kept`.
std::vector<std::vector<Candidate>> CandidatesFor(std::span<const std::string> keys,
                                                  std::deque<std::string>& kept) {
    if (keys.size() > 2) throw std::logic_error("CandidatesFor: at most two keys");
    std::vector<std::vector<Candidate>> out(keys.size());
    std::vector<std::string> loose;
    for (const std::string& key : keys) loose.push_back(LooseKey(key));
    const LookUpPath path = gPath.load(std::memory_order_relaxed);
    const bool byIndex =
        path == LookUpPath::Index ||
        (path == LookUpPath::Auto &&
         (gIndexBuilt.load(std::memory_order_acquire) ||
          gPasses.fetch_add(1, std::memory_order_relaxed) >= kPassesBeforeIndex));
    if (byIndex) {
        const Index& ix = TheIndex();
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto it = ix.byKey.find(loose[k]);
            if (it == ix.byKey.end()) continue;
            for (std::uint32_t i : it->second) out[k].push_back({ix.names[i], ix.keys[i]});
        }
        return out;
    }
    // The first letter of each key, or 0 for none: most names fail on it alone.
    std::array<char, 2> firsts{};
    std::uint64_t starts = kAnyKeyStart;
    for (std::size_t k = 0; k < loose.size() && k < firsts.size(); ++k) {
        firsts[k] = loose[k].empty() ? '\0' : loose[k].front();
        if (firsts[k] != '\0')
            starts |= KeyStartBit(static_cast<unsigned char>(firsts[k]),
                                  loose[k].size() >= 2 ? static_cast<unsigned char>(loose[k][1]) : 0);
    }
    auto accept = [&](std::string_view text, bool kelvin) {
        const char first = text.empty() ? '\0' : text.front();
        const bool plain = IsOwnKeyByte(first);
        const char lower = AsciiLower(first);
        unsigned mask = 0;
        for (std::size_t k = 0; k < loose.size(); ++k) {
            if (firsts[k] == '\0' || (plain && lower != firsts[k])) continue;
            if (LooseKeyEquals(text, kelvin, loose[k])) mask |= 1u << k;
        }
        return mask;
    };
    GenerateNames(accept, [&](const UnitName& n, unsigned mask) {
        UnitName name = n;
        if (n.kind == NameKind::Keyboard || n.kind == NameKind::Kelvin) {
            kept.emplace_back(n.text);
            name.text = kept.back();
        }
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (mask & (1u << k)) out[k].push_back({name, TypedKey(name.text)});
    }, starts);
    return out;
}

struct Found {
    std::vector<UnitRef> labels;  // units matched through their label
    std::vector<UnitRef> names;   // units matched through another name
};

void AddUnique(std::vector<UnitRef>& units, UnitRef u) {
    if (std::find(units.begin(), units.end(), u) == units.end()) units.push_back(u);
}

std::vector<CategoryMatch> Collect(const std::array<Found, kCategoryCount>& found, bool exact) {
    std::vector<CategoryMatch> out;
    const auto all = Categories();
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Found& f = found[i];
        if (f.labels.empty() && f.names.empty()) continue;
        CategoryMatch m{&all[i], {f.labels.empty() ? f.names : f.labels, exact && !f.labels.empty()}};
        std::sort(m.match.units.begin(), m.match.units.end());
        out.push_back(std::move(m));
    }
    return out;
}

Found& Slot(std::array<Found, kCategoryCount>& found, const UnitName& n) {
    return found[static_cast<std::size_t>(n.category->id - 1)];
}

// The rules, applied to the names that share the typed text's key. `typed` is
// normalised, `key` its typed form.
std::vector<CategoryMatch> Decide(const std::vector<Candidate>& candidates, std::string_view typed,
                                  std::string_view key) {
    std::array<Found, kCategoryCount> found{};

    // Byte for byte: a label as typed, else any name as typed or in its typed form.
    bool any = false;
    for (const Candidate& c : candidates) {
        Found& f = Slot(found, c.name);
        if (c.name.kind == NameKind::Label && c.name.text == typed)
            AddUnique(f.labels, c.name.unit);
        else if (c.name.text == typed || c.key == key)
            AddUnique(f.names, c.name.unit);
        else
            continue;
        any = true;
    }
    if (any || !FoldsCase(key)) return Collect(found, true);

    // Then any letter case, then without separators; either only where the names it
    // finds are one unit or the same spelling (a name ambiguous on purpose).
    struct Hit {
        const UnitName* name;
        std::string_view spelling;
    };
    std::vector<Hit> hits;
    auto agree = [&] {
        for (const Hit& a : hits)
            for (const Hit& b : hits)
                if (a.spelling != b.spelling &&
                    (a.name->category != b.name->category || a.name->unit != b.name->unit))
                    return false;
        return true;
    };
    auto keep = [&](const Candidate& c) {
        // Scale letters have one letter: they keep their case.
        if (c.name.kind == NameKind::ScaleLetter) return;
        Found& f = Slot(found, c.name);
        AddUnique(IsLabelKind(c.name.kind) ? f.labels : f.names, c.name.unit);
        hits.push_back({&c.name, c.key});
    };
    // A multiple is its prefix letter's case: it is only found as typed ("mPa" is
    // not MPA).
    for (const Candidate& c : candidates)
        if (c.name.kind != NameKind::Multiple && (EqualFold(c.name.text, typed) || EqualFold(c.key, key)))
            keep(c);
    if (!hits.empty()) {
        if (!agree()) return {};
        // A prefix letter in the other case is another prefix: "mJ" is never MJ.
        for (const Hit& h : hits) {
            if (!PrefixCaseChanges(key, h.spelling, *h.name->category)) continue;
            Found& f = Slot(found, *h.name);
            std::erase(f.labels, h.name->unit);
            std::erase(f.names, h.name->unit);
        }
        return Collect(found, false);
    }
    const std::string bare = Unseparated(key);
    for (const Candidate& c : candidates)
        if (Unseparated(c.key) == bare) keep(c);
    if (!agree()) return {};
    return Collect(found, false);
}

// True when `name` is a name of a unit of `c` (not a multiple) typed byte for byte.
bool NamesUnitExactly(const QuantityCategory& c, std::string_view name) {
    std::deque<std::string> kept;
    const std::string key[] = {TypedKey(name)};
    const std::vector<std::vector<Candidate>> found = CandidatesFor(key, kept);
    for (const Candidate& x : found.front())
        if (x.name.category == &c && x.name.kind != NameKind::Multiple &&
            (x.name.text == name || x.key == name))
            return true;
    return false;
}

// The matches of each typed name, looked up together.
std::vector<std::vector<CategoryMatch>> MatchAll(std::initializer_list<std::string_view> typed) {
    std::vector<std::string> normal, keys;
    for (std::string_view t : typed) {
        normal.push_back(NormalizeName(t));
        keys.push_back(TypedKey(normal.back()));
    }
    std::deque<std::string> kept;
    const std::vector<std::vector<Candidate>> candidates = CandidatesFor(keys, kept);
    std::vector<std::vector<CategoryMatch>> out;
    for (std::size_t k = 0; k < keys.size(); ++k) out.push_back(Decide(candidates[k], normal[k], keys[k]));
    return out;
}

}  // namespace

bool IsPrefixLetter(char c) {
    return c != '\0' && std::string_view("yzafpnumcdhkMGTPEZY").find(c) != std::string_view::npos;
}

bool IsPrefixedSymbol(const QuantityCategory& category, std::string_view name) {
    return name.size() >= 2 && IsPrefixLetter(name[0]) && NamesUnitExactly(category, name.substr(1));
}

bool PrefixCaseChanges(std::string_view typed, std::string_view name, const QuantityCategory& category) {
    if (typed.empty() || name.empty() || typed[0] == name[0]) return false;
    if (typed[0] == 'K' && name[0] == 'k') return false;  // "KW", "KG": K is no prefix
    return IsPrefixedSymbol(category, name) ||
           (IsPrefixLetter(typed[0]) && IsPrefixedSymbol(category, typed));
}

std::string KeyboardForm(std::string_view text) { return Keyboard(text, false); }

std::string TypedForm(std::string_view typed) { return TypedKey(NormalizeName(typed)); }

const QuantityCategory* FindCategory(std::string_view text) {
    const auto all = Categories();
    if (!text.empty() && text.size() <= 2 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int id = (text.size() == 2 ? (text[0] - '0') * 10 : 0) + (text.back() - '0');
        return id >= 1 && id <= kCategoryCount ? &all[static_cast<std::size_t>(id - 1)] : nullptr;
    }
    for (const QuantityCategory& c : all)
        if (c.caption == text || EqualFold(c.quantity, text)) return &c;
    return nullptr;
}

std::string DescribeCategory(const QuantityCategory& category) {
    std::string out = std::to_string(category.id);
    out += ' ';
    out += category.caption;
    out += " (";
    out += category.quantity;
    out += ')';
    return out;
}

std::vector<CategoryMatch> MatchEverywhere(std::string_view typed) {
    return std::move(MatchAll({typed}).front());
}

UnitMatch MatchUnit(const QuantityCategory& category, std::string_view typed) {
    const auto all = Categories();
    if (category.id < 1 || category.id > kCategoryCount ||
        &all[static_cast<std::size_t>(category.id - 1)] != &category)
        return {};
    for (CategoryMatch& m : MatchEverywhere(typed))
        if (m.category == &category) return std::move(m.match);
    return {};
}

std::vector<PairMatch> MatchPair(std::string_view from, const std::optional<std::string_view>& to) {
    return LookUpPair(from, to).pairs;
}

PairLookup LookUpPair(std::string_view from, const std::optional<std::string_view>& to) {
    // Both names in one look-up.
    std::vector<std::vector<CategoryMatch>> both = to ? MatchAll({from, *to}) : MatchAll({from});
    PairLookup out{std::move(both.front()), to ? std::move(both.back()) : std::vector<CategoryMatch>{}, {}};
    const std::vector<CategoryMatch>& t = out.to;
    std::vector<PairMatch> pairs;
    std::vector<int> exactCounts;
    for (const CategoryMatch& m : out.from) {
        PairMatch pair{m.category, m.match, {}};
        int exact = pair.from.exact ? 1 : 0;
        if (to) {
            const auto other = std::find_if(t.begin(), t.end(), [&](const CategoryMatch& x) {
                return x.category == m.category;
            });
            if (other == t.end()) continue;
            pair.to = other->match;
            exact += pair.to.exact ? 1 : 0;
        }
        pairs.push_back(std::move(pair));
        exactCounts.push_back(exact);
    }
    // The categories where the most of the two are exact labels.
    const int most = exactCounts.empty() ? 0 : *std::max_element(exactCounts.begin(), exactCounts.end());
    std::vector<PairMatch>& kept = out.pairs;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (exactCounts[i] == most) kept.push_back(std::move(pairs[i]));
    if (kept.size() < 2) return out;
    // Still several: a pinned name of the pair may choose.
    std::vector<int> pinned;
    for (const std::optional<std::string_view> name : {std::optional<std::string_view>(from), to}) {
        if (!name) continue;
        const std::string key = TypedForm(*name);
        for (const PinnedName& p : PinnedNames())
            if (p.name == key) pinned.push_back(p.category);
    }
    std::vector<PairMatch> chosen;
    for (const PairMatch& p : kept)
        if (std::find(pinned.begin(), pinned.end(), p.category->id) != pinned.end()) chosen.push_back(p);
    if (chosen.size() == 1) kept = std::move(chosen);
    return out;
}

std::span<const UnitName> AllNames() { return TheIndex().names; }

LookUpPath SetLookUpPath(LookUpPath path) { return gPath.exchange(path); }

std::vector<std::string> NamesOf(const QuantityCategory& category, int position) {
    std::vector<std::string> names;
    if (position < 0 || static_cast<std::size_t>(position) >= category.entries.size() ||
        category.id < 1 || category.id > kCategoryCount)
        return names;
    const Index& ix = TheIndex();
    const std::string_view label = category.entries[static_cast<std::size_t>(position)].label;
    for (std::uint32_t i : ix.byRow[ix.firstRow[static_cast<std::size_t>(category.id - 1)] +
                                    static_cast<std::size_t>(position)]) {
        const UnitName& n = ix.names[i];
        if (n.category != &category || n.kind == NameKind::Label || n.kind == NameKind::Multiple ||
            n.kind == NameKind::Derived || n.text == label)
            continue;
        if (std::find(names.begin(), names.end(), n.text) == names.end()) names.emplace_back(n.text);
    }
    return names;
}

std::vector<Multiple> MultiplesOf(const QuantityCategory& category, int position) {
    std::vector<Multiple> out;
    if (position < 0 || static_cast<std::size_t>(position) >= category.entries.size()) return out;
    for (const MultipleEntry& m : category.multiples) {
        if (m.position != position) continue;
        auto same = std::find_if(out.begin(), out.end(), [&](const Multiple& x) { return x.exponent == m.exponent; });
        if (same == out.end()) same = out.insert(out.end(), Multiple{m.exponent, {}});
        ForEachListed(m.names, [&](std::string_view name) { same->names.push_back(name); });
    }
    return out;
}

std::string_view UnitLabel(const QuantityCategory& category, UnitRef unit) {
    if (unit.position < 0 || static_cast<std::size_t>(unit.position) >= category.entries.size())
        throw std::out_of_range("unit position " + std::to_string(unit.position) +
                                " is outside the list");
    const std::string_view label = category.entries[static_cast<std::size_t>(unit.position)].label;
    if (const DerivedUnit* d = DerivedOf(category, unit)) return d->label;
    if (unit.exponent == 0) return label;
    for (const MultipleEntry& m : category.multiples) {
        if (m.position != unit.position || m.exponent != unit.exponent) continue;
        // The symbol comes first in a multiple's names.
        return m.names.substr(0, m.names.find('|'));
    }
    throw std::out_of_range("no multiple 10^" + std::to_string(unit.exponent) + " of '" +
                            std::string(label) + "'");
}

std::optional<UnitRef> UnitByLabel(const QuantityCategory& category, std::string_view label,
                                   UnitRef hint) {
    const auto shows = [&](UnitRef unit) {
        try {
            return UnitLabel(category, unit) == label;
        } catch (const std::out_of_range&) {
            return false;
        }
    };
    if (hint.derived == 0 && shows(hint)) return hint;
    for (const UnitRef unit : UnitsOf(category))
        if (shows(unit)) return unit;
    for (const MultipleEntry& m : category.multiples)
        if (m.names.substr(0, m.names.find('|')) == label) return UnitRef{m.position, m.exponent};
    return std::nullopt;
}

std::string MultipleText(const QuantityCategory& category, UnitRef unit, std::string_view sep) {
    const std::string_view symbol = UnitLabel(category, unit);
    if (const DerivedUnit* d = DerivedOf(category, unit))
        return std::string(symbol) + " = " + WithDecimalSeparator(d->ratioText, sep) + " " +
               std::string(category.entries[static_cast<std::size_t>(unit.position)].label);
    if (unit.exponent == 0) return {};
    const Real power = PowerOfTen(unit.exponent);
    return std::string(symbol) + " = " +
           FormatResult(unit.exponent < 0 ? Real(1) / power : power, sep) + " " +
           std::string(category.entries[static_cast<std::size_t>(unit.position)].label);
}

std::vector<Suggestion> Suggest(std::string_view typed, std::size_t most,
                                std::span<const QuantityCategory* const> within, int preferred) {
    // No name is longer than this; a longer text is close to none of them, and the
    // distance table would grow with its square.
    constexpr std::size_t kLongestName = 64;
    const std::string keyText = TypedForm(typed);
    const std::vector<char32_t> key = CodePoints(keyText);
    if (key.empty() || key.size() > kLongestName || most == 0) return {};
    // In half steps: one change of case for one letter, one edit up to four, two beyond.
    const int limit = key.size() == 1 ? 1 : key.size() <= 4 ? 2 : 4;
    const int edits = limit / 2;
    const std::uint64_t keyKinds = Kinds(key);
    const Index& ix = TheIndex();

    // The best of each unit: how close, and the name to offer for it.
    struct Close {
        const UnitName* unit;
        std::tuple<bool, int> score;  // (not the same letters, distance)
        // score, ambiguous, not typeable as listed, order
        std::tuple<bool, int, bool, bool, std::size_t> offer{true, INT_MAX, true, true, SIZE_MAX};
        std::string offered;
    };
    std::vector<Close> close;
    std::vector<int> rows;
    auto apart = [&](std::uint32_t points) {
        return 2 * static_cast<int>(points > key.size() ? points - key.size() : key.size() - points);
    };
    // At most `edits` set bits: no more kinds of character added or lost than edits.
    auto few = [&](std::uint64_t bits) {
        if (edits >= 1) bits &= bits - 1;  // each clears the lowest bit set
        if (edits >= 2) bits &= bits - 1;
        return bits == 0;
    };
    auto near = [&](std::uint64_t kinds) { return few(kinds & ~keyKinds) && few(keyKinds & ~kinds); };
    auto consider = [&](std::size_t i) {
        const UnitName& n = ix.names[i];
        const Shape& s = ix.shapes[i];
        // Lengths first: most names are too long or too short to be close.
        const bool shownNear = apart(s.shownSize) <= limit;
        const bool nameNear = apart(s.nameSize) <= limit;
        if (!shownNear && !nameNear) return;  // nor the same letters, which are as long
        const std::span<const char32_t> shown(ix.points.data() + s.shownAt, s.shownSize);
        const std::span<const char32_t> name(ix.points.data() + s.nameAt, s.nameSize);
        // The same letters in another case are always offered ("CAL": 'cal', 'Cal').
        auto sameLetters = [&](std::span<const char32_t> text) {
            return text.size() == key.size() &&
                   std::equal(text.begin(), text.end(), key.begin(),
                              [](char32_t a, char32_t b) { return FoldPoint(a) == FoldPoint(b); });
        };
        const bool otherCase = sameLetters(shown) || sameLetters(name);
        if (!otherCase && !(shownNear && near(s.shownKinds)) && !(nameNear && near(s.nameKinds))) return;
        int d = Distance(key, shown, rows);
        if (s.nameAt != s.shownAt) d = std::min(d, Distance(key, name, rows));
        if (d > limit && !otherCase) return;
        const std::tuple<bool, int> score{!otherCase, d};
        auto it = std::find_if(close.begin(), close.end(), [&](const Close& c) {
            return c.unit->category == n.category && c.unit->unit == n.unit;
        });
        if (it == close.end())
            it = close.insert(close.end(), Close{&n, score, {true, INT_MAX, true, true, SIZE_MAX}, {}});
        it->score = std::min(it->score, score);
        // A name with a symbol no keyboard has is offered in its keyboard form ("uN").
        const std::tuple<bool, int, bool, bool, std::size_t> offer{!otherCase, d, s.ambiguous,
                                                                   !s.typeable, i};
        if (offer < it->offer) {
            it->offer = offer;
            it->offered = s.typeable ? std::string(n.text) : Keyboard(n.text, false);
        }
    };
    if (within.empty()) {
        // Only names of about the key's length: each point apart is a whole edit.
        const std::size_t from = key.size() > static_cast<std::size_t>(edits) ? key.size() - edits : 0;
        for (std::size_t size = from; size <= key.size() + edits && size < ix.byLength.size(); ++size)
            for (std::uint32_t i : ix.byLength[size]) consider(i);
    } else {
        // Only the names of those quantities' rows (and their multiples).
        for (const QuantityCategory* c : within) {
            const std::size_t first = ix.firstRow[static_cast<std::size_t>(c->id - 1)];
            for (std::size_t row = first; row < first + c->entries.size(); ++row)
                for (std::uint32_t i : ix.byRow[row])
                    if (ix.names[i].category == c) consider(i);
        }
    }
    auto order = [&](const Close& c) {
        return std::tuple(c.score, c.unit->category->id != preferred, c.unit->category->id,
                          c.unit->unit);
    };
    std::stable_sort(close.begin(), close.end(),
                     [&](const Close& a, const Close& b) { return order(a) < order(b); });
    std::vector<Suggestion> out;
    for (const Close& c : close) {
        if (out.size() == most) break;
        // A name of two units ("m2/s") is offered once.
        if (std::none_of(out.begin(), out.end(), [&](const Suggestion& o) { return o.name == c.offered; }))
            out.push_back({c.unit->category, c.unit->unit, c.offered});
    }
    return out;
}

std::vector<std::string> SuggestNames(std::string_view typed, std::size_t most,
                                      std::span<const QuantityCategory* const> within) {
    std::vector<std::string> out;
    for (Suggestion& s : Suggest(typed, most, within)) out.push_back(std::move(s.name));
    return out;
}

}  // namespace mervalo
