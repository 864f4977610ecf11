// SPDX-License-Identifier: MIT
// The files the window keeps between runs, and only once the user asks it to keep
// something: the favourites under the XDG config folder, a kept history under the XDG
// state folder. Each is a small JSON object with a format name and a version.
//
// A write goes to a temporary file that replaces the old one (QSaveFile), under a lock
// file beside it, so a kill at any moment leaves the old or the new file and two
// windows never tear one. A file that cannot be read is moved aside under another name
// and never stops the start: the window goes on with what it could read.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QString>

#include <memory>

namespace mervalo {

/// $XDG_CONFIG_HOME/mervalo, else ~/.config/mervalo: where favourites are kept.
QString KeptConfigFolder();
/// $XDG_STATE_HOME/mervalo, else ~/.local/state/mervalo: where a kept history lives.
QString KeptStateFolder();

/// What reading a kept file gave.
struct KeptRead {
    bool found = false;  ///< a readable file of the right format was there
    QJsonArray items;    ///< its "items"; empty when none was found
    QJsonObject root;    ///< the whole object, for settings beside the items
    /// Korean, one sentence, when the file was there but could not be used: what
    /// happened to it ("…bad로 옮겨 두었습니다"). Empty otherwise.
    QString problem;
};

/// Reads the kept file at `path` written with `format`. A missing file is no problem.
/// One that is too large, unreadable, not JSON or of another format is renamed to
/// PATH.bad (PATH.bad-2, … when that is taken) so that it is neither lost nor read
/// again, and `problem` says so; the same is printed once on standard error.
KeptRead ReadKeptFile(const QString& path, const QString& format);

/// Writes `items` (and `extra`'s members) as the kept file at `path` with `format`,
/// making its folder when needed; atomic. Returns why it failed, or an empty string.
QString WriteKeptFile(const QString& path, const QString& format, const QJsonArray& items,
                      const QJsonObject& extra = {});

/// Removes the kept file at `path`; returns why it failed, or an empty string.
QString RemoveKeptFile(const QString& path);

/// Holds PATH.lock for one read-then-write, so that what another window wrote in
/// between is read first rather than overwritten. Waits a second at most, then goes on
/// without it: the write itself stays atomic.
class KeptFileLock {
public:
    explicit KeptFileLock(const QString& path);
    ~KeptFileLock();
    KeptFileLock(const KeptFileLock&) = delete;
    KeptFileLock& operator=(const KeptFileLock&) = delete;

private:
    std::unique_ptr<QLockFile> lock_;
};

/// `path` with the home folder written as "~", for notes shown in a window.
QString ShortPath(const QString& path);

}  // namespace mervalo
