// SPDX-License-Identifier: MIT
// Linked into every window test. The window reads the user's units file when it is
// made, and what the developer keeps in ~/.config must not change what a test sees:
// XDG_CONFIG_HOME points at a folder that is never made, so every window starts with
// no units file. XDG_STATE_HOME goes there too, so that no test reads a kept history.
// A test of the files points them at a temporary folder of its own, and a child it
// starts with MERVALO_TEST_OWN_XDG set keeps the folders it was given.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>

namespace {

// Before main(), so before QApplication or any window reads the environment.
[[maybe_unused]] const bool kNoUserConfig = [] {
    const QString folder = QDir::temp().filePath(
        QStringLiteral("mervalo-ui-test-no-config-%1").arg(QCoreApplication::applicationPid()));
    if (qEnvironmentVariableIsSet("MERVALO_TEST_OWN_XDG")) return false;
    return qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit()) &&
           qputenv("XDG_STATE_HOME", folder.toLocal8Bit());
}();

}  // namespace
