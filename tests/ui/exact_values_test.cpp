// SPDX-License-Identifier: MIT
// 유틸리티 › 정의값으로 계산 (MenuExactValues) driven through the real window: off at
// start, switching the main window, the all-units window and the finder's picks both
// ways at once, the mark it leaves, the result field's tooltip, the all-units window's
// column of the definitions' results, and tooltips that wrap.
#include "AllUnitsWindow.h"
#include "Controls.h"
#include "CoreText.h"
#include "Definitions.h"
#include "ErrorReport.h"
#include "MainWindow.h"
#include "StartedForm.h"
#include "Tooltip.h"
#include "UnitFinder.h"

#include <QAction>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace mervalo;

namespace {

// Compared letter for letter with windowTitle(), so the two blanks after the name count. While the
// mode is on, the window is expected to append " · 정의값으로 계산" to this text.
const QString kCaption = QStringLiteral("Mervalo  - 시험용 판(1998년 4월 2일)");


// Compares the label's UTF-8 bytes with the catalogue's entries and returns the index, which the
// tests use both as a list row and as a grid row. No match gives -1, which the callers pass on
// unchecked, so a label written in a test has to match the catalogue exactly.
int PositionOf(int id, const QString& label) {
    const QByteArray utf8 = label.toUtf8();
    const auto labels = Labels(id);
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (labels[k] == std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))
            return static_cast<int>(k);
    return -1;
}

// Scrolls first because visualItemRect() is in viewport coordinates: the centre of a row out of
// view would lie outside the viewport. The click goes to the viewport, the widget on which the
// list draws its rows.
void ClickRow(UnitListBox* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Chooses category `id`, the two units and the input, and presses Enter.
void Convert(MainWindow& form, int id, const QString& from, const QString& to, const QString& input) {
    // The category comes first because its click refills both lists, and the positions below are
    // positions within `id`. Each of these clicks may already convert whatever text the input
    // holds at that moment, so the result counts only after the Return at the end.
    QTest::mouseClick(form.CategoryButton(id), Qt::LeftButton);
    ClickRow(form.fromList(), PositionOf(id, from));
    ClickRow(form.toList(), PositionOf(id, to));
    form.input()->setFocus();
    // Selecting and deleting empties the field even when `input` is empty. keyClicks() with an
    // empty string sends no key at all, so the old text would stay without the Delete.
    form.input()->selectAll();
    QTest::keyClick(form.input(), Qt::Key_Delete);
    QTest::keyClicks(form.input(), input);
    QTest::keyClick(form.input(), Qt::Key_Return);
}

// Computes what the window should show straight from the conversion core, with a state of its own
// so that nothing the window remembers can affect it. The separator and the 7 must produce the
// same format as the window's result field, since the two texts are compared. A ConversionError is
// not caught here.
QString Expected(int id, const QString& from, const QString& to, const QString& input, Values values) {
    ConversionState scratch;
    return FromUtf8(ConvertText(Category(id), PositionOf(id, from), PositionOf(id, to),
                                input.toStdString(), scratch, ".", 7, values));
}

// A mark on the result is on screen: the field's button that draws it is visible (it
// does not follow its action's visibility by itself).
bool Shown(const QAction* mark) {
    // The result field itself is also among the objects associated with the action; the cast
    // passes over it and picks out the button. isVisible() also requires the button's parents to
    // be visible, so this works only on a window that has been shown.
    bool drawn = false;
    for (QObject* shown : mark->associatedObjects())
        if (auto* button = qobject_cast<QToolButton*>(shown)) drawn = drawn || button->isVisible();
    return drawn;
}

// Reads the column from top to bottom. Each row must have an item there, because item() returns
// null for a cell that was never filled.
QStringList Column(const QTableWidget* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) texts << grid->item(row, column)->text();
    return texts;
}

// Every control of the window with its place, size and text, to show that the switch
// moves, resizes and renames none of them.
// Every named control with its place, text and visibility; the mode's own badge aside.
QStringList Layout(const MainWindow& form) {
    QStringList out;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        // Unnamed widgets are left out. The result field is skipped because its text is meant to
        // change with the mode, for example 907.441 to 907.1847; its width is added separately at
        // the end. modeBadge() may still be null here, in which case the comparison matches no
        // widget.
        if (w->objectName().isEmpty() || w == form.result() || w == form.modeBadge()) continue;
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
        if (auto* button = qobject_cast<const QPushButton*>(w)) text = button->text();
        if (auto* edit = qobject_cast<const QLineEdit*>(w)) text = edit->text();
        const QRect g = w->geometry();
        out << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                   .arg(w->objectName())
                   .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                   .arg(w->isVisible())
                   .arg(text);
    }
    out << QStringLiteral("Edit2 %1").arg(form.result()->geometry().width());
    return out;
}

}  // namespace

