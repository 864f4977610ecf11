// SPDX-License-Identifier: MIT
// The main window's utility and help commands: the tables dialog from both menu
// items, the About box, the calculator from the menu and the button, and the help
// contents. Modal dialogs are driven from a timer inside their own event loop; after
// each closes, the window's activation has put "1" back into the input field.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <functional>
#include <memory>

#include "AboutBox.h"
#include "Calculator.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "Help.h"
#include "HelpFile.h"
#include "MainWindow.h"
#include "StartedForm.h"
#include "ReferenceTables.h"

using namespace mervalo;

namespace {

// Calls `act` on the modal dialog of type T once it is up, from inside its event loop.
// The poller gives up after ten seconds and closes whatever is modal, so a test that
// goes wrong fails instead of hanging.
template <class T>
class WhenModal {
public:
    // Build the driver before the call that opens the dialog: that call blocks until the dialog
    // closes, and only a timer already running can fire inside the nested event loop.
    explicit WhenModal(std::function<void(T*)> act) : act_(std::move(act)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
    }
    // Stays false when the poller gave up, so a test checks it before trusting the values its
    // lambda was meant to collect.
    bool Seen() const { return seen_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // The cast gives null both when nothing is modal and when the modal widget is of another
        // type, so either case counts as one more tick.
        if (auto* dialog = qobject_cast<T*>(modal)) {
            // Stopping comes before the action because the action may process events, and a
            // further timeout would then run it a second time.
            poll_.stop();
            seen_ = true;
            act_(dialog);
        } else if (++ticks_ > 1000) {
            // At 10 ms a tick, the 1001st miss comes after about ten seconds.
            poll_.stop();
            // Rejecting a dialog of the wrong type ends its event loop, so the blocked trigger
            // returns and the test fails on its own checks.
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
        }
    }

