// SPDX-License-Identifier: MIT
// The fixed catalogue of Mervalo: 43 quantity categories, each an ordered list of
// unit records (units/*.cpp): label, the factor that makes one base unit, today's
// definition and the names typed for it. Plain constant data, read-only; the rules
// that convert with it are in Convert.h.
#pragma once

#include <compare>
#include <cstdint>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ExactValue.h"
#include "NameKeys.h"
#include "PackedList.h"
#include "Real.h"

namespace mervalo {

namespace factor_detail {

// A table's decimal as an extended value's bits: "0" and its like are zero.
constexpr RealBits BitsOfDecimal(std::string_view text) {
    for (char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return ExactBitsOf(text);
    }
    return {0, 0};
}

template <char... C>
inline constexpr char kText[] = {C..., '\0'};

}  // namespace factor_detail

/// A unit factor, from its decimal text as tabulated (`39.37007874_f`): read at compile
/// time to the nearest extended value, the same bits on every machine. A double is
/// refused: 39.37007874 as a double is a different number, and the factor's last
/// digits reach the display.
struct Factor {
    Real value;
    std::string_view text;  ///< the digits as tabulated; empty for other factors
    consteval Factor(RealBits bits, std::string_view digits)
        : value(RealFromBits(bits)), text(digits) {}
#if defined(MERVALO_NATIVE_REAL)
    consteval Factor(long double v) : value(v) {}
#elif defined(MERVALO_LONG_DOUBLE_HOLDS_EXTENDED)
    consteval Factor(long double v) : value(RealFromBits(BitsOfNative(v))) {}
#endif
    Factor(double) = delete;
    /// A factor read back from a packed list, as it was made above.
    static constexpr Factor Stored(Real v, std::string_view digits) { return Factor(v, digits, 0); }

private:
    constexpr Factor(Real v, std::string_view digits, int) : value(v), text(digits) {}
};

/// `39.37007874_f`: the factor of exactly these digits.
template <char... C>
consteval Factor operator""_f() {
    constexpr std::string_view text(factor_detail::kText<C...>, sizeof...(C));
    return Factor(factor_detail::BitsOfDecimal(text), text);
}

/// One unit, written once: the label shown, the table's factor (how many of this
/// unit make one base unit; 0 for temperature, which converts by formulas), today's
/// definition and a note on it, and the names it answers to besides its label.
struct UnitRecord {
    std::string_view label;
    Factor factor;
    /// Size of one unit in the category's reference unit: decimals joined by "×" and
    /// "/", read left to right, with "π" allowed as a factor. Empty when the unit has
    /// no single exact definition.
    std::string_view exact = {};
    /// Korean, one line: why there is no single exact definition, or which of several
    /// meanings the table's factor matches. Empty when there is nothing to add.
    std::string_view note = {};
    /// Names separated by '|'. A name listed for two units of one category is
    /// ambiguous on purpose ("gal": US or UK); the user gets the candidates.
    std::string_view names = {};
    /// `exact` as the nearest Real, computed at compile time; 0 without one.
    Real size = exact.empty() ? Real() : ExactValueOf(exact);
    std::uint64_t keyStarts = KeyStarts(names);
};

template <>
struct Packing<UnitRecord> {
    struct Row {
        Real factor, size;
        std::uint64_t keyStarts;
        PoolText label, digits, exact, note, names;
    };
    static constexpr std::array<std::string_view, 5> Texts(const UnitRecord& u) {
        return {u.label, u.factor.text, u.exact, u.note, u.names};
    }
    static constexpr Row Store(const UnitRecord& u, const std::array<PoolText, 5>& at) {
        return {u.factor.value, u.size, u.keyStarts, at[0], at[1], at[2], at[3], at[4]};
    }
    static constexpr UnitRecord Load(const Row& r, const char* pool) {
        return {r.label.In(pool), Factor::Stored(r.factor, r.digits.In(pool)), r.exact.In(pool),
                r.note.In(pool),  r.names.In(pool), r.size, r.keyStarts};
    }
};
/// A category's unit list, as the catalogue keeps it (PackedList.h).
using UnitList = PackedList<UnitRecord>;

/// A unit the list lacks that is 10^exponent times row `position` ("cSt": exponent -2
/// of "Stokes"), with its names separated by '|', the symbol first. Only exact powers
/// of ten of a row, only where the list lacks the unit.
struct MultipleEntry {
    int position;
    int exponent;
    std::string_view names;
    std::uint64_t keyStarts = KeyStarts(names);
};

template <>
struct Packing<MultipleEntry> {
    struct Row {
        std::uint64_t keyStarts;
        int position, exponent;
        PoolText names;
    };
    static constexpr std::array<std::string_view, 1> Texts(const MultipleEntry& m) { return {m.names}; }
    static constexpr Row Store(const MultipleEntry& m, const std::array<PoolText, 1>& at) {
        return {m.keyStarts, m.position, m.exponent, at[0]};
    }
    static constexpr MultipleEntry Load(const Row& r, const char* pool) {
        return {r.position, r.exponent, r.names.In(pool), r.keyStarts};
    }
};

/// A unit the lists lack that is an exact ratio of row `position`: `ratio` rows make
/// one of it ("냥": 10 "돈"). Written once, with its own label, names ('|'-separated)
/// and a Korean note; converted, defined and noted through its row.
struct ExtraEntry {
    int position;
    std::string_view ratio;  ///< decimals joined by "×" and "/", as a definition is
    std::string_view label;
    std::string_view names = {};
    std::string_view note = {};
    Real value = ExactValueOf(ratio);  ///< `ratio`, rounded once when compiled
};

/// The position of the record labelled `label`, worked out when the lists are
/// compiled: a label that is not in the list stops the build.
template <std::size_t N>
consteval int PositionIn(const UnitRecord (&records)[N], std::string_view label) {
    for (std::size_t i = 0; i < N; ++i)
        if (records[i].label == label) return static_cast<int>(i);
    throw std::logic_error("no record with this label");
}

/// The records of one category, the reference unit their definitions are written in
/// (the coherent SI unit, "m³/s" for volume flow), and the decimal multiples of them.
struct CategoryUnits {
    std::string_view reference;
    UnitList entries;
    PackedList<MultipleEntry> multiples = {};
    std::span<const ExtraEntry> extras = {};
};

enum class CategoryKind { Ratio, Temperature };

/// One of the 43 quantities. `id` is also the tag of its button in the window.
struct QuantityCategory {
    int id;
    std::string_view quantity;  ///< English name, e.g. "volume flow rate"
    std::string_view button;    ///< object name of the window's button, e.g. "BtnLength"
    std::string_view caption;   ///< Korean caption, e.g. "길이"
    CategoryKind kind;
    UnitList entries;
    std::string_view reference = {};  ///< the unit the definitions are written in, e.g. "m"
    PackedList<MultipleEntry> multiples = {};  ///< decimal multiples of the rows, by row
    std::span<const ExtraEntry> extras = {};  ///< units defined as exact ratios of rows
};

inline constexpr int kCategoryCount = 43;
inline constexpr int kTemperatureCategory = 15;

/// The whole catalogue, ordered by id (element 0 is id 1).
std::span<const QuantityCategory> Categories();
/// The category with this id (1..43); throws std::out_of_range otherwise.
const QuantityCategory& Category(int id);
/// Caption of category `id`.
std::string_view Caption(int id);
/// Number of entries of category `id`.
int EntryCount(int id);
/// Labels of category `id`, in list order.
std::vector<std::string_view> Labels(int id);
/// Factor at position `pos` of ratio category `id`; throws std::out_of_range for a bad
/// position and std::logic_error for the temperature category.
Real FactorAt(int id, int pos);

/// A unit of one category: row `position`, or 10^exponent times that row for a
/// decimal multiple the lists lack ("cSt": exponent -2 of "Stokes"; exponent 0: the
/// row itself), or a derived unit (DerivedUnits.h: an extra unit or the user's own),
/// numbered from 1 in `derived`, with `position` its row. Everything that converts,
/// notes or names a unit takes one.
struct UnitRef {
    int position = 0;
    int exponent = 0;
    int derived = 0;
    friend auto operator<=>(const UnitRef&, const UnitRef&) = default;
    /// True for a row of the list itself.
    constexpr bool IsRow() const { return exponent == 0 && derived == 0; }
};

/// How many of `unit` make one base unit of `category` (a ratio category): the row's
/// factor scaled by the multiple's power of ten or divided by the derived unit's
/// ratio. Throws as FactorAt does.
Real FactorOf(const QuantityCategory& category, UnitRef unit);

/// `rowValue`, a value converted between the rows of `from` and `to`, as the value
/// between the units themselves: scaled by the multiples' powers of ten (exactly) and
/// the derived units' ratios.
Real RescaleRows(Real rowValue, UnitRef from, UnitRef to);

}  // namespace mervalo