// Each test builds its own window, and QTest calls init() and cleanup() around each data row. A
// function named with _data fills the table from which the function of the same name reads its
// values with QFETCH.
class ExactValuesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void offAtStartAndNotRemembered();
    void switchesTheResultBothWaysAtOnce_data();
    void switchesTheResultBothWaysAtOnce();
    void markShowsWithoutMovingAnything();
    void failedInputIsNotReadAgain();
    void resultTooltipGivesTheOtherValues_data();
    void resultTooltipGivesTheOtherValues();
    void allUnitsSwitchesBothWaysAtOnce();
    void allUnitsColumnIsTheDefinitionsForEveryRow_data();
    void allUnitsColumnIsTheDefinitionsForEveryRow();
    void finderPickConvertsByTheChoice();
    void longUnitTooltipWraps();
    void deviationMarkShowsWhereTheModesDiffer_data();
    void deviationMarkShowsWhereTheModesDiffer();
    void deviationMarkSwitchesTheMode();
    void belowAbsoluteZeroIsMarked_data();
    void belowAbsoluteZeroIsMarked();
    void wrappingKeepsEveryWord_data();
    void wrappingKeepsEveryWord();

private:
    // Messages caught from the error reporter during the current test. Most tests end by requiring
    // the list to be empty, which shows that no step raised an error unnoticed.
    QStringList reports_;
};

// Collects reported errors as text so that a test can inspect them. The lambda captures `this`,
// which is why cleanup() has to take it out again.
void ExactValuesTest::init() {
    reports_.clear();
    SetErrorReporter([this](const QString& text) { reports_ << text; });
}

void ExactValuesTest::cleanup() { SetErrorReporter({}); }

void ExactValuesTest::offAtStartAndNotRemembered() {
    {
        // The inner scope destroys this window before the second one is built, so the check below
        // sees a truly fresh start and not a state shared between two open windows.
        auto form = StartedForm();
        QVERIFY(form->actions().exactValues->isCheckable());
        QVERIFY(!form->actions().exactValues->isChecked());
        QCOMPARE(form->ValuesChoice(), Values::Table);
        QCOMPARE(form->windowTitle(), kCaption);
        QCOMPARE(form->actions().exactValues->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
        form->actions().exactValues->trigger();
        QCOMPARE(form->ValuesChoice(), Values::Definitions);
    }
    // Mervalo keeps no settings: the next window starts with the table again.
    auto again = StartedForm();
    QVERIFY(!again->actions().exactValues->isChecked());
    QCOMPARE(again->windowTitle(), kCaption);
    QVERIFY(reports_.isEmpty());
}

// Table and definition results for the same input. For the ice point, 0 ℃ gives 273 with the
// table's offset and 273.15 with the defined one. For the short ton, the defined 907.18474 kg is
// shown as 907.1847. The last row has equal texts in both modes and shows that switching leaves
// such a result alone.
void ExactValuesTest::switchesTheResultBothWaysAtOnce_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("defined");
    QTest::newRow("acre") << 2 << "에이커" << "m²" << "1" << "4046.846" << "4046.856";
    QTest::newRow("ice point") << 15 << "섭씨[C]" << "절대[K]" << "0" << "273" << "273.15";
    QTest::newRow("short ton") << 7 << "US ton" << "kg" << "1" << "907.441" << "907.1847";
    QTest::newRow("petroleum barrels") << 4 << "bbl/day" << "m³/day" << "1000" << "119.2373"
                                       << "158.9873";
    QTest::newRow("same either way") << 1 << "meter" << "inch" << "1" << "39.37008" << "39.37008";
}

