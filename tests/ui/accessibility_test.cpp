// SPDX-License-Identifier: MIT
// The windows as a screen reader and a keyboard user meet them: accessible names in
// Korean for the controls every conversion goes through, the announcement of a new
// result, and the unit lists worked from the keyboard (keys go to whatever widget has
// the focus, as a person's keystrokes do).
#include "AboutBox.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "FavouritesWindow.h"
#include "HistoryWindow.h"
#include "MainWindow.h"
#include "ReferenceTables.h"
#include "StartedForm.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#ifdef MERVALO_QPA_ACCESSIBILITY
// The platform's accessibility switch, as a screen reader's bridge turns it on; Qt
// sends no accessibility events while it is off.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

using namespace mervalo;

namespace {

// Falls back to a placeholder when Qt has no accessible interface for the object, so a comparison
// fails with readable text instead of a null pointer being used.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The text changes announced for each object, collected by the update handler: Qt
// announces text that fills an empty field as inserted, a change of it as updated.
struct Announcement {
    QObject* object;
    QString inserted;
};
// Function-local, because the update handler is a plain function and can capture nothing; the
// handler and the test meet here. The list outlives a test, so whoever installs the handler clears
// it first.
QList<Announcement>& Announcements() {
    static QList<Announcement> list;
    return list;
}
// The type is checked before each cast, since static_cast would accept any event. Events of other
// types, such as focus changes, are dropped.
void Collect(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextUpdated)
        Announcements() << Announcement{event->object(),
                                        static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted()};
    else if (event->type() == QAccessible::TextInserted)
        Announcements() << Announcement{event->object(),
                                        static_cast<QAccessibleTextInsertEvent*>(event)->textInserted()};
}

// A key pressed by the person at the keyboard: it goes where the focus is.
void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
    // The focus is read afresh at every press, so a run of calls follows the focus as it moves. A
    // failed QVERIFY leaves only this helper: the test is marked as failed, but the caller goes on
    // with its next line.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Converts with a state of its own, so the expected text depends on the arguments alone and the
// window's state is left as it was. `from` and `to` are zero-based positions in the category's
// list.
QString Expected(int id, int from, int to, const QString& input) {
    ConversionState scratch;
    const std::string text = ConvertText(Category(id), from, to, input.toStdString(), scratch);
    return QString::fromStdString(text);
}

// Looks the row up in category 1, the one a new window shows, by the label's exact bytes. Gives -1
// for an unknown label.
int LengthRow(const char* label) {
    const auto labels = Labels(1);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == label) return static_cast<int>(i);
    return -1;
}

}  // namespace

// QtTest runs each private slot as a test, with init() and cleanup() around every one and around
// every data row, so reports_ starts empty each time.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reports_.clear();
        // The lambda holds `this`, which is why cleanup() takes it out again after each test.
        SetErrorReporter([this](const QString& text) { reports_ << text; });
    }
    void cleanup() { SetErrorReporter({}); }

    void conversionControlsHaveKoreanNames();
    void headingNamesTheChosenCategory();
    void everyButtonHasAName();
    void tablesGridIsNamedByItsTitle();
    void keptPairWindowsNameTheirListsAndButtons();
    void aboutBoxFiguresSayWhatTheyCount();
    void newResultIsAnnounced();
    void keysInListConvertAndKeepTheFocus_data();
    void keysInListConvertAndKeepTheFocus();
    void enterInListConvertsAndMovesToInput();
    void clickInListStillMovesToInput();

private:
    // Error texts reported since the last init(), oldest first; tests that expect a clean
    // conversion require it to be empty.
    QStringList reports_;
};

// The window is not shown here: the names have to be in place once it is constructed.
void AccessibilityTest::conversionControlsHaveKoreanNames() {
    MainWindow form;
    QCOMPARE(AccessibleName(form.input()), QStringLiteral("변환전의 값"));
    QCOMPARE(AccessibleName(form.result()), QStringLiteral("변환후의 값"));
    QCOMPARE(AccessibleName(form.fromList()), QStringLiteral("변환 전 단위"));
    QCOMPARE(AccessibleName(form.toList()), QStringLiteral("변환 후 단위"));
}

// The visible heading is the bare category, while its accessible name puts a prefix before it. The
// click proves that both follow a change of category and that the name is not set just once.
void AccessibilityTest::headingNamesTheChosenCategory() {
    auto form = StartedForm();
    QCOMPARE(AccessibleName(form->heading()), QStringLiteral("선택한 도량형: 길이"));
    QTest::mouseClick(form->CategoryButton(12), Qt::LeftButton);  // pressure
    QCOMPARE(form->heading()->text(), QStringLiteral("압력"));
    QCOMPARE(AccessibleName(form->heading()), QStringLiteral("선택한 도량형: 압력"));
}

