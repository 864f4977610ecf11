// SPDX-License-Identifier: MIT
// Category and unit look-up by the names people type. Labels are compared as
// bytes: the catalogue is UTF-8 and so is what a UTF-8 terminal passes in. Nothing
// is indexed ahead: a look-up is a pass over about 450 labels and the vocabulary,
// cheaper than building any table at start-up would be.
#include "UnitNames.h"

#include <algorithm>
#include <array>
#include <tuple>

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
constexpr std::string_view kCelsius = "\u2103";

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The keyboard form; with `kelvin`, the Celsius sign becomes K, as engineers write
// a temperature difference inside a compound ("W/m2K").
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

// True when the keyboard form of `label` (with `kelvin`, see Keyboard) is `key`,
// without building it: look-ups compare every label, so this is their hot loop.
bool KeyboardEquals(std::string_view label, std::string_view key, bool kelvin) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < label.size();) {
        char want = label[i];
        std::size_t step = 1;
        if (static_cast<unsigned char>(want) >= 0x80) {
            for (const Substitute& s : kSubstitutes) {
                if (label.substr(i, s.symbol.size()) == s.symbol) {
                    want = kelvin && s.keyboard == 'C' ? 'K' : s.keyboard;
                    step = s.symbol.size();
                    break;
                }
            }
        }
        if (j >= key.size() || key[j] != want) return false;
        ++j;
        i += step;
    }
    return j == key.size();
}

// What a typed unit is compared with: its keyboard form without "^" before a power,
// a middle dot (U+00B7 or U+22C5) read as the period the labels use ("kgf·m").
std::string TypedKey(std::string_view typed) {
    std::string dotted;
    dotted.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size();) {
        if (typed.substr(i, 2) == "\u00B7") {
            dotted += '.';
            i += 2;
        } else if (typed.substr(i, 3) == "\u22C5") {
            dotted += '.';
            i += 3;
        } else {
            dotted += typed[i++];
        }
    }
    std::string key = Keyboard(dotted, false);
    std::string out;
    out.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i)
        if (!(key[i] == '^' && i + 1 < key.size() && key[i + 1] >= '0' && key[i + 1] <= '9'))
            out += key[i];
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

