// SPDX-License-Identifier: MIT
// The modes of mervalo-cli: one conversion, one value in every unit, a batch from
// standard input, and the catalogue listings.
#include "Cli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Convert.h"
#include "Definitions.h"
#include "DerivedUnits.h"
#include "Mixed.h"
#include "UserUnits.h"
#include "Notes.h"
#include "Options.h"
#include "UnitMatch.h"

#ifndef MERVALO_VERSION
#define MERVALO_VERSION "unknown"
#endif

namespace mervalo::cli {

namespace {

constexpr std::string_view kProgram = "mervalo-cli";

void Report(TextSink& err, std::string_view message) {
    std::string line;
    line.reserve(message.size() + kProgram.size() + 3);
    line += kProgram;
    line += ": ";
    line += message;
    line += '\n';
    err.Write(line);
    err.Flush();
}

void WriteLine(TextSink& out, std::string_view text) {
    out.Write(text);
    out.Write("\n");
}

// `input` as the locale reads it. A script written where '.' is the decimal
// separator runs everywhere: where the locale's own separator does not fit, '.' is
// read as the separator too. The text is kept when neither reads, so that the
// message names it as typed.
std::string_view AsLocale(std::string_view input, std::string_view sep, std::string& buffer) {
    if (sep == "." || input.find('.') == std::string_view::npos) return input;
    if (TryParseDecimal(input, sep)) return input;
    buffer = WithDecimalSeparator(input, sep);
    return TryParseDecimal(buffer, sep) ? std::string_view(buffer) : input;
}

// What the window's result field shows for `input`: the core's one entry point, by
// the run's choice of values; the notes due about the definitions go to `err`. A
// multiple ("cSt") converts and is noted as its row, with the row's size scaled.
std::string Convert(const QuantityCategory& category, UnitRef from, UnitRef to,
                    std::string_view input, std::string_view sep, int digits,
                    DefinitionNotes& notes, TextSink& err) {
    ConversionState state;
    std::string buffer;
    const std::string_view text = AsLocale(input, sep, buffer);
    std::string shown = ConvertText(category, from, to, text, state, sep, digits, notes.Choice());
    for (const std::string& note : notes.After(category, from, to, state, shown)) Report(err, note);
    if (!shown.empty())
        for (const std::string& note : notes.AbsoluteZero(category, from, state)) Report(err, note);
    return shown;
}

// True when the readings are the same units: same rule, same factors, as kcal/kg℃
// and kJ/kg℃ in specific heat and in entropy. Minutes and seconds of time and of
// arc convert alike too, but by other factors: they stay ambiguous.
bool ReadingsAgree(const std::vector<Resolved>& choices) {
    const Resolved& a = choices.front();
    return std::all_of(choices.begin(), choices.end(), [&](const Resolved& b) {
        if (a.category->kind != b.category->kind) return false;
        if (a.category->kind == CategoryKind::Temperature) return a.from == b.from && a.to == b.to;
        return FactorOf(*a.category, a.from) == FactorOf(*b.category, b.from) &&
               FactorOf(*a.category, a.to) == FactorOf(*b.category, b.to);
    });
}

// The one reading of a pair, or the first of readings that are the same units.
const Resolved& OneReading(const std::vector<Resolved>& choices, std::string_view from,
                           const std::optional<std::string>& to) {
    if (choices.size() > 1 && !(to && ReadingsAgree(choices)))
        throw SeveralCategories(from, to, choices);
    return choices.front();
}

// The shortest of 18..21 significant digits that ParseDecimal reads back to `value`
// (21 always does for the 64-bit significand).
std::string FactorText(Real value, std::string_view sep) {
    std::string text;
    for (int precision = 18; precision <= 21; ++precision) {
        char buf[64];
        const auto res = RealToChars(buf, buf + sizeof buf, value,
                                     std::chars_format::general, precision);
        text = WithDecimalSeparator({buf, static_cast<std::size_t>(res.ptr - buf)}, sep);
        if (ParseDecimal(text, sep) == value) break;
    }
    return text;
}

int RunList(const Options& o, TextSink& out, std::string_view sep) {
    if (o.positionals.size() > 1 || (o.positionals.size() == 1 && o.category))
        throw UsageError("--list takes at most one category");
    std::optional<std::string> which = o.category;
    if (!o.positionals.empty()) which = o.positionals.front();

    if (!which) {
        for (const QuantityCategory& c : Categories()) {
            std::string line = std::to_string(c.id);
            line += '\t';
            line += c.caption;
            line += '\t';
            line += c.quantity;
            line += '\t';
            line += std::to_string(c.entries.size());
            WriteLine(out, line);
        }
    } else {
        const QuantityCategory* c = FindCategory(*which);
        if (!c)
            throw UsageError("unknown category '" + *which +
                             "'; 'mervalo-cli --list' shows the categories");
        for (std::size_t k = 0; k < c->entries.size(); ++k) {
            std::string line = std::to_string(k);
            line += '\t';
            line += c->entries[k].label;
            line += '\t';
            if (c->kind == CategoryKind::Ratio) line += FactorText(c->entries[k].factor.value, sep);
            line += '\t';
            line += DeviationText(Deviation(c->id, static_cast<int>(k)), sep);
            WriteLine(out, line);
        }
    }
    return kExitOk;
}

// "mPa, millipascal = 0.001 Pa(N/m²); μPa = 1E-6 Pa(N/m²)": the multiples of a row.
std::string MultiplesText(const QuantityCategory& c, int position, std::string_view sep) {
    std::string text;
    for (const Multiple& m : MultiplesOf(c, position)) {
        if (!text.empty()) text += "; ";
        for (std::size_t i = 0; i < m.names.size(); ++i) {
            if (i > 0) text += ", ";
            text += m.names[i];
        }
        text += " = ";
        const Real power = PowerOfTen(m.exponent);
        text += FormatResult(m.exponent < 0 ? Real(1) / power : power, sep);
        text += ' ';
        text += c.entries[static_cast<std::size_t>(position)].label;
    }
    // Then the units defined from the row: "냥, nyang = 10 돈".
    for (const UnitRef& u : UnitsOf(c)) {
        const DerivedUnit* d = u.position == position ? DerivedOf(c, u) : nullptr;
        if (!d) continue;
        if (!text.empty()) text += "; ";
        text += d->label;
        ForEachListed(d->names, [&](std::string_view name) { (text += ", ") += name; });
        const std::string defined = MultipleText(c, u, sep);
        text += defined.substr(defined.find(" = "));
    }
    return text;
}

// POSITION, LABEL, the other names and the multiples of each unit; every category's
// units, with the category id first, when no category is given.
int RunNames(const Options& o, TextSink& out, std::string_view sep) {
    if (o.positionals.size() > 1 || (o.positionals.size() == 1 && o.category))
        throw UsageError("--names takes at most one category");
    std::optional<std::string> which = o.category;
    if (!o.positionals.empty()) which = o.positionals.front();
    const QuantityCategory* only = nullptr;
    if (which) {
        only = FindCategory(*which);
        if (!only)
            throw UsageError("unknown category '" + *which +
                             "'; 'mervalo-cli --list' shows the categories");
    }
    for (const QuantityCategory& c : Categories()) {
        if (only && only != &c) continue;
        for (std::size_t k = 0; k < c.entries.size(); ++k) {
            std::string line;
            if (!only) {
                line += std::to_string(c.id);
                line += '\t';
            }
            line += std::to_string(k);
            line += '\t';
            line += c.entries[k].label;
            line += '\t';
            bool first = true;
            for (const std::string& name : NamesOf(c, static_cast<int>(k))) {
                if (!first) line += ", ";
                line += name;
                first = false;
            }
            line += '\t';
            line += MultiplesText(c, static_cast<int>(k), sep);
            WriteLine(out, line);
        }
    }
    return kExitOk;
}

// Every unit of the category, in list order. The value is read once first so an
// unreadable one is reported once; an overflow fails only its own line.
int RunAllUnits(const Resolved& r, std::string_view value, TextSink& out,
                TextSink& err, std::string_view sep, int digits, DefinitionNotes& notes) {
    try {
        std::string buffer;
        if (!value.empty()) ParseDecimal(AsLocale(value, sep, buffer), sep);
    } catch (const ConversionError& e) {
        Report(err, e.message());
        return kExitConversionFailed;
    }
    int status = kExitOk;
    for (const UnitRef& unit : UnitsOf(*r.category)) {
        std::string line(UnitLabel(*r.category, unit));
        line += '\t';
        try {
            line += Convert(*r.category, r.from, unit, value, sep, digits, notes, err);
        } catch (const ConversionError& e) {
            Report(err, e.message());
            status = kExitConversionFailed;
        }
        WriteLine(out, line);
    }
    return status;
}

// A line's result text, or the message of its usage error: a line with unknown names
// is reported without an exception, which costs more than the look-up.
struct LineResult {
    std::string text;
    std::string usageError;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// One result line per input line, each line judged alone: `convert` turns a line's
// text into its result (a string or a LineResult) or throws. Output stays
// block-buffered while input is waiting; it is flushed before a read that would
// block, so an interactive caller sees each answer. A failed line gives an empty line
// and a message naming it.
template <typename ConvertLine>
int RunLines(LineSource& in, TextSink& out, TextSink& err, ConvertLine&& convert) {
    std::string line;
    unsigned long long number = 0;
    int status = kExitOk;
    auto fail = [&](std::string_view message, int code) {
        out.Write("\n");
        Report(err, "line " + std::to_string(number) + ": " + std::string(message));
        status = std::max(status, code);
    };
    while (out.Good()) {  // a reader that went away or a full disk ends the work
        if (in.WouldWait()) out.Flush();
        const LineSource::Read read = in.Next(line, kMaxLineBytes);
        if (read == LineSource::Read::End) break;
        ++number;
        if (read == LineSource::Read::TooLong) {
            // The line is skipped and fails alone.
            out.Write("\n");
            Report(err, "input line " + std::to_string(number) + " is longer than " +
                            std::to_string(kMaxLineBytes) + " bytes");
            status = std::max(status, kExitConversionFailed);
            continue;
        }
        std::string_view text(line);
        // Files written on Windows end lines with CR LF.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        // Cells of a spreadsheet come padded with tabs; a '#' line is a comment. Such a
        // line keeps its place with an empty output line.
        text = TrimBlanks(text);
        if (text.empty() || text.front() == '#') {
            out.Write("\n");
            continue;
        }
        try {
            if constexpr (std::is_same_v<decltype(convert(text)), LineResult>) {
                const LineResult r = convert(text);
                if (r.usageError.empty())
                    WriteLine(out, r.text);
                else
                    fail(r.usageError, kExitUsage);
            } else {
                WriteLine(out, convert(text));
            }
        } catch (const ConversionError& e) {
            fail(e.message(), kExitConversionFailed);
        } catch (const UsageError& e) {
            fail(e.message(), kExitUsage);
        }
    }
    return status;
}

// What the unit pairs a mixed batch has met mean, by their words: files repeat a few
// pairs, and finding a pair (or the suggestions for a wrong one) costs far more than
// converting a value. Bounded, so that endless different pairs keep memory constant.
class PairCache {
public:
    struct Reading {
        Resolved units;
        std::string error;  ///< the usage error's message when the pair has no reading
    };
    const Reading* Find(const std::string& key) const {
        const auto it = readings_.find(key);
        return it == readings_.end() ? nullptr : &it->second;
    }
    void Keep(const std::string& key, Reading reading) {
        if (readings_.size() >= kMostPairs) readings_.clear();
        readings_.emplace(key, std::move(reading));
    }

private:
    static constexpr std::size_t kMostPairs = 4096;
    std::unordered_map<std::string, Reading> readings_;
};

// The words of a batch line as a shell reads them: blanks part words, and text in
// ' or " quotes is taken as it stands, blanks included ('US ton' is one word).
std::vector<std::string> ShellWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
            else word += c;
        } else if (IsBlank(c)) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else if ((c == '\'' || c == '"') &&
                   !(!word.empty() && word.back() >= '0' && word.back() <= '9' &&
                     text.find(c, i + 1) == std::string_view::npos)) {
            // Right after a digit and never closed, ' and " are feet and inches (5'3").
            quote = c;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quote) throw UsageError(std::string("no closing ") + quote + " quote");
    if (inWord) words.push_back(std::move(word));
    return words;
}

bool ReadsAsValue(std::string_view word, std::string_view sep) {
    if (word.empty()) return true;  // an empty VALUE gives an empty result
    std::string buffer;
    return TryParseDecimal(AsLocale(word, sep, buffer), sep).has_value();
}

// "100psi" as "100" and "psi": a value glued to the name of a unit. The number is
// read as VALUE is (the exponent only with its digits: "1eV" is 1 eV); the rest must
// start with a letter and name a unit, so a text that is neither keeps its message.
std::optional<std::pair<std::string, std::string>> SplitGlued(std::string_view word,
                                                              std::string_view sep) {
    if (ReadsAsValue(word, sep)) return std::nullopt;
    auto isDigit = [&](std::size_t i) { return i < word.size() && word[i] >= '0' && word[i] <= '9'; };
    std::size_t i = word.starts_with('+') || word.starts_with('-') ? 1 : 0;
    bool digits = false;
    for (; isDigit(i); ++i) digits = true;
    for (std::string_view point : {sep, std::string_view(".")}) {
        if (!point.empty() && word.substr(i).starts_with(point)) {
            i += point.size();
            for (; isDigit(i); ++i) digits = true;
            break;
        }
    }
    if (!digits) return std::nullopt;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < word.size() && (word[j] == '+' || word[j] == '-')) ++j;
        if (isDigit(j)) {
            for (; isDigit(j); ++j) {
            }
            i = j;
        }
    }
    const std::string_view number = word.substr(0, i);
    const std::string_view unit = TrimBlanks(word.substr(i));
    const auto first = static_cast<unsigned char>(unit.empty() ? '\0' : unit.front());
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0x80;
    if (!letter || !ReadsAsValue(number, sep) || MatchEverywhere(unit).empty()) return std::nullopt;
    return std::pair{std::string(number), std::string(unit)};
}

