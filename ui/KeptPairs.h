// SPDX-License-Identifier: MIT
// The unit pairs the window keeps for the user: favourites (psi → MPa) and the history
// of conversions ("50 psi = 0.3447379 MPa"). A unit is kept by its label and where it
// was, so that it is found again in a later run even when the user's units file has
// changed; one that is gone is kept and shown, never dropped.
//
// FavouritesStore writes each change at once. HistoryStore keeps the run's entries and,
// while keeping is on, writes them within a moment of each conversion; both read the
// file again before writing, so that what another window added is kept.
#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

namespace mervalo {

struct QuantityCategory;
struct UnitRef;

/// A unit as kept: its label, and the row, power of ten and kind it had when kept.
struct KeptUnit {
    QString label;
    int position = 0;
    int exponent = 0;
    bool derived = false;
    friend bool operator==(const KeptUnit&, const KeptUnit&) = default;
};

/// A category and its two units, from and to.
struct KeptPair {
    int category = 0;
    KeptUnit from, to;
    friend bool operator==(const KeptPair&, const KeptPair&) = default;
};

/// `unit` of `category` as kept.
KeptUnit KeepUnit(const QuantityCategory& category, UnitRef unit);
/// The unit `kept` names in `category` now, or nothing when the catalogue or the user's
/// units file no longer has it.
std::optional<UnitRef> FindKeptUnit(const QuantityCategory& category, const KeptUnit& kept);

/// Whether `text` can be kept and shown again on one line: at most 1000 characters and
/// no control characters. Anything else in a kept file is junk.
bool IsKeepableText(const QString& text);

/// "psi → MPa (압력)".
QString PairText(const KeptPair& pair);

/// One conversion put on screen.
struct HistoryEntry {
    KeptPair pair;
    QString input;   ///< as typed
    QString result;  ///< as shown
    bool definitions = false;  ///< converted by the definitions (정의값), not the table (표값)
    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
    /// "50 psi = 0.3447379 MPa (표값)".
    QString Text() const;
};

/// Favourites, in the user's order, at most kMost of them.
class FavouritesStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kMost = 50;

    explicit FavouritesStore(QObject* parent = nullptr);
    /// $XDG_CONFIG_HOME/mervalo/favourites.json
    static QString DefaultPath();

    /// Reads the file at `path` (the default one unless a test says otherwise); a file
    /// that cannot be used is set aside and Note() says so.
    void Load(const QString& path = DefaultPath());
    /// Reads the file again for what another window changed; without a readable file the
    /// list stays as this window has it.
    void Refresh();
    const std::vector<KeptPair>& Pairs() const { return pairs_; }

    /// Adds `pair` at the end and keeps it at once. False when it was there already or
    /// the list is full; the pair is not added then.
    bool Add(const KeptPair& pair);
    /// Removes `pair`.
    void Remove(const KeptPair& pair);
    /// Moves `pair` by `step` places (−1 up, +1 down), where there is room.
    void Move(const KeptPair& pair, int step);

    /// What the user should know about the file: set aside at start, or not writable.
    QString Note() const { return note_; }

signals:
    void Changed();
    /// A write failed for the first time this run; the favourites live on until the
    /// window closes.
    void CannotKeep(const QString& why);

private:
    // Applies `change` to the list as it is on disk now (or, when none can be read, as
    // this window has it) and writes the result.
    template <typename Change>
    void Update(Change&& change);

    QString path_;
    std::vector<KeptPair> pairs_;
    QString note_;
    bool cannotKeep_ = false;
};

/// The conversions of this run, newest first, joined with those kept from earlier runs
/// while keeping is on; at most kMost.
class HistoryStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kMost = 1000;
    /// How soon after a conversion it is on disk; keys held down write once.
    static constexpr int kWriteDelayMs = 300;

    explicit HistoryStore(QObject* parent = nullptr);
    ~HistoryStore() override;
    /// $XDG_STATE_HOME/mervalo/history.json
    static QString DefaultPath();

    /// Reads the kept history, if there is one: its being there means keeping is on.
    void Load(const QString& path = DefaultPath());
    const std::vector<HistoryEntry>& Entries() const { return entries_; }
    bool Keeping() const { return keeping_; }

    /// Puts `entry` first unless it repeats the newest.
    void Add(const HistoryEntry& entry);
    /// Empties the history, and the kept file while keeping is on.
    void Clear();
    /// On: writes the run's history and every later entry. Off: removes the kept file;
    /// the run's history stays on screen.
    void SetKeeping(bool on);
    /// Writes what is waiting now rather than after the delay.
    void Flush();

    QString Note() const { return note_; }

signals:
    void Changed();
    void CannotKeep(const QString& why);

private:
    void Write(bool clear = false);

    QString path_;
    std::vector<HistoryEntry> entries_;
    // Added since the last write, newest first: put in front of what is on disk then.
    std::vector<HistoryEntry> pending_;
    bool keeping_ = false;
    QTimer writeTimer_;
    QString note_;
    bool cannotKeep_ = false;
};

}  // namespace mervalo
