// SPDX-License-Identifier: MIT
// The calculator launcher against stub calculators on a private PATH, and the
// warning when none starts (checked on the real box, closed by a timer).
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "Calculator.h"

using namespace mervalo;

namespace {

// Writes an executable script `name` into `dir` that leaves `name`.ran behind.
void AddStub(const QTemporaryDir& dir, const QString& name) {
    QFile script(dir.filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The shell handles both the echo and the redirection itself, so the stub still works when
    // PATH holds nothing but this directory. The path is in single quotes, so spaces in it do no
    // harm.
    script.write("#!/bin/sh\necho started > '" + dir.filePath(name + ".ran").toUtf8() + "'\n");
    script.close();
    // Without the owner's execute bit the file would be no candidate for starting, whatever its
    // name.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An executable whose interpreter does not exist: found on PATH, fails to start.
void AddBroken(const QTemporaryDir& dir, const QString& name) {
    QFile script(dir.filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/nonexistent/interpreter\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The marker appears only once the shell has run, some time after the launch call returned, so a
// caller that expects it has to poll; a single look could come too early.
bool Ran(const QTemporaryDir& dir, const QString& name) {
    return QFile::exists(dir.filePath(name + ".ran"));
}

// The blank line and the two closing dots count: the tests compare the whole string.
const QString kWarningText = QStringLiteral("메모리가 부족하거나\n\n계산기파일이 없습니다..");

}  // namespace

class CalculatorTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and every data row, so a PATH
    // narrowed by one case cannot reach the next, even when that case fails half way.
    void init() { savedPath_ = qgetenv("PATH"); }
    void cleanup() {
        qputenv("PATH", savedPath_);
        // An empty function takes out the test's runner. realWarningBoxIsExactAndCloses sets none
        // and depends on this to get the real box.
        SetCalculatorWarningRunner({});
    }

    void stubOnPathStartsWithoutBlocking();
    void firstThatStartsWins_data();
    void firstThatStartsWins();
    void emptyPathShowsTheWarning();
    void realWarningBoxIsExactAndCloses();

private:
    QByteArray savedPath_;
};

void CalculatorTest::stubOnPathStartsWithoutBlocking() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    AddStub(dir, QStringLiteral("xcalc"));
    qputenv("PATH", dir.path().toUtf8());

    bool warned = false;
    // Takes the place of the modal box: if the launch failed, the flag would be set and the test
    // would go on instead of hanging in a dialog.
    SetCalculatorWarningRunner([&warned](QMessageBox&) { warned = true; });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(LaunchCalculator(nullptr));
    QVERIFY(!warned);
    QVERIFY(!QApplication::activeModalWidget());
    // The wait also keeps the temporary directory alive until the stub has written its marker
    // there.
    QTRY_VERIFY_WITH_TIMEOUT(Ran(dir, QStringLiteral("xcalc")), 10000);
}

void CalculatorTest::firstThatStartsWins_data() {
    QTest::addColumn<QStringList>("stubs");
    QTest::addColumn<QStringList>("broken");
    QTest::addColumn<QString>("started");
    // xcalc is created first, yet gnome-calculator is expected: the order comes from the
    // launcher's own list, not from the files.
    QTest::newRow("list order decides")
        << QStringList{"xcalc", "gnome-calculator"} << QStringList{} << "gnome-calculator";
    QTest::newRow("one that fails to start is passed over")
        << QStringList{"kcalc"} << QStringList{"gnome-calculator"} << "kcalc";
    QTest::newRow("last of the list") << QStringList{"xcalc"} << QStringList{"mate-calc"}
                                      << "xcalc";
}

void CalculatorTest::firstThatStartsWins() {
    QFETCH(QStringList, stubs);
    QFETCH(QStringList, broken);
    QFETCH(QString, started);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : stubs)
        AddStub(dir, name);
    for (const QString& name : broken)
        AddBroken(dir, name);
    qputenv("PATH", dir.path().toUtf8());

    // The result is the full path of the program that started, so it also shows that the stub was
    // used and not a calculator installed on the machine.
    QCOMPARE(StartCalculator(), dir.filePath(started));
    QTRY_VERIFY_WITH_TIMEOUT(Ran(dir, started), 10000);
    QTest::qWait(200);  // time enough for a wrongly started second one to show up
    for (const QString& name : stubs)
        if (name != started)
            QVERIFY2(!Ran(dir, name), qPrintable(name));
}

void CalculatorTest::emptyPathShowsTheWarning() {
    qputenv("PATH", "");
    QWidget parent;
    int shown = 0;
    // Looks at the finished box without running it, so no event loop starts and nothing has to
    // close it.
    SetCalculatorWarningRunner([&](QMessageBox& box) {
        ++shown;
        QCOMPARE(box.windowTitle(), QStringLiteral("Warning"));
        QCOMPARE(box.icon(), QMessageBox::Warning);
        QCOMPARE(box.text(), kWarningText);
        QCOMPARE(box.buttons().size(), 1);
        QCOMPARE(box.buttons().first()->text(), QStringLiteral("OK"));
        QCOMPARE(box.parentWidget(), &parent);
    });
    QVERIFY(!LaunchCalculator(&parent));
    QCOMPARE(shown, 1);
}

void CalculatorTest::realWarningBoxIsExactAndCloses() {
    qputenv("PATH", "");
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // Copies of what the box showed, because they are compared after LaunchCalculator has returned
    // and the box has closed.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
    // Polls from inside the box's own event loop until the box is up.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click, so that no later tick can append the button texts a second
        // time.
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modal = box->isModal();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    });
    // Has to run before the launch: LaunchCalculator blocks in the box's event loop, and only this
    // timer's click ends it.
    poll.start();
    QVERIFY(!LaunchCalculator(&parent));

    QCOMPARE(title, QStringLiteral("Warning"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(text, kWarningText);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(modal);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(CalculatorTest)
#include "dialogs_calculator_test.moc"