// The word people put between the units: "100 psi to kPa", "60 mph -> km/h".
bool IsArrow(std::string_view word) {
    return word == "->" || (word.size() == 2 && (word[0] == 't' || word[0] == 'T') &&
                            (word[1] == 'o' || word[1] == 'O'));
}

// A first word "100psi" becomes "100" "psi", where that makes a request: before one
// unit or an arrow and one ("100psi kPa", "100psi to kPa"). Elsewhere it stays a
// value that does not read, and says so.
void SplitGluedValue(std::vector<std::string>& words, std::string_view sep) {
    if (words.empty() || words[0] == "-" || (words.size() > 2 && !IsArrow(words[1]))) return;
    if (auto glued = SplitGlued(words[0], sep)) {
        words[0] = std::move(glued->first);
        words.insert(words.begin() + 1, std::move(glued->second));
    }
}

// ---- Requests beyond one value in one unit: a value in several units ("5 ft 3 in"),
// a target in parts ("ft+in") and temperature differences ("ΔC"). ----

std::string JoinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t k = from; k < to; ++k) {
        if (k > from) out += ' ';
        out += words[k];
    }
    return out;
}

// The value of a value with units, as a value of `into`.
struct SummedValue {
    const QuantityCategory* category = nullptr;
    UnitRef unit;
    Real value = Real();
    ValueWithUnits parts;  ///< what was summed; none for a plain value
};

