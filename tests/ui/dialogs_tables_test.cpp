// SPDX-License-Identifier: MIT
// The reference tables dialog: layout, both tables and switching in place. Expected
// texts come from the reference sheet, not from the table arrays.
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "Fonts.h"
#include "ReferenceTables.h"

using namespace mervalo;

namespace {

// The header captions are padded with leading spaces; giving the number makes an expected width
// readable, as in Blanks(16).
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Reads the grid by the reference sheet's numbering. For example, gridRow 13 reads item row 12,
// and gridRow 0 reads the horizontal header.
QString Cell(const ReferenceTablesDialog& dialog, int gridRow, int column) {
    // Grid row 0 is the column header; grid row r >= 1 is table row r - 1.
    if (gridRow == 0)
        return dialog.ConstGrid->horizontalHeaderItem(column)->text();
    const QTableWidgetItem* item = dialog.ConstGrid->item(gridRow - 1, column);
    // A missing item gives a marker and not an empty string, so rows with a blank name, such as
    // constants row 13, pass only if the cell holds a real item with empty text.
    return item ? item->text() : QStringLiteral("<no item>");
}

}  // namespace

// Each test creates its own dialog on the stack and reads its public controls, so the tests share
// no state and can run in any order.
class TablesDialogTest : public QObject {
    Q_OBJECT

private slots:
    void hasFixedLayout();
    void gridStartsWithFocus();
    void constantsShowEveryRowAsWritten_data();
    void constantsShowEveryRowAsWritten();
    void prefixesShowOneAndExponent_data();
    void prefixesShowOneAndExponent();
    void microIsGreekMuEverywhere();
    void switchButtonSwapsTablesBothWays();
    void switchShowsTheNewTableFromItsFirstRow();
    void cellsCannotBeEdited();
    void returnButtonClosesWithAccept();
};

void TablesDialogTest::hasFixedLayout() {
    ReferenceTablesDialog dialog(TableMode::Constants);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" 테이블"));
    QCOMPARE(dialog.size(), QSize(444, 348));
    // Equal minimum and maximum sizes are what stop the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.font().pixelSize(), 13);
    // Compared with what KoreanFont returns, not with a fixed name, so the check follows whichever
    // family that function picks.
    QCOMPARE(dialog.font().family(), KoreanFont(GulimFamilies(), 13).family());

    QCOMPARE(dialog.Panel1->geometry(), QRect(0, 0, 444, 41));
    QCOMPARE(dialog.TableName->pos(), QPoint(8, 8));
    QCOMPARE(dialog.TableName->font().pixelSize(), 21);
    QVERIFY(dialog.TableName->font().bold());
    QVERIFY(dialog.TableName->font().italic());
    QCOMPARE(dialog.BtnTableChange->geometry(), QRect(232, 8, 99, 25));
    QCOMPARE(dialog.BitBtn1->geometry(), QRect(336, 8, 97, 25));
    QCOMPARE(dialog.BitBtn1->text(), QStringLiteral("복귀"));
    // The grid starts where the panel ends and fills the rest: 41 + 307 = 348, the dialog's
    // height. Changing one of these numbers means changing the others.
    QCOMPARE(dialog.ConstGrid->geometry(), QRect(0, 41, 444, 307));

    QTableWidget* grid = dialog.ConstGrid;
    QCOMPARE(grid->columnCount(), 2);
    // Two columns of 210 take 420 of the 444 pixels, which leaves 24 for the frame and the
    // vertical scroll bar.
    QCOMPARE(grid->columnWidth(0), 210);
    QCOMPARE(grid->columnWidth(1), 210);
    QCOMPARE(grid->rowHeight(0), 18);
    // The default size matters beside the height of row 0, because rows added later by a switch to
    // the longer table take their height from it.
    QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 18);
    QVERIFY(grid->verticalHeader()->isHidden());
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(grid->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);

    // Every control carries its name for lookups.
    for (const char* name : {"Panel1", "TableName", "BtnTableChange", "BitBtn1", "ConstGrid"})
        QVERIFY2(dialog.findChild<QWidget*>(QString::fromLatin1(name)), name);
    QCOMPARE(dialog.objectName(), QStringLiteral("FrmConst"));

    // Both columns fit side by side: no horizontal scrolling is needed.
    dialog.show();
    // The viewport width and the scroll range depend on a finished layout, so they are read only
    // after the window has been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(grid->viewport()->width() >= 420);
    // 34 rows of 18 pixels need 612, about twice the grid's 307.
    QVERIFY(grid->verticalScrollBar()->maximum() > 0);  // 34 rows do not fit: it scrolls
}

