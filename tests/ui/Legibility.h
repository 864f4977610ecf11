// SPDX-License-Identifier: MIT
// Measuring text as a person sees it: contrast of rendered text pixels against the
// background pixels beneath them. Shared by the GUI tests of legibility.
#pragma once

#include "Appearance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QRect>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace mervalo::test {

/// The window rendered as it is on the screen, at one image pixel per window pixel.
inline QImage Render(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// `widget`'s rectangle in `window`'s coordinates.
inline QRect AreaIn(QWidget* window, const QWidget* widget) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

/// Contrast of text against what lies beneath it: `with` and `without` are the same
/// area rendered with and without its text, so the pixels that differ are the text's.
/// The best such pixel is the glyphs' own colour (the others are antialiased edges).
/// 0 when no pixel differs, i.e. no text was drawn there.
inline double TextContrast(const QImage& with, const QImage& without, const QRect& area) {
    double best = 0;
    for (int y = std::max(0, area.top()); y <= std::min(area.bottom(), with.height() - 1); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(area.right(), with.width() - 1); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a == b) continue;
            best = std::max(best, ContrastRatio(QColor(a), QColor(b)));
        }
    return best;
}

/// Contrast in an area that holds text on one background: the background is the area's
/// most common colour, the text the pixel farthest from it in luminance.
inline double RegionContrast(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    if (counts.isEmpty()) return 0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](int a, int b) { return a < b; }).key();
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

/// Empties every text the window's labels, buttons, fields, lists, tables and menu bar
/// show, so a second rendering shows only what lies beneath the texts.
inline void BlankTexts(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty()) label->setText(QString());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        button->setText(QString());
    // Through the meta-object, so a field's own setText is called: the result field
    // undoes a change made behind its back.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        QMetaObject::invokeMethod(edit, "setText", Q_ARG(QString, QString()));
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->actions()) action->setText(QString());
    for (QListWidget* list : window->findChildren<QListWidget*>())
        for (int row = 0; row < list->count(); ++row) list->item(row)->setText(QString());
    for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (QTableWidgetItem* item = table->item(row, column)) item->setText(QString());
        for (int column = 0; column < table->columnCount(); ++column)
            if (QTableWidgetItem* item = table->horizontalHeaderItem(column))
                item->setText(QString());
    }
}

}  // namespace mervalo::test