// Where a trial's messages go when only whether it throws counts.
class NullSink : public TextSink {
public:
    void Write(std::string_view) override {}
    void Flush() override {}
    bool Good() const override { return true; }
};

// The notes on the definitions that converting `x` from `from` to `to` alone is due: a
// part of a value, or a value written in parts, is noted as its own conversion would be.
void NoteConversion(DefinitionNotes& notes, TextSink& err, const QuantityCategory& category, UnitRef from,
                    UnitRef to, Real x, std::string_view sep, int digits) {
    ConversionState state;
    state.LastInput = x;
    try {
        state.LastResult = ConvertValue(category, from, to, x, notes.Choice());
    } catch (const ConversionError&) {
        return;  // the result says so already
    }
    for (const std::string& note : notes.After(category, from, to, state, FormatResult(state.LastResult, sep, digits)))
        Report(err, note);
}

void NoteParts(DefinitionNotes& notes, TextSink& err, const SummedValue& s, std::string_view sep, int digits) {
    for (std::size_t k = 0; k < s.parts.units.size(); ++k)
        NoteConversion(notes, err, *s.category, s.parts.units[k], s.unit, s.parts.numbers[k], sep, digits);
}

// A value whose text is a number with an unknown unit ("0x10") is reported as the
// number it was meant to be, by `asNumber`.
template <typename AsNumber>
SummedValue SumInto(const std::vector<TypedPart>& parts, std::string_view into, std::string_view sep,
                    Values values, AsNumber&& asNumber) {
    std::string buffer;
    std::vector<TypedPart> local = parts;
    for (TypedPart& p : local) p.number = std::string(AsLocale(p.number, sep, buffer));
    const ValueWithUnits v = ReadValueWithUnits(local, sep, into);
    if (v.unknownUnit) asNumber();
    if (!v.problem.empty()) throw UsageError(v.problem);
    const UnitRef target = PickUnit(*v.category, into);
    return {v.category, target, SumOfParts(v, target, values), v};
}