// Walks one window through off, on, a list click, off and on again by the keyboard. The result is
// compared after each step, so a switch that only takes effect at the next conversion fails at the
// first trigger().
void ExactValuesTest::switchesTheResultBothWaysAtOnce() {
    QFETCH(int, id);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, table);
    QFETCH(QString, defined);
    auto form = StartedForm();
    Convert(*form, id, from, to, input);
    QCOMPARE(form->result()->text(), table);
    form->actions().exactValues->trigger();  // on: at once, no Enter needed
    QCOMPARE(form->result()->text(), defined);
    QCOMPARE(form->input()->text(), input);
    // Every later conversion uses the definitions too, a list click as Enter.
    ClickRow(form->toList(), PositionOf(id, to));
    QCOMPARE(form->result()->text(), defined);
    form->actions().exactValues->trigger();  // off again
    QCOMPARE(form->result()->text(), table);
    // The key does the same from the input field.
    QTest::keyClick(form->input(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form->actions().exactValues->isChecked());
    QCOMPARE(form->result()->text(), defined);
    QVERIFY(reports_.isEmpty());
}

void ExactValuesTest::markShowsWithoutMovingAnything() {
    auto form = StartedForm();
    Convert(*form, 7, QStringLiteral("US ton"), QStringLiteral("kg"), QStringLiteral("1"));
    const QStringList before = Layout(*form);
    // The badge may not exist until the mode is first switched on, so both null and hidden pass
    // here. From the first trigger() on it must exist, and it is used below without a null check.
    QVERIFY(!form->modeBadge() || !form->modeBadge()->isVisible());
    form->actions().exactValues->trigger();
    QCOMPARE(form->windowTitle(), kCaption + QStringLiteral(" · 정의값으로 계산"));
    QCOMPARE(Layout(*form), before);
    QCOMPARE(form->heading()->text(), QStringLiteral("질량"));
    // The mode is in sight inside the window too, and told to a screen reader.
    QVERIFY(form->modeBadge()->isVisible());
    QCOMPARE(form->result()->accessibleDescription(), QStringLiteral("정의값으로 계산 중"));
    const QRect badge = form->modeBadge()->geometry();
    // Only direct children of the badge's parent are compared, because geometry() is relative to
    // the parent and rectangles of widgets with different parents cannot be intersected
    // meaningfully. Hidden siblings may share the space.
    for (const QWidget* sibling : form->modeBadge()->parentWidget()->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly))
        if (sibling != form->modeBadge() && sibling->isVisible())
            QVERIFY2(!sibling->geometry().intersects(badge), qPrintable(sibling->objectName()));
    form->actions().exactValues->trigger();
    QCOMPARE(form->windowTitle(), kCaption);
    QCOMPARE(Layout(*form), before);
    QVERIFY(!form->modeBadge()->isVisible());
    QCOMPARE(form->result()->accessibleDescription(), QString());
}

// An input that did not convert is not read again by the switch: no error box, and the
// result field keeps what it had.
void ExactValuesTest::failedInputIsNotReadAgain() {
    auto form = StartedForm();
    // A good conversion comes first, so that the window holds an earlier input which the switch
    // could wrongly convert again. The second call then fails on "abc".
    Convert(*form, 2, QStringLiteral("에이커"), QStringLiteral("m²"), QStringLiteral("1"));
    Convert(*form, 2, QStringLiteral("에이커"), QStringLiteral("m²"), QStringLiteral("abc"));
    // Shows that the failure was reported at all; only then does the empty list after the switch
    // mean that the input was not read a second time.
    QVERIFY(!reports_.isEmpty());
    reports_.clear();
    const QString shown = form->result()->text();
    form->actions().exactValues->trigger();
    QVERIFY(reports_.isEmpty());
    QCOMPARE(form->result()->text(), shown);
    QVERIFY(form->actions().exactValues->isChecked());
}

// In table mode the tip names the definitions' result; in definitions mode it names the table's.
// Where both give the same text there is no tip. The note about a unit without a definition
// belongs to definitions mode alone, as the last row shows: table mode has nothing to add there.
void ExactValuesTest::resultTooltipGivesTheOtherValues_data() {
    QTest::addColumn<bool>("definitions");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("tip");
    QTest::newRow("table, differs") << false << 2 << "에이커" << "m²"
                                    << "정의값으로 계산하면 4046.856 (유틸리티 › 정의값으로 계산)";
    QTest::newRow("table, same") << false << 1 << "meter" << "inch" << "";
    QTest::newRow("definitions, differs") << true << 2 << "에이커" << "m²"
                                          << "표의 값으로 계산하면 4046.846";
    QTest::newRow("definitions, same") << true << 1 << "meter" << "inch" << "";
    QTest::newRow("definitions, no definition")
        << true << 6 << "음속" << "km/hr"
        << "하나로 정해진 정의가 없는 단위(음속)는 표의 값으로 계산했습니다";
    // Both parts apply here: the table's result comes first, then the note about dyne, joined by "
    // · ". The number is computed with Values::Table because the mode under test shows the other
    // one.
    QTest::newRow("definitions, both")
        << true << 7 << "US ton" << "dyne"
        << QStringLiteral("표의 값으로 계산하면 ") +
               Expected(7, QStringLiteral("US ton"), QStringLiteral("dyne"),
                        QStringLiteral("1"), Values::Table) +
               QStringLiteral(" · 하나로 정해진 정의가 없는 단위(dyne)는 표의 값으로 계산했습니다");
    QTest::newRow("table, no definition") << false << 6 << "음속" << "km/hr" << "";
}

