// SPDX-License-Identifier: MIT
// A long randomized run against the real main window on the offscreen platform:
// category buttons, clicks and arrow keys in both lists, typing (keys, input-method
// commits, pastes, hostile texts), Enter, both tables dialogs and the About box
// (closed by their button, Escape or the window's close), the calculator with
// nothing to start, the help viewer, the utility menu's swap, copy, unit finder and
// all-units window, and the result field: typing, pasting and erasing in it, copying
// it by keys and by the menu's key, dragging it; favourites added, chosen and put in
// order, history entries brought back, and keeping the history switched. After every event the window's
// invariants hold: both lists show the category's labels with one selection each,
// the heading is the caption, and the result field is empty or holds what the core
// computes for the input on screen and the two selected units. (While the user types,
// it may still hold the result of the input last converted; only typing can make the
// two differ.) A conversion gives the core's text, or an empty field and the one
// report with the exact message; closing a dialog converts the "1" it puts back.
// While the all-units window is open, its table holds what the core computes for the
// latest converted input from the source unit to every unit, the row of the selected
// target reads as the result field, and the window keeps its place and size.
//
// MERVALO_SOAK_SEED picks the sequence (default: one fixed seed, so the test suite
// runs the same events each time) and MERVALO_SOAK_EVENTS its length (default 10000);
// both are printed with the resident memory at the start and the end, so a failure
// can be replayed. scripts/gui-soak.sh draws a new seed for each run.
#include "AllUnitsWindow.h"
#include "Controls.h"
#include "CoreText.h"
#include "ErrorReport.h"
#include "FavouritesWindow.h"
#include "HistoryWindow.h"
#include "KeptPairs.h"
#include "MainWindow.h"
#include "StartedForm.h"
#include "NumberText.h"
#include "UnitFinder.h"

#include <QAction>
#include <QClipboard>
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
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "DerivedUnits.h"
#include "UnitNames.h"
#include "UnitSearch.h"

using namespace mervalo;

