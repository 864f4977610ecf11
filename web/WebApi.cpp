// SPDX-License-Identifier: MIT
// The core as the web page calls it: plain C functions over UTF-8 texts, each
// answering with one JSON document. Every rule stays in the core; the page only
// shows what these return. An answer lives until the next call, which the page's
// single thread reads at once.
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "Convert.h"
#include "Definitions.h"
#include "DerivedUnits.h"
#include "ReferenceData.h"
#include "ResultNotes.h"
#include "UnitNames.h"
#include "UnitSearch.h"

namespace mervalo {
namespace {

// The page writes numbers as the CLI does, whatever the browser's language.
constexpr std::string_view kSep = ".";

// A JSON string: quotes, backslashes and control characters escaped; other bytes,
// Hangul and symbols included, pass as the UTF-8 they are.
void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// One object's members, written in the order given.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    ~JsonObject() { out_ += '}'; }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    std::string& Key(std::string_view key) {
        if (!first_) out_ += ',';
        first_ = false;
        AppendString(out_, key);
        out_ += ':';
        return out_;
    }
    void Text(std::string_view key, std::string_view value) { AppendString(Key(key), value); }
    void Number(std::string_view key, int value) { Key(key) += std::to_string(value); }
    void Flag(std::string_view key, bool value) { Key(key) += value ? "true" : "false"; }

private:
    std::string& out_;
    bool first_ = true;
};

void AppendUnit(JsonObject& object, UnitRef unit) {
    object.Number("pos", unit.position);
    object.Number("exp", unit.exponent);
    object.Number("der", unit.derived);
}

// The answer of the last call; the page copies it out before calling again.
std::string& Answer() {
    static std::string answer;
    return answer;
}

// Runs `write` into a fresh answer; any failure becomes {"error": message}, so no
// exception ever reaches the page.
template <class Write>
const char* Answered(Write&& write) noexcept {
    std::string& out = Answer();
    try {
        out.clear();
        write(out);
    } catch (const ConversionError& e) {
        out.clear();
        JsonObject failed(out);
        failed.Text("error", WithFinalPeriod(e.message()));
    } catch (const std::bad_alloc&) {
        out = "{\"error\":\"Out of memory.\"}";
    } catch (const std::exception& e) {
        out.clear();
        JsonObject failed(out);
        failed.Text("error", WithFinalPeriod(e.what()));
    }
    return out.c_str();
}

// A text the page hands over with its length: a NUL typed into the input is part of
// it, as it is of the window's, and must not end it early.
std::string_view Text(const char* bytes, int size) {
    return bytes != nullptr && size > 0 ? std::string_view(bytes, static_cast<std::size_t>(size))
                                        : std::string_view();
}

Values ValuesOf(int definitions) { return definitions != 0 ? Values::Definitions : Values::Table; }

// A row's tooltip, or for a multiple or derived unit what it is made of first, as the
// window's list shows it.
std::string UnitTip(const QuantityCategory& category, UnitRef unit) {
    std::string tip;
    if (!unit.IsRow()) {
        tip = MultipleText(category, unit, kSep) + '\n';
        if (const DerivedUnit* d = DerivedOf(category, unit); d && !d->note.empty())
            tip += d->note + '\n';
    }
    return tip + UnitTooltip(category.id, unit.position, kSep);
}

void AppendHits(std::string& out, const std::vector<UnitHit>& hits) {
    out += '[';
    for (const UnitHit& hit : hits) {
        if (out.back() != '[') out += ',';
        JsonObject row(out);
        row.Number("id", hit.category->id);
        AppendUnit(row, hit.unit());
        row.Text("text", FinderRowText(hit, kSep));
        row.Text("label", UnitLabel(*hit.category, hit.unit()));
        row.Text("tip", UnitTip(*hit.category, hit.unit()));
    }
    out += ']';
}

void AppendTable(std::string& out, std::span<const TableRow> rows) {
    out += '[';
    for (const TableRow& row : rows) {
        if (out.back() != '[') out += ',';
        out += '[';
        AppendString(out, row.name);
        out += ',';
        AppendString(out, row.value);
        out += ']';
    }
    out += ']';
}

}  // namespace
}  // namespace mervalo

using namespace mervalo;