// "10 ΔC ΔF": a difference converts to a difference only, by the size of the degrees.
std::optional<std::string> AnswerDifference(const Options& o, std::string_view value, std::string_view from,
                                            std::string_view to, std::string_view sep) {
    const std::optional<int> a = TemperatureDifferenceScale(from), b = TemperatureDifferenceScale(to);
    if (!a && !b) return std::nullopt;
    if (!a || !b)
        throw UsageError("'" + std::string(a ? from : to) + "' is a temperature difference and '" +
                         std::string(a ? to : from) +
                         "' is not: a difference converts only to a difference (ΔC ΔF ΔK ΔR), a "
                         "temperature only to a temperature (C F K R)");
    std::string buffer;
    if (value.empty()) return std::string();
    const Real x = ParseDecimal(AsLocale(value, sep, buffer), sep);
    return FormatResult(DifferenceValue(x, *a, *b, o.values), sep, o.digits);
}

// A request in the words of a line or of the command line that is not one value in
// one unit: its result text, or nullopt when it is that plain request.
std::optional<std::string> AnswerSpecial(const Options& o, const std::vector<std::string>& words,
                                         std::string_view sep, DefinitionNotes& notes, TextSink& err) {
    if (words.size() < 2) return std::nullopt;
    // Most lines of a batch are plain: a glance at the first bytes of their words tells.
    bool maybe = o.fraction != 0;
    for (std::size_t k = 1; !maybe && k < words.size(); ++k) {
        const std::string& w = words[k];
        const char first = w.empty() ? '\0' : w.front();
        maybe = w.find_first_of("+;") != std::string::npos || w.starts_with("\u0394") ||
                w.starts_with("\u2206") || ((first == 'd' || first == 'D') && w.size() > 5) ||
                (k >= 2 && ((first >= '0' && first <= '9') || first == '.' || first == ',' ||
                            first == '-' || first == '+'));
    }
    // A number holds only these; anything else in VALUE may be a unit ("5'3\"", "5 ft").
    if (!maybe && words[0].find_first_not_of("0123456789+-.,eE \t") == std::string::npos)
        return std::nullopt;
    std::size_t arrow = 0;
    for (std::size_t k = 1; arrow == 0 && k + 1 < words.size(); ++k)
        if (IsArrow(words[k])) arrow = k;
    // TO: what follows an arrow, else the last word.
    const std::size_t toAt = arrow ? arrow + 1 : words.size() - 1;
    const std::string to = JoinWords(words, toAt, words.size());
    const std::size_t valueEnd = arrow ? arrow : words.size() - 1;
    const std::optional<std::vector<std::string>> targetParts = SplitTargetParts(to);
    const bool plainValue = ReadsAsValue(words[0], sep);
    bool numberInside = false;
    for (std::size_t k = 2; k < valueEnd; ++k) numberInside = numberInside || (!words[k].empty() && ReadsAsValue(words[k], sep));
    // VALUE carries units itself ("5 ft 3 in", 5'3"), or numbers stand between the words.
    const bool withUnits = numberInside || (!plainValue && SplitValueWithUnits(words[0], sep));

    if (!withUnits && !targetParts && valueEnd == 2) {
        if (auto d = AnswerDifference(o, words[0], words[1], to, sep)) return d;
    }
    if (words.size() == 2 && TemperatureDifferenceScale(words[1]))
        throw UsageError("a temperature difference needs TO: ΔC, ΔF, ΔK or ΔR");
    if (o.fraction && !targetParts)
        throw UsageError("--inch-fraction needs a target in parts, such as ft+in");
    if (!withUnits && !targetParts) return std::nullopt;
    // A first word that is neither a number nor the start of a value with units
    // ("0x10") is reported as the value it was meant to be.
    auto asNumber = [&] {
        std::string buffer;
        if (!plainValue) ParseDecimal(AsLocale(words[0], sep, buffer), sep);
    };
    auto sum = [&](std::string_view into) {
        const std::optional<std::vector<TypedPart>> parts =
            SplitValueWithUnits(JoinWords(words, 0, valueEnd), sep);
        if (!parts) {
            asNumber();
            throw UsageError("'" + JoinWords(words, 0, valueEnd) +
                             "' is no value with units: each number needs its unit, and TO comes last");
        }
        return SumInto(*parts, into, sep, o.values, asNumber);
    };

    if (!targetParts) {
        if (!plainValue && valueEnd <= 2 &&
            !SplitValueWithUnits(JoinWords(words, 0, valueEnd), sep))
            return std::nullopt;  // the plain path says what is wrong with it
        const SummedValue s = sum(to);
        NoteParts(notes, err, s, sep, o.digits);
        return FormatResult(s.value, sep, o.digits);
    }

    // A target in parts: find the quantity with the first part, then the others there.
    for (const std::string& part : *targetParts)
        if (part.empty()) throw UsageError("an empty unit in '" + to + "'");
    const std::string& first = targetParts->front();
    SummedValue s;
    if (withUnits) {
        s = sum(first);
    } else {
        if (valueEnd < 2) throw UsageError("missing FROM before '" + to + "'");
        const std::string from = JoinWords(words, 1, valueEnd);
        const std::vector<Resolved> choices = ResolveChoices(o.category, from, first);
        const Resolved& r = OneReading(choices, from, first);
        std::string buffer;
        if (words[0].empty()) return std::string();
        s = {r.category, r.from, ParseDecimal(AsLocale(words[0], sep, buffer), sep), {}};
    }
    if (s.category->kind != CategoryKind::Ratio)
        throw UsageError("a temperature cannot be written in parts");
    std::vector<UnitRef> units;
    for (const std::string& part : *targetParts) units.push_back(PickUnit(*s.category, part));
    for (std::size_t k = 0; k + 1 < units.size(); ++k)
        if (!(ConvertValue(*s.category, units[k], units[k + 1], Real(1)) > Real(1)))
            throw UsageError("give the parts of '" + to + "' largest first, each larger than the next (ft+in)");
    if (withUnits)
        NoteParts(notes, err, s, sep, o.digits);
    else
        for (const UnitRef& part : units) NoteConversion(notes, err, *s.category, s.unit, part, s.value, sep, o.digits);
    return WriteInParts(*s.category, s.unit, s.value, units, *targetParts, o.values, sep, o.digits,
                        o.fraction);
}

