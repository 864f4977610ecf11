// SPDX-License-Identifier: MIT
// The floor for the start-up benchmark: a plain Qt window of the main window's size,
// ended at its first paint. With --label it also shows one line of Hangul, which
// brings in the font system (fontconfig, shaping, glyph rendering) that any window
// with text pays for: a second reference that tells that cost from the window's own.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(592, 458);  // the main window's client area plus its menu bar
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        (new QLabel(QStringLiteral("도량형 선택 m² m³"), &window))->move(8, 8);
    new QuitAtFirstPaint(&window);
    window.show();
    return app.exec();
}