void AccessibilityTest::everyButtonHasAName() {
    MainWindow form;
    const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    // Pins the number of push buttons found at any depth below the window. Adding or removing one
    // means changing this number, and the loop then covers the new button too.
    QCOMPARE(buttons.size(), 47);
    for (QPushButton* button : buttons)
        QVERIFY2(!AccessibleName(button).trimmed().isEmpty(), qPrintable(button->objectName()));
    QCOMPARE(AccessibleName(form.CategoryButton(1)), QStringLiteral("길이"));
}

void AccessibilityTest::tablesGridIsNamedByItsTitle() {
    ReferenceTablesDialog dialog(TableMode::Constants);
    QCOMPARE(AccessibleName(dialog.ConstGrid), QStringLiteral("상수 테이블"));
    // The button changes what the same grid shows, so the name has to change with the title and
    // not stay as it was when the dialog was made.
    QTest::mouseClick(dialog.BtnTableChange, Qt::LeftButton);
    QCOMPARE(AccessibleName(dialog.ConstGrid), QStringLiteral("접두어 크기"));
}

void AccessibilityTest::keptPairWindowsNameTheirListsAndButtons() {
    MainWindow form;
    // Both windows are opened before their accessors are used, since the lines below dereference
    // what those return.
    form.openHistory();
    form.manageFavourites();
    QCOMPARE(AccessibleName(form.historyWindow()->HistoryList), QStringLiteral("변환 기록, 새것부터"));
    QCOMPARE(AccessibleName(form.favouritesWindow()->FavouritesList), QStringLiteral("즐겨찾기"));
    // The casts give the two windows one common type, without which the braced list has no element
    // type to deduce.
    for (QWidget* window : {static_cast<QWidget*>(form.historyWindow()), static_cast<QWidget*>(form.favouritesWindow())})
        for (QPushButton* button : window->findChildren<QPushButton*>())
            QVERIFY2(!AccessibleName(button).trimmed().isEmpty(), qPrintable(button->objectName()));
}

void AccessibilityTest::aboutBoxFiguresSayWhatTheyCount() {
    AboutBox box;
    // The figures and the locale are passed in, so neither the machine's memory nor its language
    // matters: 65536 in the English locale reads "65,536 KB". The accessible name puts the caption
    // before that same text.
    box.ShowMemory(MemoryFigures{65536, 37}, QLocale(QLocale::English));
    QCOMPARE(box.PhysMem->text(), QStringLiteral("65,536 KB"));
    QCOMPARE(AccessibleName(box.PhysMem), QStringLiteral("전체 메모리양 65,536 KB"));
    QCOMPARE(AccessibleName(box.FreeRes), QStringLiteral("사용가능 메모리양 37 %"));
    QCOMPARE(AccessibleName(box.ProductName), QStringLiteral("Mervalo"));
}

void AccessibilityTest::newResultIsAnnounced() {
#ifndef MERVALO_QPA_ACCESSIBILITY
    QSKIP("needs Qt's private headers (qt6-base-private-dev) to switch accessibility on");
#else
    auto form = StartedForm();
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform) QSKIP("this Qt platform has no accessibility");
    // Switched on once the window has started; what StartedForm() changed is not part of the
    // record.
    platform->setActive(true);
    const auto previous = QAccessible::installUpdateHandler(Collect);
    Announcements().clear();
    // Rows set from code must announce no result: the list expected below has one entry for Enter
    // and one for the Down key, and nothing before them.
    form->fromList()->setCurrentRow(LengthRow("meter"));
    form->toList()->setCurrentRow(LengthRow("inch"));
    Press(Qt::Key_Return);
    // A key selection in a list announces its new result too.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Down);
    // The handler and the switch are put back before any comparison, because a failing QCOMPARE
    // returns at once and would leave them in place for the tests that follow.
    QAccessible::installUpdateHandler(previous);
    platform->setActive(false);
    // Down moved the target from inch to the row after it, feet, hence the + 1.
    const QString feet = Expected(1, LengthRow("meter"), LengthRow("inch") + 1, "1");
    QCOMPARE(form->result()->text(), feet);
    QStringList announced;
    // The handler hears every widget, so only the result field's changes are kept.
    for (const Announcement& a : Announcements())
        if (a.object == form->result()) announced << a.inserted;
    // Compared as a whole list, so a missing, doubled or reordered announcement fails as well as a
    // wrong text.
    QCOMPARE(announced, (QStringList{QStringLiteral("39.37008"), feet}));
    // What a screen reader then reads from the field.
    QCOMPARE(QAccessible::queryAccessibleInterface(form->result())->text(QAccessible::Value), feet);
