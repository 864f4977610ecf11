// SPDX-License-Identifier: MIT
#include "UnitSearch.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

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

std::optional<MatchRank> RankOf(std::string_view name, const std::string& folded) {
    const std::string n = Folded(name);
    const std::size_t at = n.find(folded);
    if (at == std::string::npos) return std::nullopt;
    return n.size() == folded.size() ? MatchRank::Exact
           : at == 0                 ? MatchRank::Prefix
                                     : MatchRank::Contains;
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

std::vector<UnitHit> SearchUnits(std::string_view query) {
    std::vector<UnitHit> hits;
    const std::string_view trimmed = Trimmed(query);
    const std::string q = Folded(trimmed);
    if (q.empty()) return hits;
    // The query as typed and in its keyboard form ("m2" finds "m²", "kgf·m" "kgf.m").
    const std::string typedKey = TypedForm(trimmed);
    const std::string keyed = Folded(typedKey);

    // One slot per unit of the catalogue, in category and list order.
    std::vector<UnitHit> best;
    std::vector<Score> scores;
    for (const QuantityCategory& c : Categories())
        for (std::size_t k = 0; k < c.entries.size(); ++k)
            best.push_back({&c, static_cast<int>(k), MatchRank::Contains, {}});
    scores.resize(best.size(), Score{MatchRank::Contains, true});
    // Keeps `name` for the unit when it scores better than what the unit has; the
    // label comes first, so it wins a tie.
    auto offer = [&](std::size_t slotIndex, std::string_view name, std::string_view shown) {
        UnitHit& slot = best[slotIndex];
        std::optional<MatchRank> rank = RankOf(name, q);
        bool sameCase = rank && name.find(trimmed) != std::string_view::npos;
        const std::string keyboardName = KeyboardForm(name);
        if (const std::optional<MatchRank> k = RankOf(keyboardName, keyed);
            k && (!rank || *k < *rank || (*k == *rank && !sameCase))) {
            rank = k;
            sameCase = keyboardName.find(typedKey) != std::string::npos;
        }
        if (!rank) return;
        // A prefix letter in the other case names another unit ("mJ" is not MJ):
        // such a name only contains the query.
        if (*rank != MatchRank::Contains && !sameCase &&
            PrefixCaseChanges(typedKey, keyboardName, *slot.category))
            rank = MatchRank::Contains;
        const Score score{*rank, !sameCase};
        if (slot.name.empty() || score < scores[slotIndex]) {
            slot.rank = *rank;
            slot.name = shown;
            scores[slotIndex] = score;
        }
    };
    std::vector<std::size_t> first;  // index of each category's first unit
    for (std::size_t i = 0; i < best.size(); ++i) {
        const QuantityCategory& c = *best[i].category;
        if (best[i].position == 0) first.push_back(i);
        const std::string_view label = c.entries[static_cast<std::size_t>(best[i].position)].label;
        offer(i, label, label);
        // Keyboard spellings of the label find it too, shown as the label itself.
        const std::string keyboard = KeyboardForm(label);
        if (keyboard != label) offer(i, keyboard, label);
        // So does a temperature scale's letter: "C" for "섭씨[C]".
        if (c.kind == CategoryKind::Temperature && label.size() >= 3 && label.back() == ']' &&
            label[label.size() - 3] == '[')
            offer(i, label.substr(label.size() - 2, 1), label);
    }
    for (const VocabularyEntry& v : Vocabulary()) {
        const std::size_t slot = first[static_cast<std::size_t>(v.category - 1)] +
                                 static_cast<std::size_t>(v.position);
        ForEachListed(v.names, [&](std::string_view name) { offer(slot, name, name); });
    }
    std::vector<Score> kept;
    for (std::size_t i = 0; i < best.size(); ++i)
        if (!best[i].name.empty()) {
            hits.push_back(best[i]);
            kept.push_back(scores[i]);
        }
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return kept[a] < kept[b]; });
    std::vector<UnitHit> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : order) sorted.push_back(hits[i]);
    return sorted;
}

std::vector<UnitHit> SuggestUnits(std::string_view query, std::size_t most) {
    std::vector<UnitHit> hits;
    for (const std::string& name : SuggestNames(Trimmed(query), most)) {
        for (const CategoryMatch& m : MatchEverywhere(name)) {
            for (int pos : m.match.positions) {
                if (hits.size() == most) return hits;
                const bool seen = std::any_of(hits.begin(), hits.end(), [&](const UnitHit& h) {
                    return h.category == m.category && h.position == pos;
                });
                if (seen) continue;
                // The hit shows the label, whose text outlives this call.
                hits.push_back({m.category, pos, MatchRank::Contains,
                                m.category->entries[static_cast<std::size_t>(pos)].label});
            }
        }
    }
    return hits;
}

}  // namespace mervalo
