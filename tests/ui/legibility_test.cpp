// SPDX-License-Identifier: MIT
// Every text of every window readable under Qt's default light palette and under a
// dark one, measured on the rendered pixels (a style sheet or a hard-coded colour
// would defeat a check of palette roles), including a switch of the desktop's palette
// while the windows are open. Under the light palette the window keeps its black text.
#include "AboutBox.h"
#include "AllUnitsWindow.h"
#include "Appearance.h"
#include "Calculator.h"
#include "Controls.h"
#include "DarkScheme.h"
#include "ErrorReport.h"
#include "Help.h"
#include "Legibility.h"
#include "MainWindow.h"
#include "StartedForm.h"
#include "ReferenceTables.h"
#include "UnitFinder.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace mervalo;
using namespace mervalo::test;

namespace {

constexpr double kReadable = 4.5;  // WCAG AA for text
constexpr double kVisible = 3.0;   // WCAG AA for graphics

struct Area {
    QString name;
    QRect rect;  // in the window's coordinates
};

// Renders `window`, blanks its texts, renders again and names every area whose text
// measures below `minimum` (or shows no text at all).
QStringList Unreadable(QWidget* window, const QList<Area>& areas, double minimum = kReadable) {
    const QImage with = Render(window);
    BlankTexts(window);
    const QImage without = Render(window);
    QStringList failures;
    for (const Area& area : areas) {
        const double ratio = TextContrast(with, without, area.rect);
        if (ratio < minimum)
            failures << QStringLiteral("%1 %2:1").arg(area.name).arg(ratio, 0, 'f', 2);
    }
    return failures;
}

QList<Area> LabelsAndButtons(QWidget* window) {
    QList<Area> areas;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->isVisible())
            areas << Area{label->objectName(), AreaIn(window, label)};
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() && button->isVisible())
            areas << Area{button->objectName(), AreaIn(window, button)};
    return areas;
}

// The rows of `view` on the screen, each as an area.
QList<Area> VisibleRows(QWidget* window, QListWidget* list) {
    QList<Area> areas;
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        if (!list->viewport()->rect().contains(rect)) continue;
        areas << Area{QStringLiteral("%1 row %2%3")
                          .arg(list->objectName())
                          .arg(row)
                          .arg(list->item(row)->isSelected() ? " (selected)" : ""),
                      QRect(list->viewport()->mapTo(window, rect.topLeft()), rect.size())};
    }
    return areas;
}

}  // namespace

class LegibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        light_ = QApplication::palette();
        QVERIFY(!IsDarkPalette(light_));
        QVERIFY(IsDarkPalette(DarkSchemePalette()));
    }
    void init() {
        reports_.clear();
        SetErrorReporter([this](const QString& text) { reports_ << text; });
    }
    void cleanup() {
        SetErrorReporter({});
        QApplication::setPalette(light_);
    }

    void mainWindowTextsAreReadable_data() { Schemes(); }
    void mainWindowTextsAreReadable();
    void paintedGlyphsStayVisible_data() { Schemes(); }
    void paintedGlyphsStayVisible();
    void tablesDialogTextsAreReadable_data() { Schemes(); }
    void tablesDialogTextsAreReadable();
    void aboutBoxTextsAreReadable_data() { Schemes(); }
    void aboutBoxTextsAreReadable();
    void warningAndErrorBoxesAreReadable_data() { Schemes(); }
    void warningAndErrorBoxesAreReadable();
    void helpViewerTextsAreReadable_data() { Schemes(); }
    void helpViewerTextsAreReadable();
    void finderAndAllUnitsTextsAreReadable_data() { Schemes(); }
    void finderAndAllUnitsTextsAreReadable();
    void lightPaletteKeepsBlackTexts();

private:
    // Rows: the palette a window is created under, and the one the desktop switches
    // to while it is open (the same one when there is no switch).
    void Schemes();
    void StartPalette();
    void SwitchPalette();

    QPalette light_;
    QStringList reports_;
};

void LegibilityTest::Schemes() {
    QTest::addColumn<bool>("darkAtStart");
    QTest::addColumn<bool>("darkAfterSwitch");
    QTest::newRow("light") << false << false;
    QTest::newRow("dark") << true << true;
    QTest::newRow("light switched to dark while open") << false << true;
    QTest::newRow("dark switched to light while open") << true << false;
}

void LegibilityTest::StartPalette() {
    QFETCH(bool, darkAtStart);
    QApplication::setPalette(darkAtStart ? DarkSchemePalette() : light_);
}

void LegibilityTest::SwitchPalette() {
    QFETCH(bool, darkAtStart);
    QFETCH(bool, darkAfterSwitch);
    if (darkAtStart == darkAfterSwitch) return;
    QApplication::setPalette(darkAfterSwitch ? DarkSchemePalette() : light_);
    QCoreApplication::processEvents();
}

