// SPDX-License-Identifier: MIT
// A long randomized run against the real main window on the offscreen platform:
// category buttons, clicks and arrow keys in both lists, typing (keys, input-method
// commits, pastes, hostile texts), Enter, both tables dialogs, the About box, the
// calculator with nothing to start, and the help viewer. After every event the
// window's invariants hold: both lists show the category's labels with one
// selection each, the heading is the caption, and the result field holds what the
// core computes for the input and the selected units, or its earlier text when the
// event was reported as an error (and then with the exact message).
//
// MERVALO_SOAK_SEED fixes the sequence (else the clock picks it) and
// MERVALO_SOAK_EVENTS its length (default 1500); both are printed with the
// resident memory at the start and the end, so a failure can be replayed.
#include "Controls.h"
#include "ErrorReport.h"
#include "NumberText.h"
#include "Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

using namespace mervalo;

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Resident memory of this process in kB (VmRSS), or -1 where /proc is missing.
long ResidentKB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

std::uint64_t SettingOr(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// What the window must show for `input` with these units, computed by the core as
// the handlers call it: the result text, or the report (with its final period).
struct Expected {
    bool failed = false;
    QString text;
};

Expected Convert(int id, int from, int to, const QString& input, const std::string& sep,
                 ConversionState& state) {
    const std::string bytes = input.toStdString();
    try {
        return {false, FromUtf8(ConvertText(Category(id), from, to, bytes, state, sep))};
    } catch (const ConversionError& e) {
        return {true, WithFinalPeriod(FromUtf8(e.message()))};
    }
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomEventsKeepWindowConsistent();

private:
    // One random event; returns what it was, for the failure message.
    QString Step();
    void CheckInvariants(const QString& event);

    QString RandomText();
    void TypeText(const QString& text);
    void ClickRow(UnitListBox* list, int row);
    void RunWithModalCloser(const std::function<void()>& open);

    std::unique_ptr<TForm1> form_;
    std::mt19937_64 rng_;
    std::string sep_;
    QStringList reports_;
    int messageBoxes_ = 0;
    int dialogsClosed_ = 0;
    int conversions_ = 0;
    int failures_ = 0;

    // What the last event left behind, for the invariants.
    QString resultBefore_;
    QString inputBefore_;
    enum class Input { Any, Unchanged, ResetToOne } input_ = Input::Any;
    bool conversionStep_ = false;
    Expected expected_;

    int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
};

void SoakTest::initTestCase() {
    // Nothing to start: every calculator command shows its warning box, which the
    // modal closer answers like any other dialog.
    qputenv("PATH", "");
    SetErrorReporter([this](const QString& text) { reports_ << text; });
    sep_ = QLocale::system().decimalPoint().toStdString();
}

void SoakTest::cleanupTestCase() { SetErrorReporter({}); }

void SoakTest::ClickRow(UnitListBox* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

QString SoakTest::RandomText() {
    static const QString kPieces[] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("42"),
        QStringLiteral("3.25"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("E"),
        QStringLiteral("e-"), QStringLiteral("4932"), QStringLiteral("500"), QStringLiteral(" "),
        QStringLiteral("."), QStringLiteral(","), QStringLiteral("%s"), QStringLiteral("%1"),
        QStringLiteral("'"), QStringLiteral("<b>"), QStringLiteral("inf"), QStringLiteral("nan"),
        QStringLiteral("0x"), QStringLiteral("일"), QStringLiteral("１"), QStringLiteral("\t"),
        QStringLiteral("abc"), QStringLiteral("1E-4950"), QStringLiteral("9E4931"),
    };
    QString text;
    if (Pick(2)) {  // a number the window reads: [-]digits[sep digits][E[-]exponent]
        if (Pick(4) == 0) text += u'-';
        text += QString::number(Pick(100000));
        if (Pick(2)) text += QString::fromStdString(sep_) + QString::number(Pick(1000));
        if (Pick(3) == 0) text += (Pick(2) ? QStringLiteral("E") : QStringLiteral("E-")) +
                                  QString::number(Pick(Pick(10) == 0 ? 4940 : 40));
        return text;
    }
    const int pieces = Pick(5);
    for (int k = 0; k < pieces; ++k) text += kPieces[Pick(static_cast<int>(std::size(kPieces)))];
    return text;
}

void SoakTest::TypeText(const QString& text) {
    switch (Pick(3)) {
    case 0:  // keys
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(form_->Edit1, &press);
        }
        break;
    case 1: {  // input-method commit
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(form_->Edit1, &commit);
        break;
    }
    default:  // paste
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(form_->Edit1, Qt::Key_V, Qt::ControlModifier);
        break;
    }
}

// Runs `open` (which may show a modal dialog) with a timer that plays with whatever
// modal window appears and then closes it, as a user would.
void SoakTest::RunWithModalCloser(const std::function<void()>& open) {
    const int switches = Pick(4);
    QTimer::singleShot(0, form_.get(), [this, switches] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* change = modal->findChild<QPushButton*>(QStringLiteral("BtnTableChange")))
            for (int k = 0; k < switches; ++k) QTest::mouseClick(change, Qt::LeftButton);
        QPushButton* close = modal->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        if (!close) close = modal->findChild<QPushButton*>(QStringLiteral("OKButton"));
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && !box->buttons().isEmpty()) {
            ++messageBoxes_;
            close = qobject_cast<QPushButton*>(box->buttons().first());
        }
        if (close)
            QTest::mouseClick(close, Qt::LeftButton);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        ++dialogsClosed_;
    });
    open();
}

