// SPDX-License-Identifier: MIT
// The main window driven with real mouse and key events on the offscreen platform:
// start-up state, conversions, failures, focus moves, layout, menu and the result drag.
#include "Controls.h"
#include "CoreText.h"
#include "ErrorReport.h"
#include "MainWindow.h"
#include "StartedForm.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

using namespace mervalo;

namespace {

// Returns the texts in row order, so comparing with CatalogueLabels() checks the order and the
// number of units as well as their names.
QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

// The expected labels come from the catalogue and are not written out in the tests. A unit added
// there changes both sides of the comparison, apart from the few counts and row numbers that are
// given literally.
QStringList CatalogueLabels(int id) {
    QStringList labels;
    for (std::string_view label : Labels(id))
        labels << FromUtf8(label);
    return labels;
}

QString CatalogueCaption(int id) { return FromUtf8(Caption(id)); }

// The row must be scrolled into view before its rectangle is taken, otherwise the computed point
// could lie outside the visible viewport.
void ClickRow(UnitListBox* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Replaces the input's text by key events but does not press Enter, so the caller decides what
// sets off the conversion. It does not move the focus either: the keys are sent to the field
// directly. An empty `text` leaves the field empty.
void TypeInput(MainWindow& form, const QString& text) {
    form.input()->selectAll();
    QTest::keyClick(form.input(), Qt::Key_Delete);
    QTest::keyClicks(form.input(), text);
}

}  // namespace

// The tests share no window: each one builds its own, so they do not depend on their order. The
// rows of a _data function each run the matching test once, with init() before and cleanup()
// after.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stateRightAfterStart();
    void enterConverts_data();
    void enterConverts();
    void listClickConverts();
    void hangulTypedInListSelectsAndConverts();
    void listsNeverLoseTheirSelection();
    void temperatureButtonRightAfterStartShowsInput();
    void unreadableInputIsReportedAndEmptiesResult_data();
    void unreadableInputIsReportedAndEmptiesResult();
    void inputWithNulIsReportedWhole();
    void overflowIsReportedAndEmptiesResult();
    void pressureShowsItsEntriesWithAtmSelected();
    void categoryButtonMovesFocusOnlyForLastFiveAndTemperature_data();
    void categoryButtonMovesFocusOnlyForLastFiveAndTemperature();
    void enterPressesFocusedButton();
    void emptyInputEmptiesResult_data();
    void emptyInputEmptiesResult();
    void everyCategoryFillsBothListsWithOneSelection();
    void dialogClosingRestoresInputAndConvertsIt();
    void exitButtonAndMenuItemCloseWindow_data();
    void exitButtonAndMenuItemCloseWindow();
    void windowHasFixedClientAreaAndCaption();
    void controlsSitInTheirParentWithTheirText_data();
    void controlsSitInTheirParentWithTheirText();
    void layoutLinesUp();
    void categoryButtonsFormGridWithTagsAndTabOrder();
    void menuHasItemsInOrder();
    void resultDragCarriesText();
    void pressOnResultStartsDragWithoutTakingFocus();
    void resultFieldTakesNoTextButGivesItsOwn_data();
    void resultFieldTakesNoTextButGivesItsOwn();
    void noControlAcceptsDrops();
    void koreanInputPresetOnListsAndFields();
    void listFontCoversEveryLabel();
    void hoveringUsTonShowsItsDefinition();
    void everyRowOfBothListsHasADefinitionTooltip();

private:
    // Error messages of the current test in the order reported. Tests for failures compare the
    // exact content or count; the others generally require it to be empty.
    QStringList reports_;
};

// The reporter is installed before the test creates its window, so errors raised during start-up
// are caught too.
void MainWindowTest::init() {
    reports_.clear();
    SetErrorReporter([this](const QString& text) { reports_ << text; });
}

// Removes the lambda that holds `this`, so no reporter refers to this object between tests.
void MainWindowTest::cleanup() { SetErrorReporter({}); }