// True when `name` is a name of unit `position` of `c` typed byte for byte: its
// label, keyboard spelling, scale letter, kelvin spelling or a vocabulary name.
bool NamesUnitExactly(const QuantityCategory& c, std::string_view name) {
    for (const UnitEntry& e : c.entries) {
        const std::string_view label = e.label;
        if (label == name || KeyboardEquals(label, name, false) ||
            (c.kind == CategoryKind::Temperature && BracketLetter(label) == name) ||
            (HasKelvinForm(c, label) && KeyboardEquals(label, name, true)))
            return true;
    }
    bool found = false;
    for (const VocabularyEntry& v : Vocabulary())
        if (v.category == c.id)
            ForEachListed(v.names, [&](std::string_view n) { found = found || n == name; });
    return found;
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

namespace {

// Calls visit(name) for every name of unit k of c other than the label.
template <typename Visit>
void ForEachOtherName(const QuantityCategory& c, std::size_t k, Visit&& visit) {
    const std::string_view label = c.entries[k].label;
    const std::string keyboard = Keyboard(label, false);
    if (keyboard != label) visit(std::string_view(keyboard));
    if (c.kind == CategoryKind::Temperature) {
        const std::string_view letter = BracketLetter(label);
        if (!letter.empty()) visit(letter);
    }
    if (HasKelvinForm(c, label)) {
        const std::string kelvin = Keyboard(label, true);
        visit(std::string_view(kelvin));
    }
    for (const VocabularyEntry& v : Vocabulary())
        if (v.category == c.id && v.position == static_cast<int>(k)) ForEachListed(v.names, visit);
}

struct Found {
    std::vector<int> labels;  // positions matched through their label
    std::vector<int> names;   // positions matched through another name
};

void AddUnique(std::vector<int>& positions, int k) {
    if (std::find(positions.begin(), positions.end(), k) == positions.end())
        positions.push_back(k);
}

std::vector<CategoryMatch> Collect(const std::array<Found, kCategoryCount>& found, bool exact) {
    std::vector<CategoryMatch> out;
    const auto all = Categories();
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Found& f = found[i];
        if (f.labels.empty() && f.names.empty()) continue;
        CategoryMatch m{&all[i], {f.labels.empty() ? f.names : f.labels, exact && !f.labels.empty()}};
        std::sort(m.match.positions.begin(), m.match.positions.end());
        out.push_back(std::move(m));
    }
    return out;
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

// Edit distance with adjacent swaps, in half steps: a change of letter case costs 1,
// every other edit 2. `rows` is scratch space kept between calls.
int Distance(const std::vector<char32_t>& a, const std::vector<char32_t>& b, std::vector<int>& rows) {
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

}  // namespace

std::string KeyboardForm(std::string_view text) { return Keyboard(text, false); }

std::string TypedForm(std::string_view typed) { return TypedKey(typed); }

const QuantityCategory* FindCategory(std::string_view text) {
    const auto all = Categories();
    if (!text.empty() && text.size() <= 2 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int id = (text.size() == 2 ? (text[0] - '0') * 10 : 0) + (text.back() - '0');
        return id >= 1 && id <= kCategoryCount ? &all[static_cast<std::size_t>(id - 1)] : nullptr;
    }
    for (const QuantityCategory& c : all)
        if (c.caption == text || EqualIgnoringAsciiCase(c.quantity, text)) return &c;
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
    const std::string key = TypedKey(typed);
    std::array<Found, kCategoryCount> found{};
    bool any = false;
    const auto all = Categories();

    // Byte for byte: labels, their derived spellings, then the vocabulary.
    for (const QuantityCategory& c : all) {
        Found& f = found[static_cast<std::size_t>(c.id - 1)];
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            const std::string_view label = c.entries[k].label;
            const int pos = static_cast<int>(k);
            if (label == typed) {
                f.labels.push_back(pos);
            } else if (KeyboardEquals(label, key, false) ||
                       (c.kind == CategoryKind::Temperature && BracketLetter(label) == key) ||
                       (HasKelvinForm(c, label) && KeyboardEquals(label, key, true))) {
                AddUnique(f.names, pos);
            } else {
                continue;
            }
            any = true;
        }
    }
    for (const VocabularyEntry& v : Vocabulary()) {
        ForEachListed(v.names, [&](std::string_view name) {
            if (name == typed || name == key) {
                AddUnique(found[static_cast<std::size_t>(v.category - 1)].names, v.position);
                any = true;
            }
        });
    }
    if (any || !FoldsCase(key)) return Collect(found, true);

    // Any letter case, unless two units are told apart by case alone.
    struct Hit {
        int category, position;
        std::string spelling;
    };
    std::vector<Hit> hits;
    auto byName = [&](int category, int pos, std::string_view name) {
        if (EqualIgnoringAsciiCase(name, key) || EqualIgnoringAsciiCase(name, typed)) {
            AddUnique(found[static_cast<std::size_t>(category - 1)].names, pos);
            hits.push_back({category, pos, std::string(name)});
        }
    };
    for (const QuantityCategory& c : all) {
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            const std::string_view label = c.entries[k].label;
            const int pos = static_cast<int>(k);
            const std::string keyboard = Keyboard(label, false);
            if (EqualIgnoringAsciiCase(label, typed) || EqualIgnoringAsciiCase(keyboard, key)) {
                AddUnique(found[static_cast<std::size_t>(c.id - 1)].labels, pos);
                hits.push_back({c.id, pos, keyboard});
            }
            // Scale letters have one letter: they keep their case.
            if (HasKelvinForm(c, label)) byName(c.id, pos, Keyboard(label, true));
        }
    }
    for (const VocabularyEntry& v : Vocabulary())
        ForEachListed(v.names, [&](std::string_view name) { byName(v.category, v.position, name); });
    for (const Hit& a : hits)
        for (const Hit& b : hits)
            if (a.spelling != b.spelling && (a.category != b.category || a.position != b.position))
                return {};
    // A prefix letter in the other case is another prefix: "mJ" is never MJ.
    for (const Hit& h : hits) {
        if (!PrefixCaseChanges(key, h.spelling, all[static_cast<std::size_t>(h.category - 1)])) continue;
        Found& f = found[static_cast<std::size_t>(h.category - 1)];
        std::erase(f.labels, h.position);
        std::erase(f.names, h.position);
    }
    return Collect(found, false);
}

UnitMatch MatchUnit(const QuantityCategory& category, std::string_view typed) {
    const auto all = Categories();
    const bool listed = category.id >= 1 && category.id <= kCategoryCount &&
                        &all[static_cast<std::size_t>(category.id - 1)] == &category;
    if (listed) {
        for (CategoryMatch& m : MatchEverywhere(typed))
            if (m.category == &category) return std::move(m.match);
        return {};
    }
    // A list outside the catalogue (a test's) answers to its labels and their
    // keyboard spellings only.
    UnitMatch match;
    for (std::size_t k = 0; k < category.entries.size(); ++k)
        if (category.entries[k].label == typed) match.positions.push_back(static_cast<int>(k));
    if (!match.positions.empty()) {
        match.exact = true;
        return match;
    }
    const std::string key = TypedKey(typed);
    for (std::size_t k = 0; k < category.entries.size(); ++k)
        if (KeyboardEquals(category.entries[k].label, key, false))
            match.positions.push_back(static_cast<int>(k));
    return match;
}

std::vector<PairMatch> MatchPair(std::string_view from, const std::optional<std::string_view>& to) {
    std::vector<CategoryMatch> f = MatchEverywhere(from);
    std::vector<CategoryMatch> t;
    if (to && !f.empty()) t = MatchEverywhere(*to);
    std::vector<PairMatch> exact, any;
    for (CategoryMatch& m : f) {
        PairMatch pair{m.category, std::move(m.match), {}};
        bool bothExact = pair.from.exact;
        if (to) {
            const auto other = std::find_if(t.begin(), t.end(), [&](const CategoryMatch& x) {
                return x.category == m.category;
            });
            if (other == t.end()) continue;
            pair.to = other->match;
            bothExact = bothExact && pair.to.exact;
        }
        if (bothExact) exact.push_back(pair);
        any.push_back(std::move(pair));
    }
    return exact.empty() ? any : exact;
}

