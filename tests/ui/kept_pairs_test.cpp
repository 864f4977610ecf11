// SPDX-License-Identifier: MIT
// Favourites and the history of conversions, through the real window on the offscreen
// platform: what is listed, what is brought back, what is written and when, and what
// a junk file, an unwritable folder, a second window and a kill leave. Each test points
// XDG_CONFIG_HOME and XDG_STATE_HOME into a temporary folder of its own.
#include <QLineEdit>
#include <QLabel>

#include "ErrorReport.h"
#include "FavouritesWindow.h"
#include "HistoryWindow.h"
#include "KeptPairs.h"
#include "MainWindow.h"
#include "StartedForm.h"
#include "Controls.h"
#include "UnitNames.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace mervalo;

namespace {

// These index Category() and ShowUnit. A fresh window also opens on kLength, so tests compare with
// it to show that a start restores no kept pair.
constexpr int kLength = 1;
constexpr int kPressure = 12;
// Only the presence of this variable counts; its value is not read.
constexpr const char* kKillChild = "MERVALO_KEPT_PAIRS_CHILD";

// Returns a value, so QVERIFY, which leaves with a plain return, cannot be used here. An unknown
// label ends the whole run through qFatal instead of failing one test.
UnitRef Unit(int category, const char* label) {
    const std::optional<UnitRef> unit = UnitByLabel(Category(category), label);
    if (!unit) qFatal("no unit %s", label);
    return *unit;
}

// The pair `from` → `to` of `category` on screen, chosen as the finder chooses units.
void ShowPair(MainWindow& form, int category, const char* from, const char* to) {
    // The last argument picks the side: false sets the unit converted from, true the unit
    // converted to.
    form.ShowUnit(category, Unit(category, from), false);
    form.ShowUnit(category, Unit(category, to), true);
}

// `text` typed into Edit1 and converted with Enter.
void Convert(MainWindow& form, const QString& text) {
    form.input()->setFocus();
    form.input()->setText(text);
    QTest::keyClick(form.input(), Qt::Key_Return);
}

// Row order is kept, so an index found in the returned list is also the row in the widget. The
// history tests rely on this to select entries.
QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

// Favourites are told from the menu's other actions by the prefix of their object names. The note
// carries the same prefix and has to be left out by name. The order is the menu's, which the
// reordering test compares.
QStringList FavouriteTexts(const MainWindow& form) {
    QStringList texts;
    for (QAction* action : form.menus().favourites->actions())
        if (action->objectName().startsWith(QStringLiteral("Favourite")) && action->objectName() != QStringLiteral("FavouritesNote"))
            texts << action->text();
    return texts;
}

// Matches the whole text, arrow and category name included. Gives nullptr when there is no such
// entry, so verify the result first where absence is a possible outcome.
QAction* FavouriteAction(const MainWindow& form, const QString& text) {
    for (QAction* action : form.menus().favourites->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// Every file under `folder`, relative to it.
QStringList FilesUnder(const QString& folder) {
    // Hidden files are listed so that a stray dot file counts as something written. Folders are
    // not: a run that only made an empty folder still gives an empty list.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order; sorting makes the result comparable.
    files.sort();
    return files;
}

// A file that is missing, unreadable or not valid JSON gives an empty object, whose "items" then
// has size 0. A test can therefore poll a file that is not there yet without a special case.
QJsonObject ReadJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The folders are made first because tests plant files before any window has run. A failed QVERIFY
// leaves only this helper: the test is marked failed, but its caller goes on. The bytes are on
// their way to disk when `file` closes at the end, before the caller starts a window.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The child of the kill test: a favourite, kept history and two conversions, then it
// says so and waits to be killed.
int RunChildUntilKilled(int argc, char** argv) {
    MervaloApplication app(argc, argv);
    MainWindow form;
    form.show();
    // setChecked can only switch keeping on, whereas trigger would turn it off if it were on
    // already. It emits toggled but not triggered.
    form.actions().keepHistory->setChecked(true);
    ShowPair(form, kPressure, "psi", "MPa");
    form.actions().addFavourite->trigger();
    Convert(form, QStringLiteral("50"));
    ShowPair(form, kLength, "meter", "inch");
    Convert(form, QStringLiteral("2"));
    std::puts("ready");
    // Output into a pipe is buffered in full, so without the flush the parent would not see the
    // word and would wait out its timeout.
    std::fflush(stdout);
    // The event loop has to run on after the word is out, so that a save put off by a timer can
    // still happen before the kill.
    return app.exec();
}

}  // namespace

// Qt Test calls the private slots in turn, with init and cleanup around each test and around each
// row of a _data function. Inside a test, a block in braces stands for one run of the program: the
// window is destroyed at its end, and the next StartedForm has to take what was kept from disk.
class KeptPairsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void runsWithoutAskingWriteNothingAndListTheirConversions();
    void favouriteIsKeptAtOnceAndBringsBackItsPairWithTheInputAsItIs();
    void favouritesAreReorderedAndRemovedAndStaySo();
    void historyEntryBringsBackItsInputAndCopiesAsText();
    void keptHistoryOutlivesTheRunAndSwitchingOffRemovesIt();
    void pairsAndHistorySurviveAKill();
    void junkFilesAreSetAsideAndTheStartIsTheUsualOne_data();
    void junkFilesAreSetAsideAndTheStartIsTheUsualOne();
    void unwritableFolderKeepsFavouritesForTheRunAndSaysSoOnce();
    void twoWindowsKeepWhatTheOtherAdded();

private:
    // Held by pointer so that init can make a fresh folder and cleanup can delete it at a known
    // moment. The path functions below dereference it and are valid only between the two.
    std::unique_ptr<QTemporaryDir> home_;
    // Texts passed to the error reporter during the current test, in order. Their number matters
    // as much as their content: several tests check that a failure is told once, or not at all.
    QStringList reports_;
    QString ConfigFolder() const { return home_->filePath(QStringLiteral("config")); }
    QString StateFolder() const { return home_->filePath(QStringLiteral("state")); }
    QString FavouritesFile() const { return ConfigFolder() + QStringLiteral("/mervalo/favourites.json"); }
    QString HistoryFile() const { return StateFolder() + QStringLiteral("/mervalo/history.json"); }
};

void KeptPairsTest::init() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // Set before a test starts its first window. Neither folder is created here, so whatever later
    // appears below home_ was put there by the window or by the test itself.
    qputenv("XDG_CONFIG_HOME", ConfigFolder().toLocal8Bit());
    qputenv("XDG_STATE_HOME", StateFolder().toLocal8Bit());
    reports_.clear();
    SetErrorReporter([this](const QString& text) { reports_ << text; });
}

