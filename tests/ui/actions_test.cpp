// SPDX-License-Identifier: MIT
// The four actions after the utility menu's separator, driven through the real main
// window on the offscreen platform: swapping the units, copying the result, the unit
// finder and the all-units window, from the menu and by their keys.
#include "DerivedUnits.h"
#include "UnitNames.h"
#include "AllUnitsWindow.h"
#include "Controls.h"
#include "CoreText.h"
#include "ErrorReport.h"
#include "MainWindow.h"
#include "StartedForm.h"
#include "UnitFinder.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace mervalo;

namespace {

// Compares the UTF-8 bytes exactly, which is why callers with a QString pass toUtf8().constData().
// Gives -1 when the category has no such label.
int PositionOf(int id, const char* label) {
    const auto labels = Labels(id);
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (labels[k] == label) return static_cast<int>(k);
    return -1;
}

// Scrolls first and only then asks for the rectangle: a row outside the viewport would otherwise
// give a point the click cannot hit. A real click is used so that the window reacts as it does to
// a person.
void ClickRow(UnitListBox* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Replaces the text by key events, as a person would, but presses no Enter. The window has not
// converted the new text yet when this returns; several tests rely on that. An empty `text` leaves
// the field empty.
void TypeInput(MainWindow& form, const QString& text) {
    form.input()->setFocus();
    form.input()->selectAll();
    QTest::keyClick(form.input(), Qt::Key_Delete);
    QTest::keyClicks(form.input(), text);
}

// Key presses one character at a time; QTest::keyClicks takes ASCII only.
void TypeChars(QWidget* widget, const QString& text) {
    // The events carry the character as text with an unknown key code, so Korean letters and "²"
    // work too. They are sent straight to the widget, whatever has the focus, and each is handled
    // before the next, so a field's change handling runs once per character.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// A press and release, then the double click as the platform reports the second press.
void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    // The event takes the position twice, in the widget's own coordinates and on the screen.
    // QTest::mouseClick before it stands for the first press and release, and the release after it
    // ends the second press.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Needs an item in every cell of the column, as each one is dereferenced. Returning the texts in
// row order lets a test compare a whole column at once or look a row up by its index.
QStringList Column(const QTableWidget* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) texts << grid->item(row, column)->text();
    return texts;
}

QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

}  // namespace

// The tests share no window: each builds its own with StartedForm(), so categories, lists and
// results start afresh. What does outlast a test is the clipboard, so the copy tests put a known
// text there first.
class ActionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newWindowsAreBuiltOnlyWhenOpened();
    void windowsCloseWithTheDesktopsKeys();
    void keysFireTheActionsFromTheInputField_data();
    void keysFireTheActionsFromTheInputField();

    void swapThereAndBack_data();
    void swapThereAndBack();
    void swapWithBadInputReportsOnceAndEmptiesResult();

    void copyPutsResultOnClipboard();
    void copyWithEmptyResultDoesNothing();
    void copyTakesTheComputedResultWhateverIsTypedInTheField();

    void finderRanksExactThenPrefixThenContains();
    void finderListsEveryUnitWhoseLabelMatches();
    void finderArrowsMoveHighlightFromTheField();
    void finderEnterTakesUnitAsSource();
    void finderShiftEnterTakesUnitAsTarget();
    void finderDoubleClickAndEnterInListTakeUnit();
    void finderWithinCategoryKeepsOtherList();
    void finderKeepsTheInput();
    void finderTakesADecimalMultiple_data();
    void finderTakesADecimalMultiple();
    void multipleRowGoesWithTheCategory();
    void finderWithBadInputReportsOnce();
    void finderEscapeChangesNothing();
    void finderSuggestsWhenNothingMatches_data();
    void finderSuggestsWhenNothingMatches();
    void finderTakesASuggestion();
    void finderPutsTheShownQuantityFirst_data();
    void finderPutsTheShownQuantityFirst();

    void allUnitsMatchesMainWindowForEveryTarget_data();
    void allUnitsMatchesMainWindowForEveryTarget();
    void allUnitsFollowsInputUnitAndCategory();
    void allUnitsShowsReasonWithoutReport();
    void allUnitsCopiesSelectedRowsTabSeparated();
    void allUnitsKeepsPlaceAndSize();

    void helpAndManPageGiveEveryActionsKey();

private:
    // These two stand outside the slots, so QtTest does not run them as tests. Either may return
    // nullptr, and callers check that with QVERIFY before going on.
    UnitFinder* OpenFinder(MainWindow& form, const QString& query);
    AllUnitsWindow* OpenAllUnits(MainWindow& form);
    // Error texts reported since init() or since a test last cleared them. Comparing the whole
    // list checks the number of reports along with their wording.
    QStringList reports_;
};

void ActionsTest::init() {
    reports_.clear();
    // Reports are collected here so that tests can count them. The lambda holds `this`, so
    // cleanup() has to replace it.
    SetErrorReporter([this](const QString& text) { reports_ << text; });
}

void ActionsTest::cleanup() { SetErrorReporter({}); }

// Opens the finder by its menu action and types the query one character at a time, so the list is
// refilled after each as for a person typing. An empty query types nothing and leaves the field as
// the finder opens it.
UnitFinder* ActionsTest::OpenFinder(MainWindow& form, const QString& query) {
    form.actions().findUnit->trigger();
    UnitFinder* finder = form.unitFinder();
    if (!finder) return nullptr;
    // The offscreen platform activates a newly shown window a little later; typing
    // goes to the focused field either way, so a late activation is not a failure.
    if (!QTest::qWaitFor([finder] { return finder->isActiveWindow(); }))
        qWarning("the finder was not activated; typing into it anyway");
    TypeChars(finder->FindText, query);
    return finder;
}

AllUnitsWindow* ActionsTest::OpenAllUnits(MainWindow& form) {
    form.actions().allUnits->trigger();
    AllUnitsWindow* window = form.allUnitsWindow();
    // Waits for the window to be exposed, not active, since reading the table needs no focus.
    // nullptr stands both for a window that was not made and for one that did not appear in time.
    if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
}