std::vector<const QuantityCategory*> CategoriesHolding(std::string_view from,
                                                        const std::optional<std::string_view>& to) {
    std::vector<const QuantityCategory*> out;
    for (const PairMatch& m : MatchPair(from, to)) out.push_back(m.category);
    return out;
}

std::vector<std::string> NamesOf(const QuantityCategory& category, int position) {
    std::vector<std::string> names;
    if (position < 0 || static_cast<std::size_t>(position) >= category.entries.size()) return names;
    const std::string_view label = category.entries[static_cast<std::size_t>(position)].label;
    ForEachOtherName(category, static_cast<std::size_t>(position), [&](std::string_view name) {
        if (name != label && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
    });
    return names;
}

std::vector<std::string> SuggestNames(std::string_view typed, std::size_t most) {
    // No name is longer than this; a longer text is close to none of them, and the
    // distance table would grow with its square.
    constexpr std::size_t kLongestName = 64;
    const std::vector<char32_t> key = CodePoints(TypedKey(typed));
    if (key.empty() || key.size() > kLongestName || most == 0) return {};
    const int limit = key.size() == 1 ? 1 : key.size() <= 4 ? 2 : 4;
    // The same letters in another case come first: "mw" is 'mW' or 'MW'.
    struct Candidate {
        bool otherCase;
        int distance;
        std::size_t order;
        std::string name;
    };
    const std::string foldedKey = [&] {
        std::string f = TypedKey(typed);
        for (char& ch : f) ch = AsciiLower(ch);
        return f;
    }();
    std::vector<Candidate> close;
    std::vector<int> rows;
    // `order`: catalogue order of the unit, then the order of its names (label,
    // keyboard spelling, scale letter, kelvin spelling, vocabulary).
    // Each code point of length difference costs a whole edit.
    auto apart = [&](std::size_t points) {
        return 2 * static_cast<int>(points > key.size() ? points - key.size() : key.size() - points);
    };
    auto count = [](std::string_view text) {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
            return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        }));
    };
    auto consider = [&](std::string_view name, std::size_t order) {
        const bool ascii = std::all_of(name.begin(), name.end(),
                                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
        const std::string form = ascii ? std::string() : Keyboard(name, false);
        const std::string_view shown = ascii ? name : std::string_view(form);
        // The same letters in another case are always offered ("CAL": 'cal', 'Cal').
        const bool otherCase =
            EqualIgnoringAsciiCase(shown, foldedKey) || EqualIgnoringAsciiCase(name, foldedKey);
        // A text much longer or shorter than the key is not close: skip the table.
        if (!otherCase && apart(count(shown)) > limit && apart(count(name)) > limit) return;
        const std::vector<char32_t> a = CodePoints(shown), b = CodePoints(name);
        // "°C" is also known by its keyboard form "C": the closer of the two counts.
        const int d = std::min(Distance(key, a, rows), Distance(key, b, rows));
        if (d > limit && !otherCase) return;
        for (Candidate& c : close) {
            if (c.name == name) {  // the same text has the same distance
                c.order = std::min(c.order, order);
                return;
            }
        }
        close.push_back({otherCase, d, order, std::string(name)});
    };
    auto unitOrder = [](int category, std::size_t position) {
        return (static_cast<std::size_t>(category) * 100 + position) * 1000;
    };
    // Labels and what derives from them, then the vocabulary in one pass.
    for (const QuantityCategory& c : Categories()) {
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            const std::size_t base = unitOrder(c.id, k);
            const std::string_view label = c.entries[k].label;
            consider(label, base);
            const std::string keyboard = Keyboard(label, false);
            if (keyboard != label) consider(keyboard, base + 1);
            if (c.kind == CategoryKind::Temperature && !BracketLetter(label).empty())
                consider(BracketLetter(label), base + 2);
            if (HasKelvinForm(c, label)) consider(Keyboard(label, true), base + 3);
        }
    }
    for (const VocabularyEntry& v : Vocabulary()) {
        std::size_t index = 10;
        ForEachListed(v.names, [&](std::string_view name) {
            consider(name, unitOrder(v.category, static_cast<std::size_t>(v.position)) + index++);
        });
    }
    std::stable_sort(close.begin(), close.end(), [](const Candidate& a, const Candidate& b) {
        return std::tuple(!a.otherCase, a.distance, a.order) <
               std::tuple(!b.otherCase, b.distance, b.order);
    });
    std::vector<std::string> out;
    for (const Candidate& c : close) {
        if (out.size() == most) break;
        out.push_back(c.name);
    }
    return out;
}

}  // namespace mervalo