void ExactValuesTest::resultTooltipGivesTheOtherValues() {
    QFETCH(bool, definitions);
    QFETCH(int, id);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, tip);
    auto form = StartedForm();
    // setChecked() sends toggled() but not triggered(), unlike the trigger() used elsewhere, so
    // the window has to follow the checked state however it was set.
    form->actions().exactValues->setChecked(definitions);
    Convert(*form, id, from, to, QStringLiteral("1"));
    QCOMPARE(form->result()->toolTip(), tip);
    // Shown on hovering, wrapped where long.
    if (!tip.isEmpty()) {
        const QPoint at = form->result()->rect().center();
        // The help event is sent directly, which avoids waiting for the hover delay. Line breaks
        // are turned back into blanks before comparing, because wrapping replaces blanks with
        // them.
        QHelpEvent hover(QEvent::ToolTip, at, form->result()->mapToGlobal(at));
        QApplication::sendEvent(form->result(), &hover);
        QTRY_COMPARE(QString(QToolTip::text()).replace(u'\n', u' '), tip);
        QToolTip::hideText();
    }
    // An empty input leaves nothing to say.
    Convert(*form, id, from, to, QString());
    QCOMPARE(form->result()->toolTip(), QString());
    QVERIFY(reports_.isEmpty());
}

void ExactValuesTest::allUnitsSwitchesBothWaysAtOnce() {
    auto form = StartedForm();
    Convert(*form, 2, QStringLiteral("에이커"), QStringLiteral("m²"), QStringLiteral("1"));
    form->actions().allUnits->trigger();
    AllUnitsWindow* all = form->allUnitsWindow();
    QVERIFY(all && QTest::qWaitForWindowExposed(all));
    const int m2 = PositionOf(2, QStringLiteral("m²"));
    // Column 1 follows the chosen mode, while column 2 holds the definitions' results in both
    // modes. That is why column 2 reads 4046.856 before, during and after the switch, and why the
    // two columns are equal throughout while the mode is on.
    QCOMPARE(all->AllUnitsGrid->item(m2, 1)->text(), QStringLiteral("4046.846"));
    QCOMPARE(all->AllUnitsGrid->item(m2, 2)->text(), QStringLiteral("4046.856"));
    QCOMPARE(all->AllUnitsHeading->text(), QStringLiteral("면적: 1 에이커"));

    form->actions().exactValues->trigger();
    QCOMPARE(all->AllUnitsGrid->item(m2, 1)->text(), QStringLiteral("4046.856"));
    QCOMPARE(Column(all->AllUnitsGrid, 1), Column(all->AllUnitsGrid, 2));
    QCOMPARE(all->AllUnitsHeading->text(), QStringLiteral("면적: 1 에이커 · 정의값으로 계산"));
    QCOMPARE(form->result()->text(), QStringLiteral("4046.856"));

    form->actions().exactValues->trigger();
    QCOMPARE(all->AllUnitsGrid->item(m2, 1)->text(), QStringLiteral("4046.846"));
    QCOMPARE(all->AllUnitsGrid->item(m2, 2)->text(), QStringLiteral("4046.856"));
    QCOMPARE(all->AllUnitsHeading->text(), QStringLiteral("면적: 1 에이커"));

    // Switched while closed, it shows the choice when opened again.
    all->close();
    // The same pointer is used after close(), so closing must leave the window object alive and
    // the menu item must show that object again. The mode goes from off to on while it is closed.
    form->actions().exactValues->trigger();
    form->actions().allUnits->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(all));
    QCOMPARE(all->AllUnitsGrid->item(m2, 1)->text(), QStringLiteral("4046.856"));
    // A copy takes the unit and the value shown, as before.
    all->AllUnitsGrid->clearSelection();
    // The old selection is cleared first so that the copy holds one row. The text is the unit, a
    // tab, the value of column 1 and a line break; the definitions' column is not included.
    all->AllUnitsGrid->selectRow(m2);
    QCOMPARE(all->SelectedRowsText(), QStringLiteral("m²\t4046.856\n"));
    all->close();
    QVERIFY(reports_.isEmpty());
}

