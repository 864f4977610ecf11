// SPDX-License-Identifier: MIT
// Linked into every window test. The window reads the user's units file when it is
// made, and what the developer keeps in ~/.config must not change what a test sees:
// XDG_CONFIG_HOME points at a folder that is never made, so every window starts with
// no units file. A test of the file points it at a temporary folder of its own.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>

namespace {

// Before main(), so before QApplication or any window reads the environment.
[[maybe_unused]] const bool kNoUserConfig = [] {
    const QString folder = QDir::temp().filePath(
        QStringLiteral("mervalo-ui-test-no-config-%1").arg(QCoreApplication::applicationPid()));
    return qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
}();

}  // namespace