void TablesDialogTest::gridStartsWithFocus() {
    ReferenceTablesDialog dialog(TableMode::Constants);
    dialog.show();
    // Waits for activation, not just exposure: QApplication::focusWidget() reports nothing while
    // no window of the application is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.ConstGrid));
    // Focus order: 복귀, then the switch button, then the grid.
    QCOMPARE(dialog.BitBtn1->nextInFocusChain(), static_cast<QWidget*>(dialog.BtnTableChange));
}

// A sample of rows picked for their difficulty: the padded header, the first and last rows, blank
// names that continue the entry above, superscripts, Greek letters and Hangul. Spelling is matched
// letter for letter.
void TablesDialogTest::constantsShowEveryRowAsWritten_data() {
    QTest::addColumn<int>("gridRow");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("header") << 0 << Blanks(16) + QStringLiteral("상수 명칭")
                            << Blanks(20) + QStringLiteral("상수값");
    QTest::newRow("1 Avogadro") << 1 << "Avogadro Number" << "6.024E+23 개/mole";
    QTest::newRow("3 Bohr radus") << 3 << "Bohr radus" << "5.29167E-11 m";
    QTest::newRow("9 Euler tau") << 9 << "Euler constant(τ)" << "0.577215665";
    QTest::newRow("10 Faraday") << 10 << "Faraday constant" << "9.6487 C/mole";
    QTest::newRow("12 gas J/mile.K") << 12 << "Gas constant(R)" << "8.315 J/mile.K";
    // The empty name marks a further value of the gas constant from row 12, given in another unit.
    QTest::newRow("13 gas continued") << 13 << "" << "8.315 kJ/kmole.K";
    QTest::newRow("14 cube") << 14 << "" << "8.205E-2 m³.atm/kmole.K";
    QTest::newRow("18 g") << 18 << "Gravitational acc(g)" << "9.80665 m/s²";
    QTest::newRow("21 fourth power") << 21 << "" << "3.439E-8 ft⁴/lbf.s⁴";
    QTest::newRow("25 pi") << 25 << "Pi(π)" << "3.141592654";
    QTest::newRow("29 Hangul name") << 29 << "광속(진공상태)" << "2.997925E+8 m/s";
    QTest::newRow("30 sigma") << 30 << "Stefan-Bolzmann(σ)" << "5.6697E-8 W/(m.K²)²";
    QTest::newRow("31 Btu") << 31 << "" << "0.1714E-8 Btu/hr-ft²-R⁴";
    QTest::newRow("34 last") << 34 << "Zeeman splitting" << "46.6858 /m.T";
}

// Runs once per data row with a new dialog each time, so the titles and the row count are checked
// again for every row.
void TablesDialogTest::constantsShowEveryRowAsWritten() {
    QFETCH(int, gridRow);
    QFETCH(QString, name);
    QFETCH(QString, value);
    ReferenceTablesDialog dialog(TableMode::Constants);
    QCOMPARE(dialog.TableName->text(), QStringLiteral("상수 테이블"));
    QCOMPARE(dialog.BtnTableChange->text(), QStringLiteral("접두어 크기"));
    // 35 grid rows: the header row plus 34 data rows.
    QCOMPARE(dialog.ConstGrid->rowCount(), 34);
    // Grid row 34, the last one in the data, reads item row 33.
    QCOMPARE(Cell(dialog, gridRow, 0), name);
    QCOMPARE(Cell(dialog, gridRow, 1), value);
}