void LegibilityTest::mainWindowTextsAreReadable() {
    StartPalette();
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.input()->text(), QStringLiteral("1"));
    form.fromList()->setCurrentRow(4);  // meter
    form.toList()->setCurrentRow(6);  // inch
    form.convertFromLists();
    QCOMPARE(form.result()->text(), QStringLiteral("39.37008"));
    SwitchPalette();

    QList<Area> areas = LabelsAndButtons(&form);
    QCOMPARE(areas.size(), 4 + 45 + 2);  // Label1..4, the grid, exit and calculator
    areas << Area{QStringLiteral("Edit1"), AreaIn(&form, form.input())}
          << Area{QStringLiteral("Edit2"), AreaIn(&form, form.result())};
    areas << VisibleRows(&form, form.fromList()) << VisibleRows(&form, form.toList());
    QMenuBar* bar = form.menuBar();
    for (QAction* action : bar->actions())
        areas << Area{action->objectName(),
                      QRect(bar->mapTo(&form, bar->actionGeometry(action).topLeft()),
                            bar->actionGeometry(action).size())};
    const QStringList failures = Unreadable(&form, areas);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));
    QVERIFY(reports_.isEmpty());
}

void LegibilityTest::paintedGlyphsStayVisible() {
    StartPalette();
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SwitchPalette();
    const QImage with = Render(&form);
    for (QPushButton* button : {Child<QPushButton>(form, "BtnExit"), Child<QPushButton>(form, "BitBtn1")}) button->setIcon(QIcon());
    const QImage without = Render(&form);
    for (QPushButton* button : {Child<QPushButton>(form, "BtnExit"), Child<QPushButton>(form, "BitBtn1")}) {
        const double ratio = TextContrast(with, without, AreaIn(&form, button));
        QVERIFY2(ratio >= kVisible, qPrintable(QStringLiteral("%1's glyph %2:1")
                                                   .arg(button->objectName())
                                                   .arg(ratio, 0, 'f', 2)));
    }
}

void LegibilityTest::tablesDialogTextsAreReadable() {
    StartPalette();
    for (TableMode mode : {TableMode::Constants, TableMode::Prefixes}) {
        ReferenceTablesDialog dialog(mode);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget* grid = dialog.ConstGrid;
        grid->setCurrentCell(1, 1);  // a selected cell among the plain ones
        SwitchPalette();
        QList<Area> areas = LabelsAndButtons(&dialog);
        QCOMPARE(areas.size(), 3);  // title, switch and return buttons
        QHeaderView* header = grid->horizontalHeader();
        for (int column = 0; column < grid->columnCount(); ++column) {
            areas << Area{QStringLiteral("header %1").arg(column),
                          QRect(header->mapTo(&dialog, QPoint(header->sectionViewportPosition(column), 0)),
                                QSize(header->sectionSize(column), header->height()))};
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QRect cell = grid->visualItemRect(grid->item(row, column));
                if (grid->item(row, column)->text().isEmpty() ||
                    !grid->viewport()->rect().contains(cell))
                    continue;
                areas << Area{QStringLiteral("cell %1,%2").arg(row).arg(column),
                              QRect(grid->viewport()->mapTo(&dialog, cell.topLeft()), cell.size())};
            }
        }
        const QStringList failures = Unreadable(&dialog, areas);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));
        QApplication::setPalette(light_);
        StartPalette();
    }
}

// The two windows of the utility menu are windows of their own: they do not inherit
// the main window's colours, so each must follow the desktop itself.
void LegibilityTest::finderAndAllUnitsTextsAreReadable() {
    StartPalette();
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.fromList()->setCurrentRow(4);  // meter
    form.convertFromLists();

    form.actions().findUnit->trigger();
    UnitFinder* finder = form.unitFinder();
    QVERIFY(finder);
    QVERIFY(QTest::qWaitForWindowExposed(finder));
    finder->FindText->setText(QStringLiteral("inch"));  // the first row is highlighted
    QVERIFY(finder->FindList->count() > 1);

    form.actions().allUnits->trigger();
    AllUnitsWindow* all = form.allUnitsWindow();
    QVERIFY(all);
    QVERIFY(QTest::qWaitForWindowExposed(all));
    all->AllUnitsGrid->selectRow(1);
    SwitchPalette();

    // Blanking FindText would empty the list, so the finder's rows are measured on one
    // rendering: each row's text against that row's own background.
    QList<Area> found = VisibleRows(finder, finder->FindList);
    found << Area{QStringLiteral("FindText"), AreaIn(finder, finder->FindText)};
    const QImage shown = Render(finder);
    QStringList failures;
    for (const Area& area : found)
        if (const double ratio = RegionContrast(shown, area.rect); ratio < kReadable)
            failures << QStringLiteral("%1 %2:1").arg(area.name).arg(ratio, 0, 'f', 2);

    QList<Area> rows = LabelsAndButtons(all);
    QTableWidget* grid = all->AllUnitsGrid;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QRect cell = grid->visualItemRect(grid->item(row, column));
            if (!grid->viewport()->rect().contains(cell)) continue;
            rows << Area{QStringLiteral("cell %1,%2%3")
                             .arg(row)
                             .arg(column)
                             .arg(grid->item(row, column)->isSelected() ? " (selected)" : ""),
                         QRect(grid->viewport()->mapTo(all, cell.topLeft()), cell.size())};
        }
    failures << Unreadable(all, rows);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));
    QVERIFY(reports_.isEmpty());
}

