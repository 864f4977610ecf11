// SPDX-License-Identifier: MIT
#include "UnitSearch.h"

#include <algorithm>
#include <string>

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

}  // namespace

std::vector<UnitHit> SearchUnits(std::string_view query) {
    std::vector<UnitHit> hits;
    const std::string q = Folded(Trimmed(query));
    if (q.empty()) return hits;
    for (const QuantityCategory& c : Categories()) {
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            const std::string_view label = c.entries[k].label;
            const std::string name = Folded(label);
            const std::size_t at = name.find(q);
            if (at == std::string::npos) continue;
            const MatchRank rank = name.size() == q.size() ? MatchRank::Exact
                                   : at == 0               ? MatchRank::Prefix
                                                           : MatchRank::Contains;
            hits.push_back({&c, static_cast<int>(k), rank, label});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const UnitHit& a, const UnitHit& b) {
        return a.rank < b.rank;
    });
    return hits;
}

}  // namespace mervalo
