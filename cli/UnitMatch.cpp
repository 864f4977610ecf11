// SPDX-License-Identifier: MIT
// Category and unit look-up for mervalo-cli. Labels are compared as bytes: the
// catalogue is UTF-8 and so is what a UTF-8 terminal passes in.
#include "UnitMatch.h"

#include <algorithm>

namespace mervalo::cli {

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

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// "섭씨[C]" -> "C": temperature labels end in their scale's letter in brackets.
std::string_view BracketLetter(std::string_view label) {
    if (label.size() >= 3 && label.back() == ']' && label[label.size() - 3] == '[')
        return label.substr(label.size() - 2, 1);
    return {};
}

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    out += text;
    out += '\'';
    return out;
}

std::string JoinCategories(const std::vector<const QuantityCategory*>& categories) {
    std::string out;
    for (const QuantityCategory* c : categories) {
        if (!out.empty()) out += ", ";
        out += DescribeCategory(*c);
    }
    return out;
}

std::vector<const QuantityCategory*> CategoriesHolding(std::string_view typed) {
    std::vector<const QuantityCategory*> found;
    for (const QuantityCategory& c : Categories())
        if (!MatchUnit(c, typed).positions.empty()) found.push_back(&c);
    return found;
}

}  // namespace

std::string KeyboardForm(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const Substitute& s : kSubstitutes) {
            if (text.substr(i, s.symbol.size()) == s.symbol) {
                out += s.keyboard;
                i += s.symbol.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

const QuantityCategory* FindCategory(std::string_view text) {
    const auto all = Categories();
    if (!text.empty() && text.size() <= 2 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int id = std::stoi(std::string(text));
        return id >= 1 && id <= kCategoryCount ? &all[static_cast<std::size_t>(id - 1)] : nullptr;
    }
    for (const QuantityCategory& c : all)
        if (c.caption == text || EqualIgnoringAsciiCase(c.quantity, text)) return &c;
    return nullptr;
}

UnitMatch MatchUnit(const QuantityCategory& category, std::string_view typed) {
    UnitMatch match;
    const auto& entries = category.entries;
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (entries[k].label == typed) match.positions.push_back(static_cast<int>(k));
    if (!match.positions.empty()) {
        match.exact = true;
        return match;
    }
    const std::string key = KeyboardForm(typed);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::string_view label = entries[k].label;
        if (KeyboardForm(label) == key ||
            (category.kind == CategoryKind::Temperature && BracketLetter(label) == key))
            match.positions.push_back(static_cast<int>(k));
    }
    return match;
}

int PickUnit(const QuantityCategory& category, std::string_view typed) {
    const UnitMatch match = MatchUnit(category, typed);
    if (match.positions.empty())
        throw UsageError("no unit " + Quoted(typed) + " in " + DescribeCategory(category) +
                         "; 'mervalo-cli --list " + std::to_string(category.id) +
                         "' shows its units");
    if (match.positions.size() > 1) {
        std::string labels;
        for (int pos : match.positions) {
            if (!labels.empty()) labels += ", ";
            labels += Quoted(category.entries[static_cast<std::size_t>(pos)].label);
        }
        throw UsageError(Quoted(typed) + " matches several units of " +
                         DescribeCategory(category) + ": " + labels +
                         "; type the label exactly");
    }
    return match.positions.front();
}

Resolved ResolveUnits(const std::optional<std::string>& categoryText, std::string_view from,
                      const std::optional<std::string>& to) {
    Resolved r;
    if (categoryText) {
        r.category = FindCategory(*categoryText);
        if (!r.category)
            throw UsageError("unknown category " + Quoted(*categoryText) +
                             "; 'mervalo-cli --list' shows the categories");
    } else {
        // Categories holding both units; those naming both by their exact labels win
        // over keyboard spellings ("R" is roentgen before it is Rankine).
        std::vector<const QuantityCategory*> exact, any;
        for (const QuantityCategory& c : Categories()) {
            const UnitMatch f = MatchUnit(c, from);
            if (f.positions.empty()) continue;
            bool bothExact = f.exact;
            if (to) {
                const UnitMatch t = MatchUnit(c, *to);
                if (t.positions.empty()) continue;
                bothExact = bothExact && t.exact;
            }
            any.push_back(&c);
            if (bothExact) exact.push_back(&c);
        }
        const auto& candidates = exact.empty() ? any : exact;
        if (candidates.empty()) {
            const auto fromIn = CategoriesHolding(from);
            if (fromIn.empty())
                throw UsageError("unknown unit " + Quoted(from) +
                                 "; 'mervalo-cli --list CAT' shows the units of a category");
            const auto toIn = CategoriesHolding(*to);
            if (toIn.empty())
                throw UsageError("unknown unit " + Quoted(*to) +
                                 "; 'mervalo-cli --list CAT' shows the units of a category");
            throw UsageError("no category holds both " + Quoted(from) + " and " + Quoted(*to) +
                             " (" + Quoted(from) + ": " + JoinCategories(fromIn) + "; " +
                             Quoted(*to) + ": " + JoinCategories(toIn) + ")");
        }
        if (candidates.size() > 1) {
            const std::string what = to ? "both " + Quoted(from) + " and " + Quoted(*to) + " are"
                                        : Quoted(from) + " is";
            throw UsageError(what + " in several categories: " + JoinCategories(candidates) +
                             "; choose one with -c");
        }
        r.category = candidates.front();
    }
    r.from = PickUnit(*r.category, from);
    r.to = to ? PickUnit(*r.category, *to) : 0;
    return r;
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

}  // namespace mervalo::cli