// "VALUE FROM TO" of a mixed batch line. Labels may hold blanks ("US gal/min"): unless
// quoted, the words after the value are split at "to" or "->", else where both sides
// name a unit.
LineResult ConvertMixedLine(const Options& o, std::string_view text, std::string_view sep,
                            PairCache& cache, DefinitionNotes& notes, TextSink& err) {
    std::vector<std::string> words = ShellWords(text);
    if (words.empty()) return {};
    SplitGluedValue(words, sep);
    try {
        if (std::optional<std::string> special = AnswerSpecial(o, words, sep, notes, err))
            return {std::move(*special), {}};
    } catch (const UsageError& e) {
        return {{}, e.message()};
    }
    std::size_t arrow = 0;
    for (std::size_t k = 2; arrow == 0 && k + 1 < words.size(); ++k)
        if (IsArrow(words[k])) arrow = k;
    // No unit name has more than four words: more than eight after the value cannot
    // be two units, and trying every split of them would take long.
    constexpr std::size_t kMostNameWords = 8;
    const std::size_t nameWords = words.size() - 1 - (arrow ? 1 : 0);
    if (words.size() < 3 || nameWords > kMostNameWords) throw UsageError("expected VALUE FROM TO");
    auto join = [&](std::size_t from, std::size_t to) {
        std::string out(words[from]);
        for (std::size_t k = from + 1; k < to; ++k) {
            out += ' ';
            out += words[k];
        }
        return out;
    };
    // Words are kept apart by a byte no line holds: "'US gal' L" and "US gal L" may
    // split differently.
    std::string key;
    for (std::size_t k = 1; k < words.size(); ++k) (key += words[k]) += '\n';
    if (const PairCache::Reading* known = cache.Find(key)) {
        if (!known->error.empty()) return {{}, known->error};
        const Resolved& r = known->units;
        return {Convert(*r.category, r.from, r.to, words[0], sep, o.digits, notes, err), {}};
    }
    std::size_t split = arrow ? arrow : 2;
    for (std::size_t k = 2; !arrow && words.size() > 3 && k < words.size(); ++k) {
        if (!MatchEverywhere(join(1, k)).empty() &&
            !MatchEverywhere(join(k, words.size())).empty()) {
            split = k;
            break;
        }
    }
    const std::string from = join(1, split);
    const std::optional<std::string> to = join(arrow ? arrow + 1 : split, words.size());
    Resolved r;
    try {
        std::string unrelated;
        const std::vector<Resolved> choices = ResolveChoices(o.category, from, to, unrelated);
        if (!unrelated.empty()) {
            cache.Keep(key, {{}, unrelated});
            return {{}, std::move(unrelated)};
        }
        r = OneReading(choices, from, to);
    } catch (const UsageError& e) {
        cache.Keep(key, {{}, e.message()});
        return {{}, e.message()};
    }
    cache.Keep(key, {r, {}});
    return {Convert(*r.category, r.from, r.to, words[0], sep, o.digits, notes, err), {}};
}