    std::function<void(T*)> act_;
    // The connected lambda holds a plain this pointer. As the timer is a member, it dies with the
    // driver, and no tick can reach a destroyed object.
    QTimer poll_;
    bool seen_ = false;
    int ticks_ = 0;
};

// Replaces the whole content through real key events, so the window's own handlers see them. No
// Enter is sent: a caller that wants a conversion must press it afterwards.
void TypeInput(MainWindow& form, const QString& text) {
    form.input()->selectAll();
    QTest::keyClick(form.input(), Qt::Key_Delete);
    QTest::keyClicks(form.input(), text);
}

// Writes an executable calculator stub that leaves `name`.ran in `dir` when started.
void AddStub(const QTemporaryDir& dir, const QString& name) {
    // A failed QVERIFY returns only from this helper. The test is marked as failed, but the
    // calling function runs on.
    QFile script(dir.filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The single quotes keep a directory path that contains spaces as one shell word.
    script.write("#!/bin/sh\necho started > '" + dir.filePath(name + ".ran").toUtf8() + "'\n");
    // The file has to be closed before it is run: this flushes the script, and Linux refuses to
    // execute a file that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

// Each test builds its own window, mostly by way of FormWithResult. What the tests do share is
// process-wide: the error reporter, the calculator warning runner, PATH and the help file.
class MenuCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tablesMenuItemsOpenTheirTable_data();
    void tablesMenuItemsOpenTheirTable();
    void menuChoosesItsTableAfterASwitch();
    void aboutBoxOpensModallyAndInputReadsOneAfter();
    void calculatorStartsAndWindowStaysUsable_data();
    void calculatorStartsAndWindowStaysUsable();
    void calculatorMissingWarnsFromMenuAndButton();
    void helpContentsOpenAtTheirAnchorInOneViewer();
    void f1OpensHelpContentsFromAnyControl_data();
    void f1OpensHelpContentsFromAnyControl();
    void helpMissingShowsMessageInViewer();

private:
    // A shown window whose last conversion left "5" in the result field and whose
    // input field then got "7" typed without Enter.
    std::unique_ptr<MainWindow> FormWithResult();

    // Filled by the reporter that init() installs. An entry left at the end makes cleanup() fail
    // the test, so an unexpected error report cannot go unnoticed.
    QStringList reports_;
    // PATH belongs to the whole process and the calculator tests overwrite it, so it is saved
    // before each test and put back after it.
    QByteArray savedPath_;
};

// QtTest calls this before every test function and again before every data row, so no row sees the
// reports of the one before.
void MenuCommandsTest::init() {
    reports_.clear();
    SetErrorReporter([this](const QString& text) { reports_ << text; });
    savedPath_ = qgetenv("PATH");
}

// Runs even when a test returned early from a failed check, which makes it the right place to undo
// process-wide settings.
void MenuCommandsTest::cleanup() {
    SetErrorReporter({});
    SetCalculatorWarningRunner({});
    qputenv("PATH", savedPath_);
    // Comes last because a failing QVERIFY2 returns at once; placed earlier, it would skip the
    // resets above and leak them into the next test.
    QVERIFY2(reports_.isEmpty(), qPrintable(reports_.join(QLatin1Char('\n'))));
}

std::unique_ptr<MainWindow> MenuCommandsTest::FormWithResult() {
    auto form = std::make_unique<MainWindow>();
    form->show();
    // The wait can time out, for instance when the window manager does not activate new windows;
    // the window is then activated explicitly.
    if (!QTest::qWaitForWindowActive(form.get()))
        form->activateWindow();
    // On failure QTRY_COMPARE executes a plain return, which does not compile in a function that
    // returns a pointer. The lambda gives it a void function to leave.
    [&] { QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input())); }();
    // The three numbers tell outcomes apart: a result of 5 means nothing was converted since, 7
    // would mean the pending input was converted, and 1 means the window's activation reset the
    // field.
    TypeInput(*form, QStringLiteral("5"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    TypeInput(*form, QStringLiteral("7"));
    return form;
}

// The offer column is the title of the other table, since the switch button names the table it
// leads to. The row counts leave out the header.
void MenuCommandsTest::tablesMenuItemsOpenTheirTable_data() {
    QTest::addColumn<bool>("constantsItem");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("offer");
    QTest::addColumn<int>("rows");
    QTest::newRow("상수 테이블") << true << "상수 테이블" << "접두어 크기" << 34;
    QTest::newRow("접두어 크기") << false << "접두어 크기" << "상수 테이블" << 17;
}

void MenuCommandsTest::tablesMenuItemsOpenTheirTable() {
    QFETCH(bool, constantsItem);
    QFETCH(QString, title);
    QFETCH(QString, offer);
    QFETCH(int, rows);
    auto form = FormWithResult();
    // Taken before the dialog opens: it shows that typing 7 without Enter left the result alone,
    // so the later 1 must come from the dialog's closing.
    QCOMPARE(form->result()->text(), QStringLiteral("5"));

    QString shownTitle, shownOffer;
    // No grid has -1 rows, so a driver that never ran cannot pass for an empty table.
    int shownRows = -1;
    QWidget* owner = nullptr;
    // The lambda only copies values out, and the test compares them later: the dialog is gone by
    // then, and a failing QCOMPARE in here would leave just the lambda. The click on BitBtn1
    // stands last because it closes the dialog.
    WhenModal<ReferenceTablesDialog> driver([&](ReferenceTablesDialog* dialog) {
        shownTitle = dialog->TableName->text();
        shownOffer = dialog->BtnTableChange->text();
        shownRows = dialog->ConstGrid->rowCount();
        owner = dialog->parentWidget();
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    });
    (constantsItem ? form->actions().constantsTable : form->actions().prefixTable)->trigger();

    // The trigger above returns only once the dialog has closed, so the driver has finished by
    // now.
    QVERIFY(driver.Seen());
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownOffer, offer);
    QCOMPARE(shownRows, rows);
    QCOMPARE(owner, static_cast<QWidget*>(form.get()));
    // Destroyed on return; the window's activation put "1" back, and the result is
    // that of "1" (nm to nm), not of the 5 converted before.
    QVERIFY(form->findChildren<ReferenceTablesDialog*>().isEmpty());
    QCOMPARE(form->input()->text(), QStringLiteral("1"));
    QCOMPARE(form->result()->text(), QStringLiteral("1"));
    // Focus and selection may arrive with window events that are still queued, so both are retried
    // instead of read once.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
    QTRY_COMPARE(form->input()->selectedText(), QStringLiteral("1"));
}

// Switches to the prefix table inside the dialog, closes it and opens the constants item again.
// The second dialog must show the constants, so the switch may not carry over to the next opening.
void MenuCommandsTest::menuChoosesItsTableAfterASwitch() {
    auto form = FormWithResult();
    QString switched;
    {
        // The inner scope ends the first driver before the second is created, so two pollers never
        // compete for the same dialog.
        WhenModal<ReferenceTablesDialog> driver([&](ReferenceTablesDialog* dialog) {
            QTest::mouseClick(dialog->BtnTableChange, Qt::LeftButton);
            switched = dialog->TableName->text();
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        });
        form->actions().constantsTable->trigger();
        QVERIFY(driver.Seen());
    }
    QCOMPARE(switched, QStringLiteral("접두어 크기"));

    QString title;
    WhenModal<ReferenceTablesDialog> driver([&](ReferenceTablesDialog* dialog) {
        // If this driver never ran, title would stay empty and the comparison below would fail, so
        // Seen() need not be checked.
        title = dialog->TableName->text();
        dialog->closeDialog();
    });
    form->actions().constantsTable->trigger();
    QCOMPARE(title, QStringLiteral("상수 테이블"));
}

void MenuCommandsTest::aboutBoxOpensModallyAndInputReadsOneAfter() {
    auto form = FormWithResult();
    QString caption, physMem;
    QWidget* owner = nullptr;
    bool windowBlocked = false;
    WhenModal<AboutBox> driver([&](AboutBox* box) {
        caption = box->windowTitle();
        physMem = box->PhysMem->text();
        owner = box->parentWidget();
        // Sampled while the box is up; after the trigger returns there is no modal widget left to
        // ask.
        windowBlocked = QApplication::activeModalWidget() == box && box->isModal();
        QTest::keyClick(box, Qt::Key_Return);  // the default button
    });
    form->actions().about->trigger();

    QVERIFY(driver.Seen());
    QCOMPARE(caption, QStringLiteral("이 프로그램은..."));
    // The amount of memory differs between machines, so only the unit at the end is fixed.
    QVERIFY2(physMem.endsWith(QStringLiteral(" KB")), qPrintable(physMem));
    QCOMPARE(owner, static_cast<QWidget*>(form.get()));
    QVERIFY(windowBlocked);
    QVERIFY(form->findChildren<AboutBox*>().isEmpty());
    QCOMPARE(form->input()->text(), QStringLiteral("1"));
    QCOMPARE(form->result()->text(), QStringLiteral("1"));  // converted from the "1"
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input()));
}