// Exponents carry a sign and two digits, as in 1.0E-09, except for the reference row, which reads
// 1.0E0. That row is number 9 of 17, with eight prefixes on either side.
void TablesDialogTest::prefixesShowOneAndExponent_data() {
    QTest::addColumn<int>("gridRow");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("header") << 0 << Blanks(14) + QStringLiteral("접두어 명칭")
                            << Blanks(17) + QStringLiteral("접두어 값");
    QTest::newRow("1 atto") << 1 << "1 a(atto)" << "1.0E-18";
    QTest::newRow("4 nano") << 4 << "1 n(nano)" << "1.0E-09";
    QTest::newRow("5 micro") << 5 << "1 μ(micro)" << "1.0E-06";
    QTest::newRow("6 mili") << 6 << "1 m(mili)" << "1.0E-03";
    QTest::newRow("9 reference") << 9 << "1 (기준값)" << "1.0E0";
    QTest::newRow("10 deca") << 10 << "1 d(deca)" << "1.0E+01";
    QTest::newRow("13 mega") << 13 << "1 M(mega)" << "1.0E+06";
    QTest::newRow("17 exa") << 17 << "1 E(exa)" << "1.0E+18";
}

void TablesDialogTest::prefixesShowOneAndExponent() {
    QFETCH(int, gridRow);
    QFETCH(QString, name);
    QFETCH(QString, value);
    ReferenceTablesDialog dialog(TableMode::Prefixes);
    QCOMPARE(dialog.TableName->text(), QStringLiteral("접두어 크기"));
    QCOMPARE(dialog.BtnTableChange->text(), QStringLiteral("상수 테이블"));
    // 18 grid rows: the header row plus 17 data rows.
    QCOMPARE(dialog.ConstGrid->rowCount(), 17);
    QCOMPARE(Cell(dialog, gridRow, 0), name);
    QCOMPARE(Cell(dialog, gridRow, 1), value);
}

void TablesDialogTest::microIsGreekMuEverywhere() {
    for (TableMode mode : {TableMode::Constants, TableMode::Prefixes}) {
        ReferenceTablesDialog dialog(mode);
        int mus = 0;
        // The bound is inclusive because Cell counts the header as row 0: with 17 data rows the
        // loop visits 0 to 17, and stopping one short would miss the last row.
        for (int row = 0; row <= dialog.ConstGrid->rowCount(); ++row)
            for (int column = 0; column < 2; ++column) {
                const QString text = Cell(dialog, row, column);
                // U+00B5 and U+03BC look alike on screen but compare as different characters, so a
                // mix-up would show only in searches and comparisons.
                QVERIFY2(!text.contains(QChar(0x00B5)), qPrintable(text));  // micro sign
                mus += text.count(QChar(0x03BC));
            }
        // The single mu is the one in "1 μ(micro)"; the constants table has none. The count also
        // guards against a check that passes because the letter was lost altogether.
        QCOMPARE(mus, mode == TableMode::Prefixes ? 1 : 0);
    }
}