void ExactValuesTest::allUnitsColumnIsTheDefinitionsForEveryRow_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("input");
    QTest::newRow("length") << 1 << "mile" << "2.5";
    QTest::newRow("flow") << 4 << "bbl/day" << "1000";
    QTest::newRow("velocity, a unit without definition") << 6 << "음속" << "1";
    QTest::newRow("temperature") << 15 << "화씨[F]" << "-40";
    // 1E4931 still fits an 80-bit long double, whose limit is about 1.19E4932, but in metres it
    // would be 1E4934. Smaller units therefore give an error message in their row instead of a
    // number.
    QTest::newRow("overflow") << 1 << "km" << "1E4931";
}

void ExactValuesTest::allUnitsColumnIsTheDefinitionsForEveryRow() {
    QFETCH(int, id);
    QFETCH(QString, from);
    QFETCH(QString, input);
    auto form = StartedForm();
    QTest::mouseClick(form->CategoryButton(id), Qt::LeftButton);
    ClickRow(form->fromList(), PositionOf(id, from));
    form->input()->setText(input);
    QTest::keyClick(form->input(), Qt::Key_Return);
    // Pressing Enter may already have reported an error: in the overflow row the target is the
    // first unit, nm. Clearing here makes the final check concern the all-units window alone,
    // which must show failures in its rows and report none.
    reports_.clear();
    form->actions().allUnits->trigger();
    AllUnitsWindow* all = form->allUnitsWindow();
    QVERIFY(all && QTest::qWaitForWindowExposed(all));
    QCOMPARE(all->AllUnitsGrid->horizontalHeaderItem(2)->text(), QStringLiteral("정의값"));
    const int source = PositionOf(id, from);
    for (int row = 0; row < EntryCount(id); ++row) {
        // A fresh state for each row keeps one conversion from influencing the next. If the
        // conversion throws, the expected cell text is the error's message with a final period.
        ConversionState scratch;
        QString want;
        try {
            want = FromUtf8(ConvertText(Category(id), source, row, input.toStdString(), scratch,
                                        ".", 7, Values::Definitions));
        } catch (const ConversionError& e) {
            want = WithFinalPeriod(FromUtf8(e.message()));
        }
        QCOMPARE(all->AllUnitsGrid->item(row, 2)->text(), want);
        // A row that leans on a table factor says so.
        const bool leans = id != kTemperatureCategory &&
                           (!HasDefinition(id, source) || !HasDefinition(id, row));
        // One unit without a definition is enough, whether source or target. With 음속 as the
        // source, all rows carry a tooltip, its own row included. Temperature is excluded before
        // HasDefinition() is asked.
        QCOMPARE(all->AllUnitsGrid->item(row, 2)->toolTip().isEmpty(), !leans);
    }
    all->close();
    QVERIFY(reports_.isEmpty());
}

void ExactValuesTest::finderPickConvertsByTheChoice() {
    auto form = StartedForm();
    form->actions().exactValues->trigger();
    form->actions().findUnit->trigger();
    UnitFinder* finder = form->unitFinder();
    QVERIFY(finder);
    finder->FindText->setText(QStringLiteral("US ton"));
    // The finder lists a unit as its label, a dash and its category. The first item is the one
    // that Return is expected to take, so the order of the matches matters.
    QCOMPARE(finder->FindList->item(0)->text(), QStringLiteral("US ton — 질량"));
    QTest::keyClick(finder->FindText, Qt::Key_Return);  // as the source unit
    QCOMPARE(form->currentCategory(), 7);
    const QString kg = QStringLiteral("kg");
    ClickRow(form->toList(), PositionOf(7, kg));
    QCOMPARE(form->result()->text(), QStringLiteral("907.1847"));
    // The pick itself converted by the definitions: from US ton to the first unit.
    form->actions().findUnit->trigger();
    finder->FindText->setText(QStringLiteral("acre"));
    QTest::keyClick(finder->FindText, Qt::Key_Return, Qt::ShiftModifier);  // as the target
    // The target pick moves the window to category 2, where the source is expected to be barn. The
    // English "acre" must lead to the unit whose label is 에이커.
    QCOMPARE(form->result()->text(),
             Expected(2, QStringLiteral("barn"), QStringLiteral("에이커"), QStringLiteral("1"),
                      Values::Definitions));
    QVERIFY(reports_.isEmpty());
}

