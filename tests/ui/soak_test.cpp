// SPDX-License-Identifier: MIT
// A long randomized run against the real main window on the offscreen platform:
// category buttons, clicks and arrow keys in both lists, typing (keys, input-method
// commits, pastes, hostile texts), Enter, both tables dialogs, the About box, the
// calculator with nothing to start, the help viewer, and the utility menu's swap,
// copy, unit finder and all-units window. After every event the
// window's invariants hold: both lists show the category's labels with one
// selection each, the heading is the caption, and the result field holds what the
// core computes for the input and the selected units, or its earlier text when the
// event was reported as an error (and then with the exact message). While the
// all-units window is open, its table holds what the core computes for the latest
// converted input from the source unit to every unit, the row of the selected target
// reads as the result field, and the window keeps its place and size.
//
// MERVALO_SOAK_SEED fixes the sequence (else the clock picks it) and
// MERVALO_SOAK_EVENTS its length (default 1500); both are printed with the
// resident memory at the start and the end, so a failure can be replayed.
#include "AllUnits.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "FindUnit.h"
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
#include <QMouseEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "UnitSearch.h"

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
    // One of the four actions after the utility menu's separator.
    QString ActionStep(int roll);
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
    // Selections an action must leave (-1: not checked) and what else went wrong in it.
    int expectSource_ = -1;
    int expectTarget_ = -1;
    QString stepProblem_;
    // The input of the latest conversion and whether it failed: what the all-units
    // table must show, and whether the result field must agree with it.
    QString convertedInput_;
    bool conversionFailed_ = false;
    QRect allUnitsPlace_;
    int actions_ = 0;
    int tableChecks_ = 0;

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
    expectSource_ = expectTarget_ = -1;
    stepProblem_.clear();
    const int closedBefore = dialogsClosed_;
    ConversionState scratch = f.State;
    const int id = f.CurrentCategory;
    const int roll = Pick(112);
    if (roll >= 100) return ActionStep(roll - 100);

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