// Texts come in as UTF-8 bytes and their count; answers go out as NUL-ended JSON.
extern "C" {

/// Every category in id order: its button's object name, caption, kind and the labels
/// of its list.
const char* mervalo_categories() {
    return Answered([](std::string& out) {
        out += '[';
        for (int id = 1; id <= kCategoryCount; ++id) {
            const QuantityCategory& category = Category(id);
            if (id > 1) out += ',';
            JsonObject object(out);
            object.Number("id", id);
            object.Text("button", category.button);
            object.Text("caption", category.caption);
            object.Flag("temperature", category.kind == CategoryKind::Temperature);
            std::string& labels = object.Key("labels");
            labels += '[';
            for (int pos = 0; pos < EntryCount(id); ++pos) {
                if (pos > 0) labels += ',';
                AppendString(labels, category.entries[static_cast<std::size_t>(pos)].label);
            }
            labels += ']';
        }
        out += ']';
    });
}

/// The tooltips of category `id`'s rows, in list order; asked for when its lists are
/// filled, as working each out costs the start more than all the rest.
const char* mervalo_tips(int id) {
    return Answered([id](std::string& out) {
        out += '[';
        for (int pos = 0; pos < EntryCount(id); ++pos) {
            if (pos > 0) out += ',';
            AppendString(out, UnitTooltip(id, pos, kSep));
        }
        out += ']';
    });
}

/// `input` converted in category `id` from one unit to another (row, multiple's
/// exponent, derived number) by the table (0) or the definitions (1): the result, or
/// the error as the window reports it, with the notes beside a result.
const char* mervalo_convert(int id, int fromPos, int fromExp, int fromDer, int toPos, int toExp,
                            int toDer, const char* input, int inputBytes, int definitions) {
    return Answered([&](std::string& out) {
        const QuantityCategory& category = Category(id);
        const UnitRef from{fromPos, fromExp, fromDer};
        const UnitRef to{toPos, toExp, toDer};
        const Values values = ValuesOf(definitions);
        const std::string_view text = Text(input, inputBytes);
        ConversionState state;
        const std::string shown = ConvertText(category, from, to, text, state, kSep, 7, values);
        const std::string other =
            shown.empty() ? std::string() : ResultOrReason(category, from, to, text, kSep, OtherValues(values));
        JsonObject answer(out);
        answer.Text("result", shown);
        answer.Text("tip", ResultTipText(category, from, to, shown, other, values));
        answer.Text("deviation", DeviationMarkText(shown, other, values, kSep));
        answer.Text("below", !shown.empty() && category.kind == CategoryKind::Temperature
                                 ? BelowAbsoluteZeroText(from.position, state.LastInput, values, kSep)
                                 : std::string());
    });
}

/// The finder's rows for `query` (already in NFKC), the quantity `current` first
/// among equals; close names when nothing matches, said in `note`.
const char* mervalo_search(const char* query, int queryBytes, int current) {
    return Answered([&](std::string& out) {
        const std::string_view text = Text(query, queryBytes);
        std::vector<UnitHit> hits = SearchUnits(text, current);
        bool similar = false;
        if (hits.empty() && text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
            hits = SuggestUnits(text, 3, current);
            similar = true;
        }
        JsonObject answer(out);
        answer.Text("note", !similar ? ""
                            : hits.empty() ? "일치하는 단위가 없습니다"
                                           : "일치하는 단위가 없습니다 · 비슷한 이름");
        AppendHits(answer.Key("rows"), hits);
    });
}

/// `input` in the unit given converted into every unit of category `id`, by both
/// modes, with the heading that says what was converted.
const char* mervalo_all_units(int id, int pos, int exp, int der, const char* input,
                              int inputBytes, int definitions) {
    return Answered([&](std::string& out) {
        const QuantityCategory& category = Category(id);
        const UnitRef source{pos, exp, der};
        const Values values = ValuesOf(definitions);
        const std::string text(Text(input, inputBytes));
        const std::string unit(UnitLabel(category, source));
        JsonObject answer(out);
        answer.Text("heading", std::string(category.caption) + ": " +
                                   (text.empty() ? unit : text + ' ' + unit) +
                                   (values == Values::Definitions ? " · 정의값으로 계산" : ""));
        std::string& rows = answer.Key("rows");
        rows += '[';
        for (const UnitRef target : UnitsOf(category)) {
            if (rows.back() != '[') rows += ',';
            JsonObject row(rows);
            row.Text("label", UnitLabel(category, target));
            const std::string defined =
                ResultOrReason(category, source, target, text, kSep, Values::Definitions);
            row.Text("value", values == Values::Definitions
                                  ? defined
                                  : ResultOrReason(category, source, target, text, kSep, Values::Table));
            row.Text("defined", defined);
            // A unit without a single definition keeps its table factor; its cells say so.
            const bool kept = category.kind == CategoryKind::Ratio && !text.empty() &&
                              (!HasDefinition(id, source.position) || !HasDefinition(id, target.position));
            row.Text("tip", kept ? "하나로 정해진 정의가 없는 단위는 표의 값으로 계산했습니다" : "");
        }
        rows += ']';
    });
}

/// The reference sheet's constants and prefixes, header rows first.
const char* mervalo_tables() {
    return Answered([](std::string& out) {
        JsonObject answer(out);
        AppendTable(answer.Key("constants"), ConstantTable);
        AppendTable(answer.Key("prefixes"), PrefixTable);
    });
}

}  // extern "C"