// The longest tooltip, the Korean refrigeration ton's, is shown in lines no wider than
// kTipWidth, in a tooltip no wider than that and its margins.
void ExactValuesTest::longUnitTooltipWraps() {
    auto form = StartedForm();
    QTest::mouseClick(form->CategoryButton(11), Qt::LeftButton);
    const int ton = PositionOf(11, QStringLiteral("냉동톤"));
    UnitListBox* list = form->fromList();
    QListWidgetItem* row = list->item(ton);
    list->scrollToItem(row);
    const QPoint at = list->visualItemRect(row).center();
    QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString shown = QToolTip::text();
    const QString tip = FromUtf8(UnitTooltip(11, ton));
    QCOMPARE(QString(shown).replace(u'\n', u' '), tip);
    const QFontMetrics metrics(QToolTip::font());
    // Guards the test itself: if the tip became short, the checks on the lines would pass without
    // any wrapping. A text more than two lines wide is then expected to take at least three.
    QVERIFY(metrics.horizontalAdvance(tip) > 2 * kTipWidth);  // it did need wrapping
    const QStringList lines = shown.split(u'\n');
    QVERIFY(lines.size() >= 3);
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= kTipWidth, qPrintable(line));
    // QTipLabel is Qt's private tooltip widget, so it can only be recognised by class name among
    // the top-level widgets. The 40 pixels allow for its margins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            QVERIFY2(w->width() <= kTipWidth + 40, qPrintable(QString::number(w->width())));
    QToolTip::hideText();
}

void ExactValuesTest::wrappingKeepsEveryWord_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("short stays one line") << "1 inch = 0.0254 m";
    QTest::newRow("long Korean") << QString::fromStdString(UnitTooltip(11, 13));
    // The 200 letters have no blank to break at, so this word has to stay whole on a line wider
    // than the limit.
    QTest::newRow("one word wider than a line")
        << QStringLiteral("a ") + QString(200, u'x') + QStringLiteral(" b");
    QTest::newRow("empty") << "";
}

// Wrapping may only turn blanks into line breaks, so reversing that must give back the original
// text. A line may exceed kTipWidth only when it holds no blank, and a text that fits must come
// back without a break. The empty text splits into one empty line and passes.
void ExactValuesTest::wrappingKeepsEveryWord() {
    QFETCH(QString, text);
    const QFontMetrics metrics(QToolTip::font());
    const QString wrapped = WrappedText(text, metrics);
    QCOMPARE(QString(wrapped).replace(u'\n', u' '), text);
    for (const QString& line : wrapped.split(u'\n'))
        QVERIFY(metrics.horizontalAdvance(line) <= kTipWidth || !line.contains(u' '));
    if (metrics.horizontalAdvance(text) <= kTipWidth) QVERIFY(!wrapped.contains(u'\n'));
}

// ---- Marks on the result ----

void ExactValuesTest::deviationMarkShowsWhereTheModesDiffer_data() {
    QTest::addColumn<bool>("definitions");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tip");  // empty: no mark
    // The percentage is the table's deviation from the definition, so it has the same sign in both
    // modes: about 0.01 less in 4046.856 is −0.00025 %. The row marked far off gives only the
    // start of its text, which suffices because the test uses contains().
    QTest::newRow("table, differs") << false << 2 << "에이커" << "m²" << "1"
                                    << "정의값 4046.856, 표값과 −0.00025 % (누르면 정의값으로 계산)";
    QTest::newRow("definitions, differs") << true << 2 << "에이커" << "m²" << "1"
                                          << "표값 4046.846, 정의값과 −0.00025 % (누르면 표값으로 계산)";
    QTest::newRow("table, far off") << false << 11 << "냉동톤" << "kW" << "1" << "표값과 −";
    QTest::newRow("same digits") << false << 1 << "meter" << "inch" << "1" << "";
    QTest::newRow("no definition") << false << 6 << "음속" << "km/hr" << "1" << "";
    QTest::newRow("no input") << false << 2 << "에이커" << "m²" << "" << "";
}

