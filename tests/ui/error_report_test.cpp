// SPDX-License-Identifier: MIT
// The application's error report: the text shown, the guard around handler bodies,
// the real message box, and the application's end when a failure escapes a guard.
#include "ErrorReport.h"

#include "Convert.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

#include <sys/resource.h>

using namespace mervalo;

class ErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    // Replaces the message box with a recorder before each test and data row, so a report can be
    // compared as text and no modal box blocks the run.
    void init() {
        reports_.clear();
        SetErrorReporter([this](const QString& text) { reports_ << text; });
    }
    // Drops the lambda that points at this object, so the reporter never outlives it.
    void cleanup() { SetErrorReporter({}); }

    void finalPeriodAddedOnlyWhenMissing_data();
    void finalPeriodAddedOnlyWhenMissing();
    void guardReportsEachKindOfFailure_data();
    void guardReportsEachKindOfFailure();
    void guardStopsBodyAndKeepsWhatWasDone();
    void echoedInputWithNulAndInvalidBytesIsShownWhole();
    void throwingReporterDoesNotEscape();
    void messageBoxHasCriticalIconOkAndApplicationCaption();
    void exceptionEscapingWidgetEventLogsAndAborts();

private:
    QStringList reports_;
};

void ErrorReportTest::finalPeriodAddedOnlyWhenMissing_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("parse error") << "'abc' is not a valid floating point value"
                                 << "'abc' is not a valid floating point value.";
    QTest::newRow("overflow") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("already ends in period") << "Done." << "Done.";
    // The period inside the quotes does not count: the message ends in "valid", so one is added.
    QTest::newRow("input that ends in a period") << "'1.' is not valid" << "'1.' is not valid.";
    // An empty message has no last character to look at and comes out as a lone period.
    QTest::newRow("empty") << "" << ".";
}

void ErrorReportTest::finalPeriodAddedOnlyWhenMissing() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    ReportError(message);
    QCOMPARE(reports_, QStringList{shown});
}

// One value for each kind of throw in the guard test, because a data row can carry a value but not
// a throw statement.
enum class Failure { Conversion, Standard, OutOfMemory, Other };
// QtTest stores data columns as QVariant, which needs the enum declared as a meta type before
// addColumn uses it.
Q_DECLARE_METATYPE(Failure)

void ErrorReportTest::guardReportsEachKindOfFailure_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion error") << Failure::Conversion << "'x' is not a valid floating point value.";
    QTest::newRow("standard exception") << Failure::Standard << "vector too long.";
    // The expected text is a fixed phrase, since what() of std::bad_alloc is worded by the
    // standard library and not meant for users.
    QTest::newRow("out of memory") << Failure::OutOfMemory << "Out of memory.";
    QTest::newRow("anything else") << Failure::Other << "Unknown error.";
}

void ErrorReportTest::guardReportsEachKindOfFailure() {
    QFETCH(Failure, failure);
    QFETCH(QString, shown);
    const bool completed = Guarded([failure] {
        switch (failure) {
        case Failure::Conversion: throw ConversionError("'x' is not a valid floating point value");
        case Failure::Standard: throw std::length_error("vector too long");
        case Failure::OutOfMemory: throw std::bad_alloc();
        // An int has no what() and is no std::exception, so only a catch-all handler can stop it.
        case Failure::Other: throw 42;
        }
    });
    QVERIFY(!completed);
    // One failure must give exactly one report, and the period shows that it went through the same
    // completion as ReportError.
    QCOMPARE(reports_, QStringList{shown});
}

void ErrorReportTest::guardStopsBodyAndKeepsWhatWasDone() {
    QStringList steps;
    const bool completed = Guarded([&] {
        steps << "before";
        throw ConversionError("Floating point overflow");
        steps << "after";
    });
    QVERIFY(!completed);
    // Compared before the next guarded call appends to the list: what the body did before the
    // throw stays done, and nothing after it ran.
    QCOMPARE(steps, QStringList{"before"});
    // The guard must work again after a failure: it returns true here, and the single report below
    // shows that a body without errors adds none.
    QVERIFY(Guarded([&] { steps << "clean"; }));
    QCOMPARE(reports_, QStringList{"Floating point overflow."});
}