QString SoakTest::Step() {
    TForm1& f = *form_;
    resultBefore_ = f.Edit2->text();
    inputBefore_ = f.Edit1->text();
    input_ = Input::Any;
    conversionStep_ = false;
    const int closedBefore = dialogsClosed_;
    ConversionState scratch = f.State;
    const int id = f.CurrentCategory;
    const int roll = Pick(100);

    if (roll < 15) {  // a category button
        const int target = 1 + Pick(kCategoryCount);
        QTest::mouseClick(f.CategoryButton(target), Qt::LeftButton);
        conversionStep_ = true;
        const QString input = f.Edit1->text();
        // Temperature with an empty field empties the result without converting.
        expected_ = Convert(target, 0, 0, input, sep_, scratch);
        return QStringLiteral("category %1").arg(target);
    }
    if (roll < 35) {  // a click in one of the lists
        UnitListBox* list = Pick(2) ? f.ListBox1 : f.ListBox2;
        const int row = Pick(list->count());
        ClickRow(list, row);
        conversionStep_ = true;
        expected_ = Convert(id, f.ListBox1->SelectedPosition(), f.ListBox2->SelectedPosition(),
                            f.Edit1->text(), sep_, scratch);
        return QStringLiteral("click %1 row %2").arg(list->objectName()).arg(row);
    }
    if (roll < 40) {  // arrow keys in a list
        UnitListBox* list = Pick(2) ? f.ListBox1 : f.ListBox2;
        const int before = list->SelectedPosition();
        list->setFocus();
        QTest::keyClick(list, Pick(2) ? Qt::Key_Down : Qt::Key_Up);
        // Only a move of the selection converts (not Up on the first row).
        conversionStep_ = list->SelectedPosition() != before;
        expected_ = Convert(id, f.ListBox1->SelectedPosition(), f.ListBox2->SelectedPosition(),
                            f.Edit1->text(), sep_, scratch);
        return QStringLiteral("arrow in %1").arg(list->objectName());
    }
    if (roll < 60) {  // typing, replacing or appending
        f.Edit1->setFocus();
        if (Pick(3)) f.Edit1->selectAll();
        const QString text = RandomText();
        TypeText(text);
        return QStringLiteral("type [%1]").arg(text);
    }
    if (roll < 65) {  // editing keys
        f.Edit1->setFocus();
        const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End};
        QTest::keyClick(f.Edit1, keys[Pick(4)]);
        return QStringLiteral("edit key");
    }
    if (roll < 85) {  // Enter
        f.Edit1->setFocus();
        QTest::keyClick(f.Edit1, Pick(2) ? Qt::Key_Return : Qt::Key_Enter);
        conversionStep_ = true;
        expected_ = Convert(id, f.ListBox1->SelectedPosition(), f.ListBox2->SelectedPosition(),
                            f.Edit1->text(), sep_, scratch);
        return QStringLiteral("enter [%1]").arg(f.Edit1->text());
    }
    if (roll < 89) {
        RunWithModalCloser([&f] { f.MenuViewConstTable->trigger(); });
        // Closing one of the window's own dialogs runs FormActivate: the input is "1".
        input_ = dialogsClosed_ > closedBefore ? Input::ResetToOne : Input::Any;
        return QStringLiteral("constants table");
    }
    if (roll < 93) {
        RunWithModalCloser([&f] { f.MenuMagnitude->trigger(); });
        // Closing one of the window's own dialogs runs FormActivate: the input is "1".
        input_ = dialogsClosed_ > closedBefore ? Input::ResetToOne : Input::Any;
        return QStringLiteral("prefix table");
    }
    if (roll < 96) {
        RunWithModalCloser([&f] { f.N5->trigger(); });
        // Closing one of the window's own dialogs runs FormActivate: the input is "1".
        input_ = dialogsClosed_ > closedBefore ? Input::ResetToOne : Input::Any;
        return QStringLiteral("about box");
    }
    if (roll < 99) {
        if (Pick(2))
            RunWithModalCloser([&f] { QTest::mouseClick(f.BitBtn1, Qt::LeftButton); });
        else
            RunWithModalCloser([&f] { f.N2->trigger(); });
        input_ = Input::Unchanged;  // the warning changes nothing else
        return QStringLiteral("calculator");
    }
    // The help viewer opens beside the window; close it and come back.
    f.N3->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &f && w->isVisible()) w->close();
    f.activateWindow();
    return QStringLiteral("help");
}