void MenuCommandsTest::calculatorStartsAndWindowStaysUsable_data() {
    QTest::addColumn<bool>("menu");
    QTest::newRow("menu item 계산기") << true;
    QTest::newRow("button 계산기") << false;
}

void MenuCommandsTest::calculatorStartsAndWindowStaysUsable() {
    QFETCH(bool, menu);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    AddStub(dir, QStringLiteral("gnome-calculator"));
    // PATH holds nothing but the temporary directory, so an installed calculator cannot be started
    // by mistake. The stub still works, as it names /bin/sh by its full path and echo is built
    // into the shell.
    qputenv("PATH", dir.path().toUtf8());
    int warnings = 0;
    // Counts warnings in place of showing a box, which would otherwise block the test in a modal
    // loop.
    SetCalculatorWarningRunner([&warnings](QMessageBox&) { ++warnings; });

    auto form = FormWithResult();
    if (menu)
        form->actions().calculator->trigger();
    else
        QTest::mouseClick(Child<QPushButton>(*form, "BitBtn1"), Qt::LeftButton);

    QCOMPARE(warnings, 0);
    QVERIFY(!QApplication::activeModalWidget());
    // The stub is a separate process and writes its marker file some time after the trigger has
    // returned, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("gnome-calculator.ran"))),
                             10000);
    // The window goes on converting at once.
    TypeInput(*form, QStringLiteral("3"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(form->result()->text(), QStringLiteral("3"));
}

void MenuCommandsTest::calculatorMissingWarnsFromMenuAndButton() {
    // With PATH empty, the stub and any installed calculator are out of reach, which forces the
    // warning.
    qputenv("PATH", "");
    QStringList texts;
    QList<QWidget*> owners;
    SetCalculatorWarningRunner([&](QMessageBox& box) {
        // Title and text are joined into one string, so a single list comparison covers the
        // wording, the number of warnings and their order.
        texts << box.windowTitle() + u'|' + box.text();
        owners << box.parentWidget();
    });
    auto form = FormWithResult();
    form->actions().calculator->trigger();
    QTest::mouseClick(Child<QPushButton>(*form, "BitBtn1"), Qt::LeftButton);

    const QString expected = QStringLiteral("Warning|메모리가 부족하거나\n\n계산기파일이 없습니다..");
    QCOMPARE(texts, (QStringList{expected, expected}));
    QCOMPARE(owners, (QList<QWidget*>{form.get(), form.get()}));
    QCOMPARE(form->result()->text(), QStringLiteral("5"));  // nothing else changed
}

void MenuCommandsTest::helpContentsOpenAtTheirAnchorInOneViewer() {
    // Each help test sets the file itself; cleanup() does not reset it.
    SetHelpFile(QStringLiteral(MERVALO_BUILT_HELP));
    auto form = FormWithResult();
    form->actions().helpContents->trigger();
    const QList<HelpViewer*> viewers = form->findChildren<HelpViewer*>();
    QCOMPARE(viewers.size(), 1);
    HelpViewer* viewer = viewers.first();
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->isWindow());
    QCOMPARE(viewer->Browser->source().fragment(), QStringLiteral("Table_of_Contents"));
    QCOMPARE(viewer->Browser->source().toLocalFile(), QStringLiteral(MERVALO_BUILT_HELP));
    QVERIFY(!QApplication::activeModalWidget());  // the window stays usable beside it

    // Closing must only hide the viewer. The comparison below expects the same pointer as the only
    // child, so a second viewer or a new one in its place would fail.
    viewer->close();
    form->actions().helpContents->trigger();
    QCOMPARE(form->findChildren<HelpViewer*>(), (QList<HelpViewer*>{viewer}));
    QVERIFY(viewer->isVisible());
}

