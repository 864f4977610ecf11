// SPDX-License-Identifier: MIT
// Category and unit choice for mervalo-cli, and the messages of its usage errors.
#include "UnitMatch.h"

#include <algorithm>

namespace mervalo::cli {

namespace {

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

std::vector<const QuantityCategory*> CategoriesOf(std::string_view typed) {
    std::vector<const QuantityCategory*> out;
    for (const CategoryMatch& m : MatchEverywhere(typed)) out.push_back(m.category);
    return out;
}

// "unknown unit 'inhc'; did you mean 'inch'?" or, with nothing close, where to look.
[[noreturn]] void ThrowUnknown(std::string_view typed) {
    const std::vector<std::string> close = SuggestNames(typed);
    std::string message = "unknown unit " + Quoted(typed) + "; ";
    if (close.empty()) {
        message += "'mervalo-cli --list CAT' shows the units of a category";
    } else {
        message += "did you mean ";
        for (std::size_t i = 0; i < close.size(); ++i) {
            if (i > 0) message += i + 1 == close.size() ? " or " : ", ";
            message += Quoted(close[i]);
        }
        message += '?';
    }
    throw UsageError(message);
}

}  // namespace

namespace {

// The one position of `match`, else the usage error naming the candidates.
int PickFrom(const QuantityCategory& category, std::string_view typed, const UnitMatch& match) {
    if (match.positions.empty())
        throw UsageError("no unit " + Quoted(typed) + " in " + DescribeCategory(category) +
                         "; 'mervalo-cli --list " + std::to_string(category.id) +
                         "' shows its units");
    if (match.positions.size() > 1) {
        std::string labels;
        for (int pos : match.positions) {
            if (!labels.empty()) labels += ", ";
            labels += Quoted(category.entries[static_cast<std::size_t>(pos)].label);
        }
        throw UsageError(Quoted(typed) + " matches several units of " +
                         DescribeCategory(category) + ": " + labels +
                         "; type the label exactly");
    }
    return match.positions.front();
}

}  // namespace

int PickUnit(const QuantityCategory& category, std::string_view typed) {
    return PickFrom(category, typed, MatchUnit(category, typed));
}

std::vector<Resolved> ResolveChoices(const std::optional<std::string>& categoryText,
                                     std::string_view from, const std::optional<std::string>& to) {
    std::vector<Resolved> choices;
    if (categoryText) {
        const QuantityCategory* c = FindCategory(*categoryText);
        if (!c)
            throw UsageError("unknown category " + Quoted(*categoryText) +
                             "; 'mervalo-cli --list' shows the categories");
        choices.push_back({c, PickUnit(*c, from), to ? PickUnit(*c, *to) : 0});
    } else {
        std::optional<std::string_view> other;
        if (to) other = *to;
        const std::vector<PairMatch> pairs = MatchPair(from, other);
        if (pairs.empty()) {
            const auto fromIn = CategoriesOf(from);
            if (fromIn.empty()) ThrowUnknown(from);
            const auto toIn = CategoriesOf(*to);
            if (toIn.empty()) ThrowUnknown(*to);
            throw UsageError("no category holds both " + Quoted(from) + " and " + Quoted(*to) +
                             " (" + Quoted(from) + ": " + JoinCategories(fromIn) + "; " +
                             Quoted(*to) + ": " + JoinCategories(toIn) + ")");
        }
        for (const PairMatch& p : pairs)
            choices.push_back({p.category, PickFrom(*p.category, from, p.from),
                               to ? PickFrom(*p.category, *to, p.to) : 0});
    }
    return choices;
}

Resolved ResolveUnits(const std::optional<std::string>& categoryText, std::string_view from,
                      const std::optional<std::string>& to) {
    const std::vector<Resolved> choices = ResolveChoices(categoryText, from, to);
    if (choices.size() > 1) throw SeveralCategories(from, to, choices);
    return choices.front();
}

UsageError SeveralCategories(std::string_view from, const std::optional<std::string>& to,
                             const std::vector<Resolved>& choices) {
    std::vector<const QuantityCategory*> categories;
    for (const Resolved& r : choices) categories.push_back(r.category);
    const std::string what = to ? "both " + Quoted(from) + " and " + Quoted(*to) + " are"
                                : Quoted(from) + " is";
    return UsageError(what + " in several categories: " + JoinCategories(categories) +
                      "; choose one with -c");
}

}  // namespace mervalo::cli