namespace {

// Resident memory of this process in kB (VmRSS), or -1 where /proc is missing.
long ResidentKB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The run of the test suite, the same events every time; under the sanitizers it
// takes about a minute and a half.
constexpr std::uint64_t kDefaultSeed = 19980402;
constexpr std::uint64_t kDefaultEvents = 10000;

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

Expected Convert(int id, UnitRef from, UnitRef to, const QString& input, const std::string& sep,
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
    // Typing into, copying or dragging the result field.
    QString ResultFieldStep(int roll);
    // Favourites and the history.
    QString KeptPairStep(int roll);
    void CheckInvariants(const QString& event);

    QString RandomText();
    void TypeText(QWidget* field, const QString& text);
    void ClickRow(UnitListBox* list, int row);
    void RunWithModalCloser(const std::function<void()>& open);

    std::unique_ptr<MainWindow> form_;
    // Where the favourites and a kept history are written during the run.
    std::unique_ptr<QTemporaryDir> keptFolder_;
    std::mt19937_64 rng_;
    std::string sep_;
    QStringList reports_;
    int messageBoxes_ = 0;
    int dialogsClosed_ = 0;
    int closedWithoutButton_ = 0;
    int conversions_ = 0;
    int failures_ = 0;
    int resultFieldEvents_ = 0;
    int nonEmptyResults_ = 0;

    // What the last event left behind, for the invariants.
    QString resultBefore_;
    QString inputBefore_;
    enum class Input { Any, Unchanged, ResetToOne } input_ = Input::Any;
    bool conversionStep_ = false;
    Expected expected_;
    // Selections an action must leave (-1: not checked) and what else went wrong in it.
    std::optional<UnitRef> expectSource_;
    std::optional<UnitRef> expectTarget_;
    QString stepProblem_;
    // The input of the latest conversion and whether it failed: what the all-units
    // table must show, and whether the result field must agree with it.
    QString convertedInput_;
    bool conversionFailed_ = false;
    // The input the result field belongs to (the last converted or put back by a
    // dialog), and whether the user has typed in Edit1 since.
    QString resultInput_;
    bool typedSince_ = false;
    QRect allUnitsPlace_;
    int actions_ = 0;
    int keptPairEvents_ = 0;
    int tableChecks_ = 0;

    int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
};

void SoakTest::initTestCase() {
    // Nothing to start: every calculator command shows its warning box, which the
    // modal closer answers like any other dialog.
    qputenv("PATH", "");
    keptFolder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(keptFolder_->isValid());
    qputenv("XDG_CONFIG_HOME", keptFolder_->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", keptFolder_->filePath(QStringLiteral("state")).toLocal8Bit());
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

void SoakTest::TypeText(QWidget* field, const QString& text) {
    switch (Pick(3)) {
    case 0:  // keys
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        break;
    case 1: {  // input-method commit
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
        break;
    }
    default:  // paste
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    }
}

// Runs `open` (which may show a modal dialog) with a timer that plays with whatever
// modal window appears and then closes it, as a user would: by its button, by Escape
// or by the window's close.
void SoakTest::RunWithModalCloser(const std::function<void()>& open) {
    const int switches = Pick(4);
    const int way = Pick(3);
    QTimer::singleShot(0, form_.get(), [this, switches, way] {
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
        ++dialogsClosed_;
        if (way == 1) {
            QTest::keyClick(modal, Qt::Key_Escape);
        } else if (way == 2) {
            modal->close();
        }
        if (!modal->isVisible()) {
            ++closedWithoutButton_;
            return;
        }
        if (close)
            QTest::mouseClick(close, Qt::LeftButton);
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    open();
}

QString SoakTest::Step() {
    MainWindow& f = *form_;
    resultBefore_ = f.result()->text();
    inputBefore_ = f.input()->text();
    input_ = Input::Any;
    conversionStep_ = false;
    expectSource_ = expectTarget_ = std::nullopt;
    stepProblem_.clear();
    const int closedBefore = dialogsClosed_;
    ConversionState scratch = f.state();
    const int id = f.currentCategory();
    const int roll = Pick(128);
    if (roll >= 124) return KeptPairStep(roll - 124);
    if (roll >= 112) return ResultFieldStep(roll - 112);
    if (roll >= 100) return ActionStep(roll - 100);

    if (roll < 15) {  // a category button
        const int target = 1 + Pick(kCategoryCount);
        QTest::mouseClick(f.CategoryButton(target), Qt::LeftButton);
        conversionStep_ = true;
        const QString input = f.input()->text();
        // Temperature with an empty field empties the result without converting.
        expected_ = Convert(target, {}, {}, input, sep_, scratch);
        return QStringLiteral("category %1").arg(target);
    }
    if (roll < 35) {  // a click in one of the lists
        UnitListBox* list = Pick(2) ? f.fromList() : f.toList();
        const int row = Pick(list->count());
        ClickRow(list, row);
        conversionStep_ = true;
        expected_ = Convert(id, f.fromList()->SelectedUnit(), f.toList()->SelectedUnit(),
                            f.input()->text(), sep_, scratch);
        return QStringLiteral("click %1 row %2").arg(list->objectName()).arg(row);
    }
    if (roll < 40) {  // arrow keys in a list
        UnitListBox* list = Pick(2) ? f.fromList() : f.toList();
        const int before = list->SelectedPosition();
        list->setFocus();
        QTest::keyClick(list, Pick(2) ? Qt::Key_Down : Qt::Key_Up);
        // Only a move of the selection converts (not Up on the first row).
        conversionStep_ = list->SelectedPosition() != before;
        expected_ = Convert(id, f.fromList()->SelectedUnit(), f.toList()->SelectedUnit(),
                            f.input()->text(), sep_, scratch);
        return QStringLiteral("arrow in %1").arg(list->objectName());
    }
    if (roll < 60) {  // typing, replacing or appending
        f.input()->setFocus();
        if (Pick(3)) f.input()->selectAll();
        const QString text = RandomText();
        TypeText(f.input(), text);
        typedSince_ = true;
        return QStringLiteral("type [%1]").arg(text);
    }
    if (roll < 65) {  // editing keys
        f.input()->setFocus();
        const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End};
        QTest::keyClick(f.input(), keys[Pick(4)]);
        typedSince_ = true;
        return QStringLiteral("edit key");
    }
    if (roll < 85) {  // Enter
        f.input()->setFocus();
        QTest::keyClick(f.input(), Pick(2) ? Qt::Key_Return : Qt::Key_Enter);
        conversionStep_ = true;
        expected_ = Convert(id, f.fromList()->SelectedUnit(), f.toList()->SelectedUnit(),
                            f.input()->text(), sep_, scratch);
        return QStringLiteral("enter [%1]").arg(f.input()->text());
    }
    if (roll < 96) {
        QString name;
        if (roll < 89) {
            RunWithModalCloser([&f] { f.actions().constantsTable->trigger(); });
            name = QStringLiteral("constants table");
        } else if (roll < 93) {
            RunWithModalCloser([&f] { f.actions().prefixTable->trigger(); });
            name = QStringLiteral("prefix table");
        } else {
            RunWithModalCloser([&f] { f.actions().about->trigger(); });
            name = QStringLiteral("about box");
        }
        // Closing one of the window's own dialogs runs resetInputOnActivate, which puts "1"
        // back, and then converts that "1" with the selected units.
        if (dialogsClosed_ > closedBefore) {
            input_ = Input::ResetToOne;
            conversionStep_ = true;
            expected_ = Convert(id, f.fromList()->SelectedUnit(), f.toList()->SelectedUnit(),
                                QStringLiteral("1"), sep_, scratch);
        }
        return name;
    }
    if (roll < 99) {
        if (Pick(2))
            RunWithModalCloser([&f] { QTest::mouseClick(Child<QPushButton>(f, "BitBtn1"), Qt::LeftButton); });
        else
            RunWithModalCloser([&f] { f.actions().calculator->trigger(); });
        input_ = Input::Unchanged;  // the warning changes nothing else
        return QStringLiteral("calculator");
    }
    // The help viewer opens beside the window; close it and come back.
    f.actions().helpContents->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &f && w->isVisible()) w->close();
    f.activateWindow();
    return QStringLiteral("help");
}

QString SoakTest::ActionStep(int roll) {
    MainWindow& f = *form_;
    ConversionState scratch = f.state();
    const int id = f.currentCategory();
    const UnitRef source = f.fromList()->SelectedUnit();
    const UnitRef target = f.toList()->SelectedUnit();
    ++actions_;
    if (roll < 3) {  // swap: the same path as a list click, the input untouched
        f.actions().swapUnits->trigger();
        conversionStep_ = true;
        input_ = Input::Unchanged;
        expectSource_ = target;
        expectTarget_ = source;
        expected_ = Convert(id, target, source, f.input()->text(), sep_, scratch);
        return QStringLiteral("swap");
    }
    if (roll < 5) {  // copy the result; an empty one leaves the clipboard alone
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("soak sentinel"));
        f.actions().copyResult->trigger();
        const QString want =
            f.result()->text().isEmpty() ? QStringLiteral("soak sentinel") : f.result()->text();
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
        f.actions().findUnit->trigger();
        UnitFinder* finder = f.unitFinder();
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
        expectSource_ = asTarget ? (newId == id ? source : UnitRef{}) : hit.unit();
        expectTarget_ = asTarget ? hit.unit() : (newId == id ? target : UnitRef{});
        conversionStep_ = true;
        expected_ = Convert(newId, *expectSource_, *expectTarget_, f.input()->text(), sep_, scratch);
        return QStringLiteral("finder [%1] row %2 way %3").arg(query).arg(row).arg(way);
    }
    // The all-units window: open it (again), or close it.
    AllUnitsWindow* all = f.allUnitsWindow();
    input_ = Input::Unchanged;
    if (all && all->isVisible() && Pick(2)) {
        all->close();
        return QStringLiteral("all units closed");
    }
    const bool wasOpen = all && all->isVisible();
    f.actions().allUnits->trigger();
    all = f.allUnitsWindow();
    if (!wasOpen) {
        // A place and size of the user's, kept from now on while it is open.
        all->setGeometry(QRect(QPoint(20 + Pick(200), 20 + Pick(200)),
                               QSize(260 + Pick(200), 200 + Pick(300))));
        allUnitsPlace_ = all->geometry();
    }
    return QStringLiteral("all units opened");
}

QString SoakTest::KeptPairStep(int roll) {
    MainWindow& f = *form_;
    ++keptPairEvents_;
    ConversionState scratch = f.state();
    input_ = Input::Unchanged;
    const std::vector<KeptPair> pairs = f.favourites().Pairs();
    if (roll == 1 && !pairs.empty()) {  // a favourite from the menu: its pair, the input as it is
        const std::size_t chosen = static_cast<std::size_t>(Pick(static_cast<int>(pairs.size())));
        const KeptPair& pair = pairs[chosen];
        auto* action = f.findChild<QAction*>(QStringLiteral("Favourite%1").arg(chosen + 1));
        if (!action || action->text() != PairText(pair)) {
            stepProblem_ = QStringLiteral("no menu action for ") + PairText(pair);
            return QStringLiteral("favourite");
        }
        action->trigger();
        const QuantityCategory& category = Category(pair.category);
        expectSource_ = FindKeptUnit(category, pair.from);
        expectTarget_ = FindKeptUnit(category, pair.to);
        conversionStep_ = true;
        expected_ = Convert(pair.category, *expectSource_, *expectTarget_, f.input()->text(), sep_, scratch);
        return QStringLiteral("favourite ") + PairText(pair);
    }
    if (roll == 2) {  // a history entry brought back with Enter
        f.actions().history->trigger();
        HistoryWindow* history = f.historyWindow();
        const std::vector<HistoryEntry> entries = f.history().Entries();
        if (entries.empty()) {
            history->close();
            f.activateWindow();
            return QStringLiteral("history, empty");
        }
        const int row = Pick(static_cast<int>(entries.size()));
        const HistoryEntry entry = entries[static_cast<std::size_t>(row)];
        history->HistoryList->setCurrentRow(row);
        QTest::keyClick(history->HistoryList, Qt::Key_Return);
        if (history->isVisible()) stepProblem_ = QStringLiteral("history window left open");
        if (f.input()->text() != entry.input) stepProblem_ = QStringLiteral("input not brought back");
        const QuantityCategory& category = Category(entry.pair.category);
        expectSource_ = FindKeptUnit(category, entry.pair.from);
        expectTarget_ = FindKeptUnit(category, entry.pair.to);
        input_ = Input::Any;
        conversionStep_ = true;
        expected_ = Convert(entry.pair.category, *expectSource_, *expectTarget_, entry.input, sep_, scratch);
        return QStringLiteral("history ") + entry.Text();
    }
    if (roll == 3) {
        f.actions().keepHistory->trigger();
        return QStringLiteral("keep history switched");
    }
    if (static_cast<int>(pairs.size()) >= FavouritesStore::kMost) {  // full: one removed or moved
        f.actions().manageFavourites->trigger();
        FavouritesWindow* manage = f.favouritesWindow();
        manage->FavouritesList->setCurrentRow(Pick(manage->FavouritesList->count()));
        const int way = Pick(3);
        QTest::keyClick(manage->FavouritesList, way == 0 ? Qt::Key_Delete : way == 1 ? Qt::Key_Up : Qt::Key_Down,
                        way == 0 ? Qt::NoModifier : Qt::ControlModifier);
        manage->close();
        f.activateWindow();
        return QStringLiteral("favourites put in order");
    }
    f.actions().addFavourite->trigger();
    const QuantityCategory& category = Category(f.currentCategory());
    const KeptPair pair{f.currentCategory(), KeepUnit(category, f.fromList()->SelectedUnit()),
                        KeepUnit(category, f.toList()->SelectedUnit())};
    if (std::find(f.favourites().Pairs().begin(), f.favourites().Pairs().end(), pair) == f.favourites().Pairs().end())
        stepProblem_ = QStringLiteral("not added: ") + PairText(pair);
    return QStringLiteral("favourite added");
}

QString SoakTest::ResultFieldStep(int roll) {
    MainWindow& f = *form_;
    ++resultFieldEvents_;
    input_ = Input::Unchanged;  // and, being no conversion, the result too
    // The keyboard reaches the field through Tab from the input.
    f.input()->setFocus();
    QTest::keyClick(f.input(), Qt::Key_Tab);
    f.result()->setFocus();
    if (!f.result()->isReadOnly()) stepProblem_ = QStringLiteral("result field editable");
    if (Pick(2)) f.result()->selectAll();
    const QString result = f.result()->text();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (roll < 6) {  // typing, pasting, erasing, cutting, undoing
        const QString text = RandomText();
        switch (roll) {
        case 0:
        case 1:
        case 2: TypeText(f.result(), text); break;
        case 3: QTest::keyClick(f.result(), Pick(2) ? Qt::Key_Backspace : Qt::Key_Delete); break;
        case 4: QTest::keyClick(f.result(), Qt::Key_X, Qt::ControlModifier); break;
        default: QTest::keyClick(f.result(), Qt::Key_Z, Qt::ControlModifier); break;
        }
        return QStringLiteral("into result [%1] way %2").arg(text).arg(roll);
    }
    clipboard->setText(QStringLiteral("soak sentinel"));
    QString event;
    QString want = result.isEmpty() ? QStringLiteral("soak sentinel") : result;
    if (roll < 9) {  // the keyboard's copy of the whole field
        f.result()->selectAll();
        QTest::keyClick(f.result(), roll == 8 ? Qt::Key_Insert : Qt::Key_C, Qt::ControlModifier);
        event = QStringLiteral("copy from the result field");
    } else if (roll < 11) {  // the menu's key, from the result field or the input
        QWidget* from = roll == 9 ? static_cast<QWidget*>(f.result()) : f.input();
        if (f.isActiveWindow())
            QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        else
            f.actions().copyResult->trigger();  // a shortcut only reaches the active window
        event = QStringLiteral("Ctrl+Shift+C in %1").arg(from->objectName());
    } else {  // a drag of the field carries its text
        QString dragged = QStringLiteral("no drag");
        const QMetaObject::Connection spy = QObject::connect(
            f.result(), &ResultEdit::DragStarting, [&dragged](const QString& text) { dragged = text; });
        QTest::mousePress(f.result(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(f.result(), Qt::LeftButton, {}, QPoint(10, 10));
        QObject::disconnect(spy);
        if (dragged != result) stepProblem_ = QStringLiteral("dragged [%1]").arg(dragged);
        want = QStringLiteral("soak sentinel");
        event = QStringLiteral("drag the result");
    }
    if (clipboard->text() != want) stepProblem_ = QStringLiteral("clipboard ") + clipboard->text();
    return event;
}

void SoakTest::CheckInvariants(const QString& event) {
    MainWindow& f = *form_;
    const int id = f.currentCategory();
    QVERIFY2(id >= 1 && id <= kCategoryCount, qPrintable(event));
    QStringList labels;
    for (std::string_view label : Labels(id)) labels << FromUtf8(label);
    for (UnitListBox* list : {f.fromList(), f.toList()}) {
        // The table's labels in order, and at most one multiple just after its row.
        QStringList shown;
        int multiples = 0;
        for (int row = 0; row < list->count(); ++row) {
            const UnitRef unit = list->UnitAt(row);
            if (unit.exponent == 0) {
                shown << list->item(row)->text();
                continue;
            }
            ++multiples;
            QVERIFY2(list->item(row)->text() == FromUtf8(UnitLabel(Category(id), unit)),
                     qPrintable(event));
            QVERIFY2(list->UnitAt(row - 1) == (UnitRef{unit.position, 0}), qPrintable(event));
        }
        QVERIFY2(shown == labels && multiples <= 1, qPrintable(event));
        QVERIFY2(list->selectedItems().size() == 1, qPrintable(event));
        QVERIFY2(list->SelectedPosition() == list->row(list->selectedItems().first()),
                 qPrintable(event));
    }
    QVERIFY2(f.heading()->text() == FromUtf8(Caption(id)), qPrintable(event));
    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(event));

    QVERIFY2(stepProblem_.isEmpty(), qPrintable(event + u' ' + stepProblem_));
    if (expectSource_) QVERIFY2(f.fromList()->SelectedUnit() == *expectSource_, qPrintable(event));
    if (expectTarget_) QVERIFY2(f.toList()->SelectedUnit() == *expectTarget_, qPrintable(event));
    if (UnitFinder* finder = f.unitFinder()) QVERIFY2(!finder->isVisible(), qPrintable(event));

    if (input_ == Input::ResetToOne)
        QVERIFY2(f.input()->text() == QStringLiteral("1"), qPrintable(event));
    if (input_ == Input::Unchanged) QVERIFY2(f.input()->text() == inputBefore_, qPrintable(event));

    const QString result = f.result()->text();
    const QString detail = event + QStringLiteral(" -> [") + result + QStringLiteral("] reports ") +
                           reports_.join(u'|');
    if (conversionStep_) {
        ++conversions_;
        if (expected_.failed) ++failures_;
        if (expected_.failed) {
            QVERIFY2(reports_ == QStringList{expected_.text}, qPrintable(detail));
            QVERIFY2(result.isEmpty(), qPrintable(detail));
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
        convertedInput_ = f.input()->text();
        conversionFailed_ = expected_.failed;
        resultInput_ = f.input()->text();
        typedSince_ = false;
    }
    // The screen never shows a result beside an input or units it was not computed
    // from: only typing can have changed the input since.
    QVERIFY2(f.input()->text() == resultInput_ || typedSince_,
             qPrintable(detail + QStringLiteral(" input changed from [") + resultInput_ +
                        QStringLiteral("] without typing")));
    if (!result.isEmpty()) {
        ++nonEmptyResults_;
        ConversionState scratch;
        const Expected shown = Convert(id, f.fromList()->SelectedUnit(),
                                       f.toList()->SelectedUnit(), resultInput_, sep_, scratch);
        QVERIFY2(!shown.failed && result == shown.text,
                 qPrintable(detail + QStringLiteral(" is not the conversion of [") + resultInput_ +
                            QStringLiteral("]: ") + shown.text));
    }
    AllUnitsWindow* all = f.allUnitsWindow();
    if (!all || !all->isVisible()) return;
    ++tableChecks_;
    const QTableWidget* grid = all->AllUnitsGrid;
    // The list's rows, then the units defined from them.
    const std::vector<UnitRef> units = UnitsOf(Category(id));
    QVERIFY2(grid->rowCount() == static_cast<int>(units.size()), qPrintable(detail));
    const auto rect = [](QRect r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(all->geometry() == allUnitsPlace_,
             qPrintable(detail + QStringLiteral(" all-units window at ") + rect(all->geometry()) +
                        QStringLiteral(", placed at ") + rect(allUnitsPlace_)));
    const UnitRef source = f.fromList()->SelectedUnit();
    for (int row = 0; row < grid->rowCount(); ++row) {
        ConversionState scratch;
        const UnitRef unit = units[static_cast<std::size_t>(row)];
        const Expected want = Convert(id, source, unit, convertedInput_, sep_, scratch);
        QVERIFY2(grid->item(row, 0)->text() == FromUtf8(UnitLabel(Category(id), unit)),
                 qPrintable(detail));
        QVERIFY2(grid->item(row, 1)->text() == want.text,
                 qPrintable(detail + QStringLiteral(" all-units row %1 [%2] expected [%3]")
                                         .arg(row).arg(grid->item(row, 1)->text(), want.text)));
    }
    // A multiple has no row of its own in the grid.
    if (!conversionFailed_ && f.toList()->SelectedUnit().IsRow())
        QVERIFY2(grid->item(f.toList()->SelectedUnit().position, 1)->text() == result,
                 qPrintable(detail + QStringLiteral(" all-units target row")));
}

void SoakTest::randomEventsKeepWindowConsistent() {
    const std::uint64_t seed = SettingOr("MERVALO_SOAK_SEED", kDefaultSeed);
    const std::uint64_t events = SettingOr("MERVALO_SOAK_EVENTS", kDefaultEvents);
    rng_.seed(seed);
    qInfo("soak: seed %llu, %llu events (replay with MERVALO_SOAK_SEED=%llu)",
          static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events),
          static_cast<unsigned long long>(seed));

    form_ = std::make_unique<MainWindow>();
    form_->show();
    if (!QTest::qWaitForWindowActive(form_.get())) form_->activateWindow();
    QTRY_COMPARE(form_->input()->text(), QStringLiteral("1"));
    QCOMPARE(form_->result()->text(), QString());  // nothing converted yet
    resultInput_ = form_->input()->text();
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
          "windows closed, %d of them message boxes, %d by Escape or the window's close; "
          "%d utility actions, %d with favourites or the history (%zu favourites, %zu entries "
          "at the end), %d events in the "
          "result field, %d events checked against the all-units table, %d with a result "
          "checked against its input); VmRSS %ld kB at the start, %ld kB after a tenth, "
          "%ld kB at the end",
          static_cast<unsigned long long>(events), conversions_, failures_, dialogsClosed_,
          messageBoxes_, closedWithoutButton_, actions_, keptPairEvents_, form_->favourites().Pairs().size(),
          form_->history().Entries().size(), resultFieldEvents_, tableChecks_, nonEmptyResults_, rssStart,
          rssWarm, rssEnd);
    form_.reset();
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