void LegibilityTest::aboutBoxTextsAreReadable() {
    StartPalette();
    AboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    SwitchPalette();
    const QList<Area> areas = LabelsAndButtons(&box);
    QCOMPARE(areas.size(), 10);  // product, version, three credits, two captions and
                                 // figures, OK
    const QStringList failures = Unreadable(&box, areas);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));
}

void LegibilityTest::warningAndErrorBoxesAreReadable() {
    StartPalette();
    const auto measure = [](QMessageBox* box) {
        QList<Area> areas;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                areas << Area{QStringLiteral("%1 text").arg(box->windowTitle()), AreaIn(box, label)};
        for (QAbstractButton* button : box->buttons())
            areas << Area{QStringLiteral("%1 button").arg(box->windowTitle()), AreaIn(box, button)};
        return areas.size() == 2 ? Unreadable(box, areas) : QStringList{"missing text or button"};
    };

    QMessageBox warning;
    SetUpCalculatorWarning(warning);
    warning.show();
    QVERIFY(QTest::qWaitForWindowExposed(&warning));
    SwitchPalette();
    QStringList failures = measure(&warning);
    warning.close();

    // The real error box is modal: measure and close it from inside its own loop.
    SetErrorReporter({});
    bool measured = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll.stop();
        failures << measure(box);
        measured = true;
        box->done(QMessageBox::Ok);
    });
    poll.start();
    QTimer::singleShot(10000, this, [] {  // never leave a box open, whatever happens
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    ReportError(QStringLiteral("'abc' is not a valid floating point value"));
    QVERIFY(measured);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));
}

void LegibilityTest::helpViewerTextsAreReadable() {
    StartPalette();
    HelpViewer viewer(nullptr);
    viewer.ShowTopic(QStringLiteral(MERVALO_BUILT_HELP), QString::fromLatin1(kHelpContentsAnchor));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    SwitchPalette();
    QTextBrowser* browser = viewer.Browser;
    // A heading, body text, a link, a table heading and a note: each on its own
    // background.
    const QStringList samples = {QStringLiteral("Mervalo 도움말"), QStringLiteral("차례"),
                                 QStringLiteral("단위 변환 프로그램입니다"),
                                 QStringLiteral("처음 시작하기"), QStringLiteral("메뉴 / 단추"),
                                 QStringLiteral("간단한 참고용")};
    QStringList failures;
    for (const QString& sample : samples) {
        QTextCursor found = browser->document()->find(sample);
        QVERIFY2(!found.isNull(), qPrintable(sample));
        browser->setTextCursor(found);
        browser->ensureCursorVisible();
        QTextCursor start = found, end = found;
        start.setPosition(found.selectionStart());
        end.setPosition(found.selectionEnd());
        found.clearSelection();  // no selection drawn, and the view stays where it is
        browser->setTextCursor(found);
        const QRect first = browser->cursorRect(start), last = browser->cursorRect(end);
        const QRect area(browser->viewport()->mapTo(&viewer, first.topLeft() + QPoint(1, 0)),
                         browser->viewport()->mapTo(&viewer, last.bottomLeft() - QPoint(1, 0)));
        const double ratio = RegionContrast(Render(&viewer), area);
        if (ratio < kReadable) failures << QStringLiteral("%1 %2:1").arg(sample).arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));
}

// The window as it was drawn for a light desktop: black text, also on the disabled
// spare buttons, and black pixels in the heading.
void LegibilityTest::lightPaletteKeepsBlackTexts() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(form.palette().color(group, role), QColor(Qt::black));
    AboutBox box;
    QCOMPARE(box.palette().color(QPalette::WindowText), QColor(Qt::black));
    const QImage image = Render(&form);
    const QRect heading = AreaIn(&form, Child<QLabel>(form, "Label4"));
    bool black = false;
    for (int y = heading.top(); y <= heading.bottom() && !black; ++y)
        for (int x = heading.left(); x <= heading.right() && !black; ++x)
            black = image.pixel(x, y) == qRgb(0, 0, 0);
    QVERIFY(black);
}

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