void ExactValuesTest::deviationMarkShowsWhereTheModesDiffer() {
    QFETCH(bool, definitions);
    QFETCH(int, id);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, tip);
    auto form = StartedForm();
    auto* mark = Child<QAction>(*form, "DeviationMark");
    // The mark exists as an action from the start but must not be drawn until a conversion calls
    // for it.
    QVERIFY(!Shown(mark));
    form->actions().exactValues->setChecked(definitions);
    Convert(*form, id, from, to, input);
    QCOMPARE(Shown(mark), !tip.isEmpty());
    if (!tip.isEmpty()) {
        QVERIFY2(mark->toolTip().contains(tip), qPrintable(mark->toolTip()));
        // Shown inside the result field, which keeps its place and size.
        QCOMPARE(form->result()->actions().count(mark), 1);
        QCOMPARE(form->result()->geometry(), QRect(176, 24, 161, 21));
    }
    // A failed input clears the mark with the result.
    form->input()->setText(QStringLiteral("abc"));
    // Replaces the collecting reporter, as the error is expected here and its text does not
    // matter. init() installs the collecting one again for the next row.
    SetErrorReporter([](const QString&) {});
    QTest::keyClick(form->input(), Qt::Key_Return);
    QVERIFY(!Shown(mark));
}

void ExactValuesTest::deviationMarkSwitchesTheMode() {
    auto form = StartedForm();
    Convert(*form, 2, QStringLiteral("에이커"), QStringLiteral("m²"), QStringLiteral("1"));
    auto* mark = Child<QAction>(*form, "DeviationMark");
    QVERIFY(Shown(mark));
    // Triggering the action stands for pressing the mark. It must switch the menu item as well as
    // the result, so that the two cannot disagree about the mode.
    mark->trigger();
    QVERIFY(form->actions().exactValues->isChecked());
    QCOMPARE(form->result()->text(), QStringLiteral("4046.856"));
    QVERIFY(Shown(mark));  // now pointing back at the table
    mark->trigger();
    QVERIFY(!form->actions().exactValues->isChecked());
    QCOMPARE(form->result()->text(), QStringLiteral("4046.846"));
}

// The mode decides where zero lies. With the table, -300 ℃ is -300 + 273 = -27 K and marked, while
// -273 ℃ is exactly 0 and not marked. With the definitions, -273.1 ℃ is 0.05 K and passes, but
// -273.2 ℃ is -0.05 K. For -5 K in Fahrenheit the table gives (-5 - 273) × 1.8 + 32 = -468.4.
void ExactValuesTest::belowAbsoluteZeroIsMarked_data() {
    QTest::addColumn<bool>("definitions");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("marked");
    QTest::newRow("celsius below -273") << false << "섭씨[C]" << "절대[K]" << "-300" << "-27" << true;
    QTest::newRow("kelvin below 0") << false << "절대[K]" << "화씨[F]" << "-5" << "-468.4" << true;
    QTest::newRow("the table's own zero") << false << "섭씨[C]" << "절대[K]" << "-273" << "0" << false;
    QTest::newRow("above the defined zero") << true << "섭씨[C]" << "절대[K]" << "-273.1" << "0.05" << false;
    QTest::newRow("below the defined zero") << true << "섭씨[C]" << "절대[K]" << "-273.2" << "-0.05" << true;
    QTest::newRow("warm") << false << "섭씨[C]" << "화씨[F]" << "20" << "68" << false;
}

void ExactValuesTest::belowAbsoluteZeroIsMarked() {
    QFETCH(bool, definitions);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(bool, marked);
    auto form = StartedForm();
    form->actions().exactValues->setChecked(definitions);
    Convert(*form, kTemperatureCategory, from, to, input);
    QCOMPARE(form->result()->text(), result);
    auto* mark = Child<QAction>(*form, "BelowAbsoluteZero");
    QCOMPARE(Shown(mark), marked);
    if (marked) QVERIFY2(mark->toolTip().contains(QStringLiteral("절대영도")), qPrintable(mark->toolTip()));
    // Another category's conversion takes the mark away.
    Convert(*form, 1, QStringLiteral("meter"), QStringLiteral("inch"), QStringLiteral("1"));
    QVERIFY(!Shown(mark));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the class is declared in this .cpp file and not in a header.
QTEST_MAIN(ExactValuesTest)
#include "exact_values_test.moc"