void ActionsTest::newWindowsAreBuiltOnlyWhenOpened() {
    auto form = StartedForm();
    QVERIFY(!form->unitFinder());
    QVERIFY(!form->allUnitsWindow());
    // Searches by object name as well, so a window that was built but not yet handed out by its
    // accessor would be noticed too.
    QVERIFY(!form->findChild<QWidget*>(QStringLiteral("FindUnit")));
    QVERIFY(!form->findChild<QWidget*>(QStringLiteral("AllUnits")));

    UnitFinder* finder = OpenFinder(*form, QString());
    QVERIFY(finder);
    QCOMPARE(finder->objectName(), QStringLiteral("FindUnit"));
    // The public members and the named children must be the same objects, so code that finds them
    // by name and code that uses the members agree.
    QCOMPARE(finder->findChild<QLineEdit*>(QStringLiteral("FindText")), finder->FindText);
    QCOMPARE(finder->findChild<QListWidget*>(QStringLiteral("FindList")), finder->FindList);
    // Esc hides the finder without destroying it: the pointer is still used after this, and
    // reopening must give the same one.
    QTest::keyClick(finder->FindText, Qt::Key_Escape);
    QVERIFY(!finder->isVisible());
    // Opened again, it is the same window, with an empty field.
    form->actions().findUnit->trigger();
    QCOMPARE(form->unitFinder(), finder);
    QVERIFY(finder->isVisible());
    QCOMPARE(finder->FindText->text(), QString());
    finder->reject();

    AllUnitsWindow* all = OpenAllUnits(*form);
    QVERIFY(all);
    QCOMPARE(all->objectName(), QStringLiteral("AllUnits"));
    QCOMPARE(all->findChild<QTableWidget*>(QStringLiteral("AllUnitsGrid")), all->AllUnitsGrid);
    QCOMPARE(all->AllUnitsGrid->columnCount(), 3);
    // Checked both on the window and on the application, so neither its own flag nor another
    // dialog blocks the main window while the table is open.
    QVERIFY(!all->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::windowsCloseWithTheDesktopsKeys() {
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("psi"));
    QVERIFY(finder);
    // A shortcut is matched against the active window, so the keys are sent only after the finder
    // has really become active.
    QApplication::setActiveWindow(finder);
    QVERIFY(QTest::qWaitForWindowActive(finder));
    QTest::keySequence(finder->FindText, QKeySequence(Qt::CTRL | Qt::Key_W));
    QTRY_VERIFY(!finder->isVisible());
    // The window is opened anew for each sequence, since the one before has closed it.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        AllUnitsWindow* all = OpenAllUnits(*form);
        QVERIFY(all);
        QApplication::setActiveWindow(all);
        QVERIFY(QTest::qWaitForWindowActive(all));
        QTest::keySequence(all->AllUnitsGrid, keys);
        QTRY_VERIFY2(!all->isVisible(), qPrintable(keys.toString()));
    }
    // Ctrl+W must close the child window alone and not reach the main one.
    QVERIFY(form->isVisible());
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::keysFireTheActionsFromTheInputField_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    // The first column is the action's object name, by which the test finds it; the second is both
    // the shortcut it must have and the keys pressed.
    QTest::newRow("swap") << "MenuSwapUnits" << "Ctrl+R";
    QTest::newRow("copy") << "MenuCopyResult" << "Ctrl+Shift+C";
    QTest::newRow("find") << "MenuFindUnit" << "Ctrl+F";
    QTest::newRow("all units") << "MenuAllUnits" << "Ctrl+L";
    QTest::newRow("definitions") << "MenuExactValues" << "Ctrl+Shift+D";
}

// The key must reach the action even from Edit1, whose own editing keys win over
// any shortcut they match.
void ActionsTest::keysFireTheActionsFromTheInputField() {
    QFETCH(QString, action);
    QFETCH(QString, keys);
    auto form = StartedForm();
    auto* item = form->findChild<QAction*>(action);
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(keys));
    // Set up before the key press, since a spy counts only what is emitted while it exists.
    QSignalSpy fired(item, &QAction::triggered);
    // A sequence can hold several combinations; these have one. keyClick wants its key and
    // modifiers apart: "Ctrl+Shift+C" becomes Key_C with Control and Shift.
    const QKeyCombination combination = QKeySequence(keys)[0];
    QTest::keyClick(form->input(), combination.key(), combination.keyboardModifiers());
    QCOMPARE(fired.size(), 1);
    // Edit1's own Ctrl+C still copies its selection and fires nothing.
    QSignalSpy copies(form->actions().copyResult, &QAction::triggered);
    // Some of the actions open a window of their own, which would keep the main window from
    // becoming active again. The comparison with `form` keeps the main window itself from being
    // closed when no other was opened.
    if (QWidget* popup = QApplication::activeWindow(); popup && popup != form.get()) popup->close();
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
    form->input()->setFocus();
    form->input()->setText(QStringLiteral("42"));
    form->input()->selectAll();
    QTest::keyClick(form->input(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
    // This spy was made after the first key press, so the "copy" row, which fired the same action,
    // starts from zero here too.
    QCOMPARE(copies.size(), 0);
}

void ActionsTest::swapThereAndBack_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("there");
    QTest::addColumn<QString>("back");
    // A swap converts the same input the other way and does not feed the result back in: 1 meter
    // is 39.37008 inch, then 1 inch is 0.0254 meter.
    QTest::newRow("meter and inch") << 1 << "meter" << "inch" << "1" << "39.37008" << "0.0254";
    // A conversion with an offset: 100 °C is 212 °F, and 100 °F is (100 - 32) × 5/9 = 37.77778 °C.
    QTest::newRow("celsius and fahrenheit")
        << 15 << "섭씨[C]" << "화씨[F]" << "100" << "212" << "37.77778";
    // With equal units the swap has nothing visible to change, and must still convert and report
    // nothing.
    QTest::newRow("same unit") << 12 << "psi" << "psi" << "2" << "2" << "2";
}

