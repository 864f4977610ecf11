// SPDX-License-Identifier: MIT
#include "UnitSearch.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "DerivedUnits.h"
#include "UnitNames.h"

namespace mervalo {

namespace {

std::string Folded(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where `folded` (lower case) occurs in `name`, letter case aside.
std::optional<MatchRank> RankOf(std::string_view name, std::string_view folded) {
    if (folded.size() > name.size()) return std::nullopt;
    for (std::size_t at = 0; at + folded.size() <= name.size(); ++at) {
        std::size_t k = 0;
        while (k < folded.size() && Lower(name[at + k]) == folded[k]) ++k;
        if (k < folded.size()) continue;
        return name.size() == folded.size() ? MatchRank::Exact
               : at == 0                    ? MatchRank::Prefix
                                            : MatchRank::Contains;
    }
    return std::nullopt;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Orders a unit's matches: rank first, then a match in the typed letter case.
struct Score {
    MatchRank rank;
    bool otherCase;
    bool operator<(const Score& o) const {
        return std::tie(rank, otherCase) < std::tie(o.rank, o.otherCase);
    }
};

}  // namespace

std::vector<UnitHit> SearchUnits(std::string_view query, int current) {
    std::vector<UnitHit> hits;
    const std::string typed = NormalizeName(Trimmed(query));
    const std::string q = Folded(typed);
    if (q.empty()) return hits;
    // The query as typed and in its keyboard form ("m2" finds "m²", "kgf·m" "kgf.m").
    const std::string typedKey = TypedForm(typed);
    const std::string keyed = Folded(typedKey);

    // One slot per row of the catalogue, in category and list order.
    std::vector<UnitHit> best;
    std::vector<Score> scores;
    std::vector<std::size_t> first;  // slot of each category's row 0
    for (const QuantityCategory& c : Categories()) {
        first.push_back(best.size());
        for (std::size_t k = 0; k < c.entries.size(); ++k)
            best.push_back({&c, static_cast<int>(k), MatchRank::Contains, {}});
    }
    scores.resize(best.size(), Score{MatchRank::Contains, true});
    // Per category: whether the query, case for case, is a prefix before one of its
    // units' names ("mJ", "Mg/m3"), so that the other case is another unit.
    std::vector<std::optional<bool>> prefixed(first.size());
    auto isPrefixed = [&](const QuantityCategory& c) {
        std::optional<bool>& p = prefixed[static_cast<std::size_t>(c.id - 1)];
        if (!p) p = IsPrefixLetter(typedKey.front()) && IsPrefixedSymbol(c, typedKey);
        return *p;
    };
    // Keeps `name` for the unit when it scores better than what the unit has; the
    // label comes first, so it wins a tie.
    auto keep = [](UnitHit& hit, Score& kept, std::string_view shown, Score score) {
        if (hit.name.empty() || score < kept) {
            hit.rank = score.rank;
            hit.name = shown;
            kept = score;
        }
    };
    // How `name` of a unit of `c` matches the query, if at all.
    auto scoreOf = [&](const QuantityCategory& c, std::string_view name) -> std::optional<Score> {
        std::optional<MatchRank> rank = RankOf(name, q);
        bool sameCase = rank && name.find(typed) != std::string_view::npos;
        const std::string keyboardName = IsAscii(name) ? std::string(name) : KeyboardForm(name);
        if (const std::optional<MatchRank> k = RankOf(keyboardName, keyed);
            k && (!rank || *k < *rank || (*k == *rank && !sameCase))) {
            rank = k;
            sameCase = keyboardName.find(typedKey) != std::string::npos;
        }
        if (!rank) return std::nullopt;
        // "mJ" is not MJ: such a name only contains the query.
        if (*rank != MatchRank::Contains && !sameCase && !keyboardName.empty() &&
            keyboardName.front() != typedKey.front() && isPrefixed(c))
            rank = MatchRank::Contains;
        return Score{*rank, !sameCase};
    };
    // The decimal multiples found, each a unit of its own beside the rows.
    std::vector<UnitHit> multiples;
    std::vector<Score> multipleScores;
    auto multipleSlot = [&](const QuantityCategory& c, UnitRef u) -> std::size_t {
        for (std::size_t i = 0; i < multiples.size(); ++i)
            if (multiples[i].category == &c && multiples[i].unit() == u) return i;
        multiples.push_back({&c, u.position, MatchRank::Contains, {}, u.exponent, u.derived});
        multipleScores.push_back(Score{MatchRank::Contains, true});
        return multiples.size() - 1;
    };
    for (const UnitName& n : AllNames()) {
        const std::size_t slot = first[static_cast<std::size_t>(n.category->id - 1)] +
                                 static_cast<std::size_t>(n.unit.position);
        const std::string_view label = n.category->entries[static_cast<std::size_t>(n.unit.position)].label;
        const std::optional<Score> score = scoreOf(*n.category, n.text);
        if (!score) continue;
        switch (n.kind) {
            case NameKind::Multiple:
            case NameKind::Derived: {
                const std::size_t at = multipleSlot(*n.category, n.unit);
                keep(multiples[at], multipleScores[at], n.text, *score);
                break;
            }
            case NameKind::Vocabulary:
                keep(best[slot], scores[slot], n.text, *score);
                break;
            default:
                // Spellings of the label find it too, shown as the label itself.
                keep(best[slot], scores[slot], label, *score);
                break;
        }
    }
    // Whatever mervalo-cli reads the query as is an exact match too ("W/m.K").
    for (const CategoryMatch& m : MatchEverywhere(typed)) {
        for (const UnitRef& u : m.match.units) {
            if (!u.IsRow()) {
                const std::size_t at = multipleSlot(*m.category, u);
                keep(multiples[at], multipleScores[at], UnitLabel(*m.category, u),
                     Score{MatchRank::Exact, false});
                continue;
            }
            const std::size_t slot = first[static_cast<std::size_t>(m.category->id - 1)] +
                                     static_cast<std::size_t>(u.position);
            keep(best[slot], scores[slot], m.category->entries[static_cast<std::size_t>(u.position)].label,
                 Score{MatchRank::Exact, false});
        }
    }
    std::vector<Score> kept;
    for (std::size_t i = 0; i < best.size(); ++i)
        if (!best[i].name.empty()) {
            hits.push_back(best[i]);
            kept.push_back(scores[i]);
        }
    for (std::size_t i = 0; i < multiples.size(); ++i) {
        hits.push_back(multiples[i]);
        kept.push_back(multipleScores[i]);
    }
    // Among equals, catalogue order, a multiple just after its row.
    auto order = [&](std::size_t i) {
        return std::tuple(kept[i].rank, hits[i].category->id != current, kept[i].otherCase,
                          hits[i].category->id, hits[i].position, !hits[i].unit().IsRow(),
                          hits[i].exponent, hits[i].derived);
    };
    std::vector<std::size_t> indices(hits.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    std::stable_sort(indices.begin(), indices.end(),
                     [&](std::size_t a, std::size_t b) { return order(a) < order(b); });
    std::vector<UnitHit> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : indices) sorted.push_back(hits[i]);
    return sorted;
}

std::vector<UnitHit> SuggestUnits(std::string_view query, std::size_t most, int current) {
    std::vector<UnitHit> hits;
    for (const Suggestion& s : Suggest(Trimmed(query), most, {}, current)) {
        const bool seen = std::any_of(hits.begin(), hits.end(), [&](const UnitHit& h) {
            return h.category == s.category && h.unit() == s.unit;
        });
        if (seen) continue;
        // The hit shows the label, whose text outlives this call.
        hits.push_back({s.category, s.unit.position, MatchRank::Contains,
                        UnitLabel(*s.category, s.unit), s.unit.exponent, s.unit.derived});
    }
    return hits;
}

std::string FinderRowText(const UnitHit& hit, std::string_view sep) {
    const QuantityCategory& category = *hit.category;
    std::string text = !hit.unit().IsRow()
                           ? MultipleText(category, hit.unit(), sep)
                           : std::string(category.entries[static_cast<std::size_t>(hit.position)].label);
    text += " — ";
    text += category.caption;
    if (const DerivedUnit* d = DerivedOf(category, hit.unit()); d && d->IsUsers())
        text += " (사용자 단위)";
    return text;
}

}  // namespace mervalo
