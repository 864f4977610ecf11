// SPDX-License-Identifier: MIT
// The application's error report: the text shown, the guard around handler bodies,
// and the real message box.
#include "ErrorReport.h"

#include "Unit2.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace mervalo;

class ErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reports_.clear();
        SetErrorReporter([this](const QString& text) { reports_ << text; });
    }
    void cleanup() { SetErrorReporter({}); }

    void finalPeriodAddedOnlyWhenMissing_data();
    void finalPeriodAddedOnlyWhenMissing();
    void guardReportsEachKindOfFailure_data();
    void guardReportsEachKindOfFailure();
    void guardStopsBodyAndKeepsWhatWasDone();
    void echoedInputWithNulAndInvalidBytesIsShownWhole();
    void throwingReporterDoesNotEscape();
    void messageBoxHasCriticalIconOkAndApplicationCaption();
    void exceptionEscapingEventHandlerIsReportedByApplication();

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
    QTest::newRow("input that ends in a period") << "'1.' is not valid" << "'1.' is not valid.";
    QTest::newRow("empty") << "" << ".";
}

void ErrorReportTest::finalPeriodAddedOnlyWhenMissing() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    ReportError(message);
    QCOMPARE(reports_, QStringList{shown});
}

enum class Failure { Conversion, Standard, OutOfMemory, Other };
Q_DECLARE_METATYPE(Failure)

void ErrorReportTest::guardReportsEachKindOfFailure_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion error") << Failure::Conversion << "'x' is not a valid floating point value.";
    QTest::newRow("standard exception") << Failure::Standard << "vector too long.";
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
        case Failure::Other: throw 42;
        }
    });
    QVERIFY(!completed);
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
    QCOMPARE(steps, QStringList{"before"});
    QVERIFY(Guarded([&] { steps << "clean"; }));
    QCOMPARE(reports_, QStringList{"Floating point overflow."});
}

void ErrorReportTest::echoedInputWithNulAndInvalidBytesIsShownWhole() {
    using namespace std::string_literals;
    Guarded([] { throw ConversionError("'a\0b\xff' is not a valid floating point value"s); });
    QCOMPARE(reports_.size(), 1);
    const QString expected = QStringLiteral("'a") + QChar(u'\0') + QStringLiteral("b") +
                             QChar(QChar::ReplacementCharacter) +
                             QStringLiteral("' is not a valid floating point value.");
    QCOMPARE(reports_.first(), expected);
}

void ErrorReportTest::throwingReporterDoesNotEscape() {
    SetErrorReporter([](const QString&) { throw std::runtime_error("reporter broke"); });
    QVERIFY(!Guarded([] { throw std::runtime_error("first"); }));
}

void ErrorReportTest::messageBoxHasCriticalIconOkAndApplicationCaption() {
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
        if (!box) return;
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons();
        okButton = box->button(QMessageBox::Ok) != nullptr;
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    });
    poll.start();
    QTimer::singleShot(10000, this, [] {  // never leave a box open, whatever happens
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    ReportError(QStringLiteral("'abc' is not a valid floating point value"));
    QCOMPARE(title, QCoreApplication::applicationName());
    QCOMPARE(text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(okButton);
}

namespace {
// An object whose event handler lets a failure escape, as a careless handler would.
class ThrowingObject : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw ConversionError("Floating point overflow");
        return QObject::event(e);
    }
};
}  // namespace

void ErrorReportTest::exceptionEscapingEventHandlerIsReportedByApplication() {
    QVERIFY(qobject_cast<MervaloApplication*>(QCoreApplication::instance()));
    ThrowingObject object;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&object, &event);
    QCOMPARE(reports_, QStringList{"Floating point overflow."});
}

// The application object of the program itself, so its safety net is under test too.
int main(int argc, char** argv) {
    MervaloApplication app(argc, argv);
    ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "error_report_test.moc"