int RunConvert(const Options& o, LineSource& in, TextSink& out, TextSink& err,
               std::string_view sep) {
    std::vector<std::string> args = o.positionals;
    const bool mixed = args.size() == 1 && args[0] == "-";
    if (!mixed) {
        // As people type a request: "100psi kPa", "100 psi to kPa", "60 mph -> km/h".
        SplitGluedValue(args, sep);
        if (args.size() >= 2 && args[0] != "-") {
            try {
                DefinitionNotes notes(o.values, sep, o.digits);
                if (std::optional<std::string> special = AnswerSpecial(o, args, sep, notes, err)) {
                    WriteLine(out, *special);
                    return kExitOk;
                }
            } catch (const ConversionError& e) {
                Report(err, e.message());
                return kExitConversionFailed;
            }
        }
        if (args.size() == 4 && IsArrow(args[2])) args.erase(args.begin() + 2);
    }
    if (!mixed && (args.size() < 2 || args.size() > 3))
        throw UsageError(std::string(args.size() < 2 ? "missing VALUE or FROM"
                                                     : "too many arguments") +
                         "; 'mervalo-cli --help' shows the usage");
    DefinitionNotes notes(o.values, sep, o.digits);
    if (mixed) {
        PairCache cache;
        return RunLines(in, out, err, [&](std::string_view text) {
            return ConvertMixedLine(o, text, sep, cache, notes, err);
        });
    }
    const std::string& value = args[0];
    // Blanks around a name are dropped, as they are around VALUE (' km').
    const std::string fromName(TrimBlanks(args[1]));
    std::optional<std::string> to;
    if (args.size() == 3) to = std::string(TrimBlanks(args[2]));
    const bool batch = value == "-";
    if (batch && !to)
        throw UsageError("reading values from standard input needs FROM and TO (or neither)");
    // Differences and targets in parts, line by line as on the command line.
    if (batch && (SplitTargetParts(*to) || TemperatureDifferenceScale(fromName) ||
                  TemperatureDifferenceScale(*to))) {
        DefinitionNotes quiet(o.values, sep, o.digits);
        NullSink nowhere;
        AnswerSpecial(o, {"1", fromName, *to}, sep, quiet, nowhere);  // a wrong pair fails once, before reading
        return RunLines(in, out, err, [&](std::string_view text) {
            const std::optional<std::string> answer =
                AnswerSpecial(o, {std::string(text), fromName, *to}, sep, notes, err);
            return answer ? *answer : std::string();
        });
    }

    const std::vector<Resolved> choices = ResolveChoices(o.category, fromName, to);
    const Resolved& r = OneReading(choices, fromName, to);
    if (batch)
        return RunLines(in, out, err, [&](std::string_view text) {
            // A line may carry its own units ("5 ft 3 in"), of FROM's quantity; only a
            // line that is no number pays for looking.
            try {
                return Convert(*r.category, r.from, r.to, text, sep, o.digits, notes, err);
            } catch (const ConversionError&) {
                const auto parts = SplitValueWithUnits(text, sep);
                if (!parts) throw;
                // Units that do not fit leave the line's first message: not a value.
                const std::exception_ptr notAValue = std::current_exception();
                try {
                    const SummedValue s = SumInto(*parts, *to, sep, o.values, [&] { std::rethrow_exception(notAValue); });
                    if (s.category == r.category) return FormatResult(s.value, sep, o.digits);
                } catch (const UsageError&) {
                }
                std::rethrow_exception(notAValue);
            }
        });
    if (!to) return RunAllUnits(r, value, out, err, sep, o.digits, notes);
    try {
        WriteLine(out, Convert(*r.category, r.from, r.to, value, sep, o.digits, notes, err));
    } catch (const ConversionError& e) {
        Report(err, e.message());
        return kExitConversionFailed;
    }
    return kExitOk;
}

}  // namespace

std::string HelpText() {
    return R"(Usage: mervalo-cli [OPTIONS] VALUE FROM TO
       mervalo-cli [OPTIONS] VALUE FROM [VALUE FROM]... TO
       mervalo-cli [OPTIONS] VALUE FROM TO+TO[+TO]...
       mervalo-cli [OPTIONS] VALUE FROM
       mervalo-cli [OPTIONS] - FROM TO
       mervalo-cli [OPTIONS] -
       mervalo-cli --list [CAT]
       mervalo-cli --names [CAT]

Converts VALUE from unit FROM to unit TO and prints the result with 7
significant digits, exactly as the Mervalo window shows it.
Without TO, prints VALUE in every unit of the category, one LABEL<TAB>RESULT
line per unit: the list's rows in order, then the units defined from them
(냥, ozt, your own units).
With "-" as VALUE, reads one value per line from standard input and writes
exactly one result line per input line. A line that fails gives an empty line,
and its message, which names the line ("line 2: ..."), goes to standard error.
A carriage return at the end of a line is dropped, so files with Windows (CR LF)
line ends work. Lines longer than 65536 bytes fail. Blanks and tabs around a
line are dropped (spreadsheet cells come padded), and a line whose first
non-blank character is '#' is a comment; blank and comment lines give an empty
output line, not an error.
With "-" alone, each input line is "VALUE FROM TO" (blanks between them), so a
file of mixed conversions runs in one process; each line is judged on its own.
Names may be quoted with ' or " as on a shell line: 1 'US ton' kg. Right
after a digit, a ' or " that no later one closes is a feet or inch mark
(5'3" cm).
Blanks around a name, as around VALUE, are dropped.
A request may be typed as people write it, on the command line and in a batch
line: the value glued to its unit (100psi kPa), and "to" or "->" between the
units (100 psi to kPa, 60 mph -> km/h).

Values in several units. A value may be written in several units of one
quantity, as heights, weights and times are: 5 ft 3 in cm, 1 lb 4 oz kg,
2 h 30 min s, or as one argument ('5 ft 3 in' cm). ' and " (or ′ and ″) right
after a number are feet and inches: 5'3" cm, quoted for the shell as
"5'3\"" cm. The parts are converted by the table (by the definitions with
--exact) and added in the same 80-bit arithmetic; only the first number may
carry a sign, which is the whole value's. Batch lines take such values too,
and a line of "- FROM TO" may carry its own units of FROM's quantity.

Targets in parts. On the command line and in both batches, TO may
be several units joined by + or ; (ft+in, h+min+s, lb+oz; quote ft;in for the
shell). The result is written in those units, given largest first: every part
but the last is a whole number, the last follows the display rule (175 cm
ft+in gives 5 ft 8.897638 in). A last part that would show as a whole unit of
the part before is carried (182.88 cm ft+in gives 6 ft 0 in), and a negative
value keeps one sign in front (-5 ft 8.897638 in). With --inch-fraction the
last part is a whole number and a fraction (5 ft 8 7/8 in). A temperature
cannot be written in parts.

Temperature differences. C F K R are temperatures: readings of a thermometer.
ΔC ΔF ΔK ΔR (also Δ℃ Δ℉, or in ASCII deltaC, delta-F, ...) are differences of
temperature: a rise, a fall, a span, a tolerance. A difference converts by
the size of the degrees alone, never with an offset: a heating of 10 ℃ is a
heating of 18 ℉ (10 ΔC ΔF), while a temperature of 10 ℃ is 50 ℉ (10 C F);
5 ΔK ΔR gives 9, with --exact too. Use a difference for a change of
temperature, a temperature for a reading. A difference converts only to a
difference: 10 ΔC F is a usage error that says so. Differences work on the
command line and in both batches ("- ΔC ΔF"), with TO given.

Unit names. A unit answers to its label ('mervalo-cli --list CAT') and to the
names 'mervalo-cli --names CAT' lists: symbols (g, t, min, h, L, kW, Pa, hp,
Btu, Wh), ASCII powers and compounds (m2 or m^2, ft3, km/h, m/s, kgf/cm2, g/cm3,
L/min, m3/h, mph, rpm), exact equivalents (N/mm2 for MPa, kN/m2 for kPa),
English names and plurals (metre, inches, feet, pounds, hours), Korean
readings (미터, 인치, 그램, 리터, 마력, 파스칼) and the romanized Korean units
(pyeong, ja, ri, don, geun, gwan, doe, mal, hop, danbo, jeongbo, nyang, pun,
chi, seom). Decimal multiples that the lists lack are understood too, with
their prefix in its own case (cSt, mm2/s, GPa, ksi, mAh, kN.m, MN, mJ, nF):
each converts by the factor of the row it scales, and --names shows it beside
that row.
Some units are exact ratios of a row, shown by --names beside it in the same
way: 냥 (nyang) = 10 돈 = 37.5 g, 푼 (pun) = 1/10 돈 = 0.375 g, troy ounce (ozt,
troy oz, oz t, 트로이온스) = 31.1034768 g, troy pound (lb t, lbt) =
373.2417216 g, pennyweight (dwt) = 1.55517384 g, 치 (chi, 촌) = 1/10 자,
섬 (seom, 석) = 10 말.
Besides, 2 3 4 stand for ² ³ ⁴, u or the micro sign for μ, C and F (or
°C and °F) for ℃ and ℉, C F K R for the temperature scales 섭씨[C] 화씨[F]
절대[K] 랭킨[R], and K for ℃ inside a compound, where it is a temperature
difference (W/m2K, J/kgK; Btu/lbF for ℉). Text from other programs works as
well: ㎏ ㎞ ㎡ ℓ ㏄, full-width letters, Å, decomposed Hangul.
The rules, in this order:
  1. In a category, the exact label wins over every other name.
  2. A name found in several categories is decided by the other unit: the
     category holding both wins; among several, those where more of the two are
     exact labels ("R" with "mR" is roentgen, "Nm lbf.ft" is a torque, "1 Ah C"
     is coulombs). When the other unit does not decide, C and F are the
     temperature scales. If still several, the pair is an error, unless they
     are the same units with the same factors (kcal/kgC to kJ/kgC in specific
     heat and entropy), when the result is printed.
  3. A name meaning two units of one category is an error listing them ("gal":
     US or UK gallon; "pt", "fl oz", "bushel"; "RT", "TR": 냉동톤 or US
     rt(CTR), USRT names the latter). Conventions taken: hp and 마력 are the
     mechanical horsepower "Hp" (metric: PS), t and 톤 the metric "ton", gpm
     the US gallon, rad the angle's radian except beside a dose unit.
  4. Letter case counts where it changes the meaning: mW/MW, h/H, t/T, every
     one-letter name and every multiple. Elsewhere a name matches in any case
     (KG, kw, Km/H). A prefix letter keeps its case: mJ is never MJ, MN never
     mN (K is k).
  5. Only then are '.', '-', blanks and parentheses between the parts of a
     name ignored: W/m.K is W/mK.
An unknown name gets up to three close names ("did you mean 'inch'?"), of the
other unit's quantity when that one is known, else none.
Quote names with blanks or parentheses: 'US gal/min', 'Pa(N/m²)', 'sq ft'.

Your own units. At start mervalo-cli reads the UTF-8 text file
)"
#ifdef _WIN32
           R"(%APPDATA%\mervalo\units
)"
#else
           R"($XDG_CONFIG_HOME/mervalo/units (~/.config/mervalo/units when XDG_CONFIG_HOME