void ErrorReportTest::echoedInputWithNulAndInvalidBytesIsShownWhole() {
    using namespace std::string_literals;
    // The s suffix makes a std::string that keeps its full length; as a plain C string the message
    // would end at the NUL, right after 'a.
    Guarded([] { throw ConversionError("'a\0b\xff' is not a valid floating point value"s); });
    QCOMPARE(reports_.size(), 1);
    // The byte 0xff can never occur in valid UTF-8, so it is expected as one replacement
    // character, while the NUL is kept as it is.
    const QString expected = QStringLiteral("'a") + QChar(u'\0') + QStringLiteral("b") +
                             QChar(QChar::ReplacementCharacter) +
                             QStringLiteral("' is not a valid floating point value.");
    QCOMPARE(reports_.first(), expected);
}

void ErrorReportTest::throwingReporterDoesNotEscape() {
    // Takes the place of the recorder from init(), so the second exception arises while the first
    // one is being reported. Guarded must absorb both and still return false.
    SetErrorReporter([](const QString&) { throw std::runtime_error("reporter broke"); });
    QVERIFY(!Guarded([] { throw std::runtime_error("first"); }));
}

void ErrorReportTest::messageBoxHasCriticalIconOkAndApplicationCaption() {
    // Removing the recorder makes ReportError show its real message box.
    SetErrorReporter({});
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    bool okButton = false;
    // The box is modal: inspect and close it from inside its own event loop.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be up yet at this tick; the timer tries again on the next one.
        if (!box) return;
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        okButton = box->button(QMessageBox::Ok) != nullptr;
        // Without an OK button the box is rejected instead, so ReportError returns and the failure
        // shows up in okButton rather than as a hang.
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    });
    poll.start();
    QTimer::singleShot(10000, this, [] {  // never leave a box open, whatever happens
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    // Blocks until the poll timer has closed the box, so the variables below are filled when it
    // returns.
    ReportError(QStringLiteral("'abc' is not a valid floating point value"));
    QCOMPARE(title, QCoreApplication::applicationName());
    QCOMPARE(text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(okButton);
}

namespace {

// Its presence in the environment tells main() to act as the child; the value itself is not read.
constexpr char kEscapeChild[] = "MERVALO_TEST_ESCAPE_CHILD";

// A button whose mouse handler lets a failure escape, as an unguarded handler would.
class ThrowingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The exception leaves through Qt's own event delivery on its way up to notify(), which no
    // Guarded call interrupts.
    void mousePressEvent(QMouseEvent*) override { throw ConversionError("Floating point overflow"); }
};

// The child process: a real click on that button, which must never return.
int RunEscapingClick(int argc, char** argv) {
    const rlimit noCore{0, 0};  // the abort is expected; no core file
    setrlimit(RLIMIT_CORE, &noCore);
    // It must be the program's own application class, because its notify() is what this test
    // examines.
    MervaloApplication app(argc, argv);
    ThrowingButton button(QStringLiteral("계산"));
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // Reached only if the exception was swallowed. The parent searches the output for this text,
    // so the two wordings must stay in step.
    std::puts("carried on after the escaped exception");
    return 0;
}

}  // namespace

// An exception that reaches notify() has unwound through Qt: the application says
// what escaped and aborts. In a child process, so this runner survives it.
void ErrorReportTest::exceptionEscapingWidgetEventLogsAndAborts() {
#ifdef MERVALO_TEST_UNDER_EMULATOR
    QSKIP("qemu-user cannot start the child: it refuses QProcess's fork");
#endif
    QProcess child;
    // The child's environment replaces the inherited one as a whole, so it starts from a copy;
    // otherwise settings such as library paths would be lost.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kEscapeChild), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    // Starts this same test program again; the variable set above sends it down the other branch
    // of main().
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted(10000));
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished(5000);
        QFAIL("the child neither aborted nor ended within 30 s");
    }
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    // An abort ends the process by a signal, which QProcess reports as CrashExit. An ordinary
    // return, even with an error code, would be NormalExit.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, qPrintable(out + err));
    QVERIFY2(err.contains(QStringLiteral(
                 "mervalo: an exception escaped an event handler: Floating point overflow\n")),
             qPrintable(err));
    QVERIFY(!out.contains(QStringLiteral("carried on")));
}

// The application object of the program itself, so its safety net is under test too.
int main(int argc, char** argv) {
    // Decided before an application object exists, because a process may have only one and the
    // child creates its own.
    if (qEnvironmentVariableIsSet(kEscapeChild)) return RunEscapingClick(argc, argv);
    MervaloApplication app(argc, argv);
    ErrorReportTest test;
    // The arguments are passed on so that QtTest's command-line options, such as the choice of a
    // single test, still work.
    return QTest::qExec(&test, argc, argv);
}
#include "error_report_test.moc"