QString SoakTest::ActionStep(int roll) {
    TForm1& f = *form_;
    ConversionState scratch = f.State;
    const int id = f.CurrentCategory;
    const int source = f.ListBox1->SelectedPosition();
    const int target = f.ListBox2->SelectedPosition();
    ++actions_;
    if (roll < 3) {  // swap: the same path as a list click, the input untouched
        f.MenuSwapUnits->trigger();
        conversionStep_ = true;
        input_ = Input::Unchanged;
        expectSource_ = target;
        expectTarget_ = source;
        expected_ = Convert(id, target, source, f.Edit1->text(), sep_, scratch);
        return QStringLiteral("swap");
    }
    if (roll < 5) {  // copy the result; an empty one leaves the clipboard alone
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("soak sentinel"));
        f.MenuCopyResult->trigger();
        const QString want =
            f.Edit2->text().isEmpty() ? QStringLiteral("soak sentinel") : f.Edit2->text();
        if (clipboard->text() != want) stepProblem_ = QStringLiteral("clipboard ") + clipboard->text();
        input_ = Input::Unchanged;
        return QStringLiteral("copy result");
    }
    if (roll < 9) {  // the finder: a fragment, some arrows, then one way out
        static const QString kQueries[] = {
            QStringLiteral("inch"), QStringLiteral("m"),   QStringLiteral("psi"),
            QStringLiteral("평"),   QStringLiteral("kgf"), QStringLiteral("/s"),
            QStringLiteral("℃"),    QStringLiteral("zz"),  QStringLiteral(" "),
            QStringLiteral("Ci"),   QStringLiteral("rt("), QStringLiteral("ton"),
        };
        const QString query = kQueries[Pick(static_cast<int>(std::size(kQueries)))];
        f.MenuFindUnit->trigger();
        TFindUnit* finder = f.FindUnitWindow();
        for (QChar c : query) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(finder->FindText, &press);
        }
        for (int k = Pick(4); k > 0; --k)
            QTest::keyClick(finder->FindText, Pick(3) ? Qt::Key_Down : Qt::Key_Up);
        // Nothing found lists the units of close names instead ("zz"); the window's
        // quantity first among equals, the text in Unicode's compatibility form.
        const std::string typed = query.normalized(QString::NormalizationForm_KC).toStdString();
        std::vector<UnitHit> hits = SearchUnits(typed, id);
        if (hits.empty() && !query.trimmed().isEmpty()) hits = SuggestUnits(typed, 3, id);
        const int row = finder->FindList->currentRow();
        if (finder->FindList->count() != static_cast<int>(hits.size()))
            stepProblem_ = QStringLiteral("finder rows");
        const int way = Pick(4);
        input_ = Input::Unchanged;
        if (way == 3 || row < 0) {  // Escape, or Enter with nothing listed
            QTest::keyClick(finder->FindText, way == 3 ? Qt::Key_Escape : Qt::Key_Return);
            if (finder->isVisible()) finder->reject();
            return QStringLiteral("finder [%1] closed").arg(query);
        }
        const UnitHit& hit = hits.at(static_cast<std::size_t>(row));
        const bool asTarget = way == 1;
        if (way == 2) {  // a double click on the highlighted row
            const QPoint at = finder->FindList->visualItemRect(finder->FindList->item(row)).center();
            QTest::mouseClick(finder->FindList->viewport(), Qt::LeftButton, {}, at);
            QMouseEvent dbl(QEvent::MouseButtonDblClick, at,
                            finder->FindList->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(finder->FindList->viewport(), &dbl);
        } else {
            QTest::keyClick(finder->FindText, Qt::Key_Return,
                            asTarget ? Qt::ShiftModifier : Qt::NoModifier);
        }
        const int newId = hit.category->id;
        // Another category starts both lists at the first unit, as its button does.
        expectSource_ = asTarget ? (newId == id ? source : 0) : hit.position;
        expectTarget_ = asTarget ? hit.position : (newId == id ? target : 0);
        conversionStep_ = true;
        expected_ = Convert(newId, expectSource_, expectTarget_, f.Edit1->text(), sep_, scratch);
        return QStringLiteral("finder [%1] row %2 way %3").arg(query).arg(row).arg(way);
    }
    // The all-units window: open it (again), or close it.
    TAllUnits* all = f.AllUnitsWindow();
    input_ = Input::Unchanged;
    if (all && all->isVisible() && Pick(2)) {
        all->close();
        return QStringLiteral("all units closed");
    }
    const bool wasOpen = all && all->isVisible();
    f.MenuAllUnits->trigger();
    all = f.AllUnitsWindow();
    if (!wasOpen) {
        // A place and size of the user's, kept from now on while it is open.
        all->setGeometry(QRect(QPoint(20 + Pick(200), 20 + Pick(200)),
                               QSize(260 + Pick(200), 200 + Pick(300))));
        allUnitsPlace_ = all->geometry();
    }
    return QStringLiteral("all units opened");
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

    QVERIFY2(stepProblem_.isEmpty(), qPrintable(event + u' ' + stepProblem_));
    if (expectSource_ >= 0) QVERIFY2(f.ListBox1->SelectedPosition() == expectSource_, qPrintable(event));
    if (expectTarget_ >= 0) QVERIFY2(f.ListBox2->SelectedPosition() == expectTarget_, qPrintable(event));
    if (TFindUnit* finder = f.FindUnitWindow()) QVERIFY2(!finder->isVisible(), qPrintable(event));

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

    if (conversionStep_) {
        convertedInput_ = f.Edit1->text();
        conversionFailed_ = expected_.failed;
    }
    TAllUnits* all = f.AllUnitsWindow();
    if (!all || !all->isVisible()) return;
    ++tableChecks_;
    const QTableWidget* grid = all->AllUnitsGrid;
    QVERIFY2(grid->rowCount() == labels.size(), qPrintable(detail));
    const auto rect = [](QRect r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(all->geometry() == allUnitsPlace_,
             qPrintable(detail + QStringLiteral(" all-units window at ") + rect(all->geometry()) +
                        QStringLiteral(", placed at ") + rect(allUnitsPlace_)));
    const int source = f.ListBox1->SelectedPosition();
    for (int row = 0; row < grid->rowCount(); ++row) {
        ConversionState scratch;
        const Expected want = Convert(id, source, row, convertedInput_, sep_, scratch);
        QVERIFY2(grid->item(row, 0)->text() == labels.at(row), qPrintable(detail));
        QVERIFY2(grid->item(row, 1)->text() == want.text,
                 qPrintable(detail + QStringLiteral(" all-units row %1 [%2] expected [%3]")
                                         .arg(row).arg(grid->item(row, 1)->text(), want.text)));
    }
    if (!conversionFailed_)
        QVERIFY2(grid->item(f.ListBox2->SelectedPosition(), 1)->text() == result,
                 qPrintable(detail + QStringLiteral(" all-units target row")));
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
          "windows closed, %d of them message boxes; %d utility actions, %d events checked against the all-units table); VmRSS %ld kB at the start, %ld kB after "
          "a tenth, %ld kB at the end",
          static_cast<unsigned long long>(events), conversions_, failures_, dialogsClosed_,
          messageBoxes_, actions_, tableChecks_, rssStart, rssWarm, rssEnd);
    form_.reset();
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