// The values are object names, which the test looks up with findChild, so renaming a control in
// the window breaks its row here.
void MenuCommandsTest::f1OpensHelpContentsFromAnyControl_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("input field") << QStringLiteral("Edit1");
    QTest::newRow("result field") << QStringLiteral("Edit2");
    QTest::newRow("left list") << QStringLiteral("ListBox1");
    QTest::newRow("category button") << QStringLiteral("BtnPressure");
}

void MenuCommandsTest::f1OpensHelpContentsFromAnyControl() {
    QFETCH(QString, control);
    SetHelpFile(QStringLiteral(MERVALO_BUILT_HELP));
    auto form = FormWithResult();
    // The item keeps its caption; the key is shown beside it.
    QCOMPARE(form->actions().helpContents->text(), QStringLiteral("도움말 내용"));
    QCOMPARE(form->actions().helpContents->shortcut(), QKeySequence(Qt::Key_F1));

    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget);
    widget->setFocus();
    // Focus must really have moved before the key is sent; otherwise each row would test the input
    // field that had the focus at the start.
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    // Sent to the control and not to the window: the key has to reach the menu item's shortcut
    // without the focused control swallowing it.
    QTest::keyClick(widget, Qt::Key_F1);
    const QList<HelpViewer*> viewers = form->findChildren<HelpViewer*>();
    QCOMPARE(viewers.size(), 1);
    QVERIFY(viewers.first()->isVisible());
    QCOMPARE(viewers.first()->Browser->source().fragment(), QStringLiteral("Table_of_Contents"));
    QCOMPARE(form->result()->text(), QStringLiteral("5"));  // nothing converted on the way
}

void MenuCommandsTest::helpMissingShowsMessageInViewer() {
    const QString missing = QStringLiteral("/nonexistent/share/mervalo/help/mervalo.html");
    SetHelpFile(missing);
    auto form = FormWithResult();
    form->actions().helpContents->trigger();
    const auto* viewer = form->findChild<HelpViewer*>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // The viewer itself must name the path it could not open. As cleanup() also demands an empty
    // report list, the missing file may not raise an error report as well.
    QVERIFY(viewer->Browser->toPlainText().contains(missing));
}

QTEST_MAIN(MenuCommandsTest)
#include "dialogs_menu_test.moc"
