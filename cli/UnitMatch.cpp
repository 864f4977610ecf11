// SPDX-License-Identifier: MIT
// Category and unit choice for mervalo-cli, and the messages of its usage errors.
#include "UnitMatch.h"

#include <algorithm>

namespace mervalo::cli {

namespace {

// Resolves typed names to categories and units, and words the error when that fails.
// ResolveChoices either looks in the one category the user named or asks LookUpPair for the
// categories that fit both names; in both cases PickFrom narrows each match to a single unit.
// Names that fit nowhere together become a message in `unrelated`, which the shorter overload
// turns into an exception. The helpers here build the texts, with typed names always passed
// through Quoted.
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

std::vector<const QuantityCategory*> CategoriesOf(const std::vector<CategoryMatch>& matches) {
    std::vector<const QuantityCategory*> out;
    for (const CategoryMatch& m : matches) out.push_back(m.category);
    return out;
}

// "unknown unit 'inhc'; did you mean 'inch'?" or, with nothing close, where to look.
// Beside a known unit, only names of its quantities are offered ("fett" beside "kg"
// is no 'feet'), or none.
std::string UnknownMessage(std::string_view typed, const std::vector<const QuantityCategory*>& within) {
    const std::vector<std::string> close = SuggestNames(typed, 3, within);
    std::string message = "unknown unit " + Quoted(typed) + "; ";
    // Only a single candidate category can be put into the suggested command by its id; with none
    // or several the hint keeps the placeholder CAT.
    if (close.empty() && within.size() == 1) {
        message += "'mervalo-cli --list " + std::to_string(within.front()->id) +
                   "' shows the units of " + DescribeCategory(*within.front());
    } else if (close.empty()) {
        message += "'mervalo-cli --list CAT' shows the units of a category";
    } else {
        message += "did you mean ";
        for (std::size_t i = 0; i < close.size(); ++i) {
            // The last name gets " or ", those between get a comma: three names read 'a', 'b' or
            // 'c', and two read 'a' or 'b'.
            if (i > 0) message += i + 1 == close.size() ? " or " : ", ";
            message += Quoted(close[i]);
        }
        message += '?';
    }
    return message;
}

}  // namespace

namespace {

// The one unit of `match`, else the usage error naming the candidates.
UnitRef PickFrom(const QuantityCategory& category, std::string_view typed, const UnitMatch& match) {
    // Past this check and the next one exactly one unit is left, which is what makes front() valid
    // at the end.
    if (match.units.empty())
        throw UsageError("no unit " + Quoted(typed) + " in " + DescribeCategory(category) +
                         "; 'mervalo-cli --list " + std::to_string(category.id) +
                         "' shows its units");
    if (match.units.size() > 1) {
        std::string labels;
        for (const UnitRef& u : match.units) {
            if (!labels.empty()) labels += ", ";
            labels += Quoted(category.entries[static_cast<std::size_t>(u.position)].label);
        }
        throw UsageError(Quoted(typed) + " matches several units of " +
                         DescribeCategory(category) + ": " + labels +
                         "; type the label exactly");
    }
    return match.units.front();
}

}  // namespace

UnitRef PickUnit(const QuantityCategory& category, std::string_view typed) {
    return PickFrom(category, typed, MatchUnit(category, typed));
}

std::vector<Resolved> ResolveChoices(const std::optional<std::string>& categoryText,
                                     std::string_view from, const std::optional<std::string>& to) {
    std::string unrelated;
    std::vector<Resolved> choices = ResolveChoices(categoryText, from, to, unrelated);
    // A non-empty text is the only sign of failure here, because the longer overload fills it just
    // when it returns no choices.
    if (!unrelated.empty()) throw UsageError(unrelated);
    return choices;
}

std::vector<Resolved> ResolveChoices(const std::optional<std::string>& categoryText,
                                     std::string_view from, const std::optional<std::string>& to,
                                     std::string& unrelated) {
    std::vector<Resolved> choices;
    // A named category bypasses the pair look-up. Errors on this path, an unknown unit among them,
    // are thrown even to a caller that collects messages in `unrelated`.
    if (categoryText) {
        const QuantityCategory* c = FindCategory(*categoryText);
        if (!c)
            throw UsageError("unknown category " + Quoted(*categoryText) +
                             "; 'mervalo-cli --list' shows the categories");
        // Braced initialisers are evaluated left to right, so when both names are bad the error is
        // about `from`.
        choices.push_back({c, PickUnit(*c, from), to ? PickUnit(*c, *to) : UnitRef{}});
    } else {
        std::optional<std::string_view> other;
        if (to) other = *to;
        const PairLookup found = LookUpPair(from, other);
        const std::vector<PairMatch>& pairs = found.pairs;
        if (pairs.empty()) {
            const auto fromIn = CategoriesOf(found.from);
            const auto toIn = CategoriesOf(found.to);
            // Suggestions for the unknown name are limited to the categories of the other one. If
            // both are unknown, only `from` is reported, and toIn is empty, so nothing narrows the
            // suggestions.
            if (fromIn.empty())
                unrelated = UnknownMessage(from, toIn);
            else if (toIn.empty())
                unrelated = UnknownMessage(*to, fromIn);
            else
                unrelated = "no category holds both " + Quoted(from) + " and " + Quoted(*to) +
                            " (" + Quoted(from) + ": " + JoinCategories(fromIn) + "; " +
                            Quoted(*to) + ": " + JoinCategories(toIn) + ")";
            // This is the only path that sets `unrelated`. The string is not cleared on entry, so
            // a caller that reuses it must empty it before each call.
            return choices;
        }
        // One choice is added per matching category. A name that fits several units in any of them
        // makes PickFrom throw, and the choices gathered so far are lost.
        for (const PairMatch& p : pairs)
            choices.push_back({p.category, PickFrom(*p.category, from, p.from),
                               to ? PickFrom(*p.category, *to, p.to) : UnitRef{}});
    }
    return choices;
}

UsageError SeveralCategories(std::string_view from, const std::optional<std::string>& to,
                             const std::vector<Resolved>& choices) {
    // The error is returned, not thrown, which leaves it to the caller to decide whether several
    // choices are a mistake.
    std::vector<const QuantityCategory*> categories;
    for (const Resolved& r : choices) categories.push_back(r.category);
    // The verb follows the number of names: "both 'a' and 'b' are in several categories" with a
    // target unit, "'a' is in several categories" without one.
    const std::string what = to ? "both " + Quoted(from) + " and " + Quoted(*to) + " are"
                                : Quoted(from) + " is";
    return UsageError(what + " in several categories: " + JoinCategories(categories) +
                      "; choose one with -c");
}

}  // namespace mervalo::cli