void MainWindowTest::stateRightAfterStart() {
    auto form = StartedForm();
    QCOMPARE(ListTexts(form->fromList()), CatalogueLabels(1));
    QCOMPARE(ListTexts(form->toList()), CatalogueLabels(1));
    QCOMPARE(form->fromList()->count(), 27);
    QCOMPARE(form->fromList()->SelectedPosition(), 0);
    QCOMPARE(form->toList()->SelectedPosition(), 0);
    QCOMPARE(form->fromList()->selectedItems().first()->text(), QStringLiteral("nm"));
    QCOMPARE(form->heading()->text(), QStringLiteral("길이"));
    QCOMPARE(form->input()->text(), QStringLiteral("1"));
    // The text is selected and the field has the focus, so the first key typed replaces the "1"
    // without any click.
    QCOMPARE(form->input()->selectedText(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    // The input already reads "1", yet nothing has been converted: the result is empty and both
    // remembered values are still 0.
    QCOMPARE(form->result()->text(), QString());
    QCOMPARE(form->currentCategory(), 1);
    QCOMPARE(form->LastInput(), 0.0L);
    QCOMPARE(form->LastResult(), 0.0L);
    QVERIFY(reports_.isEmpty());
}

// The numbers are rows of the length list: 4 is meter, 5 km, 6 inch and 10 mile. The last row
// shows that blanks around a number are accepted: " 3 " is read as 3, and 3 m is 118.1102 inch.
void MainWindowTest::enterConverts_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nm->nm with Return") << 0 << 0 << "1" << int(Qt::Key_Return) << "1";
    QTest::newRow("meter->inch with keypad Enter") << 4 << 6 << "1" << int(Qt::Key_Enter) << "39.37008";
    QTest::newRow("km->mile") << 5 << 10 << "2.5" << int(Qt::Key_Return) << "1.553428";
    QTest::newRow("blank is not empty") << 4 << 6 << " 3 " << int(Qt::Key_Return) << "118.1102";
}

void MainWindowTest::enterConverts() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, input);
    QFETCH(int, key);
    QFETCH(QString, expected);
    auto form = StartedForm();
    form->fromList()->setCurrentRow(from);
    form->toList()->setCurrentRow(to);
    form->input()->setFocus();
    TypeInput(*form, input);
    // A real keypad Enter carries the keypad modifier, while Return comes without one. Both keys
    // must convert.
    QTest::keyClick(form->input(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(form->result()->text(), expected);
    // Enter leaves the whole input selected, blanks included, so the next number typed replaces
    // it.
    QCOMPARE(form->input()->selectedText(), input);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    // The expected value is parsed by the same function from the same text, which avoids writing a
    // rounded constant for it.
    QCOMPARE(form->LastInput(), ParseDecimal(input.toStdString()));
    QVERIFY(reports_.isEmpty());
}

void MainWindowTest::listClickConverts() {
    auto form = StartedForm();
    // The target is still row 0, nm, so clicking the source alone gives 1 m = 1E9 nm. This shows
    // that one click in either list converts with whatever the other list has selected.
    ClickRow(form->fromList(), 4);  // meter
    QCOMPARE(form->result()->text(), QStringLiteral("1E9"));  // meter -> nm
    // QTRY_COMPARE processes events while it waits, since the focus may return to the input only
    // after the click has been handled.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    ClickRow(form->toList(), 6);  // inch
    QCOMPARE(form->toList()->selectedItems().first()->text(), QStringLiteral("inch"));
    QCOMPARE(form->result()->text(), QStringLiteral("39.37008"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    QCOMPARE(form->input()->selectedText(), QStringLiteral("1"));
    // Clicking the row already selected converts again.
    TypeInput(*form, QStringLiteral("2"));
    ClickRow(form->toList(), 6);
    // The selection did not change with this click, so a window that listened only for a change of
    // the current row would still show 39.37008. The click itself has to convert: 2 m is 78.74016
    // inch.
    QCOMPARE(form->result()->text(), QStringLiteral("78.74016"));
    // Arrow keys in a list move the selection and convert like a click.
    form->toList()->setFocus();
    QTest::keyClick(form->toList(), Qt::Key_Down);
    QCOMPARE(form->toList()->SelectedPosition(), 7);
    QCOMPARE(form->result()->text(), QStringLiteral("6.56168"));  // 2 meter in feet
    QVERIFY(reports_.isEmpty());
}

void MainWindowTest::hangulTypedInListSelectsAndConverts() {
    auto form = StartedForm();
    const int fermi = static_cast<int>(CatalogueLabels(1).indexOf(QStringLiteral("페르미")));
    // Rules out a missing label, which would be -1, and row 0, which is selected from the start
    // and would prove nothing.
    QVERIFY(fermi > 0);
    form->toList()->setFocus();
    // Hangul arrives as text committed by an input method and not as a plain key press, so the
    // list has to handle this event for its search. The first syllable alone must find 페르미.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("페"));
    QApplication::sendEvent(form->toList(), &commit);
    QCOMPARE(form->toList()->SelectedPosition(), fermi);
    QCOMPARE(form->result()->text(), QStringLiteral("1000000"));  // 1 nm in fermi
    // A search by typing is a key selection: the focus stays for the next key.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->toList()));
}

void MainWindowTest::listsNeverLoseTheirSelection() {
    auto form = StartedForm();
    QTest::mouseClick(form->CategoryButton(kTemperatureCategory), Qt::LeftButton);
    ClickRow(form->fromList(), 2);
    // Below the four rows, and Ctrl+click on the selected row.
    QTest::mouseClick(form->fromList()->viewport(), Qt::LeftButton, {}, QPoint(20, 250));
    // In a Qt list with single selection, Ctrl+click on the selected row normally clears the
    // selection, and Ctrl+Space does so for the current row. Conversions read the selected
    // position of both lists, so neither may leave a list without one.
    QTest::mouseClick(form->fromList()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      form->fromList()->visualItemRect(form->fromList()->item(2)).center());
    form->fromList()->setFocus();
    QTest::keyClick(form->fromList(), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(form->fromList()->selectedItems().size(), 1);
    QCOMPARE(form->fromList()->SelectedPosition(), 2);
    // 1 - 273 = -272. The result is that of row 2, 절대[K], so the attempts to clear the selection
    // changed neither the row nor the units converted.
    QCOMPARE(form->result()->text(), QStringLiteral("-272"));  // 1 K in ℃, on the 273 offset
    QVERIFY(reports_.isEmpty());
}

void MainWindowTest::temperatureButtonRightAfterStartShowsInput() {
    auto form = StartedForm();
    QTest::mouseClick(form->CategoryButton(kTemperatureCategory), Qt::LeftButton);
    QCOMPARE(form->currentCategory(), kTemperatureCategory);
    QCOMPARE(ListTexts(form->fromList()),
             (QStringList{"섭씨[C]", "화씨[F]", "절대[K]", "랭킨[R]"}));
    QCOMPARE(form->heading()->text(), QStringLiteral("온도"));
    // Source and target both start at the first unit, so the category click converts 1 ℃ to 1 ℃.
    // The next steps set a real pair: 100 ℃ × 1.8 + 32 = 212 ℉.
    QCOMPARE(form->result()->text(), QStringLiteral("1"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    // 100 degrees Celsius in Fahrenheit through a list click.
    TypeInput(*form, QStringLiteral("100"));
    ClickRow(form->toList(), 1);
    QCOMPARE(form->result()->text(), QStringLiteral("212"));
    QCOMPARE(form->LastResult(), 212.0L);
    QVERIFY(reports_.isEmpty());
}

void MainWindowTest::unreadableInputIsReportedAndEmptiesResult_data() {
    QTest::addColumn<int>("button");  // 0: press Enter instead; -1: click a row of the right list
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Enter") << 0 << "abc" << "길이";
    QTest::newRow("list click") << -1 << "abc" << "길이";
    QTest::newRow("area button") << 2 << "abc" << "면적";
    QTest::newRow("temperature button") << int(kTemperatureCategory) << "abc" << "온도";
    // Picks the separator that the current locale does not use: "1,5" where the decimal point is a
    // dot, "1.5" otherwise. The row therefore holds unreadable input on any machine.
    QTest::newRow("temperature button, other separator")
        << int(kTemperatureCategory) << (QLocale().decimalPoint() == u"." ? "1,5" : "1.5") << "온도";
}

// The earlier result would sit beside an input it was not computed from (and, after
// a category button, beside units of another category): the field is emptied instead.
void MainWindowTest::unreadableInputIsReportedAndEmptiesResult() {
    QFETCH(int, button);
    QFETCH(QString, input);
    QFETCH(QString, heading);
    auto form = StartedForm();
    // A good conversion, 1 m to 39.37008 inch, comes first. It gives the failure something to
    // empty and sets the last input to 1, which is checked further down.
    form->fromList()->setCurrentRow(4);
    form->toList()->setCurrentRow(6);
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(form->result()->text(), QStringLiteral("39.37008"));
    TypeInput(*form, input);
    if (button == 0)
        QTest::keyClick(form->input(), Qt::Key_Return);
    else if (button < 0)
        ClickRow(form->toList(), 7);
    else
        QTest::mouseClick(form->CategoryButton(button), Qt::LeftButton);
    // Comparing the whole list also fixes the count: one failed action must give one message, with
    // the input quoted as typed.
    QCOMPARE(reports_, QStringList{u'\'' + input + QStringLiteral("' is not a valid floating point value.")});
    QCOMPARE(form->result()->text(), QString());
    QCOMPARE(form->input()->text(), input);
    QCOMPARE(form->heading()->text(), heading);
    // The category changes even though the input cannot be read, and with it the heading and the
    // lists. Only Enter and the list click, coded 0 and -1, stay with category 1.
    QCOMPARE(form->currentCategory(), button <= 0 ? 1 : button);
    QCOMPARE(ListTexts(form->toList()), CatalogueLabels(form->currentCategory()));
    // Still the value of the earlier good input: text that cannot be parsed must not overwrite it.
    QCOMPARE(form->LastInput(), 1.0L);
    if (button == 0) QVERIFY(!form->input()->hasSelectedText());  // the select-all did not run
    // The next good input converts as ever.
    TypeInput(*form, QStringLiteral("1"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    // Works on a copy of the window's conversion state, so computing the expected text does not
    // change the window itself.
    ConversionState scratch = form->state();
    QCOMPARE(form->result()->text(),
             QString::fromStdString(ConvertText(Category(form->currentCategory()),
                                                form->fromList()->SelectedPosition(),
                                                form->toList()->SelectedPosition(), "1", scratch)));
    // The count is still that of the one failure above, so the good input added no further
    // message.
    QCOMPARE(reports_.size(), 1);
}

void MainWindowTest::inputWithNulIsReportedWhole() {
    auto form = StartedForm();
    // The NUL sits between the two digits. Code that treated the text as a C string would stop
    // there and read a valid "1"; the message has to quote all three characters.
    const QString input = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");
    form->input()->setText(input);
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(reports_.size(), 1);
    QCOMPARE(reports_.first(), u'\'' + input + QStringLiteral("' is not a valid floating point value."));
}

void MainWindowTest::overflowIsReportedAndEmptiesResult() {
    auto form = StartedForm();
    // Puts "1" in the result field first, so that the empty text checked after the overflow is a
    // change and not the state at the start.
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(form->result()->text(), QStringLiteral("1"));
    form->fromList()->setCurrentRow(4);  // meter
    form->toList()->setCurrentRow(0);  // nm: a billion times larger
    // 1E4930 itself fits an 80-bit long double, but times 1E9 it becomes 1E4939, above the limit
    // of about 1.19E4932. The parse succeeds and the conversion fails.
    TypeInput(*form, QStringLiteral("1E4930"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(reports_, QStringList{"Floating point overflow."});
    QCOMPARE(form->result()->text(), QString());
    // Unlike unreadable text, an input that overflows has been read, so it does replace the last
    // input although no result was produced.
    QCOMPARE(form->LastInput(), 1E4930L);
    // The window carries on.
    TypeInput(*form, QStringLiteral("1"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(form->result()->text(), QStringLiteral("1E9"));
}

// Finds the button by its object name and not by its id, which ties BtnPressure to category 12.
// Both lists have atm selected, so the input 1 converts to 1. As the test over all categories
// expects position 0 everywhere, atm has to stand first in the catalogue.
void MainWindowTest::pressureShowsItsEntriesWithAtmSelected() {
    auto form = StartedForm();
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("BtnPressure")), Qt::LeftButton);
    QCOMPARE(form->heading()->text(), QStringLiteral("압력"));
    QCOMPARE(form->fromList()->count(), 23);
    QCOMPARE(ListTexts(form->toList()), CatalogueLabels(12));
    for (UnitListBox* list : {form->fromList(), form->toList()}) {
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first()->text(), QStringLiteral("atm"));
    }
    QCOMPARE(form->result()->text(), QStringLiteral("1"));
}

// Two kinds of button behaviour: temperature and the last five categories hand the focus to the
// input with its text selected, while the others keep it on the clicked button. 인덕턴스 and 길이 stand
// for the second kind.
void MainWindowTest::categoryButtonMovesFocusOnlyForLastFiveAndTemperature_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("focusToInput");
    QTest::newRow("자기장") << "자기장" << true;
    QTest::newRow("흡수선량") << "흡수선량" << true;
    QTest::newRow("길이") << "길이" << false;
    QTest::newRow("인덕턴스") << "인덕턴스" << false;
    QTest::newRow("온도") << "온도" << true;
}

void MainWindowTest::categoryButtonMovesFocusOnlyForLastFiveAndTemperature() {
    QFETCH(QString, caption);
    QFETCH(bool, focusToInput);
    auto form = StartedForm();
    QPushButton* button = nullptr;
    // Looks the button up by its visible caption, so the data rows hold no ids. The QVERIFY after
    // the loop catches a caption that belongs to no button.
    for (int id = 1; id <= kCategoryCount; ++id)
        if (form->CategoryButton(id)->text() == caption) button = form->CategoryButton(id);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // The cast gives both branches of the conditional a common type, QWidget*; without it the
    // compiler would have to reconcile QLineEdit* and QPushButton*.
    QWidget* expected = focusToInput ? static_cast<QWidget*>(form->input()) : button;
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    if (focusToInput) QCOMPARE(form->input()->selectedText(), form->input()->text());
}

void MainWindowTest::enterPressesFocusedButton() {
    auto form = StartedForm();
    QPushButton* length = form->CategoryButton(1);
    QTest::mouseClick(length, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(length));
    form->input()->setText(QStringLiteral("7"));  // the button keeps the focus
    // Enter on the focused button must do the same as a click. Both lists are at their first unit,
    // so the 7 comes back as 7, where the earlier click had left a 1.
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(form->result()->text(), QStringLiteral("7"));
    QTest::keyClick(form->CategoryButton(2), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form->currentCategory(), 2);
    QTest::keyClick(Child<QPushButton>(*form, "Button1"), Qt::Key_Return);  // a disabled spare does nothing
    QCOMPARE(form->currentCategory(), 2);
    QVERIFY(reports_.isEmpty());
}

// One row for each kind of category button: a plain one, temperature, and one of those that move
// the focus to the input.
void MainWindowTest::emptyInputEmptiesResult_data() {
    QTest::addColumn<int>("category");
    QTest::newRow("length") << 1;
    QTest::newRow("temperature") << int(kTemperatureCategory);
    QTest::newRow("magnetic field") << 39;
}

void MainWindowTest::emptyInputEmptiesResult() {
    QFETCH(int, category);
    auto form = StartedForm();
    QTest::mouseClick(form->CategoryButton(category), Qt::LeftButton);
    QCOMPARE(form->result()->text(), QStringLiteral("1"));
    form->input()->setFocus();
    TypeInput(*form, QString());
    // Converts by a list click, a second way besides Enter. Empty input is not an error here: the
    // result is emptied and nothing is reported, unlike the unreadable texts tested above.
    ClickRow(form->toList(), 1);
    QCOMPARE(form->result()->text(), QString());
    QVERIFY(reports_.isEmpty());
    // A category button with the empty input empties it too.
    QTest::keyClick(form->input(), Qt::Key_Return);
    QTest::mouseClick(form->CategoryButton(category), Qt::LeftButton);
    QCOMPARE(form->result()->text(), QString());
    QVERIFY(reports_.isEmpty());
}

void MainWindowTest::everyCategoryFillsBothListsWithOneSelection() {
    auto form = StartedForm();
    // All categories run through the same window one after another, so labels, a selection or a
    // result left over from the previous category would show up in the next one.
    for (int id = 1; id <= kCategoryCount; ++id) {
        QTest::mouseClick(form->CategoryButton(id), Qt::LeftButton);
        QCOMPARE(form->currentCategory(), id);
        QCOMPARE(form->heading()->text(), CatalogueCaption(id));
        // The heading grows with a long caption instead of cutting it.
        QVERIFY(form->heading()->width() >= form->heading()->sizeHint().width());
        // The width check above allows the heading to grow, and this one sets the limit: it has to
        // end to the left of BitBtn1, which shares its panel.
        QVERIFY(form->heading()->geometry().right() < Child<QPushButton>(*form, "BitBtn1")->x());
        for (UnitListBox* list : {form->fromList(), form->toList()}) {
            QCOMPARE(ListTexts(list), CatalogueLabels(id));
            QCOMPARE(list->selectedItems().size(), 1);
            QCOMPARE(list->SelectedPosition(), 0);
        }
        // Both lists are at position 0, so any category converts 1 to 1, provided its first unit
        // converts to itself without loss.
        QCOMPARE(form->result()->text(), QStringLiteral("1"));
    }
    QVERIFY(reports_.isEmpty());
}

// The input reads "1" again; the result beside it is that of "1" in the same units,
// never the earlier input's (7 psi is 482.633 mbar, 1 psi 68.94757).
void MainWindowTest::dialogClosingRestoresInputAndConvertsIt() {
    auto form = StartedForm();
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("BtnPressure")), Qt::LeftButton);
    const QStringList labels = CatalogueLabels(12);
    ClickRow(form->fromList(), static_cast<int>(labels.indexOf(QStringLiteral("psi"))));
    ClickRow(form->toList(), static_cast<int>(labels.indexOf(QStringLiteral("mbar"))));
    TypeInput(*form, QStringLiteral("7"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(form->result()->text(), QStringLiteral("482.633"));
    QDialog dialog(form.get());
    // The timers are set before RunModal() because that call does not return until the dialog
    // closes; they fire inside the dialog's own event loop. If accept() did not end it, the later
    // reject() would, and the comparison with Accepted would then fail.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    QTimer::singleShot(10000, &dialog, &QDialog::reject);  // never leave it open
    QCOMPARE(form->RunModal(dialog), int(QDialog::Accepted));
    QCOMPARE(form->input()->text(), QStringLiteral("1"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    // The restored text must also end up selected. This is waited for, like the focus, as it may
    // happen after RunModal() has returned.
    QTRY_COMPARE(form->input()->selectedText(), QStringLiteral("1"));
    QCOMPARE(form->result()->text(), QStringLiteral("68.94757"));
    QCOMPARE(form->LastInput(), 1.0L);
    QVERIFY(reports_.isEmpty());
}

void MainWindowTest::exitButtonAndMenuItemCloseWindow_data() {
    QTest::addColumn<bool>("menu");
    QTest::newRow("button") << false;
    QTest::newRow("menu item") << true;
}

void MainWindowTest::exitButtonAndMenuItemCloseWindow() {
    QFETCH(bool, menu);
    auto form = StartedForm();
    if (menu)
        form->actions().exit->trigger();
    else
        QTest::mouseClick(Child<QPushButton>(*form, "BtnExit"), Qt::LeftButton);
    // Closing hides the window but must not delete it, since `form` still owns it and is read
    // here.
    QVERIFY(!form->isVisible());
}

void MainWindowTest::windowHasFixedClientAreaAndCaption() {
    auto form = StartedForm();
    QCOMPARE(form->windowTitle(), QStringLiteral("Mervalo  - 시험용 판(1998년 4월 2일)"));
    QCOMPARE(form->centralWidget(), Child<QWidget>(*form, "ClientArea"));
    QCOMPARE(Child<QWidget>(*form, "ClientArea")->size(), QSize(592, 438));
    QCOMPARE(Child<QWidget>(*form, "ClientArea")->y(), form->menuBar()->height());
    // Equal minimum and maximum sizes are what make the window fixed. Its height is the client
    // area's 438 plus the menu bar's, which depends on the style and so is read from the window
    // and not written as a number.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->size(), QSize(592, 438 + form->menuBar()->height()));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form->windowIcon().isNull());
    // pixelSize() returns -1 for a font set in points, so these checks also require sizes in
    // pixels. The fixed layout depends on that, because point sizes would vary with the screen's
    // resolution.
    QCOMPARE(form->font().pixelSize(), 13);
    QCOMPARE(form->heading()->font().pixelSize(), 29);
    QVERIFY(form->heading()->font().bold());
    QCOMPARE(Child<QLabel>(*form, "Label4")->font().pixelSize(), 27);
}

void MainWindowTest::controlsSitInTheirParentWithTheirText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    // Names are plain Latin, but the texts hold Korean and must be read as UTF-8. A row without a
    // text matters only for a label, button or line edit, where the text must then be empty; for
    // other widgets it is not looked at.
    const auto row = [](const char* name, const char* parent, const char* text = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                            << QString::fromUtf8(text);
    };
    row("Bevel3", "ClientArea");
    row("Panel1", "ClientArea");
    row("ListBox1", "Panel1");
    row("ListBox2", "Panel1");
    row("Panel2", "ClientArea");
    row("Label1", "Panel2", "변환전의 값");
    row("Label2", "Panel2", "변환후의 값");
    row("Edit1", "Panel2", "1");
    row("Edit2", "Panel2");
    row("Panel3", "ClientArea");
    row("Label3", "Panel3", "길이");
    row("BtnExit", "Panel3", "종료(&X)");
    row("BitBtn1", "Panel3", "계산기");
    row("Panel4", "ClientArea");
    row("Label4", "Panel4", "도량형 선택");
    row("PnlCategory", "ClientArea");
}

void MainWindowTest::controlsSitInTheirParentWithTheirText() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    auto form = StartedForm();
    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // geometry() is given in the parent's coordinates, so it can be compared directly with the
    // parent's own rect(). A control that reached outside would be cut off.
    QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
             qPrintable(name + QStringLiteral(" reaches outside ") + parent));
    if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) QCOMPARE(edit->text(), text);
}

// The layout's rules rather than its pixels: an 8-pixel margin and 7-pixel gaps, two
// blocks side by side, the right-hand panels inset in the bevel, and the two unit
// columns lined up from their labels down to their lists. A control moved or resized
// on its own breaks one of them.
void MainWindowTest::layoutLinesUp() {
    auto form = StartedForm();
    // Maps each control to the client area, because controls in different panels have coordinates
    // that cannot be compared as they stand. An unknown name gives a null rectangle, which then
    // fails the comparisons.
    const auto at = [&](const char* name) {  // geometry in client-area coordinates
        const auto* w = form->findChild<QWidget*>(QString::fromLatin1(name));
        return w ? QRect(w->mapTo(Child<QWidget>(*form, "ClientArea"), QPoint(0, 0)), w->size()) : QRect();
    };
    const QRect client = Child<QWidget>(*form, "ClientArea")->rect();
    const QRect panel4 = at("Panel4"), category = at("PnlCategory"), panel3 = at("Panel3");
    const QRect bevel = at("Bevel3"), panel2 = at("Panel2"), panel1 = at("Panel1");
    const int margin = 8, gap = 7;

    // The left block (heading over buttons) and the right one (heading over the bevel).
    QCOMPARE(panel4.topLeft(), QPoint(margin, margin));
    QCOMPARE(category.left(), panel4.left());
    QCOMPARE(category.width(), panel4.width());
    // QRect's bottom() and right() are the last pixel inside, one less than top + height or left +
    // width. With a top of 8 and a height of 30, bottom() is 37 and the next panel starts at 37 +
    // 1 + 7 = 45. Hence the + 1 before each gap.
    QCOMPARE(category.top(), panel4.bottom() + 1 + gap);
    QCOMPARE(panel3.left(), panel4.right() + 1 + gap);
    QCOMPARE(panel3.top(), panel4.top());
    QCOMPARE(panel3.height(), panel4.height());
    QCOMPARE(bevel.left(), panel3.left());
    QCOMPARE(bevel.width(), panel3.width());
    QCOMPARE(bevel.top(), category.top());
    QCOMPARE(bevel.bottom(), category.bottom());
    // Both sides are last pixels, so their difference is the free space itself and needs no
    // correction. The insets measured from right() and bottom() below work the same way.
    QCOMPARE(client.right() - bevel.right(), gap);
    QVERIFY(client.contains(bevel));

    // Inside the bevel: the fields' panel over the lists' panel, both inset alike.
    QCOMPARE(panel2.topLeft(), bevel.topLeft() + QPoint(margin, margin));
    QCOMPARE(panel2.right(), bevel.right() - margin);
    QCOMPARE(panel1.left(), panel2.left());
    QCOMPARE(panel1.width(), panel2.width());
    QCOMPARE(panel1.top(), panel2.bottom() + 1 + gap);
    QCOMPARE(panel1.bottom(), bevel.bottom() - margin);

    // Two columns: label, field and list of each side share their left edge, and the
    // fields and lists are all of one width.
    const QRect label1 = at("Label1"), edit1 = at("Edit1"), list1 = at("ListBox1");
    const QRect label2 = at("Label2"), edit2 = at("Edit2"), list2 = at("ListBox2");
    QCOMPARE(label1.left(), list1.left());
    QCOMPARE(edit1.left(), list1.left());
    QCOMPARE(label2.left(), list2.left());
    QCOMPARE(edit2.left(), list2.left());
    // Label widths are left out on purpose of the rule: only the fields and lists form the
    // columns, and the labels merely start at the same left edge.
    for (const QRect& r : {edit1, edit2, list2}) QCOMPARE(r.width(), list1.width());
    QCOMPARE(list2.left(), list1.right() + 1 + gap);
    QCOMPARE(label1.topLeft(), panel2.topLeft() + QPoint(margin, margin));
    QCOMPARE(label2.top(), label1.top());
    QVERIFY(edit1.top() > label1.bottom());
    QCOMPARE(edit2.top(), edit1.top());
    QCOMPARE(edit2.height(), edit1.height());
    QCOMPARE(list1.topLeft(), panel1.topLeft() + QPoint(margin, margin));
    QCOMPARE(list2.right(), panel1.right() - margin);
    QCOMPARE(list1.bottom(), panel1.bottom() - margin);
    QCOMPARE(list2.top(), list1.top());
    QCOMPARE(list2.height(), list1.height());

    // The headings: the buttons at the right of theirs, the title centred in its own.
    const QRect exit = at("BtnExit"), calculator = at("BitBtn1"), label4 = at("Label4");
    QCOMPARE(exit.right(), panel3.right() - margin);
    QCOMPARE(exit.top(), panel3.top() + margin);
    QCOMPARE(calculator.top(), exit.top());
    QCOMPARE(calculator.height(), exit.height());
    QVERIFY(calculator.right() < exit.left());
    QCOMPARE(label4.center().x(), panel4.center().x());

    // The 15 rows of category buttons fit their panel.
    const QRect last = at("Button2");
    QVERIFY(category.contains(last));
}

void MainWindowTest::categoryButtonsFormGridWithTagsAndTabOrder() {
    auto form = StartedForm();
    const QList<QPushButton*> buttons =
        Child<QFrame>(*form, "PnlCategory")->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 45);
    // Cells are 64 by 24 pixels apart but 65 by 25 in size, so neighbours overlap by one pixel and
    // share a border line. The index counts from 0, three to a row: index 44 is column 2 of row
    // 14, at x = 8 + 128 = 136 and y = 8 + 336 = 344.
    const auto expectedRect = [](int index) {
        return QRect(8 + 64 * (index % 3), 8 + 24 * (index / 3), 65, 25);
    };
    for (const QuantityCategory& category : Categories()) {
        // The catalogue itself names each category's button, so this checks that name, tag,
        // caption and grid place all belong to the same id. The name is a string view, which need
        // not end in a NUL; its length is therefore passed along.
        QPushButton* button = form->findChild<QPushButton*>(
            QString::fromLatin1(category.button.data(), static_cast<qsizetype>(category.button.size())));
        QVERIFY2(button, category.button.data());
        QCOMPARE(button, form->CategoryButton(category.id));
        QCOMPARE(button->property("Tag").toInt(), category.id);
        QCOMPARE(button->text(), CatalogueCaption(category.id));
        QCOMPARE(button->geometry(), expectedRect(category.id - 1));
        QVERIFY(button->isEnabled());
    }
    for (QPushButton* spare : {Child<QPushButton>(*form, "Button1"), Child<QPushButton>(*form, "Button2")}) {
        QCOMPARE(spare->text(), QStringLiteral("예    비"));
        QVERIFY(!spare->isEnabled());
    }
    // The two spares follow the categories directly, at indexes 43 and 44, and complete the last
    // row of three.
    QCOMPARE(Child<QPushButton>(*form, "Button1")->geometry(), expectedRect(43));
    QCOMPARE(Child<QPushButton>(*form, "Button2")->geometry(), expectedRect(44));

    // Tab order: the panels' controls in turn, then the buttons by tag.
    QList<QWidget*> expected = {form->fromList(), form->toList(), form->input(), form->result(),
                                Child<QPushButton>(*form, "BtnExit"), Child<QPushButton>(*form, "BitBtn1")};
    for (int id = 1; id <= kCategoryCount; ++id) expected << form->CategoryButton(id);
    expected << Child<QPushButton>(*form, "Button1") << Child<QPushButton>(*form, "Button2");
    QList<QWidget*> chain;
    QWidget* w = form->fromList();
    do {
        // Qt's focus chain is a ring that also holds widgets not listed here, such as panels and
        // labels. Those are skipped, and the walk ends when it comes back to the list where it
        // started.
        if (expected.contains(w)) chain << w;
        w = w->nextInFocusChain();
    } while (w != form->fromList() && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

void MainWindowTest::menuHasItemsInOrder() {
    auto form = StartedForm();
    // Writes an action as "name=text". A separator without a name therefore appears as a bare "=",
    // and the named one in the help menu as "N4=".
    const auto names = [](const QList<QAction*>& actions) {
        QStringList list;
        for (const QAction* a : actions) list << a->objectName() + u'=' + a->text();
        return list;
    };
    QCOMPARE(names(form->menuBar()->actions()),
             (QStringList{"F1=파일(&F)", "N1=유틸리티", "H1=도움말(&H)"}));
    QCOMPARE(names(form->menus().file->actions()), (QStringList{"X1=종료(&X)"}));
    QCOMPARE(names(form->menus().utilities->actions()),
             (QStringList{"N2=계산기", "MenuViewConstTable=상수 테이블",
                          "MenuMagnitude=접두어 크기", "=", "MenuSwapUnits=단위 맞바꾸기",
                          "MenuCopyResult=결과 복사", "MenuFindUnit=단위 찾기",
                          "MenuAllUnits=모든 단위로 보기", "MenuExactValues=정의값으로 계산", "=",
                          "MenuFavourites=즐겨찾기", "MenuHistory=변환 기록", "MenuKeepHistory=기록 보관"}));
    // An ordinary item without name and text would also read "=", so the name list alone does not
    // show that a line is drawn here.
    QVERIFY(form->menus().utilities->actions().at(3)->isSeparator());
    QCOMPARE(names(form->menus().help->actions()), (QStringList{"N3=도움말 내용", "N4=", "N5=이 프로그램은..."}));
    QVERIFY(form->actions().aboutSeparator->isSeparator());
    QCOMPARE(form->findChild<QMenu*>(QStringLiteral("H1")), form->menus().help);
    QCOMPARE(form->menuBar()->objectName(), QStringLiteral("MainMenu1"));
    // What the utility and help items open is tested in dialogs_menu_test.
}

void MainWindowTest::resultDragCarriesText() {
    // The caller owns the returned data. A drag would take it over; here no drag is made, so the
    // unique_ptr deletes it.
    const std::unique_ptr<QMimeData> data(ResultDragData(QStringLiteral("39.37008")));
    QVERIFY(data->hasFormat(QStringLiteral("text/plain")));
    QCOMPARE(data->text(), QStringLiteral("39.37008"));
}

void MainWindowTest::pressOnResultStartsDragWithoutTakingFocus() {
    auto form = StartedForm();
    QTest::keyClick(form->input(), Qt::Key_Return);
    QSignalSpy drags(form->result(), &ResultEdit::DragStarting);
    // The offscreen platform ends a drag at once, so this does not block.
    QTest::mousePress(form->result(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(form->result(), Qt::LeftButton, {}, QPoint(10, 10));
    // A press and release at one point, without any movement, must start exactly one drag,
    // carrying the text shown. The field must not take the focus from the input, so typing can go
    // on afterwards.
    QCOMPARE(drags.size(), 1);
    QCOMPARE(drags.first().first().toString(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    QCOMPARE(form->result()->text(), QStringLiteral("1"));
    // The keyboard still reaches the result.
    QVERIFY(form->result()->focusPolicy() & Qt::TabFocus);
}

// Each row names one way of changing a line edit. The test picks its action by this word, and
// "undone" is the one handled by the final else, so a new row needs a branch of its own.
void MainWindowTest::resultFieldTakesNoTextButGivesItsOwn_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("typed") << "typed";
    QTest::newRow("composed") << "composed";
    QTest::newRow("pasted") << "pasted";
    QTest::newRow("erased") << "erased";
    QTest::newRow("cut") << "cut";
    QTest::newRow("undone") << "undone";
    QTest::newRow("set by a screen reader") << "accessible";
}

// Edit2 holds only what a conversion wrote: nothing the user does in it changes it,
// while Tab, selecting and the keyboard's copy still work there.
void MainWindowTest::resultFieldTakesNoTextButGivesItsOwn() {
    QFETCH(QString, how);
    auto form = StartedForm();
    form->fromList()->setCurrentRow(4);
    form->toList()->setCurrentRow(6);
    QTest::keyClick(form->input(), Qt::Key_Return);
    const QString result = form->result()->text();
    QCOMPARE(result, QStringLiteral("39.37008"));
    QTest::keyClick(form->input(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->result()));
    QVERIFY(form->result()->isReadOnly());

    // With all of the text selected, a single accepted key, paste or cut would replace or remove
    // the whole result, so even one that slipped through is noticed.
    QTest::keyClick(form->result(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(form->result()->selectedText(), result);
    if (how == u"typed") {
        QTest::keyClicks(form->result(), QStringLiteral("99999"));
    } else if (how == u"composed") {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("일"));
        QApplication::sendEvent(form->result(), &commit);
    } else if (how == u"pasted") {
        QGuiApplication::clipboard()->setText(QStringLiteral("99999"));
        QTest::keyClick(form->result(), Qt::Key_V, Qt::ControlModifier);
    } else if (how == u"erased") {
        QTest::keyClick(form->result(), Qt::Key_Backspace);
        QTest::keyClick(form->result(), Qt::Key_Delete);
    } else if (how == u"cut") {
        QTest::keyClick(form->result(), Qt::Key_X, Qt::ControlModifier);
    } else if (how == u"accessible") {
        // Assistive tools reach the field through this interface and not through key events, so
        // the read-only state has to hold there too. The editable-text interface may be null, in
        // which case there is nothing further to try.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form->result());
        QVERIFY(field->state().readOnly);
        field->setText(QAccessible::Value, QStringLiteral("99999"));
        if (QAccessibleEditableTextInterface* text = field->editableTextInterface()) {
            text->insertText(0, QStringLiteral("9"));
            text->deleteText(0, 2);
        }
    } else {
        QTest::keyClick(form->result(), Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(form->result()->text(), result);
    QCOMPARE(form->input()->text(), QStringLiteral("1"));

    // Seeds the clipboard with another text, so finding the result there afterwards proves that
    // this Ctrl+C put it there, whatever the steps above had left.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    form->result()->selectAll();
    QTest::keyClick(form->result(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), result);
    QVERIFY(reports_.isEmpty());
}

void MainWindowTest::noControlAcceptsDrops() {
    auto form = StartedForm();
    QVERIFY(!form->acceptDrops());
    // QLineEdit accepts drops unless told otherwise, so the fields need it switched off
    // explicitly. Going through all descendants also covers the widgets that Qt creates inside the
    // controls.
    for (QWidget* w : form->findChildren<QWidget*>()) QVERIFY2(!w->acceptDrops(), qPrintable(w->objectName()));
}

void MainWindowTest::koreanInputPresetOnListsAndFields() {
    auto form = StartedForm();
    // The casts give the braced list one element type, which the range-based for needs to deduce
    // it.
    for (QWidget* w : {static_cast<QWidget*>(form->fromList()), static_cast<QWidget*>(form->toList()),
                       static_cast<QWidget*>(form->input()), static_cast<QWidget*>(form->result())}) {
        // The read-only result field takes no text, composed or not.
        QCOMPARE(w->testAttribute(Qt::WA_InputMethodEnabled), w != form->result());
        QCOMPARE(w->locale().language(), QLocale::Korean);
    }
}

void MainWindowTest::listFontCoversEveryLabel() {
    auto form = StartedForm();
    // One font is checked against the labels of all categories, since the same list shows each of
    // them in turn. toUcs4() yields whole code points, so a character outside the basic plane is
    // looked up as one and not as two halves.
    const QFontMetrics metrics = form->fromList()->fontMetrics();
    for (int id = 1; id <= kCategoryCount; ++id)
        for (const QString& label : CatalogueLabels(id))
            for (char32_t ch : label.toUcs4())
                QVERIFY2(metrics.inFontUcs4(ch), qPrintable(label));
    // Rows hold a whole line of the font and stay near the 13 pixels laid out.
    QCOMPARE(form->fromList()->RowHeight(), std::max(13, metrics.height()));
    // Compares the height the view really gives a row with the one RowHeight() reports. By the
    // rule above, a font 12 pixels high gives rows of 13, and one of 15 gives 15, the most
    // allowed.
    QCOMPARE(form->fromList()->visualItemRect(form->fromList()->item(1)).height(),
             form->fromList()->RowHeight());
    QVERIFY(form->fromList()->RowHeight() <= 15);
}

void MainWindowTest::hoveringUsTonShowsItsDefinition() {
    auto form = StartedForm();
    QTest::mouseClick(form->CategoryButton(7), Qt::LeftButton);
    // The percentage is the table's value against the defined one: 907.441 - 907.18474 = 0.25626,
    // and that over 907.18474 is +0.028 %.
    const QString expected = QStringLiteral(
        "1 US ton = 907.18474 kg (정의) · 이 표의 값: 907.441 kg (+0.028 %) · 2000 lb(short ton)");
    for (UnitListBox* list : {form->fromList(), form->toList()}) {
        QListWidgetItem* row = list->item(7);
        // Row 7 is given as a number, so this check makes sure it is still US ton before the
        // tooltip is compared.
        QCOMPARE(row->text(), QStringLiteral("US ton"));
        list->scrollToItem(row);
        const QPoint at = list->visualItemRect(row).center();
        QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &hover);
        // Long tips wrap at blanks when shown; the words are the definition's.
        QTRY_COMPARE(QString(QToolTip::text()).replace(u'\n', u' '), expected);
        // Hides the tip so that the second list has to show its own and cannot pass on the text
        // left by the first.
        QToolTip::hideText();
    }
}

void MainWindowTest::everyRowOfBothListsHasADefinitionTooltip() {
    auto form = StartedForm();
    for (int id = 1; id <= kCategoryCount; ++id) {
        QTest::mouseClick(form->CategoryButton(id), Qt::LeftButton);
        for (UnitListBox* list : {form->fromList(), form->toList()}) {
            for (int pos = 0; pos < list->count(); ++pos) {
                // Reads the text from the item's tooltip role, which avoids a hover for each unit
                // in each category. The test above covers the way from this role to the screen for
                // one unit.
                const QString tip = list->item(pos)->data(Qt::ToolTipRole).toString();
                const QString label = list->item(pos)->text();
                // Either "1 <label> = ..." (a definition) or "<label>: ..." (a reason).
                QVERIFY2(tip.startsWith(QStringLiteral("1 ") + label + QStringLiteral(" = ")) ||
                             tip.startsWith(label + QStringLiteral(": ")),
                         qPrintable(tip));
                QVERIFY2(tip.contains(QStringLiteral("이 표의 값: ")), qPrintable(tip));
            }
        }
    }
    QVERIFY(reports_.isEmpty());
}

// Supplies main() and the QApplication. The moc file must follow the class, which is declared in
// this source file.
QTEST_MAIN(MainWindowTest)
#include "form_test.moc"
