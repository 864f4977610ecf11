// SPDX-License-Identifier: MIT
#include "Mixed.h"

#include <algorithm>

#include "DerivedUnits.h"
#include "ExactValue.h"
#include "Number.h"
#include "UnitNames.h"

namespace mervalo {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The length of the number at the start of `s` (digits, one point, an exponent with
// its digits), or 0 when `s` does not start with one.
std::size_t NumberLength(std::string_view s, std::string_view sep, bool signAllowed) {
    std::size_t i = 0;
    if (signAllowed && i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) digits = true;
    // Both the caller's separator and '.' are accepted, but the first one that matches ends the
    // search. With ',' as separator, "1,2.3" therefore yields "1,2" and ".3" is left over.
    for (std::string_view point : {sep, std::string_view(".")}) {
        if (!point.empty() && s.substr(i).starts_with(point)) {
            std::size_t j = i + point.size();
            bool more = false;
            for (; j < s.size() && IsDigit(s[j]); ++j) more = true;
            // "5." and ".5" are both numbers, while a point with no digit on either side is not
            // consumed and the result is 0.
            if (more || digits) i = j, digits = digits || more;
            break;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        // The exponent is taken only when a digit follows, so "2e3" is one number but "5eV" stops
        // after "5" and leaves "eV" to be read as the unit.
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// ′ ″ and the ASCII marks after a number as the names they stand for.
std::string MarksAsNames(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // The test looks at what was already written, so a mark counts only directly after a digit
        // or point. 5'3" becomes "5 ft 3 in ", and a mark anywhere else is copied unchanged.
        const bool afterDigit = !out.empty() && (IsDigit(out.back()) || out.back() == '.');
        auto mark = [&](std::string_view m, std::string_view name) {
            if (!afterDigit || !text.substr(i).starts_with(m)) return false;
            out += ' ';
            out += name;
            out += ' ';
            i += m.size();
            return true;
        };
        // Two apostrophes must be tried before one, or 3'' would be read as feet followed by a
        // stray mark.
        if (mark("\u2032", "ft") || mark("\u2033", "in") || mark("''", "in") || mark("'", "ft") ||
            mark("\"", "in"))
            continue;
        out += text[i++];
    }
    return out;
}

// The categories where `name` names exactly one unit, with that unit.
std::vector<std::pair<const QuantityCategory*, UnitRef>> UnitsNamed(std::string_view name) {
    std::vector<std::pair<const QuantityCategory*, UnitRef>> out;
    // A category where the name fits several units is left out, so callers can take the single
    // unit without checking for ambiguity.
    for (const CategoryMatch& m : MatchEverywhere(name))
        if (m.match.units.size() == 1) out.emplace_back(m.category, m.match.units.front());
    return out;
}

constexpr Real kHalf = ExactValueOf("0.5");

Real WholePart(Real x) {  // x >= 0
    static const Real kTwoTo63 = ScaleByPowerOfTwo(Real(1), 63);
    // The round trip through a 64-bit integer drops the fraction. From 2^63 up the value is
    // returned unchanged, which keeps the conversion within range.
    return x < kTwoTo63 ? RealFromUint64(ToUint64(x)) : x;
}

}  // namespace

// Cuts the text into number and unit pairs by shape. Units are looked up only to separate glued
// words, so an unknown unit still comes back as a part and ReadValueWithUnits reports it. nullopt
// means the text does not have this shape, such as a number without a unit.
std::optional<std::vector<TypedPart>> SplitValueWithUnits(std::string_view text, std::string_view sep) {
    // Longer texts are no value anyone types, and the look-ups below cost per word.
    constexpr std::size_t kLongest = 256;
    if (text.size() > kLongest) return std::nullopt;
    const std::string marked = MarksAsNames(Trim(text));
    std::string_view rest = marked;
    std::vector<TypedPart> parts;
    while (!(rest = Trim(rest)).empty()) {
        // A sign is accepted only while no part has been read, because it applies to the whole
        // value.
        const std::size_t n = NumberLength(rest, sep, parts.empty());
        if (n == 0) return std::nullopt;
        TypedPart part{std::string(rest.substr(0, n)), {}};
        rest.remove_prefix(n);
        // The unit runs up to the next word that starts with a number.
        std::string_view unit;
        const char* start = nullptr;
        std::size_t i = 0;
        while (i < rest.size()) {
            while (i < rest.size() && IsBlank(rest[i])) ++i;
            if (i >= rest.size()) break;
            const std::size_t wordStart = i;
            // A number ends the unit only once the unit has begun. In "5 3 in" the unit would thus
            // be "3 in", which the check on its first character rejects.
            if (NumberLength(rest.substr(i), sep, false) > 0 && start) break;
            // Only the whole value has a sign: "5 ft -3 in" is none.
            if (NumberLength(rest.substr(i), sep, true) > 0 && (rest[i] == '-' || rest[i] == '+'))
                return std::nullopt;
            if (!start) start = rest.data() + wordStart;
            while (i < rest.size() && !IsBlank(rest[i])) {
                // "5ft3in": a number and a unit glued after a unit start the next part
                // ("ft3" alone stays cubic feet).
                if (i > wordStart && IsDigit(rest[i]) && !IsDigit(rest[i - 1]) && rest[i - 1] != '^') {
                    // For "5ft3in" the word is "ft3in": at '3' the number is followed by a letter
                    // and "ft" is a known unit, so the word is cut there. In "ft3" nothing follows
                    // the digit, so the word stays whole.
                    const std::size_t n = NumberLength(rest.substr(i), sep, false);
                    const auto after = static_cast<unsigned char>(i + n < rest.size() ? rest[i + n] : ' ');
                    const bool unitAfter = (after >= 'A' && after <= 'Z') || (after >= 'a' && after <= 'z') ||
                                           after >= 0x80;
                    if (unitAfter && !UnitsNamed(rest.substr(wordStart, i - wordStart)).empty()) break;
                }
                ++i;
            }
            // The view stretches from the first word of the unit to the current one, blanks
            // included, so "fl oz" is kept as one name.
            unit = std::string_view(start, static_cast<std::size_t>(rest.data() + i - start));
            if (i < rest.size() && !IsBlank(rest[i])) break;
        }
        if (unit.empty()) return std::nullopt;
        // A unit starts with a letter or a symbol beyond ASCII ("μm", "°C", "냥").
        const auto lead = static_cast<unsigned char>(unit.front());
        if (!((lead >= 'A' && lead <= 'Z') || (lead >= 'a' && lead <= 'z') || lead >= 0x80))
            return std::nullopt;
        part.unit = std::string(Trim(unit));
        // `unit` points into `rest`, so its end gives the amount to drop. The next round then
        // starts at the following number.
        rest.remove_prefix(static_cast<std::size_t>(unit.data() + unit.size() - rest.data()));
        parts.push_back(std::move(part));
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// Finds the one quantity that all the units, and the target if given, can belong to. Failures are
// returned as text in `problem`, not thrown, for an unknown unit, no shared quantity, or more than
// one.
ValueWithUnits ReadValueWithUnits(const std::vector<TypedPart>& parts, std::string_view sep,
                                  const std::optional<std::string_view>& to) {
    ValueWithUnits v;
    // The categories every unit (and the target) names one unit of.
    std::vector<const QuantityCategory*> common;
    for (const QuantityCategory& c : Categories()) common.push_back(&c);
    std::vector<std::vector<std::pair<const QuantityCategory*, UnitRef>>> found;
    auto narrow = [&](std::string_view name) -> bool {
        // `found` grows in step with `parts`, with the target last, so found[k] below belongs to
        // parts[k].
        found.push_back(UnitsNamed(name));
        if (found.back().empty()) {
            v.problem = "unknown unit '" + std::string(name) + "'";
            v.unknownUnit = true;
            return false;
        }
        std::erase_if(common, [&](const QuantityCategory* c) {
            return std::none_of(found.back().begin(), found.back().end(), [&](const auto& f) { return f.first == c; });
        });
        return true;
    };
    for (const TypedPart& p : parts)
        if (!narrow(p.unit)) return v;
    if (to && !narrow(*to)) return v;
    if (common.empty()) {
        v.problem = "the units are not of one quantity";
        for (const TypedPart& p : parts) v.problem += " '" + p.unit + "'";
        if (to) v.problem += " '" + std::string(*to) + "'";
        return v;
    }
    if (common.size() > 1) {
        v.problem = "the units are of several quantities:";
        for (const QuantityCategory* c : common) v.problem += " " + DescribeCategory(*c) + ";";
        v.problem.pop_back();
        return v;
    }
    v.category = common.front();
    if (v.category->kind != CategoryKind::Ratio && parts.size() > 1) {
        v.problem = "temperatures do not add; give one temperature";
        return v;
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
        for (const auto& [c, u] : found[k])
            if (c == v.category) v.units.push_back(u);
        Real x = ParseDecimal(parts[k].number, sep);
        // Numbers are stored as magnitudes with the sign kept apart. In "-5 ft 3 in" the minus
        // covers both parts, giving -63 in; a signed first number would give -57.
        if (k == 0 && x < Real(0)) {
            v.negative = true;
            x = -x;
        }
        v.numbers.push_back(x);
    }
    return v;
}

Real SumOfParts(const ValueWithUnits& value, UnitRef into, Values values) {
    Real sum = Real();
    for (std::size_t k = 0; k < value.units.size(); ++k) {
        sum = sum + ConvertValue(*value.category, value.units[k], into, value.numbers[k], values);
        // Checked after every addition, so an overflow surfaces as a ConversionError instead of an
        // infinite result.
        if (IsInf(sum)) throw ConversionError("Floating point overflow");
    }
    return value.negative ? -sum : sum;
}

// "ft+in" and "ft;in" both give "ft" and "in". Without a separator the result is nullopt, and an
// empty piece, as in "ft+", is kept as an empty name.
std::optional<std::vector<std::string>> SplitTargetParts(std::string_view to) {
    if (to.find_first_of("+;") == std::string_view::npos) return std::nullopt;
    std::vector<std::string> parts;
    while (true) {
        const std::size_t at = to.find_first_of("+;");
        parts.emplace_back(Trim(to.substr(0, at)));
        if (at == std::string_view::npos) break;
        to.remove_prefix(at + 1);
    }
    return parts;
}

std::string WriteInParts(const QuantityCategory& category, UnitRef from, Real x,
                         const std::vector<UnitRef>& parts, const std::vector<std::string>& names,
                         Values values, std::string_view sep, int digits, int fraction) {
    // An empty list must stop here, since n - 1 below would wrap around.
    if (parts.empty() || parts.size() != names.size())
        throw std::invalid_argument("WriteInParts: one name per part");
    // Splitting works on the magnitude, so -5.5 ft becomes "-5 ft 6 in".
    const bool negative = x < Real(0);
    Real rest = Abs(x);
    UnitRef unit = from;
    const std::size_t n = parts.size();
    std::vector<Real> whole(n, Real());
    // Each round keeps the whole count and passes the remainder on in that part's unit. 63.5 in is
    // 5.2917 ft: 5 is kept, and 0.2917 ft becomes 3.5 in.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const Real q = ConvertValue(category, unit, parts[k], rest, values);
        whole[k] = WholePart(q);
        rest = q - whole[k];
        unit = parts[k];
    }
    Real last = ConvertValue(category, unit, parts[n - 1], rest, values);
    // The last part as shown: a fraction's numerator over `fraction`, or the display.
    auto shown = [&](Real v) {
        if (fraction > 0) return WholePart(v * RealFromInt(fraction) + kHalf) / RealFromInt(fraction);
        // The value is formatted and parsed back to get exactly what the reader will see. Both
        // steps use '.', whatever `sep` is.
        return ParseDecimal(FormatResult(v, ".", digits), ".");
    };
    // A part shown as one of the part before is carried: never "5 ft 12 in".
    for (std::size_t k = n - 1; k > 0; --k) {
        const Real one = ConvertValue(category, parts[k - 1], parts[k], Real(1), values);
        const Real oneShown = k == n - 1 ? shown(one) : ParseDecimal(FormatResult(one, ".", digits), ".");
        const Real value = k == n - 1 ? shown(last) : whole[k];
        if (value < oneShown) continue;
        whole[k - 1] = whole[k - 1] + Real(1);
        if (k == n - 1) {
            last = last - one;
            // The carry can come from rounding alone, as in 11.99 - 12, and the negative remainder
            // must then count as zero.
            if (last < Real(0)) last = Real();
        } else {
            // Adding a half before truncating keeps a tiny conversion error from turning a count
            // into the one below.
            whole[k] = WholePart(whole[k] - one + kHalf);
        }
    }
    std::string out = negative ? "-" : "";
    for (std::size_t k = 0; k + 1 < n; ++k) {
        out += FormatResult(whole[k], sep, 18);
        out += ' ';
        out += names[k];
        out += ' ';
    }
    if (fraction > 0) {
        const auto units = ToUint64(WholePart(last * RealFromInt(fraction) + kHalf));
        const auto den = static_cast<std::uint64_t>(fraction);
        // Only factors of two are cancelled: 12/16 becomes 3/4.
        std::uint64_t num = units % den, reduced = den;
        while (num != 0 && num % 2 == 0 && reduced % 2 == 0) num /= 2, reduced /= 2;
        const std::uint64_t integer = units / den;
        // A zero integer is written only when there is no fraction, so the text is "1/2" or "0",
        // not "0 1/2".
        if (integer != 0 || num == 0) out += std::to_string(integer);
        if (num != 0) out += (integer != 0 ? " " : "") + std::to_string(num) + "/" + std::to_string(reduced);
    } else {
        out += FormatResult(last, sep, digits);
    }
    out += ' ';
    out += names[n - 1];
    return out;
}

std::optional<int> TemperatureDifferenceScale(std::string_view typed) {
    typed = Trim(typed);
    std::string_view rest;
    for (std::string_view mark : {"\u0394", "\u2206"})
        if (typed.starts_with(mark)) rest = typed.substr(mark.size());
    // The word form needs at least one character after "delta", in any letter case.
    if (rest.empty() && typed.size() > 5) {
        std::string head(typed.substr(0, 5));
        std::transform(head.begin(), head.end(), head.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
        if (head == "delta") rest = typed.substr(5);
    }
    // One separator is dropped, so "delta C", "delta-C" and "deltaC" all look up "C".
    if (!rest.empty() && (rest.front() == '-' || rest.front() == ' ' || rest.front() == '_')) rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
    const UnitMatch m = MatchUnit(Category(kTemperatureCategory), rest);
    if (m.units.size() != 1) return std::nullopt;
    return m.units.front().position;
}

}  // namespace mervalo