void KeptPairsTest::cleanup() {
    // The reporter holds `this`, so it is replaced before the test object can go away. The windows
    // are locals of the tests and are gone by now, which leaves the folder free to be deleted.
    SetErrorReporter({});
    home_.reset();
}

void KeptPairsTest::runsWithoutAskingWriteNothingAndListTheirConversions() {
    {
        auto form = StartedForm();
        ShowPair(*form, kPressure, "psi", "MPa");
        Convert(*form, QStringLiteral("50"));
        Convert(*form, QStringLiteral("50"));  // a repeat is no new entry
        form->CategoryButton(kLength)->click();  // a unit into itself is no pair
        ShowPair(*form, kLength, "meter", "inch");
        Convert(*form, QStringLiteral("2"));
        Convert(*form, QStringLiteral("x"));  // an error puts no result on screen

        QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
        HistoryWindow* history = form->historyWindow();
        QVERIFY(history);
        QVERIFY(history->isVisible());
        const QStringList texts = Texts(history->HistoryList);
        // Newest first: the failed "x" has left no entry above this one. 2 / 0.0254 = 78.740157,
        // shown to seven digits as 78.74016.
        QCOMPARE(texts.first(), QStringLiteral("2 meter = 78.74016 inch (표값)"));
        // 50 × 0.006894757 = 0.34473785, shown to seven digits as 0.3447379. The count of one
        // proves that the second Enter added nothing.
        QCOMPARE(texts.count(QStringLiteral("50 psi = 0.3447379 MPa (표값)")), 1);
        // Not the category button's "50 nm = 50 nm".
        const QRegularExpression intoItself(QStringLiteral("^(\\S+) (\\S+) = \\1 \\2 "));
        // \1 and \2 demand the same number and the same label on both sides: "50 nm = 50 nm (…"
        // matches, "50 psi = 0.3447379 MPa (…" does not. The final space makes the label match in
        // full, not just as the start of a longer one.
        for (const QString& text : texts) QVERIFY2(!intoItself.match(text).hasMatch(), qPrintable(text));
        QVERIFY(!form->actions().keepHistory->isChecked());
        QCOMPARE(FavouriteTexts(*form), QStringList{});
        QVERIFY(reports_.size() == 1);  // only the bad input's
    }
    // Checked after the window is destroyed, so a write made on closing would be caught too.
    QCOMPARE(FilesUnder(home_->path()), QStringList{});
}