void ActionsTest::swapThereAndBack() {
    QFETCH(int, id);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, there);
    QFETCH(QString, back);
    auto form = StartedForm();
    QTest::mouseClick(form->CategoryButton(id), Qt::LeftButton);
    const int source = PositionOf(id, from.toUtf8().constData());
    const int target = PositionOf(id, to.toUtf8().constData());
    // Both units are picked before the input is typed, so Enter below is the conversion that gives
    // `there`.
    ClickRow(form->fromList(), source);
    ClickRow(form->toList(), target);
    TypeInput(*form, input);
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(form->result()->text(), there);

    // The positions trade places, while the input text and the category stay; the result is
    // computed again from that same input.
    form->actions().swapUnits->trigger();
    QCOMPARE(form->fromList()->SelectedPosition(), target);
    QCOMPARE(form->toList()->SelectedPosition(), source);
    QCOMPARE(form->result()->text(), back);
    QCOMPARE(form->input()->text(), input);
    QCOMPARE(form->currentCategory(), id);
    // As after a list click: the focus is back in the input, its text selected.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    QCOMPARE(form->input()->selectedText(), input);

    // A second swap must bring back the first state in full, so nothing is lost or rounded on the
    // way.
    form->actions().swapUnits->trigger();
    QCOMPARE(form->fromList()->SelectedPosition(), source);
    QCOMPARE(form->toList()->SelectedPosition(), target);
    QCOMPARE(form->result()->text(), there);
    QCOMPARE(form->input()->text(), input);
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::swapWithBadInputReportsOnceAndEmptiesResult() {
    auto form = StartedForm();
    // Rows 4 and 6 of the length list are meter and inch, so a valid result stands in the field
    // before the input is spoilt.
    ClickRow(form->fromList(), 4);
    ClickRow(form->toList(), 6);
    QCOMPARE(form->result()->text(), QStringLiteral("39.37008"));
    TypeInput(*form, QStringLiteral("abc"));
    form->actions().swapUnits->trigger();
    // Swapping sets two lists and converts, yet the bad text may be reported only once.
    QCOMPARE(reports_, QStringList{QStringLiteral("'abc' is not a valid floating point value.")});
    // The units are swapped although the conversion fails. The result is emptied, because 39.37008
    // belonged to the units in their old order.
    QCOMPARE(form->fromList()->SelectedPosition(), 6);
    QCOMPARE(form->toList()->SelectedPosition(), 4);
    QCOMPARE(form->result()->text(), QString());
    QCOMPARE(form->input()->text(), QStringLiteral("abc"));
    // The last input that could be read stays in force; "abc" does not replace the 1 converted
    // before.
    QCOMPARE(form->LastInput(), 1.0L);
}

void ActionsTest::copyPutsResultOnClipboard() {
    auto form = StartedForm();
    ClickRow(form->fromList(), 4);
    ClickRow(form->toList(), 6);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text goes in first, so that a value left by an earlier test cannot pass for the
    // copy.
    clipboard->setText(QStringLiteral("before"));
    form->actions().copyResult->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("39.37008"));
    // Only some platforms have a separate mouse selection; where there is one, it gets the same
    // text.
    if (clipboard->supportsSelection())
        QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("39.37008"));
    // Nothing else moves.
    QCOMPARE(form->input()->text(), QStringLiteral("1"));
    QCOMPARE(form->result()->text(), QStringLiteral("39.37008"));
    QVERIFY(reports_.isEmpty());
}

// The result field takes no typing, so the copy is the conversion's (the user tried
// "99999" in the field, then Ctrl+Shift+C there).
void ActionsTest::copyTakesTheComputedResultWhateverIsTypedInTheField() {
    auto form = StartedForm();
    ClickRow(form->fromList(), 4);
    ClickRow(form->toList(), 6);
    form->result()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->result()));
    // With everything selected, a field that accepted typing would now read "99999", so the
    // unchanged text below shows that the keys were refused.
    form->result()->selectAll();
    QTest::keyClicks(form->result(), QStringLiteral("99999"));
    QCOMPARE(form->result()->text(), QStringLiteral("39.37008"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // Sent to the result field itself, to show that the shortcut also works when that field has
    // the focus.
    QTest::keyClick(form->result(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("39.37008"));
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::copyWithEmptyResultDoesNothing() {
    auto form = StartedForm();
    QCOMPARE(form->result()->text(), QString());  // nothing converted yet
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The marker has to survive: an empty result must not empty the clipboard.
    clipboard->setText(QStringLiteral("kept"));
    form->actions().copyResult->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::finderRanksExactThenPrefixThenContains() {
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("inch"));
    QVERIFY(finder);
    const QStringList rows = ListTexts(finder->FindList);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first(), QStringLiteral("inch — 길이"));
    QCOMPARE(finder->FindList->currentRow(), 0);
    // "inch²" starts with the text, "lbf-inch" only contains it.
    const auto prefix = rows.indexOf(QStringLiteral("inch² — 면적"));
    const auto inside = rows.indexOf(QStringLiteral("lbf-inch — 에너지"));
    // indexOf gives -1 for a missing row, and both conditions catch that: `prefix > 0` also keeps
    // it off the exact match's place, and `inside > prefix` demands the later place.
    QVERIFY2(prefix > 0 && inside > prefix, qPrintable(rows.join(u'|')));
    // Each keystroke refills the list: "inch²" alone is an exact match now.
    TypeChars(finder->FindText, QStringLiteral("²"));
    QCOMPARE(finder->FindList->item(0)->text(), QStringLiteral("inch² — 면적"));
    // The query has become "inch²", which plain "inch" does not contain, so that row must have
    // gone.
    QVERIFY(!ListTexts(finder->FindList).contains(QStringLiteral("inch — 길이")));
    finder->reject();
}

// The units the issue names as hard to place, and every label that contains a typed
// fragment, found across all categories (other names may add rows, never remove one).
void ActionsTest::finderListsEveryUnitWhoseLabelMatches() {
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("kgf.s/m²"));
    QVERIFY(finder);
    QCOMPARE(finder->FindList->item(0)->text(), QStringLiteral("kgf.s/m² — 점성계수"));
    // The queries cover a piece from inside a label, a single letter in upper case, a Korean word
    // and a fragment with a slash.
    for (const QString& query : {QStringLiteral("rt(ref"), QStringLiteral("M"),
                                 QStringLiteral("평"), QStringLiteral("/s")}) {
        // TypeChars adds to what is there, so the field is emptied before the next query.
        finder->FindText->clear();
        TypeChars(finder->FindText, query);
        const QStringList rows = ListTexts(finder->FindList);
        // The set drops repeats, so equal sizes mean that no unit is listed twice, even when more
        // than one of its names matches.
        QCOMPARE(rows.size(), static_cast<qsizetype>(QSet<QString>(rows.begin(), rows.end()).size()));
        // Walks the unit tables directly and works out by a plain case-insensitive search which
        // rows must be there. The check goes one way: rows beyond these are allowed.
        for (const QuantityCategory& c : Categories())
            for (const UnitRecord& e : c.entries) {
                const QString label = FromUtf8(e.label);
                if (!label.contains(query, Qt::CaseInsensitive)) continue;
                const QString row = label + QStringLiteral(" — ") + FromUtf8(c.caption);
                QVERIFY2(rows.contains(row), qPrintable(query + u' ' + row));
            }
    }
    finder->reject();
}

void ActionsTest::finderArrowsMoveHighlightFromTheField() {
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("m"));
    QVERIFY(finder);
    // With more than three rows, the two Downs below cannot be stopped by the end of the list.
    QVERIFY(finder->FindList->count() > 3);
    QCOMPARE(finder->FindList->currentRow(), 0);
    QTest::keyClick(finder->FindText, Qt::Key_Up);  // stays on the first row
    QCOMPARE(finder->FindList->currentRow(), 0);
    QTest::keyClick(finder->FindText, Qt::Key_Down);
    QTest::keyClick(finder->FindText, Qt::Key_Down);
    QCOMPARE(finder->FindList->currentRow(), 2);
    QTest::keyClick(finder->FindText, Qt::Key_Up);
    QCOMPARE(finder->FindList->currentRow(), 1);
    // The highlight moves while the focus and the text stay in the field, so typing can go on at
    // any time.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(finder->FindText));
    QCOMPARE(finder->FindText->text(), QStringLiteral("m"));
    // The last row holds the highlight against further Downs.
    for (int k = 0; k < finder->FindList->count() + 2; ++k)
        QTest::keyClick(finder->FindText, Qt::Key_Down);
    // From row 1, two more presses than there are rows are sure to run past the end.
    QCOMPARE(finder->FindList->currentRow(), finder->FindList->count() - 1);
    // A new keystroke starts again at the first row.
    QTest::keyClicks(finder->FindText, QStringLiteral("m"));
    QCOMPARE(finder->FindList->currentRow(), 0);
    finder->reject();
}