// Goes from constants to prefixes and back in one dialog. Each half checks the title, the button,
// the row count, a header and some cells, because all of them have to change together.
void TablesDialogTest::switchButtonSwapsTablesBothWays() {
    ReferenceTablesDialog dialog(TableMode::Constants);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QTest::mouseClick(dialog.BtnTableChange, Qt::LeftButton);
    QVERIFY(dialog.Mode() == TableMode::Prefixes);
    QCOMPARE(dialog.TableName->text(), QStringLiteral("접두어 크기"));
    QCOMPARE(dialog.BtnTableChange->text(), QStringLiteral("상수 테이블"));
    QCOMPARE(dialog.ConstGrid->rowCount(), 17);
    QCOMPARE(Cell(dialog, 0, 0), Blanks(14) + QStringLiteral("접두어 명칭"));
    QCOMPARE(Cell(dialog, 9, 1), QStringLiteral("1.0E0"));
    // The click went to the button, yet the grid must have the focus afterwards, so that the
    // keyboard scrolls the new table at once.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.ConstGrid));
    QVERIFY(dialog.isVisible());

    QTest::mouseClick(dialog.BtnTableChange, Qt::LeftButton);
    QVERIFY(dialog.Mode() == TableMode::Constants);
    QCOMPARE(dialog.TableName->text(), QStringLiteral("상수 테이블"));
    QCOMPARE(dialog.BtnTableChange->text(), QStringLiteral("접두어 크기"));
    // Growing from 17 back to 34 rows is the harder direction, as rows beyond the 17th need new
    // cells.
    QCOMPARE(dialog.ConstGrid->rowCount(), 34);
    QCOMPARE(Cell(dialog, 0, 1), Blanks(20) + QStringLiteral("상수값"));
    // Switching back must also create an item for the blank name; without one, Cell would return
    // its marker and not an empty string.
    QCOMPARE(Cell(dialog, 13, 0), QString());
    QCOMPARE(Cell(dialog, 13, 1), QStringLiteral("8.315 kJ/kmole.K"));
    QCOMPARE(Cell(dialog, 17, 1), QStringLiteral("1.986 Btu/lbmole.R"));  // beyond row 17 of prefixes
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.ConstGrid));
}

void TablesDialogTest::switchShowsTheNewTableFromItsFirstRow() {
    ReferenceTablesDialog dialog(TableMode::Constants);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTableWidget* grid = dialog.ConstGrid;
    QScrollBar* bar = grid->verticalScrollBar();

    // Read to the end of each table, then switch: the other table starts at its top.
    for (const char* title : {"접두어 크기", "상수 테이블", "접두어 크기"}) {
        // For the prefixes this is close: 17 rows of 18 pixels make 306, just under the grid's
        // 307, and it is the header that pushes them past the visible area.
        QVERIFY(bar->maximum() > 0);  // both tables are taller than the grid
        grid->scrollToBottom();
        // Proves that the grid really was at its end; a bar that had never moved would make the
        // check for 0 below meaningless.
        QCOMPARE(bar->value(), bar->maximum());
        QTest::mouseClick(dialog.BtnTableChange, Qt::LeftButton);
        QCOMPARE(dialog.TableName->text(), QString::fromUtf8(title));
        QCOMPARE(bar->value(), 0);
        // Asks which row lies at the viewport's top edge, so the check does not rest on the scroll
        // bar's value alone.
        QCOMPARE(grid->rowAt(0), 0);
    }
}

void TablesDialogTest::cellsCannotBeEdited() {
    ReferenceTablesDialog dialog(TableMode::Constants);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTableWidget* grid = dialog.ConstGrid;
    const QRect cell = grid->visualItemRect(grid->item(0, 1));
    // Item views take mouse events on their viewport, and visualItemRect gives viewport
    // coordinates, so the click goes there and not to the grid.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // F2 and typed characters act on the current cell, so it is set explicitly. Together with the
    // double click, this tries the usual ways to start editing.
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(grid, QStringLiteral("9"));
    // An open cell editor would be a line edit inside the viewport. The text check below also
    // catches an edit that was already committed.
    for (const QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>())
        QVERIFY(!editor->isVisible());
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("6.024E+23 개/mole"));
}

void TablesDialogTest::returnButtonClosesWithAccept() {
    ReferenceTablesDialog dialog(TableMode::Constants);
    // The zero timer is queued now and fires only when exec() has started its loop, so the click
    // reaches a running dialog.
    QTimer::singleShot(0, dialog.BitBtn1, [&dialog] {
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    });
    // If the click failed to close the dialog, this would make exec() return Rejected, and the
    // comparison below would fail. With the dialog as context, the timer is dropped when the
    // dialog is destroyed.
    QTimer::singleShot(5000, &dialog, &QDialog::reject);  // never hang the run
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TablesDialogTest)
#include "dialogs_tables_test.moc"
