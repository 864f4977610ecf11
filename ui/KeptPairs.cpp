// SPDX-License-Identifier: MIT
#include "KeptPairs.h"

#include "Catalogue.h"
#include "CoreText.h"
#include "KeptFiles.h"
#include "UnitNames.h"

#include <QDir>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

namespace mervalo {

namespace {

// Turns favourites and history entries into JSON items and back, and runs the two stores that hold
// them. FavouritesStore sends each change through Update, which locks the file, reads it again,
// changes that fresh list and writes it. HistoryStore changes its list in memory at once, collects
// new entries in pending_ and lets a timer call Write, which merges them with what the file holds
// by then. Both keep their list in memory when a write fails, put the reason in note_, and emit
// Changed so that views refill.
const QString kFavouritesFormat = QStringLiteral("mervalo-favourites");
const QString kHistoryFormat = QStringLiteral("mervalo-history");
// Longer texts come from no conversion the window shows; such an item is junk.
constexpr qsizetype kLongestText = 1000;

// The power and derived members are written only when they differ from 0 and false, the values
// UnitFromJson assumes when they are absent.
QJsonObject UnitToJson(const KeptUnit& unit) {
    QJsonObject json{{QStringLiteral("unit"), unit.label}, {QStringLiteral("row"), unit.position}};
    if (unit.exponent != 0) json.insert(QStringLiteral("power"), unit.exponent);
    if (unit.derived) json.insert(QStringLiteral("derived"), true);
    return json;
}

std::optional<KeptUnit> UnitFromJson(const QJsonValue& value) {
    const QJsonObject json = value.toObject();
    KeptUnit unit;
    unit.label = json.value(QStringLiteral("unit")).toString();
    unit.position = json.value(QStringLiteral("row")).toInt(-1);
    unit.exponent = json.value(QStringLiteral("power")).toInt(0);
    unit.derived = json.value(QStringLiteral("derived")).toBool(false);
    // A missing or non-integer row was read as -1 and a missing label as empty, so both fail here,
    // as does a value that was no object at all. Rows 0 to 10000 and powers -30 to 30 pass.
    if (unit.label.isEmpty() || !IsKeepableText(unit.label) || unit.position < 0 ||
        unit.position > 10000 || unit.exponent < -30 || unit.exponent > 30)
        return std::nullopt;
    return unit;
}

QJsonObject PairToJson(const KeptPair& pair) {
    return {{QStringLiteral("category"), pair.category},
            {QStringLiteral("from"), UnitToJson(pair.from)},
            {QStringLiteral("to"), UnitToJson(pair.to)}};
}

std::optional<KeptPair> PairFromJson(const QJsonObject& json) {
    KeptPair pair;
    pair.category = json.value(QStringLiteral("category")).toInt(0);
    const std::optional<KeptUnit> from = UnitFromJson(json.value(QStringLiteral("from")));
    const std::optional<KeptUnit> to = UnitFromJson(json.value(QStringLiteral("to")));
    // A missing category was read as 0, which lies below the valid range of 1 to kCategoryCount.
    // One bad unit rejects the whole pair.
    if (pair.category < 1 || pair.category > kCategoryCount || !from || !to) return std::nullopt;
    pair.from = *from;
    pair.to = *to;
    return pair;
}

QJsonObject EntryToJson(const HistoryEntry& entry) {
    QJsonObject json = PairToJson(entry.pair);
    json.insert(QStringLiteral("input"), entry.input);
    json.insert(QStringLiteral("result"), entry.result);
    json.insert(QStringLiteral("values"),
                entry.definitions ? QStringLiteral("definitions") : QStringLiteral("table"));
    return json;
}

std::optional<HistoryEntry> EntryFromJson(const QJsonObject& json) {
    const std::optional<KeptPair> pair = PairFromJson(json);
    HistoryEntry entry;
    entry.input = json.value(QStringLiteral("input")).toString();
    entry.result = json.value(QStringLiteral("result")).toString();
    const QString values = json.value(QStringLiteral("values")).toString();
    // The values member has no default: an entry without it, or with another word, is rejected
    // rather than taken for a table value.
    if (!pair || !IsKeepableText(entry.input) || !IsKeepableText(entry.result) ||
        (values != QStringLiteral("table") && values != QStringLiteral("definitions")))
        return std::nullopt;
    entry.pair = *pair;
    entry.definitions = values == QStringLiteral("definitions");
    return entry;
}

// The items of a kept file that are sound, at most `most`; the rest are skipped, said
// once on standard error, and gone at the next write.
template <typename Item, typename FromJson>
std::vector<Item> ItemsFrom(const QJsonArray& items, const QString& path, int most, FromJson fromJson) {
    std::vector<Item> read;
    int skipped = 0;
    for (const QJsonValue& value : items) {
        // Items past the cap are not counted as skipped: with a cap of 3 and five sound items,
        // three are returned and nothing is printed.
        if (static_cast<int>(read.size()) == most) break;
        if (std::optional<Item> item = fromJson(value.toObject()))
            read.push_back(std::move(*item));
        else
            ++skipped;
    }
    if (skipped > 0)
        std::fprintf(stderr, "mervalo: %s: %d unreadable items skipped\n", qUtf8Printable(path), skipped);
    return read;
}

template <typename Item, typename ToJson>
QJsonArray ItemsTo(const std::vector<Item>& items, ToJson toJson) {
    QJsonArray json;
    for (const Item& item : items) json.append(toJson(item));
    return json;
}

// After a failed write: the note says what is not kept and why; the first failure of
// a run is also printed, and true is returned so that the store says it once.
bool NoteCannotKeep(QString& note, bool& said, const QString& what, const char* english, const QString& why) {
    // The note is rewritten on each failure so that it gives the latest reason, while the flag
    // limits the printing and the caller's CannotKeep signal to the first.
    note = QStringLiteral("%1을(를) 저장하지 못했습니다(%2). 프로그램을 닫을 때까지만 남습니다.").arg(what, why);
    if (said) return false;
    said = true;
    std::fprintf(stderr, "mervalo: %s not kept: %s\n", english, qUtf8Printable(why));
    return true;
}

}  // namespace

// Rejects control characters, line breaks and tabs among them, so a text stays on one line in
// lists and copies. A text of exactly 1000 UTF-16 units still passes, as does an empty one.
bool IsKeepableText(const QString& text) {
    return text.size() <= kLongestText &&
           std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

KeptUnit KeepUnit(const QuantityCategory& category, UnitRef unit) {
    return {FromUtf8(UnitLabel(category, unit)), unit.position, unit.exponent, unit.derived != 0};
}

// The lookup goes by label, with the kept position and exponent passed along; kept.derived takes
// no part in it.
std::optional<UnitRef> FindKeptUnit(const QuantityCategory& category, const KeptUnit& kept) {
    return UnitByLabel(category, kept.label.toStdString(), UnitRef{kept.position, kept.exponent});
}

QString PairText(const KeptPair& pair) {
    return QStringLiteral("%1 → %2 (%3)").arg(pair.from.label, pair.to.label, FromUtf8(Caption(pair.category)));
}

QString HistoryEntry::Text() const {
    // A single arg call fills all five places in one pass, so a "%2" inside the input or a label
    // stays as it is; chained calls would replace it.
    return QStringLiteral("%1 %2 = %3 %4 (%5)")
        .arg(input, pair.from.label, result, pair.to.label,
             definitions ? QStringLiteral("정의값") : QStringLiteral("표값"));
}

// ---- Favourites ------------------------------------------------------------------

FavouritesStore::FavouritesStore(QObject* parent) : QObject(parent) {}

QString FavouritesStore::DefaultPath() {
    return QDir(KeptConfigFolder()).filePath(QStringLiteral("favourites.json"));
}

// Unlike Refresh, this replaces everything: a missing file leaves an empty list, and the note of
// an earlier file is dropped.
void FavouritesStore::Load(const QString& path) {
    path_ = path;
    const KeptRead read = ReadKeptFile(path_, kFavouritesFormat);
    note_ = read.problem;
    pairs_ = ItemsFrom<KeptPair>(read.items, path_, kMost, PairFromJson);
    emit Changed();
}

void FavouritesStore::Refresh() {
    const KeptRead read = ReadKeptFile(path_, kFavouritesFormat);
    if (!read.problem.isEmpty()) note_ = read.problem;
    // Without a usable file the favourites in memory stay. Changed is then sent only when there is
    // a new note to show.
    if (!read.found) {
        if (!read.problem.isEmpty()) emit Changed();
        return;
    }
    std::vector<KeptPair> pairs = ItemsFrom<KeptPair>(read.items, path_, kMost, PairFromJson);
    // An unchanged list sends no signal, so views are not refilled for nothing.
    if (pairs == pairs_) return;
    pairs_ = std::move(pairs);
    emit Changed();
}

// Runs change on the list as the file has it now and writes the result only if change returns
// true. The lock is held until the function returns, covering both the read and the write, so
// slots on the signals sent here also run while it is held.
template <typename Change>
void FavouritesStore::Update(Change&& change) {
    const KeptFileLock lock(path_);
    const KeptRead read = ReadKeptFile(path_, kFavouritesFormat);
    if (!read.problem.isEmpty()) note_ = read.problem;
    // With no usable file the change starts from the list in memory, so favourites that could not
    // be saved earlier are written now.
    std::vector<KeptPair> pairs =
        read.found ? ItemsFrom<KeptPair>(read.items, path_, kMost, PairFromJson) : pairs_;
    if (!change(pairs)) {
        // Nothing to write, but another window's changes are shown from now on.
        pairs_ = std::move(pairs);
        emit Changed();
        return;
    }
    // Taken over before the write, so the change lasts for this run even if the write fails.
    pairs_ = std::move(pairs);
    const QString why = WriteKeptFile(path_, kFavouritesFormat, ItemsTo(pairs_, PairToJson));
    if (!why.isEmpty() && NoteCannotKeep(note_, cannotKeep_, QStringLiteral("즐겨찾기"), "favourites", why))
        emit CannotKeep(note_);
    emit Changed();
}

// Returns false for a duplicate or a full list, both judged on the freshly read list, which may
// include another window's additions. True means the pair is in the list, not that the file was
// written.
bool FavouritesStore::Add(const KeptPair& pair) {
    bool added = false;
    Update([&](std::vector<KeptPair>& pairs) {
        if (std::find(pairs.begin(), pairs.end(), pair) != pairs.end() ||
            static_cast<int>(pairs.size()) >= kMost)
            return false;
        pairs.push_back(pair);
        added = true;
        return true;
    });
    return added;
}

// The pair is found by value because the freshly read list may be ordered differently from the one
// on screen.
void FavouritesStore::Remove(const KeptPair& pair) {
    Update([&](std::vector<KeptPair>& pairs) {
        const auto found = std::find(pairs.begin(), pairs.end(), pair);
        if (found == pairs.end()) return false;
        pairs.erase(found);
        return true;
    });
}

// Swaps two places instead of shifting those between: in A, B, C, moving C by -1 gives A, C, B,
// and moving A by 2 gives C, B, A. A target outside the list, such as A by -1, changes and writes
// nothing.
void FavouritesStore::Move(const KeptPair& pair, int step) {
    Update([&](std::vector<KeptPair>& pairs) {
        const auto found = std::find(pairs.begin(), pairs.end(), pair);
        if (found == pairs.end()) return false;
        const std::ptrdiff_t at = found - pairs.begin();
        const std::ptrdiff_t to = at + step;
        if (to < 0 || to >= static_cast<std::ptrdiff_t>(pairs.size())) return false;
        std::swap(pairs[static_cast<std::size_t>(at)], pairs[static_cast<std::size_t>(to)]);
        return true;
    });
}

// ---- History ---------------------------------------------------------------------

HistoryStore::HistoryStore(QObject* parent) : QObject(parent), path_(DefaultPath()) {
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(kWriteDelayMs);
    connect(&writeTimer_, &QTimer::timeout, this, [this] { Write(); });
}

// Does a write still waiting on the timer, which would otherwise be lost with the store.
HistoryStore::~HistoryStore() { Flush(); }

QString HistoryStore::DefaultPath() {
    return QDir(KeptStateFolder()).filePath(QStringLiteral("history.json"));
}

void HistoryStore::Load(const QString& path) {
    path_ = path;
    const KeptRead read = ReadKeptFile(path_, kHistoryFormat);
    note_ = read.problem;
    // The file's presence is itself the setting: a usable file, even one with no items, turns
    // keeping on, and a missing or damaged one turns it off.
    keeping_ = read.found;
    entries_ = ItemsFrom<HistoryEntry>(read.items, path_, kMost, EntryFromJson);
    pending_.clear();
    emit Changed();
}

void HistoryStore::Add(const HistoryEntry& entry) {
    // Only the newest entry is compared: A, A is stored once, but A, B, A stays three entries.
    if (!entries_.empty() && entries_.front() == entry) return;
    entries_.insert(entries_.begin(), entry);
    if (static_cast<int>(entries_.size()) > kMost) entries_.resize(kMost);
    if (keeping_) {
        pending_.insert(pending_.begin(), entry);
        if (static_cast<int>(pending_.size()) > kMost) pending_.resize(kMost);
        // Starting a running timer restarts it, so a burst of conversions ends in one write,
        // kWriteDelayMs after the last.
        writeTimer_.start();
    }
    emit Changed();
}

void HistoryStore::Clear() {
    entries_.clear();
    pending_.clear();
    // Writes an empty list rather than removing the file, since Load would take a missing file to
    // mean that keeping is off.
    if (keeping_) Write(true);
    emit Changed();
}

void HistoryStore::SetKeeping(bool on) {
    if (on == keeping_) return;
    keeping_ = on;
    writeTimer_.stop();
    pending_.clear();
    if (on) {
        // The run's history so far is kept too.
        pending_ = entries_;
        Write();
        return;
    }
    // The file must go for keeping to stay off at the next Load. The entries in memory remain for
    // this run.
    if (const QString why = RemoveKeptFile(path_); !why.isEmpty()) {
        note_ = QStringLiteral("보관한 기록을 지우지 못했습니다(%1).").arg(why);
        std::fprintf(stderr, "mervalo: kept history not removed: %s\n", qUtf8Printable(why));
    }
    emit Changed();
}

void HistoryStore::Flush() {
    if (!writeTimer_.isActive()) return;
    writeTimer_.stop();
    Write();
}

void HistoryStore::Write(bool clear) {
    if (!keeping_) return;
    const KeptFileLock lock(path_);
    const KeptRead read = ReadKeptFile(path_, kHistoryFormat);
    if (!read.problem.isEmpty()) note_ = read.problem;
    // When clearing, the merge is skipped, as it would bring back the entries just erased.
    if (read.found && !clear) {
        // Another window's entries stay, behind this one's newer ones.
        std::vector<HistoryEntry> merged = pending_;
        for (HistoryEntry& kept : ItemsFrom<HistoryEntry>(read.items, path_, kMost, EntryFromJson)) {
            if (static_cast<int>(merged.size()) == kMost) break;
            // Drops a repeat where the two lists meet: pending C, B and file B, A give C, B, A.
            // Once kMost is reached the rest of the file, its oldest entries, is left out.
            if (!merged.empty() && merged.back() == kept) continue;
            merged.push_back(std::move(kept));
        }
        entries_ = std::move(merged);
    }
    pending_.clear();
    const QString why = WriteKeptFile(path_, kHistoryFormat, ItemsTo(entries_, EntryToJson));
    if (!why.isEmpty() && NoteCannotKeep(note_, cannotKeep_, QStringLiteral("변환 기록"), "history", why))
        emit CannotKeep(note_);
    emit Changed();
}

}  // namespace mervalo