is unset or not an absolute path)
)"
#endif
           R"(if there is one, and never writes it; the window reads the same file. A line
is NAME = NUMBER UNIT, where UNIT is any unit the program takes, an earlier
line's included; # starts a comment, and blank lines are fine:
    # rice
    가마 = 80 kg
    포대 = 0.5 가마
A bad line is reported once on standard error as "mervalo-cli: FILE:LINE:
why", and the
other lines still load. A NAME that already names a unit (kg = 2 g) is
refused the same way, so a built-in keeps its meaning; a temperature scale
cannot be the UNIT. At most 1 MiB of the file is read, in lines of up to 1024
bytes, and up to 1000 of its units are defined; after 20 reports one line
sums up the rest. --names shows each unit beside the row it comes from.

Options:
  -c, --category CAT   the category: its id (1-43), Korean caption ("길이") or
                       English name ("length", "volume flow rate"; any letter
                       case). Without -c, the category is found from the units.
  -p, --precision N    significant digits, 1 to 18 (default 7). N also moves the
                       switch to the exponent form, which a result takes when
                       it has more than N digits before the point (or is below
                       0.0001): with -p 3, 1234 shows as 1.23E3; with -p 8,
                       12345678 stays 12345678
      --list [CAT], --list=CAT
                       list the categories (ID, CAPTION, QUANTITY, COUNT), or
                       the units of CAT (POSITION, LABEL, FACTOR, DEVIATION); a
                       factor is how many of the unit make one base unit,
                       written so that it reads back to the exact value used;
                       DEVIATION is how far the unit's size by that factor is
                       from its definition, as a signed fraction (0.000282:
                       0.0282 % too large), 0 below 1E-9,
                       - for a unit with no single exact definition; for
                       temperature it compares the size of one degree
      --names [CAT], --names=CAT
                       the names each unit of CAT answers to (POSITION, LABEL,
                       NAMES joined by ", ", MULTIPLES: "cSt, mm2/s = 0.01
                       Stokes", groups joined by "; "); without CAT, every
                       category's units with the category id first
  -e, --exact          convert by each unit's definition instead of its table
                       factor, and temperatures with 273.15 and 459.67 instead
                       of 273 and 460: 1 acre m2 gives 4046.856, not 4046.846.
                       A unit without a single definition keeps its table
                       factor, and a note on standard error says so
      --inch-fraction N
                       write the last part of a target in parts as a whole
                       number and a reduced fraction of 1/N (N = 2, 4, 8, 16,
                       32 or 64): with 8, 175 cm ft+in gives 5 ft 8 7/8 in;
                       a usage error without a target in parts
      --units-file FILE
                       read your units from FILE instead of the units file
                       named above, for this run (a FILE that does not exist
                       is a usage error)
      --no-user-units  read no units file
  -h, --help           show this help and exit
      --version        show the version and exit
  --                   end of options
VALUE may start with "-": "-40" is a value, not an option.

)"
#ifdef _WIN32
           R"(Numbers are written with the decimal separator of the regional settings and