#endif
}

void AccessibilityTest::keysInListConvertAndKeepTheFocus_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");  // -1: past the first row, wherever the page ends
    // Both lists start at row 0, so the expected row is the sum of the moves: two Downs give 2,
    // and three Downs with one Up give 3 - 1 = 2.
    QTest::newRow("Down twice in the target list")
        << "ListBox2" << QList<int>{Qt::Key_Down, Qt::Key_Down} << "" << 2;
    QTest::newRow("Down three times, Up once") << "ListBox2"
                                               << QList<int>{Qt::Key_Down, Qt::Key_Down,
                                                             Qt::Key_Down, Qt::Key_Up}
                                               << "" << 2;
    // Row 26 is the last of the 27 length units.
    QTest::newRow("End") << "ListBox2" << QList<int>{Qt::Key_End} << "" << 26;
    QTest::newRow("End then Home") << "ListBox2" << QList<int>{Qt::Key_End, Qt::Key_Home} << ""
                                   << 0;
    QTest::newRow("Page Down") << "ListBox2" << QList<int>{Qt::Key_PageDown} << "" << -1;
    // Has no keys, so the key loop in the test is skipped and only the typed letters move the
    // selection.
    QTest::newRow("type-ahead") << "ListBox2" << QList<int>{} << "inch" << LengthRow("inch");
    QTest::newRow("Down four times in the source list")
        << "ListBox1" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << ""
        << LengthRow("meter");
}

void AccessibilityTest::keysInListConvertAndKeepTheFocus() {
    QFETCH(QString, list);
    QFETCH(QList<int>, keys);
    QFETCH(QString, typed);
    QFETCH(int, row);
    auto form = StartedForm();
    UnitListBox* target = list == QStringLiteral("ListBox1") ? form->fromList() : form->toList();
    // From the input field back along the tab order: ListBox2, then ListBox1.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    // One Shift+Tab reaches the target list; the source list needs a second one.
    if (target == form->fromList()) Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
    for (int key : keys) {
        Press(key);
        // Every key selection converts at once and leaves the focus where it was.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
        QCOMPARE(form->result()->text(), Expected(1, form->fromList()->SelectedPosition(),
                                               form->toList()->SelectedPosition(), "1"));
    }
    // Typed letters go in as one run, without the checks made after each key; the same checks are
    // repeated below for the row they end on.
    if (!typed.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), typed);
    // How far a page goes depends on the list's height, so for -1 the test asks only for a move of
    // more than one row.
    if (row >= 0)
        QCOMPARE(target->SelectedPosition(), row);
    else
        QVERIFY(target->SelectedPosition() > 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
    QCOMPARE(form->result()->text(), Expected(1, form->fromList()->SelectedPosition(),
                                           form->toList()->SelectedPosition(), "1"));
    QCOMPARE(form->input()->text(), QStringLiteral("1"));
    QVERIFY(reports_.isEmpty());
}

void AccessibilityTest::enterInListConvertsAndMovesToInput() {
    auto form = StartedForm();
    form->fromList()->setCurrentRow(LengthRow("meter"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->toList()));
    // Starts at row 0, so as many Downs as inch's row number end exactly on inch.
    for (int i = 0; i < LengthRow("inch"); ++i) Press(Qt::Key_Down);
    form->input()->setText(QStringLiteral("2"));  // converted by Enter, not by the keys before
    Press(Qt::Key_Return);
    // Twice 39.37008. The value left from the key presses, made while the input read "1", would be
    // 39.37008.
    QCOMPARE(form->result()->text(), QStringLiteral("78.74016"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    QCOMPARE(form->input()->selectedText(), QStringLiteral("2"));
    // The keypad's Enter does the same.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Moves the selection once more, so that Enter is pressed in a list that has just converted by
    // key.
    Press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->toList()));
    // Qt gives the keypad's Enter a key code of its own, Key_Enter rather than Key_Return, so
    // handling one does not cover the other.
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    QVERIFY(reports_.isEmpty());
}

void AccessibilityTest::clickInListStillMovesToInput() {
    auto form = StartedForm();
    UnitListBox* list = form->toList();
    // The rectangle is in the viewport's coordinates, so the click is sent to the viewport and not
    // to the list itself.
    const QRect rect = list->visualItemRect(list->item(LengthRow("km")));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(list->SelectedPosition(), LengthRow("km"));
    QCOMPARE(form->result()->text(), Expected(1, 0, LengthRow("km"), "1"));
    // Polled, so the focus may also arrive after the click has been handled.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    QCOMPARE(form->input()->selectedText(), QStringLiteral("1"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
