// SPDX-License-Identifier: MIT
#include "KeptFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

#include <cstdio>

namespace mervalo {

namespace {

// Far above what the caps on favourites and history entries allow: a larger file is
// junk, and reading it would slow the start.
constexpr qint64 kLargestKeptFile = 4 * 1024 * 1024;
constexpr int kVersion = 1;

// The folder an XDG variable names when it is an absolute path, else `fallback` under
// the home folder, as the XDG base directory rules say.
QString XdgFolder(const char* variable, const QString& fallback) {
    const QString set = qEnvironmentVariable(variable);
    const QString base = QDir::isAbsolutePath(set) ? set : QDir::home().filePath(fallback);
    return QDir(base).filePath(QStringLiteral("mervalo"));
}

// Moves an unusable file aside and says where; the caller goes on without it.
QString SetAside(const QString& path, const QString& why) {
    QString aside = path + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(aside) && n < 1000; ++n)
        aside = path + QStringLiteral(".bad-%1").arg(n);
    const bool moved = QFile::rename(path, aside);
    std::fprintf(stderr, "mervalo: %s: not read (%s); %s\n", qUtf8Printable(path), qUtf8Printable(why),
                 moved ? qUtf8Printable(QStringLiteral("set aside as ") + aside)
                       : "it could not be set aside and is left as it is");
    return moved ? QStringLiteral("%1 파일을 읽지 못해 %2(으)로 옮겨 두었습니다.")
                       .arg(ShortPath(path), QFileInfo(aside).fileName())
                 : QStringLiteral("%1 파일을 읽지 못했고 다른 이름으로 옮기지도 못했습니다.")
                       .arg(ShortPath(path));
}

}  // namespace

QString KeptConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")); }

QString KeptStateFolder() { return XdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state")); }

KeptRead ReadKeptFile(const QString& path, const QString& format) {
    KeptRead read;
    QFile file(path);
    if (!file.exists()) return read;
    if (file.size() > kLargestKeptFile) {
        read.problem = SetAside(path, QStringLiteral("larger than %1 bytes").arg(kLargestKeptFile));
        return read;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = SetAside(path, file.errorString());
        return read;
    }
    // The size checked above may have grown since; read no more than the limit.
    const QByteArray bytes = file.read(kLargestKeptFile + 1);
    file.close();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        read.problem = SetAside(path, error.error != QJsonParseError::NoError
                                          ? QStringLiteral("not JSON: ") + error.errorString()
                                          : QStringLiteral("not a JSON object"));
        return read;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != format ||
        root.value(QStringLiteral("version")).toInt() != kVersion ||
        !root.value(QStringLiteral("items")).isArray()) {
        read.problem = SetAside(path, QStringLiteral("not a %1 file of version %2").arg(format).arg(kVersion));
        return read;
    }
    read.found = true;
    read.root = root;
    read.items = root.value(QStringLiteral("items")).toArray();
    return read;
}

QString WriteKeptFile(const QString& path, const QString& format, const QJsonArray& items,
                      const QJsonObject& extra) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("%1: the folder cannot be made").arg(ShortPath(QFileInfo(path).absolutePath()));
    QJsonObject root = extra;
    root.insert(QStringLiteral("format"), format);
    root.insert(QStringLiteral("version"), kVersion);
    root.insert(QStringLiteral("items"), items);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) < 0 || !file.commit())
        return QStringLiteral("%1: %2").arg(ShortPath(path), file.errorString());
    return {};
}

QString RemoveKeptFile(const QString& path) {
    QFile file(path);
    if (!file.exists() || file.remove()) return {};
    return QStringLiteral("%1: %2").arg(ShortPath(path), file.errorString());
}

KeptFileLock::KeptFileLock(const QString& path) {
    // The lock sits beside the file; without its folder there is nothing to guard yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return;
    lock_ = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // A lock left by a killed window is taken over once its process is gone.
    lock_->setStaleLockTime(10000);
    if (!lock_->tryLock(1000)) lock_.reset();
}

KeptFileLock::~KeptFileLock() = default;

QString ShortPath(const QString& path) {
    const QString home = QDir::homePath();
    if (!home.isEmpty() && home != QStringLiteral("/") &&
        path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

}  // namespace mervalo