read with it or with '.', so a script written on one machine runs on another;
no thousands separators. An empty VALUE gives an empty result.
)"
#else
           R"(Numbers are written with the locale's decimal separator (LC_NUMERIC) and read
with it or with '.', so a script written in one locale runs in another; no
thousands separators. An empty VALUE gives an empty result.
)"
#endif
           R"(
Temperatures use the whole offsets 273 and 460, as the window does:
0 C is 273 K, 0 K is 0.6 R. The help's section 9 ("온도 변환") explains why.
A temperature below its scale's absolute zero (-300 C) is converted as the
formulas say, and a note on standard error says no such temperature exists.

Results come from the table's factors, and some of them are not today's
definitions. Where a unit's definition would change the printed text, a note
on standard error says so, once per unit in a run; standard output stays as it
is: "note: the table's US ton is 907.441 kg; by definition 907.18474 kg
(+0.028 %); --exact uses the definition". --exact prints the definitions'
results (0 C K gives 273.15).

Exit status: 0 success; 1 a value was not converted (unreadable number or
floating point overflow); 2 wrong usage (unknown option, category or unit, units
of different categories, a name that matches several, a temperature difference
with a temperature, --inch-fraction without a target in parts, a --units-file
that does not exist). Bad lines of a units file change no exit status. In
batch mode the worst line decides.

Examples:
  mervalo-cli 1 meter inch                  39.37008
  mervalo-cli 100 km/h m/s                  27.77778
  mervalo-cli 1 kgf/cm2 bar                 0.980665
  mervalo-cli 30 pyeong m2                  99.17355
  mervalo-cli 100psi to kPa                 689.4757
  mervalo-cli 1 cSt mm2/s                   1
  mervalo-cli -40 C F                       -40
  mervalo-cli 10 C F                        50
  mervalo-cli 10 ΔC ΔF                      18
  mervalo-cli 5 ft 3 in cm                  160.02
  mervalo-cli "5'3\"" cm                    160.02
  mervalo-cli 1 lb 4 oz kg                  0.5669905
  mervalo-cli 175 cm ft+in                  5 ft 8.897638 in
  mervalo-cli --inch-fraction 8 175 cm ft+in
                                            5 ft 8 7/8 in
  mervalo-cli 5000 s h+min+s                1 h 23 min 20 s
  mervalo-cli 1 냥 g                       37.5
  mervalo-cli 1 ozt g                       31.10348
  mervalo-cli --units-file rice.units 3 포대 kg
                                            120 (with the file above)
  mervalo-cli -p 10 1 hp kW                 0.7456998714
  mervalo-cli --exact 1 acre m2             4046.856
  mervalo-cli -c 1 1 meter                  every length unit
  printf '1\n2.5\n' | mervalo-cli - m3 liter
  printf '1 km mile\n2 L mL\n' | mervalo-cli -
)";
}

namespace {

// The user's own units: --units-file, else the XDG place when it has a file. Each bad
// line is reported, and the rest still load.
void LoadUserUnits(const Options& o, TextSink& err) {
    RemoveUserUnits();  // a process may run several command lines (the tests do)
    if (!o.userUnits) {
        if (o.unitsFile) throw UsageError("--units-file and --no-user-units exclude each other");
        return;
    }
    const std::string path = o.unitsFile ? *o.unitsFile : DefaultUserUnitsPath();
    if (path.empty()) return;
    const std::optional<UserUnitsLoad> load = LoadUserUnitsFile(path);
    if (!load) {
        if (o.unitsFile) throw UsageError("units file '" + path + "' does not exist");
        return;  // most people have none
    }
    for (const std::string& problem : load->problems) Report(err, problem);
}

}  // namespace

int RunCli(std::span<const std::string> args, LineSource& in, TextSink& out,
           TextSink& err, std::string_view decimalSep) {
    int status = kExitOk;
    try {
        const Options o = ParseOptions(args, decimalSep);
        if (o.mode == Mode::Convert || o.mode == Mode::Names) LoadUserUnits(o, err);
        switch (o.mode) {
            case Mode::Help: {
                out.Write(HelpText());
                break;
            }
            case Mode::Version:
                WriteLine(out, std::string(kProgram) + " " + MERVALO_VERSION);
                break;
            case Mode::List:
                status = RunList(o, out, decimalSep);
                break;
            case Mode::Names:
                status = RunNames(o, out, decimalSep);
                break;
            case Mode::Convert:
                status = RunConvert(o, in, out, err, decimalSep);
                break;
        }
    } catch (const UsageError& e) {
        out.Flush();
        Report(err, e.message());
        return kExitUsage;
    }
    out.Flush();
    if (!out.Good()) {
        Report(err, "cannot write the output");
        return kExitConversionFailed;
    }
    return status;
}

}  // namespace mervalo::cli
