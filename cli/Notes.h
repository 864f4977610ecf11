// SPDX-License-Identifier: MIT
// What mervalo-cli says on standard error about the definitions beside a result.
// By the table (the default) a unit whose definition would have changed the printed
// text gets a note naming --exact (a unit whose factor is its definition but for the
// last bit of arithmetic is not blamed); with --exact a unit that has no single definition
// gets a note that its table factor was used. Each unit is noted once per run, so a
// batch of a million lines says it once.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "Convert.h"

namespace mervalo::cli {

class DefinitionNotes {
public:
    /// `values` is the run's choice; `sep` and `digits` those of its results.
    DefinitionNotes(Values values, std::string_view sep, int digits);

    Values Choice() const { return values_; }

    /// The notes due once `shown` has been printed for a conversion of `category`
    /// from `from` to `to` that left `state` behind (messages starting "note: "). A
    /// decimal multiple is noted as its row: the row's factor is what deviates.
    std::vector<std::string> After(const QuantityCategory& category, UnitRef from, UnitRef to,
                                   const ConversionState& state, std::string_view shown) {
        // A batch converts one pair a million times: once nothing is left to say
        // about it, that is settled for the run.
        if (category.id == quiet_.id && from == quiet_.from && to == quiet_.to) return {};
        return Notes(category, from, to, state, shown);
    }

    /// A note when `state.LastInput`, a temperature on scale `from`, lies below that
    /// scale's absolute zero by the run's values; said once per scale and run.
    std::vector<std::string> AbsoluteZero(const QuantityCategory& category, UnitRef from,
                                          const ConversionState& state);

private:
    std::vector<std::string> Notes(const QuantityCategory& category, UnitRef from, UnitRef to,
                                   const ConversionState& state, std::string_view shown);

    // One bit per unit: category id × 32 + position (no category has 32 units).
    static constexpr int kUnitsPerCategory = 32;
    static constexpr std::size_t kBits = (kCategoryCount + 1) * kUnitsPerCategory;
    bool Noted(int id, int pos) const { return noted_[Bit(id, pos)]; }
    void Mark(int id, int pos) { noted_.set(Bit(id, pos)); }
    static std::size_t Bit(int id, int pos) {
        return static_cast<std::size_t>(id * kUnitsPerCategory + pos);
    }
    // Whether the table's unit differs from its definition; worked out once per unit,
    // as a batch asks for the same two units on every line.
    bool Differs(const QuantityCategory& category, int pos);
    std::string TableNote(int id, int pos) const;

    Values values_;
    std::string sep_;
    int digits_;
    std::bitset<kBits> noted_;
    std::bitset<4> belowZeroNoted_;  // per temperature scale
    std::bitset<kBits> known_;    // Differs has been worked out
    std::bitset<kBits> differs_;  // and its answer
    // The last pair found with no unit left to note (units are never un-noted).
    struct Pair {
        int id = 0;
        UnitRef from{-1, 0}, to{-1, 0};
    } quiet_;
};

}  // namespace mervalo::cli