void KeptPairsTest::favouriteIsKeptAtOnceAndBringsBackItsPairWithTheInputAsItIs() {
    {
        auto form = StartedForm();
        ShowPair(*form, kPressure, "psi", "MPa");
        QTest::keyClick(form->input(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(FavouriteTexts(*form), QStringList{QStringLiteral("psi → MPa (압력)")});
        // The window is still open here, so the file cannot be owed to a save on closing.
        QVERIFY(QFile::exists(FavouritesFile()));
        form->actions().addFavourite->trigger();  // there already: still one
        QCOMPARE(FavouriteTexts(*form).size(), 1);
    }
    // A later run starts as always and brings the pair back only when asked.
    auto form = StartedForm();
    QCOMPARE(form->currentCategory(), kLength);
    QCOMPARE(form->fromList()->currentRow(), 0);
    QCOMPARE(FavouriteTexts(*form), QStringList{QStringLiteral("psi → MPa (압력)")});
    FavouriteAction(*form, QStringLiteral("psi → MPa (압력)"))->trigger();
    QCOMPARE(form->currentCategory(), kPressure);
    QCOMPARE(form->fromList()->currentItem()->text(), QStringLiteral("psi"));
    QCOMPARE(form->toList()->currentItem()->text(), QStringLiteral("MPa"));
    // "1" is what a start puts in the input. The favourite changes the units and leaves it alone,
    // so the result is that of 1 psi.
    QCOMPARE(form->input()->text(), QStringLiteral("1"));
    QCOMPARE(form->result()->text(), QStringLiteral("0.006894757"));
    QVERIFY(reports_.isEmpty());
}

void KeptPairsTest::favouritesAreReorderedAndRemovedAndStaySo() {
    // In the order they are added. The expected lists below are built from these indexes.
    const QStringList three = {QStringLiteral("psi → MPa (압력)"), QStringLiteral("meter → inch (길이)"),
                               QStringLiteral("ksi → kPa (압력)")};
    {
        auto form = StartedForm();
        ShowPair(*form, kPressure, "psi", "MPa");
        form->actions().addFavourite->trigger();
        ShowPair(*form, kLength, "meter", "inch");
        form->actions().addFavourite->trigger();
        ShowPair(*form, kPressure, "ksi", "kPa");  // a multiple the lists lack
        form->actions().addFavourite->trigger();
        QCOMPARE(FavouriteTexts(*form), three);

        form->actions().manageFavourites->trigger();
        FavouritesWindow* manage = form->favouritesWindow();
        QVERIFY(manage);
        QCOMPARE(Texts(manage->FavouritesList), three);
        manage->FavouritesList->setCurrentRow(2);
        manage->FavouriteUp->click();
        // The button has moved the third entry from row 2 to row 1; the key moves it on to row 0.
        // This works only if the current row follows the moved entry, otherwise the key would act
        // on its neighbour.
        QTest::keyClick(manage->FavouritesList, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(FavouriteTexts(*form), (QStringList{three[2], three[0], three[1]}));
        QCOMPARE(manage->FavouritesList->currentRow(), 0);  // the moved one stays highlighted
        QVERIFY(!manage->FavouriteUp->isEnabled());
        // Row 1 now holds three[0], the psi pair, so deleting it leaves three[2] and three[1].
        manage->FavouritesList->setCurrentRow(1);
        QTest::keyClick(manage->FavouritesList, Qt::Key_Delete);
        QCOMPARE(Texts(manage->FavouritesList), (QStringList{three[2], three[1]}));
    }
    auto form = StartedForm();
    QCOMPARE(FavouriteTexts(*form), (QStringList{three[2], three[1]}));
    FavouriteAction(*form, three[2])->trigger();
    QCOMPARE(form->fromList()->currentItem()->text(), QStringLiteral("ksi"));
    // 1 ksi is 1000 psi, hence 6894.757 kPa.
    QCOMPARE(form->result()->text(), QStringLiteral("6894.757"));
}

void KeptPairsTest::historyEntryBringsBackItsInputAndCopiesAsText() {
    auto form = StartedForm();
    ShowPair(*form, kPressure, "psi", "MPa");
    Convert(*form, QStringLiteral("50"));
    // Each trigger flips between table values and definitions. This one makes a second "50 psi"
    // entry that differs from the first only in the mark at its end; the next one, further down,
    // returns to table values.
    form->actions().exactValues->trigger();  // the same pair again, by the definitions
    ShowPair(*form, kLength, "meter", "inch");
    Convert(*form, QStringLiteral("2"));
    form->actions().exactValues->trigger();
    form->actions().history->trigger();
    HistoryWindow* history = form->historyWindow();
    QVERIFY(history);
    // The mark is part of the text searched for, since the entry by definitions has the same
    // numbers.
    const QString fifty = QStringLiteral("50 psi = 0.3447379 MPa (표값)");
    QVERIFY2(Texts(history->HistoryList).contains(QStringLiteral("50 psi = 0.3447379 MPa (정의값)")),
             qPrintable(Texts(history->HistoryList).join(u'\n')));

    // Ctrl+C copies the selected entries, newest first, one per line.
    history->HistoryList->clearSelection();
    history->HistoryList->item(0)->setSelected(true);
    const int fiftyRow = static_cast<int>(Texts(history->HistoryList).indexOf(fifty));
    // Rules out both -1, not found, and 0, the row already selected, so that two different entries
    // are copied.
    QVERIFY(fiftyRow > 0);
    history->HistoryList->item(fiftyRow)->setSelected(true);
    QTest::keyClick(history->HistoryList, Qt::Key_C, Qt::ControlModifier);
    // Lines are joined by a newline with none after the last.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             history->HistoryList->item(0)->text() + u'\n' + fifty);

    // Enter brings the conversion back, by the values chosen now.
    history->HistoryList->setCurrentRow(fiftyRow);
    QTest::keyClick(history->HistoryList, Qt::Key_Return);
    QVERIFY(!history->isVisible());
    QCOMPARE(form->currentCategory(), kPressure);
    QCOMPARE(form->input()->text(), QStringLiteral("50"));
    QCOMPARE(form->result()->text(), QStringLiteral("0.3447379"));
    QCOMPARE(form->toList()->currentItem()->text(), QStringLiteral("MPa"));
    // Bringing an entry back counts as a conversion, so it now stands first.
    QCOMPARE(Texts(history->HistoryList).first(), fifty);

    history->HistoryClear->click();
    QCOMPARE(history->HistoryList->count(), 0);
    // History was not being kept, so neither the conversions nor the clearing may leave a file
    // behind.
    QCOMPARE(FilesUnder(home_->path()), QStringList{});
}

void KeptPairsTest::keptHistoryOutlivesTheRunAndSwitchingOffRemovesIt() {
    {
        auto form = StartedForm();
        ShowPair(*form, kPressure, "psi", "MPa");
        Convert(*form, QStringLiteral("50"));  // before keeping: kept too once switched on
        form->actions().keepHistory->trigger();
        // No waiting here: switching on has to write the file at once, while later conversions may
        // take a moment.
        QVERIFY(QFile::exists(HistoryFile()));
        ShowPair(*form, kLength, "meter", "inch");
        Convert(*form, QStringLiteral("2"));
        // On disk within a moment, without closing.
        QTRY_VERIFY_WITH_TIMEOUT(ReadJson(HistoryFile()).value(QStringLiteral("items")).toArray().size() >= 2, 1000);
    }
    {
        auto form = StartedForm();
        QCOMPARE(form->currentCategory(), kLength);
        QVERIFY(form->actions().keepHistory->isChecked());
        form->actions().history->trigger();
        // mid(0, 1) gives an empty list when there is no entry, so the comparison fails cleanly
        // where first() would be invalid.
        QCOMPARE(Texts(form->historyWindow()->HistoryList).mid(0, 1),
                 QStringList{QStringLiteral("2 meter = 78.74016 inch (표값)")});
        QVERIFY(Texts(form->historyWindow()->HistoryList).contains(QStringLiteral("50 psi = 0.3447379 MPa (표값)")));
        form->actions().keepHistory->trigger();
        // Switching off removes the file at once, not when the window closes.
        QVERIFY(!QFile::exists(HistoryFile()));
        QVERIFY(form->historyWindow()->HistoryList->count() >= 2);  // the run keeps its history
    }
    auto form = StartedForm();
    QVERIFY(!form->actions().keepHistory->isChecked());
    // Also shows that a start by itself puts nothing into the history.
    QVERIFY(form->history().Entries().empty());
}

void KeptPairsTest::pairsAndHistorySurviveAKill() {
#ifdef MERVALO_TEST_UNDER_EMULATOR
    QSKIP("qemu-user cannot start the child: it refuses QProcess's fork");
#endif
    QProcess child;
    // Copies the variables init has set, so the child writes into this test's folders and the
    // window started below reads them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kKillChild), QStringLiteral("1"));
    environment.insert(QStringLiteral("MERVALO_TEST_OWN_XDG"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    // The child is this same executable; the variable added above sends main into
    // RunChildUntilKilled.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted(10000));
    // Gathered over the tries, because the word may arrive in pieces. The wait also ends when the
    // child exits, so an early crash fails on the next check, with the child's error output,
    // instead of after 30 seconds.
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("ready") ||
                                 child.state() == QProcess::NotRunning,
                             30000);
    QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());
    // Within a second of the last conversion, with no chance to save on the way out.
    QTest::qWait(1000);
    // On Unix this is SIGKILL: no destructor or close handler runs in the child. Waiting for its
    // end makes sure it writes nothing more while the new window reads.
    child.kill();
    QVERIFY(child.waitForFinished(10000));

    auto form = StartedForm();
    QCOMPARE(form->currentCategory(), kLength);
    // The child's last input was "2"; finding "1" shows that a start does not bring back the last
    // conversion.
    QCOMPARE(form->input()->text(), QStringLiteral("1"));
    QVERIFY(form->actions().keepHistory->isChecked());
    QAction* favourite = FavouriteAction(*form, QStringLiteral("psi → MPa (압력)"));
    QVERIFY(favourite);
    favourite->trigger();
    QCOMPARE(form->currentCategory(), kPressure);
    QCOMPARE(form->fromList()->currentItem()->text(), QStringLiteral("psi"));
    QCOMPARE(form->toList()->currentItem()->text(), QStringLiteral("MPa"));
    QCOMPARE(form->result()->text(), QStringLiteral("0.006894757"));

    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    HistoryWindow* history = form->historyWindow();
    const QStringList texts = Texts(history->HistoryList);
    QVERIFY2(texts.contains(QStringLiteral("2 meter = 78.74016 inch (표값)")), qPrintable(texts.join(u'\n')));
    const int fifty = static_cast<int>(texts.indexOf(QStringLiteral("50 psi = 0.3447379 MPa (표값)")));
    QVERIFY2(fifty >= 0, qPrintable(texts.join(u'\n')));
    history->HistoryList->setCurrentRow(fifty);
    // Key_Enter is the keypad's key; the test of history entries uses Key_Return, so both are
    // covered.
    QTest::keyClick(history->HistoryList, Qt::Key_Enter);
    QCOMPARE(form->input()->text(), QStringLiteral("50"));
    QCOMPARE(form->result()->text(), QStringLiteral("0.3447379"));
    QVERIFY(reports_.isEmpty());
}

// Each row's bytes are planted as both the favourites file and the history file, so every row has
// to be refused by both readers.
void KeptPairsTest::junkFilesAreSetAsideAndTheStartIsTheUsualOne_data() {
    QTest::addColumn<QByteArray>("junk");
    static constexpr char kBinary[] = "\x89PNG\r\n\x1a\n\0\0\xff\xfe garbage";
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The 1 taken off is the literal's own terminator.
    QTest::newRow("binary") << QByteArray(kBinary, sizeof kBinary - 1);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << QByteArray(R"({"format":"mervalo-favourites","version":1,"items":[{"category":12,)");
    QTest::newRow("another format") << QByteArray(R"({"format":"something else","version":1,"items":[]})");
    // Well-formed and of the right format for favourites; only the version number is a reason to
    // set it aside.
    QTest::newRow("a later version") << QByteArray(R"({"format":"mervalo-favourites","version":7,"items":[]})");
    QTest::newRow("too large") << QByteArray(5 * 1024 * 1024, ' ');
}

void KeptPairsTest::junkFilesAreSetAsideAndTheStartIsTheUsualOne() {
    QFETCH(QByteArray, junk);
    // Taken from a real start without any files, so the expectation follows the program if its
    // opening conversion changes.
    QString usualResult, usualHeading;
    {
        auto usual = StartedForm();
        usualResult = usual->result()->text();
        usualHeading = usual->heading()->text();
    }
    WriteBytes(FavouritesFile(), junk);
    WriteBytes(HistoryFile(), junk);
    auto form = StartedForm();
    QCOMPARE(form->currentCategory(), kLength);
    QCOMPARE(form->heading()->text(), usualHeading);
    QCOMPARE(form->result()->text(), usualResult);
    QVERIFY(!form->actions().keepHistory->isChecked());
    QVERIFY(reports_.isEmpty());  // said in the menu and the history window, not in a box
    QVERIFY(QFile::exists(FavouritesFile() + QStringLiteral(".bad")));
    QVERIFY(QFile::exists(HistoryFile() + QStringLiteral(".bad")));
    // With the .bad file present and this one gone, the junk was moved and not copied, which
    // leaves the name free for a new file.
    QVERIFY(!QFile::exists(FavouritesFile()));
    QAction* note = form->actions().favouritesNote;
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("favourites.json.bad")), qPrintable(note->text()));
    form->actions().history->trigger();
    QVERIFY(form->historyWindow()->HistoryNote->isVisible());

    // A favourite can be added again; the junk stays aside, untouched.
    ShowPair(*form, kPressure, "psi", "MPa");
    form->actions().addFavourite->trigger();
    QCOMPARE(FavouriteTexts(*form), QStringList{QStringLiteral("psi → MPa (압력)")});
    // Exactly one item: nothing from the junk was carried into the new file.
    QCOMPARE(ReadJson(FavouritesFile()).value(QStringLiteral("items")).toArray().size(), 1);
    QFile aside(FavouritesFile() + QStringLiteral(".bad"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), junk);
}

void KeptPairsTest::unwritableFolderKeepsFavouritesForTheRunAndSaysSoOnce() {
    // A file where the folders should be: no folder can be made there, even by root.
    WriteBytes(ConfigFolder(), "not a folder");
    WriteBytes(StateFolder(), "not a folder");
    auto form = StartedForm();
    ShowPair(*form, kPressure, "psi", "MPa");
    form->actions().addFavourite->trigger();
    ShowPair(*form, kLength, "meter", "inch");
    form->actions().addFavourite->trigger();
    QCOMPARE(FavouriteTexts(*form), (QStringList{QStringLiteral("psi → MPa (압력)"), QStringLiteral("meter → inch (길이)")}));
    // Both additions failed to reach the disk, but only one report came. The favourites themselves
    // still work from memory.
    QCOMPARE(reports_.size(), 1);
    QVERIFY2(reports_[0].contains(QStringLiteral("즐겨찾기")), qPrintable(reports_[0]));
    // Opening the menu reads the (absent) file again and keeps the run's favourites.
    emit form->menus().favourites->aboutToShow();
    QCOMPARE(FavouriteTexts(*form).size(), 2);
    FavouriteAction(*form, QStringLiteral("psi → MPa (압력)"))->trigger();
    QCOMPARE(form->result()->text(), QStringLiteral("0.006894757"));

    form->actions().keepHistory->trigger();
    Convert(*form, QStringLiteral("50"));
    // Forces any pending write now, so that the count below does not depend on timing. Switching
    // on and flushing together add one report, separate from the one for favourites.
    form->history().Flush();
    QCOMPARE(reports_.size(), 2);
    QVERIFY2(reports_[1].contains(QStringLiteral("변환 기록")), qPrintable(reports_[1]));
    QCOMPARE(form->history().Entries().front().Text(), QStringLiteral("50 psi = 0.3447379 MPa (표값)"));
}

void KeptPairsTest::twoWindowsKeepWhatTheOtherAdded() {
    auto first = StartedForm();
    auto second = StartedForm();
    ShowPair(*first, kPressure, "psi", "MPa");
    first->actions().addFavourite->trigger();
    ShowPair(*second, kLength, "meter", "inch");
    // The second window started before the first one's favourite existed. Its own addition has to
    // take in what is on disk by now, or it would overwrite the first one's entry.
    second->actions().addFavourite->trigger();
    const QStringList both = {QStringLiteral("psi → MPa (압력)"), QStringLiteral("meter → inch (길이)")};
    QCOMPARE(FavouriteTexts(*second), both);
    // The first window learns of the other's addition when its menu is about to open; the signal
    // is emitted directly because no menu is shown here.
    emit first->menus().favourites->aboutToShow();
    QCOMPARE(FavouriteTexts(*first), both);

    // Both keep history: each one's conversions are in the file.
    first->actions().keepHistory->trigger();
    // The file already exists when the second window begins to keep history, and must be joined,
    // not replaced.
    second->actions().keepHistory->trigger();
    ShowPair(*first, kPressure, "psi", "MPa");
    Convert(*first, QStringLiteral("50"));
    ShowPair(*second, kLength, "meter", "inch");
    Convert(*second, QStringLiteral("2"));
    first->history().Flush();
    // The second flush comes last, so it must preserve the "50" that the first window has added to
    // the file.
    second->history().Flush();
    QStringList kept;
    for (const QJsonValue& item : ReadJson(HistoryFile()).value(QStringLiteral("items")).toArray())
        kept << item.toObject().value(QStringLiteral("input")).toString();
    QVERIFY2(kept.contains(QStringLiteral("50")) && kept.contains(QStringLiteral("2")), qPrintable(kept.join(u',')));
}

int main(int argc, char** argv) {
    // Decided before any application object is made, because the child builds its own and a
    // process may have only one.
    if (qEnvironmentVariableIsSet(kKillChild)) return RunChildUntilKilled(argc, argv);
    MervaloApplication app(argc, argv);
    KeptPairsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "kept_pairs_test.moc"