void SoakTest::CheckInvariants(const QString& event) {
    TForm1& f = *form_;
    const int id = f.CurrentCategory;
    QVERIFY2(id >= 1 && id <= kCategoryCount, qPrintable(event));
    QStringList labels;
    for (std::string_view label : Labels(id)) labels << FromUtf8(label);
    for (UnitListBox* list : {f.ListBox1, f.ListBox2}) {
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
        QVERIFY2(shown == labels, qPrintable(event));
        QVERIFY2(list->selectedItems().size() == 1, qPrintable(event));
        QVERIFY2(list->SelectedPosition() == list->row(list->selectedItems().first()),
                 qPrintable(event));
    }
    QVERIFY2(f.Label3->text() == FromUtf8(Caption(id)), qPrintable(event));
    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(event));

    if (input_ == Input::ResetToOne)
        QVERIFY2(f.Edit1->text() == QStringLiteral("1"), qPrintable(event));
    if (input_ == Input::Unchanged) QVERIFY2(f.Edit1->text() == inputBefore_, qPrintable(event));

    const QString result = f.Edit2->text();
    const QString detail = event + QStringLiteral(" -> [") + result + QStringLiteral("] reports ") +
                           reports_.join(u'|');
    if (conversionStep_) {
        ++conversions_;
        if (expected_.failed) ++failures_;
        if (expected_.failed) {
            QVERIFY2(reports_ == QStringList{expected_.text}, qPrintable(detail));
            QVERIFY2(result == resultBefore_, qPrintable(detail));
        } else {
            QVERIFY2(reports_.isEmpty(), qPrintable(detail));
            QVERIFY2(result == expected_.text, qPrintable(detail + QStringLiteral(" expected ") + expected_.text));
        }
    } else {
        QVERIFY2(reports_.isEmpty(), qPrintable(detail));
        QVERIFY2(result == resultBefore_, qPrintable(detail));
    }
    QVERIFY2(result.isEmpty() || check::ReadNumberText(result.toStdString(), sep_, 7),
             qPrintable(detail));
}

void SoakTest::randomEventsKeepWindowConsistent() {
    const std::uint64_t seed =
        SettingOr("MERVALO_SOAK_SEED", static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    const std::uint64_t events = SettingOr("MERVALO_SOAK_EVENTS", 1500);
    rng_.seed(seed);
    qInfo("soak: seed %llu, %llu events (replay with MERVALO_SOAK_SEED=%llu)",
          static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events),
          static_cast<unsigned long long>(seed));

    form_ = std::make_unique<TForm1>();
    form_->show();
    if (!QTest::qWaitForWindowActive(form_.get())) form_->activateWindow();
    QTRY_COMPARE(form_->Edit1->text(), QStringLiteral("1"));
    const long rssStart = ResidentKB();

    long rssWarm = rssStart;
    for (std::uint64_t n = 1; n <= events; ++n) {
        reports_.clear();
        const QString event = Step();
        QCoreApplication::processEvents();
        CheckInvariants(QStringLiteral("event %1 (seed %2): ").arg(n).arg(seed) + event);
        if (QTest::currentTestFailed()) return;
        // After a tenth of the run every kind of event has filled its caches once.
        if (n == events / 10) rssWarm = ResidentKB();
    }
    const long rssEnd = ResidentKB();
    qInfo("soak: %llu events done (%d conversions, %d of them reported errors; %d modal "
          "windows closed, %d of them message boxes); VmRSS %ld kB at the start, %ld kB after "
          "a tenth, %ld kB at the end",
          static_cast<unsigned long long>(events), conversions_, failures_, dialogsClosed_,
          messageBoxes_, rssStart, rssWarm, rssEnd);
    form_.reset();
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
