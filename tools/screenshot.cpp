// SPDX-License-Identifier: MIT
// Saves a picture of the real main window, as it looks right after start, to the PNG
// file named by the last argument; with --dark first, under a dark desktop palette.
// Runs on Qt's offscreen platform, so it needs no display.
#include "DarkScheme.h"
#include "MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("mervalo"));
    const bool dark = argc == 3 && std::strcmp(argv[1], "--dark") == 0;
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "usage: %s [--dark] OUTPUT.png\n", argv[0]);
        return 2;
    }
    if (dark) QApplication::setPalette(mervalo::test::DarkSchemePalette());
    const char* output = argv[argc - 1];
    MainWindow form;
    form.show();
    // Wait for the first activation to have filled the input field.
    QElapsedTimer waited;
    waited.start();
    while (form.input()->text().isEmpty() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!form.grab().save(QString::fromLocal8Bit(output))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], output);
        return 1;
    }
    return 0;
}
