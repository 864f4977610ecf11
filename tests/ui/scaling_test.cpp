// SPDX-License-Identifier: MIT
// No text clipped: every label's and button's text, measured with its font's metrics,
// fits inside its widget. ctest runs this at QT_SCALE_FACTOR 1.25, 1.5 and 2 as well
// as at 1, where fractional font sizes round differently.
#include "AboutBox.h"
#include "MainWindow.h"
#include "ReferenceTables.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace mervalo;

namespace {

// Where `text` in `metrics` puts ink inside `box` under `alignment`, as
// QStyle::drawItemText lays out one line.
QRectF InkRect(const QFontMetricsF& metrics, const QString& text, const QRectF& box,
               Qt::Alignment alignment) {
    const qreal width = metrics.horizontalAdvance(text);
    qreal left = box.left();
    if (alignment & Qt::AlignHCenter) left += (box.width() - width) / 2;
    else if (alignment & Qt::AlignRight) left = box.right() - width;
    qreal top = box.top();
    if (alignment & Qt::AlignVCenter) top += (box.height() - metrics.height()) / 2;
    else if (alignment & Qt::AlignBottom) top = box.bottom() - metrics.height();
    const QRectF ink = metrics.tightBoundingRect(text);
    // Horizontally the advance counts (a glyph's side bearing is part of its room);
    // vertically the ink, from the baseline.
    return QRectF(left, top + metrics.ascent() + ink.top(), width, ink.height());
}

QString Clipped(QWidget* widget, const QRectF& ink, const QRectF& room) {
    // Half a pixel of rounding either way is no clipping.
    if (room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink)) return {};
    return QStringLiteral("%1 (ink %2,%3 %4x%5 in %6x%7)")
        .arg(widget->objectName())
        .arg(ink.left(), 0, 'f', 1).arg(ink.top(), 0, 'f', 1)
        .arg(ink.width(), 0, 'f', 1).arg(ink.height(), 0, 'f', 1)
        .arg(room.width(), 0, 'f', 1).arg(room.height(), 0, 'f', 1);
}

// The names of the labels and buttons of `window` whose text does not fit.
QStringList ClippedTexts(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
        const QRectF room = label->contentsRect();
        const QFontMetricsF metrics(label->font());
        const QString text = QString(label->text()).remove(u'&');
        const QString failure = Clipped(label, InkRect(metrics, text, room, label->alignment()), room);
        if (!failure.isEmpty()) clipped << failure;
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRectF room = button->style()->subElementRect(QStyle::SE_PushButtonContents,
                                                            &option, button);
        const QFontMetricsF metrics(button->font());
        const QString text = QString(button->text()).remove(u'&');
        // The icon sits left of the text with 4 pixels between, the pair centred.
        const qreal iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        QRectF ink = InkRect(metrics, text, room, Qt::AlignCenter);
        ink.adjust(-iconRoom / 2, 0, iconRoom / 2, 0);
        const QString failure = Clipped(button, ink, room);
        if (!failure.isEmpty()) clipped << failure;
    }
    return clipped;
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowTextsFit();
    void tablesDialogTextsFit_data();
    void tablesDialogTextsFit();
    void aboutBoxTextsFit();
};

void ScalingTest::mainWindowTextsFit() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList clipped = ClippedTexts(&form);
    // Every category's heading, too.
    for (int id = 1; id <= kCategoryCount; ++id) {
        QTest::mouseClick(form.CategoryButton(id), Qt::LeftButton);
        QCOMPARE(form.currentCategory(), id);
        const QRectF room = form.heading()->contentsRect();
        const QString failure = Clipped(
            form.heading(),
            InkRect(QFontMetricsF(form.heading()->font()), form.heading()->text(), room,
                    form.heading()->alignment()),
            room);
        if (!failure.isEmpty()) clipped << failure + u' ' + form.heading()->text();
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

void ScalingTest::tablesDialogTextsFit_data() {
    QTest::addColumn<bool>("prefixes");
    QTest::newRow("constants") << false;
    QTest::newRow("prefixes") << true;
}

void ScalingTest::tablesDialogTextsFit() {
    QFETCH(bool, prefixes);
    ReferenceTablesDialog dialog(prefixes ? TableMode::Prefixes : TableMode::Constants);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList clipped = ClippedTexts(&dialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

void ScalingTest::aboutBoxTextsFit() {
    AboutBox box;
    box.ShowMemory(MemoryFigures{25165824, 100}, QLocale(QLocale::English));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QStringList clipped = ClippedTexts(&box);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
