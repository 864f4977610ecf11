// SPDX-License-Identifier: MIT
#include "Notes.h"

#include <algorithm>
#include <cmath>

#include "Definitions.h"

namespace mervalo::cli {

namespace {

// A factor of 1000 and a size of 1000 still differ by a rounding (1E-19 or so); a
// deviation this small is arithmetic, not a factor that is short of its definition.
constexpr Real kNoise = ExactValueOf("1E-16");

constexpr int kKelvin = 2;
constexpr int kRankine = 3;

}  // namespace

DefinitionNotes::DefinitionNotes(Values values, std::string_view sep, int digits)
    : values_(values), sep_(sep), digits_(digits) {}

std::string DefinitionNotes::TableNote(int id, int pos) const {
    if (id == kTemperatureCategory) {
        return pos == kKelvin
                   ? "note: the table's 0 ℃ is 273 K; by definition " +
                         WithDecimalSeparator("273.15", sep_) + " K; --exact uses the definition"
                   : "note: the table's 0 ℉ is 460 R; by definition " +
                         WithDecimalSeparator("459.67", sep_) + " R; --exact uses the definition";
    }
    const UnitRecord def = DefinitionAt(id, pos);
    const std::string unit(Category(id).reference);
    const std::string defined = IsPlainDecimal(def.exact)
                                    ? WithDecimalSeparator(def.exact, sep_)
                                    : FormatResult(def.size, sep_, std::max(10, digits_));
    const Real deviation = *Deviation(id, pos);
    // As many digits of the table's size as it takes to tell it from the definition.
    const Real table = TableSize(id, pos);
    int shown = std::max(7, digits_);
    while (shown < 18 && FormatResult(table, sep_, shown) == FormatResult(def.size, sep_, shown))
        ++shown;
    // A measured constant's value is named as such, not as a definition.
    const bool measured = IsMeasured(id, pos);
    const std::string source =
        measured ? "by " + std::string(kMeasuredSource) + " (measured)" : "by definition";
    const std::string value = measured ? "that value" : "the definition";
    return "note: the table's " + std::string(def.label) + " is " +
           FormatResult(table, sep_, shown) + " " + unit + "; " + source + " " + defined + " " +
           unit + " (" + (deviation < Real(0) ? "-" : "+") + PercentDigits(deviation, sep_) +
           " %); --exact uses " + value;
}

std::vector<std::string> DefinitionNotes::AbsoluteZero(const QuantityCategory& category,
                                                      UnitRef from, const ConversionState& state) {
    const auto scale = static_cast<std::size_t>(from.position);
    if (category.kind != CategoryKind::Temperature || belowZeroNoted_[scale] ||
        !BelowAbsoluteZero(from.position, state.LastInput, values_))
        return {};
    belowZeroNoted_.set(scale);
    static constexpr std::string_view kSymbols[] = {"℃", "℉", "K", "R"};
    const std::string_view symbol = kSymbols[from.position];
    const Real zero = mervalo::AbsoluteZero(from.position, values_);
    return {"note: " + FormatResult(state.LastInput, sep_, digits_) + " " + std::string(symbol) +
            " lies below absolute zero (" + FormatResult(zero, sep_, digits_) + " " +
            std::string(symbol) +
            (from.position >= 2 ? "" : values_ == Values::Definitions ? " by definition" : " in the table") +
            "): no such temperature exists; the result is what the formulas give"};
}

bool DefinitionNotes::Differs(const QuantityCategory& category, int pos) {
    const std::size_t bit = Bit(category.id, pos);
    if (!known_[bit]) {
        known_.set(bit);
        const int id = category.id;
        differs_[bit] = category.kind == CategoryKind::Ratio
                            ? HasDefinition(id, pos) && Abs(*Deviation(id, pos)) > kNoise
                            : pos == kKelvin || pos == kRankine;
    }
    return differs_[bit];
}

std::vector<std::string> DefinitionNotes::Notes(const QuantityCategory& category, UnitRef from,
                                                UnitRef to, const ConversionState& state,
                                                std::string_view shown) {
    std::vector<std::string> notes;
    if (shown.empty()) return notes;  // nothing was converted
    const int id = category.id;
    const bool ratio = category.kind == CategoryKind::Ratio;
    const int units[] = {from.position, to.position};
    const int count = from.position == to.position ? 1 : 2;

    if (values_ == Values::Definitions) {
        quiet_ = {id, from, to};  // after the notes below, nothing is left for this pair
        for (int k = 0; k < count; ++k) {
            const int pos = units[k];
            if (!ratio || HasDefinition(id, pos) || Noted(id, pos)) continue;
            Mark(id, pos);
            const UnitRecord def = DefinitionAt(id, pos);
            notes.push_back("note: " + std::string(def.label) +
                            " has no single definition; --exact used the table's " +
                            FormatResult(TableSize(id, pos), sep_, std::max(7, digits_)) + " " +
                            std::string(Category(id).reference));
        }
        return notes;
    }

    // By the table: which units of the pair differ from their definitions? Those whose
    // table size is not their definition; for temperature, kelvin (273) and Rankine
    // (460). Nothing to do when each of them has been noted already.
    int differ[2];
    int differCount = 0;
    bool fresh = false;
    for (int k = 0; k < count; ++k) {
        const int pos = units[k];
        if (!Differs(category, pos)) continue;
        differ[differCount++] = pos;
        fresh = fresh || !Noted(id, pos);
    }
    if (!fresh) {
        quiet_ = {id, from, to};
        return notes;
    }

    // Would the definitions have printed another text?
    try {
        const Real defined = ValueByDefinitions(id, from, to, state.LastInput);
        if (defined == state.LastResult || FormatResult(defined, sep_, digits_) == shown)
            return notes;
    } catch (const ConversionError&) {
        // By definition the result overflows where the table's did not: it differs.
    }

    // Blame the unit whose definition alone changes the text (1 US ton in 돈: the US
    // ton, not the 돈, whose factor is off by 1E-11); both if neither or each does.
    if (ratio && differCount == 2) {
        const auto aloneChanges = [&](int pos) {
            const auto size = [&](int unit) {
                return unit == pos ? DefinedSize(id, unit) : TableSize(id, unit);
            };
            const Real y = RescaleRows(state.LastInput * size(from.position) / size(to.position), from, to);
            return !IsFinite(y) || FormatResult(y, sep_, digits_) != shown;
        };
        const bool first = aloneChanges(differ[0]), second = aloneChanges(differ[1]);
        if (first != second) {
            differ[0] = first ? differ[0] : differ[1];
            differCount = 1;
        }
    }
    for (int k = 0; k < differCount; ++k) {
        if (Noted(id, differ[k])) continue;
        Mark(id, differ[k]);
        notes.push_back(TableNote(id, differ[k]));
    }
    return notes;
}

}  // namespace mervalo::cli