void ActionsTest::finderEnterTakesUnitAsSource() {
    auto form = StartedForm();
    // Typed and converted with Enter first, so the finder starts from a window that has already
    // taken the 2.
    TypeInput(*form, QStringLiteral("2"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("psi"));
    QVERIFY(finder);
    QCOMPARE(finder->FindList->item(0)->text(), QStringLiteral("psi — 압력"));
    QTest::keyClick(finder->FindText, Qt::Key_Return);
    QVERIFY(!finder->isVisible());
    // Taking a unit of another quantity switches the category, with its heading and both lists,
    // before the unit is selected. The list that was not chosen for starts at its first row.
    QCOMPARE(form->currentCategory(), 12);
    QCOMPARE(form->heading()->text(), QStringLiteral("압력"));
    QCOMPARE(ListTexts(form->fromList()).size(), 23);
    QCOMPARE(form->fromList()->SelectedPosition(), PositionOf(12, "psi"));
    QCOMPARE(form->toList()->SelectedPosition(), 0);  // atm, as the button leaves it
    QCOMPARE(form->result()->text(), QStringLiteral("0.1360919"));  // 2 psi in atm
    QCOMPARE(form->input()->text(), QStringLiteral("2"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::finderSuggestsWhenNothingMatches_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("rows");
    // The second column is the whole expected list in order; what it leaves out must not be
    // suggested.
    QTest::newRow("swapped letters") << QStringLiteral("inhc") << QStringList{QStringLiteral("inch — 길이")};
    QTest::newRow("several close names")
        << QStringLiteral("yrad")
        << QStringList{QStringLiteral("yard — 길이"), QStringLiteral("라디안 — 각"),
                       QStringLiteral("grade — 각")};
    // Without any close name the list stays empty, and only the note is left to tell the user so.
    QTest::newRow("nothing close") << QStringLiteral("qqqqqqqq") << QStringList{};
}

// A query that finds nothing lists the units of up to three close names, the first
// highlighted, under a note that says they are only similar; a match hides the note.
void ActionsTest::finderSuggestsWhenNothingMatches() {
    QFETCH(QString, query);
    QFETCH(QStringList, rows);
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, query);
    QVERIFY(finder);
    QCOMPARE(ListTexts(finder->FindList), rows);
    // QListWidget gives -1 as the current row when nothing is current, as in an empty list.
    QCOMPARE(finder->FindList->currentRow(), rows.isEmpty() ? -1 : 0);
    auto* note = finder->findChild<QLabel*>(QStringLiteral("FindNote"));
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY(note->text().startsWith(QStringLiteral("일치하는 단위가 없습니다")));
    // The note has two wordings: the word for "similar" may appear only when there are suggestions
    // below it.
    QCOMPARE(note->text().contains(QStringLiteral("비슷한")), !rows.isEmpty());
    // The note sits above the list.
    QVERIFY(note->geometry().bottom() <= finder->FindList->geometry().top());
    finder->FindText->clear();
    TypeChars(finder->FindText, QStringLiteral("inch"));
    QVERIFY(!note->isVisible());
    // An empty field is not a failed search, so the note must stay hidden for it as well as for a
    // match.
    finder->FindText->clear();
    QVERIFY(!note->isVisible());
    finder->reject();
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::finderPutsTheShownQuantityFirst_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    QTest::newRow("mpa in pressure") << 12 << QStringLiteral("mpa") << QStringLiteral("MPa — 압력");
    // This row and the next type the same text and differ only in the shown category: with 23
    // shown the torque unit leads, with 10 the energy unit, though its label is written "lbf-ft".
    QTest::newRow("lbf.ft in torque") << 23 << QStringLiteral("lbf.ft") << QStringLiteral("lbf.ft — 토크");
    QTest::newRow("lbf.ft in energy") << 10 << QStringLiteral("lbf.ft") << QStringLiteral("lbf-ft — 에너지");
    // A plain "2" has to find the label's "²". Kinematic viscosity has an m²/s as well, so only
    // the shown category can decide between them.
    QTest::newRow("m2/s in diffusivity") << 31 << QStringLiteral("m2/s") << QStringLiteral("m²/s — 확산계수");
    QTest::newRow("C in charge") << 35 << QStringLiteral("C") << QStringLiteral("C(Coulomb) — 전하량");
    // From here on the query is written in other characters than the label, and the expected unit
    // belongs to another quantity than the one shown: being shown decides between equal matches,
    // and hides no better one.
    QTest::newRow("compatibility square") << 1 << QStringLiteral("\u338F") << QStringLiteral("kg — 질량");
    QTest::newRow("full-width letters") << 1 << QStringLiteral("\uFF50\uFF53\uFF49") << QStringLiteral("psi — 압력");
    QTest::newRow("decomposed hangul") << 7 << QStringLiteral("\u1106\u1175\u1110\u1165")
                                       << QStringLiteral("meter — 길이");
}

// Among equally good names, the quantity the window shows comes first, and taking
// that row keeps the window where it is.
void ActionsTest::finderPutsTheShownQuantityFirst() {
    QFETCH(int, category);
    QFETCH(QString, query);
    QFETCH(QString, first);
    auto form = StartedForm();
    QTest::mouseClick(form->CategoryButton(category), Qt::LeftButton);
    UnitFinder* finder = OpenFinder(*form, QString());
    QVERIFY(finder);
    // Typed as one piece, as an input method commits it.
    finder->FindText->insert(query);
    QVERIFY(!ListTexts(finder->FindList).isEmpty());
    QCOMPARE(finder->FindList->item(0)->text(), first);
    // A query that matches must not bring up the note, also when it matches only after its
    // characters have been converted.
    QVERIFY(!finder->findChild<QLabel*>(QStringLiteral("FindNote"))->isVisible());
    finder->reject();
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::finderTakesASuggestion() {
    auto form = StartedForm();
    TypeInput(*form, QStringLiteral("2"));
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("inhc"));
    QVERIFY(finder);
    QCOMPARE(finder->FindList->item(0)->text(), QStringLiteral("inch — 길이"));
    // A suggestion is taken just as a match is: the first row is already highlighted, so Enter
    // alone is enough.
    QTest::keyClick(finder->FindText, Qt::Key_Return);
    QVERIFY(!finder->isVisible());
    QCOMPARE(form->currentCategory(), 1);
    QCOMPARE(form->fromList()->SelectedPosition(), PositionOf(1, "inch"));
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::finderShiftEnterTakesUnitAsTarget() {
    auto form = StartedForm();
    TypeInput(*form, QStringLiteral("2"));
    // Typed in capitals, while the label is "psi": case must not matter.
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("PSI"));
    QVERIFY(finder);
    QTest::keyClick(finder->FindText, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(!finder->isVisible());
    QCOMPARE(form->currentCategory(), 12);
    // Shift+Enter fills the target list, so after the switch of category it is the source that
    // starts at its first row, atm.
    QCOMPARE(form->fromList()->SelectedPosition(), 0);
    QCOMPARE(form->toList()->SelectedPosition(), PositionOf(12, "psi"));
    QCOMPARE(form->result()->text(), QStringLiteral("29.3919"));  // 2 atm in psi
    QCOMPARE(form->input()->text(), QStringLiteral("2"));
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::finderDoubleClickAndEnterInListTakeUnit() {
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("평"));
    QVERIFY(finder);
    // Found by its text, as other labels may contain the same word. The check that follows
    // matters, since a missing row gives -1.
    const int row = static_cast<int>(ListTexts(finder->FindList).indexOf(QStringLiteral("평 — 면적")));
    QVERIFY(row >= 0);
    QListWidgetItem* item = finder->FindList->item(row);
    DoubleClick(finder->FindList->viewport(), finder->FindList->visualItemRect(item).center());
    QVERIFY(!finder->isVisible());
    QCOMPARE(form->currentCategory(), 2);
    QCOMPARE(form->fromList()->SelectedPosition(), PositionOf(2, "평"));
    QCOMPARE(form->result()->text(), QStringLiteral("3.305785E28"));  // 1 평 in barn

    // Enter typed in the list, after moving there, takes the list's highlighted row.
    finder = OpenFinder(*form, QStringLiteral("mile²"));
    // From here Enter is handled by the list and no longer by the text field, so both ways of
    // pressing it are covered.
    finder->FindList->setFocus();
    QTest::keyClick(finder->FindList, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(!finder->isVisible());
    QCOMPARE(form->currentCategory(), 2);
    // The source is still the unit taken by the double click: a second unit from the same category
    // replaces only the list it was taken for.
    QCOMPARE(form->fromList()->SelectedPosition(), PositionOf(2, "평"));
    QCOMPARE(form->toList()->SelectedPosition(), PositionOf(2, "mile²"));
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::finderWithinCategoryKeepsOtherList() {
    auto form = StartedForm();
    ClickRow(form->fromList(), 4);  // meter
    ClickRow(form->toList(), 6);  // inch
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("feet"));
    QVERIFY(finder);
    QCOMPARE(finder->FindList->item(0)->text(), QStringLiteral("feet — 길이"));
    QTest::keyClick(finder->FindText, Qt::Key_Return);
    // Feet replaces meter as the source while the target stays on inch. Within one category
    // neither list goes back to its first row, as a change of category would make it do.
    QCOMPARE(form->fromList()->SelectedPosition(), 7);
    QCOMPARE(form->toList()->SelectedPosition(), 6);
    QCOMPARE(form->result()->text(), QStringLiteral("12"));  // a foot in inches
    QVERIFY(reports_.isEmpty());
}

// The finder is no dialog after which the input reads "1" again: what was typed,
// even without Enter, is what the taken unit converts.
void ActionsTest::finderKeepsTheInput() {
    auto form = StartedForm();
    TypeInput(*form, QStringLiteral("3"));
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("fathom"));
    QVERIFY(finder);
    // Nothing has converted the typed 3 before this, so the result below shows that taking a unit
    // reads the field and not the last input.
    QTest::keyClick(finder->FindText, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(form->input()->text(), QStringLiteral("3"));
    QCOMPARE(form->result()->text(), QStringLiteral("1.640421E-9"));  // 3 nm in fathom
    // The main window sets its input back to "1" on some activations, so the field is looked at
    // again once the window is active.
    QTRY_VERIFY(form->isActiveWindow());
    QCOMPARE(form->input()->text(), QStringLiteral("3"));
    QCOMPARE(form->LastInput(), 3.0L);
}

// A multiple the lists lack ("ksi") is taken as itself, on a row of its own just
// after its table row, and converts as that unit, never as its row.
void ActionsTest::finderTakesADecimalMultiple_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("findRow");
    QTest::addColumn<bool>("asTarget");
    QTest::addColumn<QString>("other");  // the table unit picked in the other list
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    // 50 ksi is 50 × 6.894757 = 344.7379 MPa. Had it been taken as its table row, psi, the result
    // would be a thousand times smaller.
    QTest::newRow("ksi to MPa") << QStringLiteral("ksi") << QStringLiteral("ksi = 1000 psi — 압력")
                                << false << QStringLiteral("MPa") << QStringLiteral("50")
                                << QStringLiteral("344.7379");
    // The same multiple as the target, so the factor of 1000 has to be applied the other way
    // round.
    QTest::newRow("MPa to ksi") << QStringLiteral("ksi") << QStringLiteral("ksi = 1000 psi — 압력")
                                << true << QStringLiteral("MPa") << QStringLiteral("1")
                                << QStringLiteral("0.1450377");
    // A factor below one: 100 cSt is 1 Stokes, which is 0.0001 m²/s.
    QTest::newRow("cSt") << QStringLiteral("cSt") << QStringLiteral("cSt = 0.01 Stokes — 동점성계수")
                         << false << QStringLiteral("m²/s") << QStringLiteral("100")
                         << QStringLiteral("0.0001");
    QTest::newRow("mAh") << QStringLiteral("mAh") << QStringLiteral("mAh = 0.001 Ah — 전하량")
                         << false << QStringLiteral("C(Coulomb)") << QStringLiteral("2000")
                         << QStringLiteral("7199.994");
    QTest::newRow("kN.m") << QStringLiteral("kN.m") << QStringLiteral("kN.m = 1000 N.m — 토크")
                          << false << QStringLiteral("N.m") << QStringLiteral("3")
                          << QStringLiteral("3000");
}

void ActionsTest::finderTakesADecimalMultiple() {
    QFETCH(QString, query);
    QFETCH(QString, findRow);
    QFETCH(bool, asTarget);
    QFETCH(QString, other);
    QFETCH(QString, input);
    QFETCH(QString, result);
    auto form = StartedForm();
    TypeInput(*form, input);
    UnitFinder* finder = OpenFinder(*form, query);
    QVERIFY(finder);
    QCOMPARE(finder->FindList->item(0)->text(), findRow);
    QTest::keyClick(finder->FindText, Qt::Key_Return,
                    asTarget ? Qt::ShiftModifier : Qt::NoModifier);
    // Picks the two sides once, so the checks below read the same whether the multiple was taken
    // as source or as target.
    UnitListBox* taken = asTarget ? form->toList() : form->fromList();
    UnitListBox* otherList = asTarget ? form->fromList() : form->toList();
    // The part before the first space: "ksi = 1000 psi — 압력" gives "ksi".
    const QString symbol = findRow.section(u' ', 0, 0);
    // The window names the unit it converts: the multiple's own row, selected.
    QCOMPARE(taken->currentItem()->text(), symbol);
    // The row shows the symbol alone; its tool tip starts with the full equation, "ksi = 1000
    // psi", which is what comes before the dash.
    QVERIFY(taken->currentItem()->toolTip().startsWith(findRow.section(QStringLiteral(" — "), 0, 0)));
    // Only the list that took the multiple has the added row. The other one still has the table's
    // rows alone, so a position found in it is a table position.
    QCOMPARE(taken->count(), EntryCount(form->currentCategory()) + 1);
    QCOMPARE(otherList->count(), EntryCount(form->currentCategory()));
    ClickRow(otherList, static_cast<int>(ListTexts(otherList).indexOf(other)));
    QCOMPARE(form->result()->text(), result);
    QCOMPARE(taken->currentItem()->text(), symbol);

    // Swapping carries the multiple over to the other list, and back.
    form->actions().swapUnits->trigger();
    // The added row moves with the swap: the list that held the multiple now shows the plain unit,
    // and the other one shows the multiple.
    QCOMPARE(otherList->currentItem()->text(), symbol);
    QCOMPARE(taken->currentItem()->text(), other);
    form->actions().swapUnits->trigger();
    QCOMPARE(taken->currentItem()->text(), symbol);
    QCOMPARE(form->result()->text(), result);
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::multipleRowGoesWithTheCategory() {
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("ksi"));
    QVERIFY(finder);
    QTest::keyClick(finder->FindText, Qt::Key_Return);
    const int psi = PositionOf(12, "psi");
    // The added row comes right after the unit it is made from, so every later row of the list is
    // one further down than in the table.
    QCOMPARE(form->fromList()->item(psi + 1)->text(), QStringLiteral("ksi"));
    // Table rows after it still convert as themselves.
    ClickRow(form->fromList(), psi + 2);
    // List row psi + 2 has to give table position psi + 1. Using the row number as the table
    // position would convert the next unit instead.
    QCOMPARE(form->fromList()->SelectedUnit(), (UnitRef{psi + 1, 0}));
    ClickRow(form->toList(), PositionOf(12, "psi"));
    // 2000 pounds over 144 square inches is 13.88889.
    QCOMPARE(form->result()->text(), QStringLiteral("13.88889"));  // 1 ton/ft² in psi
    // A category button brings back the table's lists, with no multiple row.
    QTest::mouseClick(form->CategoryButton(12), Qt::LeftButton);
    // Holds even though the button is that of the category already shown: pressing it rebuilds the
    // lists and selects their first rows.
    QCOMPARE(form->fromList()->count(), EntryCount(12));
    QCOMPARE(ListTexts(form->fromList()).indexOf(QStringLiteral("ksi")), -1);
    QCOMPARE(form->fromList()->SelectedUnit(), (UnitRef{0, 0}));
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::finderWithBadInputReportsOnce() {
    auto form = StartedForm();
    ClickRow(form->toList(), 6);  // nm -> inch
    // Kept so that the test can show there was a result to clear; an empty field at the end would
    // prove little otherwise.
    const QString before = form->result()->text();
    TypeInput(*form, QStringLiteral("x1"));
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("psi"));
    QVERIFY(finder);
    QTest::keyClick(finder->FindText, Qt::Key_Return);
    // Changing the category, the lists and the result is one step for the user, so it may give one
    // report.
    QCOMPARE(reports_, QStringList{QStringLiteral("'x1' is not a valid floating point value.")});
    // The switch is done and, as after a category button, no result is left beside it.
    QVERIFY(!before.isEmpty());
    QCOMPARE(form->currentCategory(), 12);
    QCOMPARE(form->fromList()->SelectedPosition(), PositionOf(12, "psi"));
    QCOMPARE(form->result()->text(), QString());
    QCOMPARE(form->input()->text(), QStringLiteral("x1"));
    QVERIFY(!finder->isVisible());
}

void ActionsTest::finderEscapeChangesNothing() {
    auto form = StartedForm();
    ClickRow(form->fromList(), 4);
    ClickRow(form->toList(), 6);
    TypeInput(*form, QStringLiteral("5"));
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("psi"));
    QVERIFY(finder);
    // Moves the highlight first, so that Esc is tried after the finder has been used and not only
    // on a fresh one.
    QTest::keyClick(finder->FindText, Qt::Key_Down);
    QTest::keyClick(finder->FindText, Qt::Key_Escape);
    QVERIFY(!finder->isVisible());
    QCOMPARE(form->currentCategory(), 1);
    QCOMPARE(form->fromList()->SelectedPosition(), 4);
    QCOMPARE(form->toList()->SelectedPosition(), 6);
    // Still the result for 1 meter although the field now reads 5: closing with Esc must not
    // convert the typed text.
    QCOMPARE(form->result()->text(), QStringLiteral("39.37008"));
    QCOMPARE(form->input()->text(), QStringLiteral("5"));
    // Enter with nothing listed takes nothing and leaves the finder open.
    finder = OpenFinder(*form, QStringLiteral("no such unit"));
    // Relies on this query being far enough from every name to give no suggestion either; with one
    // listed, Enter would take it.
    QCOMPARE(finder->FindList->count(), 0);
    QTest::keyClick(finder->FindText, Qt::Key_Return);
    QVERIFY(finder->isVisible());
    QCOMPARE(form->currentCategory(), 1);
    finder->reject();
    QVERIFY(reports_.isEmpty());
}

void ActionsTest::allUnitsMatchesMainWindowForEveryTarget_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("input");
    QTest::newRow("length from meter") << 1 << "meter" << "1";
    QTest::newRow("area from 평, exponent input") << 2 << "평" << "2.5e3";
    // Zero, negative and equal-scale temperatures go through conversions with an offset, where a
    // wrong order of steps would show.
    QTest::newRow("temperature from kelvin") << 15 << "절대[K]" << "0";
    QTest::newRow("temperature from fahrenheit") << 15 << "화씨[F]" << "-40";
    QTest::newRow("pressure, negative") << 12 << "psi" << "-14.7";
    // Close to the top of the range of an 80-bit long double, so some rows hold an error text and
    // others a number, and both kinds are compared.
    QTest::newRow("huge input overflows some") << 1 << "nm" << "1E4931";
    QTest::newRow("empty input") << 7 << "kg" << "";
}

// The oracle is the main window itself: each target is selected in turn and its
// result field (or its report) compared with the table's row.
void ActionsTest::allUnitsMatchesMainWindowForEveryTarget() {
    QFETCH(int, id);
    QFETCH(QString, from);
    QFETCH(QString, input);
    auto form = StartedForm();
    QTest::mouseClick(form->CategoryButton(id), Qt::LeftButton);
    ClickRow(form->fromList(), PositionOf(id, from.toUtf8().constData()));
    TypeInput(*form, input);
    QTest::keyClick(form->input(), Qt::Key_Return);
    AllUnitsWindow* all = OpenAllUnits(*form);
    QVERIFY(all);
    const QTableWidget* grid = all->AllUnitsGrid;
    // The list's rows in order, then the units defined from them (냥 = 10 돈).
    QStringList labels;
    // UnitsOf() gives the table's units first and the derived ones after them, so the first
    // EntryCount(id) rows have the same numbers as the rows of the main window's list.
    for (const UnitRef& unit : UnitsOf(Category(id))) labels << FromUtf8(UnitLabel(Category(id), unit));
    QCOMPARE(Column(grid, 0), labels);
    const QStringList values = Column(grid, 1);
    // Stops at the table's units, as the derived ones further down have no row in the target list
    // to click.
    for (int target = 0; target < EntryCount(id); ++target) {
        // Cleared before each click, so a report found afterwards belongs to this target.
        reports_.clear();
        ClickRow(form->toList(), target);
        // Where the window reports an error, the table must show that same text in the row;
        // otherwise it must show the result field's text.
        const QString shown = reports_.isEmpty() ? form->result()->text() : reports_.first();
        if (!reports_.isEmpty()) QCOMPARE(form->result()->text(), QString());
        QCOMPARE(values.at(target), shown);
        QCOMPARE(Column(grid, 1), values);  // a new target changes no row
    }
    all->close();
}

void ActionsTest::allUnitsFollowsInputUnitAndCategory() {
    auto form = StartedForm();
    AllUnitsWindow* all = OpenAllUnits(*form);
    QVERIFY(all);
    // Held for the whole test, across closing and reopening, so the window has to keep its grid
    // and refill it.
    const QTableWidget* grid = all->AllUnitsGrid;
    const int inch = PositionOf(1, "inch");
    const int feet = PositionOf(1, "feet");
    // Right after start nothing has been converted: like the result field, no values.
    QCOMPARE(Column(grid, 1), QStringList(static_cast<int>(UnitsOf(Category(1)).size()), QString()));

    ClickRow(form->fromList(), 4);  // a new source unit, meter
    QCOMPARE(grid->item(inch, 1)->text(), QStringLiteral("39.37008"));
    // The source unit's own row simply repeats the input, 1.
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("1"));
    QCOMPARE(all->AllUnitsHeading->text(), QStringLiteral("길이: 1 meter"));

    TypeInput(*form, QStringLiteral("2"));  // typing alone is no new input ...
    QCOMPARE(grid->item(inch, 1)->text(), QStringLiteral("39.37008"));
    QTest::keyClick(form->input(), Qt::Key_Return);  // ... Enter is
    QCOMPARE(grid->item(inch, 1)->text(), QStringLiteral("78.74016"));
    QCOMPARE(grid->item(feet, 1)->text(), QStringLiteral("6.56168"));

    // The target list still stands on its first row, nm, which the swap makes the source: 2 nm is
    // 2E-9 meter.
    form->actions().swapUnits->trigger();  // from nm now
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("2E-9"));

    QTest::mouseClick(form->CategoryButton(15), Qt::LeftButton);  // a new category
    QCOMPARE(Column(grid, 0), (QStringList{"섭씨[C]", "화씨[F]", "절대[K]", "랭킨[R]"}));
    // The input 2 is carried into the new category as 2 °C: 2 × 1.8 + 32 = 35.6, 2 + 273 = 275 and
    // 35.6 + 460 = 495.6. The whole-number offsets 273 and 460 are the ones the program uses.
    QCOMPARE(Column(grid, 1), (QStringList{"2", "35.6", "275", "495.6"}));
    ClickRow(form->fromList(), 2);  // kelvin
    // From 2 kelvin: 2 - 273 = -271, then -271 × 1.8 + 32 = -455.8, and -455.8 + 460 = 4.2.
    QCOMPARE(Column(grid, 1), (QStringList{"-271", "-455.8", "2", "4.2"}));

    // Hidden, it catches up when shown again; the main window's state is its own.
    all->close();
    TypeInput(*form, QStringLiteral("0"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(form->LastInput(), 0.0L);
    // Read before the table is shown again, because refilling it runs a conversion for every row,
    // and none of them may end up as the main window's last result.
    const long double result = form->LastResult();
    OpenAllUnits(*form);
    QCOMPARE(Column(grid, 1), (QStringList{"-273", "-459.4", "0", "0.6"}));
    QCOMPARE(form->LastResult(), result);
    QVERIFY(reports_.isEmpty());
    all->close();
}

void ActionsTest::allUnitsShowsReasonWithoutReport() {
    auto form = StartedForm();
    AllUnitsWindow* all = OpenAllUnits(*form);
    QVERIFY(all);
    // A comma is not read as a decimal point, so this text fails as a whole and is not cut down to
    // 1.
    TypeInput(*form, QStringLiteral("1,5"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(reports_.size(), 1);  // from the main window's own conversion only
    const QString reason = QStringLiteral("'1,5' is not a valid floating point value.");
    QCOMPARE(reports_.first(), reason);
    QCOMPARE(Column(all->AllUnitsGrid, 1), QStringList(static_cast<int>(UnitsOf(Category(1)).size()), reason));
    reports_.clear();
    // The table computes no box of its own, even on a category button.
    QTest::mouseClick(form->CategoryButton(15), Qt::LeftButton);
    // The button converts the bad input again, which gives one new report; the four table rows
    // that fail with it add none.
    QCOMPARE(reports_.size(), 1);
    QCOMPARE(Column(all->AllUnitsGrid, 1), QStringList(4, reason));
    all->close();
}

void ActionsTest::allUnitsCopiesSelectedRowsTabSeparated() {
    auto form = StartedForm();
    ClickRow(form->fromList(), 4);  // meter
    AllUnitsWindow* all = OpenAllUnits(*form);
    QVERIFY(all);
    QTableWidget* grid = all->AllUnitsGrid;
    if (!QTest::qWaitForWindowActive(all)) all->activateWindow();
    grid->setFocus();
    // Opening the window may leave a row selected, and that would be copied along.
    grid->clearSelection();
    grid->selectRow(6);  // inch
    // In this mode selectRow() adds to the selection; in the extended mode it would replace inch
    // with meter. The extended mode is put back before the copy.
    grid->setSelectionMode(QAbstractItemView::MultiSelection);
    grid->selectRow(4);  // meter, selected second but listed first
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // One line per row in the table's order, not in the order of selection. Only the unit and its
    // value are copied, not the third column.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("meter\t1\ninch\t39.37008\n"));
    all->close();
}

void ActionsTest::allUnitsKeepsPlaceAndSize() {
    auto form = StartedForm();
    AllUnitsWindow* all = OpenAllUnits(*form);
    QVERIFY(all);
    all->setGeometry(QRect(QPoint(40, 50), QSize(300, 250)));
    // Read back instead of using the rectangle asked for, as the window may not get exactly that.
    // What counts is that it does not move from here.
    const QRect placed = all->geometry();
    for (int id : {10, 33, 15, 1}) {  // 28, 2, 4 and 27 rows
        QTest::mouseClick(form->CategoryButton(id), Qt::LeftButton);
        QCOMPARE(all->AllUnitsGrid->rowCount(), static_cast<int>(UnitsOf(Category(id)).size()));
        // A layout change asked for by the new rows is carried out only when events are handled;
        // comparing sooner could miss it.
        QCoreApplication::processEvents();
        QCOMPARE(all->geometry(), placed);
    }
    // Nor does an input far wider than the window, read or not.
    for (const char* input : {"123456789012345678901234567890123456789012345678901234567890",
                              "-45482E-2892310.59029331.473 -45482E-2892310.59029331.473"}) {
        TypeInput(*form, QString::fromLatin1(input));
        QTest::keyClick(form->input(), Qt::Key_Return);
        QCoreApplication::processEvents();  // the layout settles on a posted request
        QCOMPARE(all->geometry(), placed);
    }
    all->close();
}

// The documents name each action with the key the menu really has.
void ActionsTest::helpAndManPageGiveEveryActionsKey() {
    // The paths are macros set when the test is built, and each must be a string literal for
    // QStringLiteral to take it.
    QFile helpFile(QStringLiteral(MERVALO_HELP_SOURCE));
    QFile manFile(QStringLiteral(MERVALO_MAN_SOURCE));
    QVERIFY(helpFile.open(QIODevice::ReadOnly) && manFile.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(helpFile.readAll());
    const QString man = QString::fromUtf8(manFile.readAll());
    const auto section = help.indexOf(QStringLiteral("name=\"actions\""));
    QVERIFY(section > 0);
    QVERIFY(help.contains(QStringLiteral("<a href=\"#actions\">")));
    // Searching only from this section on keeps a key named earlier in the help from counting. The
    // text runs to the end of the document.
    const QString actions = help.mid(section);
    auto form = StartedForm();
    // Keys and names come from the live menu, so changing a shortcut or a menu text without
    // changing both documents fails here.
    for (QAction* action : {form->actions().swapUnits, form->actions().copyResult, form->actions().findUnit,
                            form->actions().allUnits, form->actions().exactValues}) {
        // The portable form is the same in every language and on every platform, for example
        // "Ctrl+Shift+C", as the documents write it.
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        QVERIFY2(!key.isEmpty(), qPrintable(action->objectName()));
        QVERIFY2(actions.contains(action->text()), qPrintable(action->text()));
        QVERIFY2(actions.contains(QStringLiteral("<b>") + key + QStringLiteral("</b>")), qPrintable(key));
        // The line break right after the key makes the match exact: a longer key that merely
        // begins the same does not count.
        QVERIFY2(man.contains(QStringLiteral(".B ") + key + u'\n'), qPrintable(key));
    }
    // These keys belong to the finder and not to a menu action, so there is no shortcut to read
    // them from and they are written out here.
    for (const QString& key : {QStringLiteral("Shift+Enter"), QStringLiteral("Esc")})
        QVERIFY2(actions.contains(QStringLiteral("<b>") + key + QStringLiteral("</b>")), qPrintable(key));
}

QTEST_MAIN(ActionsTest)
#include "actions_test.moc"
