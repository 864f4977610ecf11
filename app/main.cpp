// SPDX-License-Identifier: MIT
// Start-up of the mervalo window program: the application object, the help-file path
// (fixed before the main window exists), the main window and the event loop. The
// process ends when the main window closes. The program takes no arguments of its own;
// Qt's own options (-platform, -style, ...) are left to Qt.
#include "ErrorReport.h"
#include "HelpFile.h"
#include "MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Qt aborts when it finds no display; say what to do instead. Only X11 and Wayland
// are found through the environment: Windows and macOS always have their own.
bool HasDisplay([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#if defined(_WIN32) || defined(__APPLE__)
    return true;
#else
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    return false;
#endif
}

// Whether `program` is an executable file in one of PATH's folders.
bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    const std::string folders = path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        if (access((folder + '/' + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// The help document beside the executable, in the build tree and in an installed tree.
QString ResolveHelpFile() {
    const QDir folder(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(folder.filePath(QString::fromLatin1(mervalo::kHelpRelativePath)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::puts("Usage: mervalo  (opens the unit converter window; mervalo-cli converts "
                  "on the command line; --help-path shows where the help is read from)");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("mervalo " MERVALO_VERSION);
        return 0;
    }
    // For packagers and install checks: where the window looks for its help, and
    // whether it is there (exit 0) or not (exit 1). Needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--help-path") == 0) {
        QCoreApplication core(argc, argv);
        const QString path = ResolveHelpFile();
        std::puts(path.toLocal8Bit().constData());
        return QFileInfo(path).isFile() ? 0 : 1;
    }
    if (!HasDisplay(argc, argv)) {
        // One line, naming the program as it was started (from PATH, the build tree or
        // an install prefix), with the way to get xvfb-run where it is missing.
        std::fprintf(stderr,
                     "mervalo: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it "
                     "on a virtual one with 'xvfb-run %s'%s, or convert with 'mervalo-cli'\n",
                     argc > 0 && argv[0][0] != '\0' ? argv[0] : "mervalo",
                     OnPath("xvfb-run") ? "" : " (install it with 'apt-get install xvfb')");
        return 1;
    }

    mervalo::MervaloApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("mervalo"));
    app.setApplicationVersion(QStringLiteral(MERVALO_VERSION));
    // Qt has taken its own options out of argv by now; anything left is not ours.
    if (argc > 1) {
        std::fprintf(stderr, "mervalo: unexpected argument '%s' (mervalo takes none; see --help)\n",
                     argv[1]);
        return 2;
    }

    mervalo::SetHelpFile(ResolveHelpFile());

    MainWindow form;
    form.show();
    return app.exec();
}
