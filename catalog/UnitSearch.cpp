// SPDX-License-Identifier: MIT
#include "UnitSearch.h"

#include <algorithm>
#include <optional>
#include <string>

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

}  // namespace

std::vector<UnitHit> SearchUnits(std::string_view query) {
    std::vector<UnitHit> hits;
    const std::string q = Folded(Trimmed(query));
    if (q.empty()) return hits;
    // The query as typed and in its keyboard form ("m2" finds "m²").
    const std::string keyed = Folded(KeyboardForm(Trimmed(query)));

    // One slot per unit of the catalogue, in category and list order.
    std::vector<std::size_t> first;  // index of each category's first unit
    std::vector<UnitHit> best;
    for (const QuantityCategory& c : Categories()) {
        first.push_back(best.size());
        for (std::size_t k = 0; k < c.entries.size(); ++k)
            best.push_back({&c, static_cast<int>(k), MatchRank::Contains, {}});
    }
    // Keeps `name` for the unit when it ranks better than what the unit has; the
    // label comes first, so it wins a tie.
    auto offer = [&](UnitHit& slot, std::string_view name, std::string_view shown) {
        std::optional<MatchRank> rank = RankOf(name, q);
        if (keyed != q) {
            const std::optional<MatchRank> k = RankOf(KeyboardForm(name), keyed);
            if (k && (!rank || *k < *rank)) rank = k;
        }
        if (!rank) return;
        if (slot.name.empty() || *rank < slot.rank) {
            slot.rank = *rank;
            slot.name = shown;
        }
    };
    for (UnitHit& slot : best) {
        const std::string_view label = slot.category->entries[static_cast<std::size_t>(slot.position)].label;
        offer(slot, label, label);
        // Keyboard spellings of the label find it too, shown as the label itself.
        const std::string keyboard = KeyboardForm(label);
        if (keyboard != label) offer(slot, keyboard, label);
    }
    for (const VocabularyEntry& v : Vocabulary()) {
        UnitHit& slot = best[first[static_cast<std::size_t>(v.category - 1)] +
                             static_cast<std::size_t>(v.position)];
        ForEachListed(v.names, [&](std::string_view name) { offer(slot, name, name); });
    }
    for (const UnitHit& h : best)
        if (!h.name.empty()) hits.push_back(h);
    std::stable_sort(hits.begin(), hits.end(), [](const UnitHit& a, const UnitHit& b) {
        return a.rank < b.rank;
    });
    return hits;
}

}  // namespace mervalo
