// SPDX-License-Identifier: MIT
// Units the lists lack, through the real window on the offscreen platform: the
// catalogue's extras (냥, ozt) and the user's own from a units file, taken in the unit
// finder and converted in the lists. Each test writes the file it needs into a
// temporary XDG_CONFIG_HOME and makes a fresh window, which reads it when made.
#include "Controls.h"
#include "DarkScheme.h"
#include "DerivedUnits.h"
#include "ErrorReport.h"
#include "Legibility.h"
#include "MainWindow.h"
#include "StartedForm.h"
#include "UnitFinder.h"
#include "UserUnits.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextDocument>

#include <cstdio>
#include <memory>

#include <unistd.h>

using namespace mervalo;

namespace {

// Key presses one character at a time; QTest::keyClicks takes ASCII only.
void TypeChars(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void TypeInput(MainWindow& form, const QString& text) {
    form.input()->setFocus();
    form.input()->selectAll();
    QTest::keyClick(form.input(), Qt::Key_Delete);
    QTest::keyClicks(form.input(), text);
}

QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

void ClickRow(UnitListBox* list, const QString& label) {
    QListWidgetItem* item = list->item(static_cast<int>(ListTexts(list).indexOf(label)));
    QVERIFY2(item, qPrintable(label));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

UnitFinder* OpenFinder(MainWindow& form, const QString& query) {
    form.actions().findUnit->trigger();
    UnitFinder* finder = form.unitFinder();
    if (!finder) return nullptr;
    if (!QTest::qWaitFor([finder] { return finder->isActiveWindow(); }))
        qWarning("the finder was not activated; typing into it anyway");
    TypeChars(finder->FindText, query);
    return finder;
}

// What the process writes on standard error while it lives, read back from a file.
class StderrCapture {
public:
    StderrCapture() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(fileno(stderr));
        dup2(file_.handle(), fileno(stderr));
    }
    ~StderrCapture() { Restore(); }
    QString Text() {
        Restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, fileno(stderr));
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

// The lines the note shows, as a reader sees them.
QStringList NoteLines(const QLabel* note) {
    QTextDocument document;
    document.setHtml(note->text());
    return document.toPlainText().split(u'\n');
}

// A visible message box, which a problem at start must never open.
bool AnyBoxShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
    return QApplication::activeModalWidget() != nullptr;
}

}  // namespace

class UserUnitsFinderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void extraUnitConvertsFromTheFinder_data();
    void extraUnitConvertsFromTheFinder();
    void usersUnitIsFoundMarkedAndConverts();
    void badLineIsShownInTheFinderNotInABox();
    void manyBadLinesLeaveTheListInView();
    void problemsReadUnderBothPalettes_data();
    void problemsReadUnderBothPalettes();
    void windowMadeAgainReadsTheFileAsItIsNow();
    void noteShortensTheHomeFolder();

private:
    // Writes `text` as the user's units file, or removes the file for a null text.
    void WriteUnitsFile(const QByteArray& text);
    QString UnitsPath() const { return config_.filePath(QStringLiteral("mervalo/units")); }

    QTemporaryDir config_;
    QTemporaryDir home_;  // apart from config_, so no path is shortened to ~ by chance
    QPalette light_;
    QStringList reports_;
};

void UserUnitsFinderTest::initTestCase() {
    light_ = QApplication::palette();
    QVERIFY(config_.isValid());
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    QVERIFY(QDir(config_.path()).mkpath(QStringLiteral("mervalo")));
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    QCOMPARE(QString::fromStdString(DefaultUserUnitsPath()), UnitsPath());
}

void UserUnitsFinderTest::init() {
    WriteUnitsFile({});
    reports_.clear();
    SetErrorReporter([this](const QString& text) { reports_ << text; });
}

void UserUnitsFinderTest::cleanup() {
    SetErrorReporter({});
    QApplication::setPalette(light_);
    RemoveUserUnits();
}

void UserUnitsFinderTest::WriteUnitsFile(const QByteArray& text) {
    QFile file(UnitsPath());
    if (text.isNull()) {
        file.remove();
        return;
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// Taken in the finder as the source, then the value typed and the target clicked, as
// a user goes: 2 냥 = 20 돈 = 75 g, a troy ounce is 31.1034768 g.
void UserUnitsFinderTest::extraUnitConvertsFromTheFinder_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("findRow");
    QTest::addColumn<bool>("asTarget");  // taken with Shift+Enter
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("other");  // clicked in the other list
    QTest::addColumn<QString>("result");
    QTest::newRow("냥 to gram") << QStringLiteral("냥") << QStringLiteral("냥 = 10 돈 — 질량") << false
                               << QStringLiteral("2") << QStringLiteral("gram") << QStringLiteral("75");
    QTest::newRow("ozt to gram") << QStringLiteral("ozt") << QStringLiteral("ozt = 31.1034768 gram — 질량")
                                 << false << QStringLiteral("1") << QStringLiteral("gram")
                                 << QStringLiteral("31.10348");
    QTest::newRow("gram to 냥") << QStringLiteral("냥") << QStringLiteral("냥 = 10 돈 — 질량") << true
                               << QStringLiteral("75") << QStringLiteral("gram") << QStringLiteral("2");
}

void UserUnitsFinderTest::extraUnitConvertsFromTheFinder() {
    QFETCH(QString, query);
    QFETCH(QString, findRow);
    QFETCH(bool, asTarget);
    QFETCH(QString, input);
    QFETCH(QString, other);
    QFETCH(QString, result);
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, query);
    QVERIFY(finder);
    QCOMPARE(finder->FindList->item(0)->text(), findRow);
    QTest::keyClick(finder->FindText, Qt::Key_Return, asTarget ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(!finder->isVisible());
    UnitListBox* taken = asTarget ? form->toList() : form->fromList();
    // The window names the unit it converts, on a row of its own.
    QCOMPARE(taken->currentItem()->text(), query);
    TypeInput(*form, input);
    ClickRow(asTarget ? form->fromList() : form->toList(), other);
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(form->result()->text(), result);
    QCOMPARE(taken->currentItem()->text(), query);
    QVERIFY(reports_.isEmpty());
}

void UserUnitsFinderTest::usersUnitIsFoundMarkedAndConverts() {
    const QByteArray file = "# rice and grain\n가마 = 80 kg\n";
    WriteUnitsFile(file);
    StderrCapture err;
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("가마"));
    QVERIFY(finder);
    QCOMPARE(ListTexts(finder->FindList), QStringList{QStringLiteral("가마 = 80 kg — 질량 (사용자 단위)")});
    QVERIFY(!finder->UserUnitsNote->isVisible());
    QTest::keyClick(finder->FindText, Qt::Key_Return);
    QVERIFY(!finder->isVisible());
    QCOMPARE(form->heading()->text(), QStringLiteral("질량"));

    // The unit's name is in the source list, selected and within the list's view.
    UnitListBox* from = form->fromList();
    QListWidgetItem* row = from->currentItem();
    QCOMPARE(row->text(), QStringLiteral("가마"));
    QVERIFY(!row->isHidden());
    QVERIFY(from->viewport()->rect().contains(from->visualItemRect(row)));
    QVERIFY(row->toolTip().startsWith(QStringLiteral("가마 = 80 kg\n사용자 단위: 가마 = 80 kg (") + UnitsPath() +
                                      QStringLiteral(":2)")));

    TypeInput(*form, QStringLiteral("3"));
    ClickRow(form->toList(), QStringLiteral("kg"));
    QCOMPARE(form->result()->text(), QStringLiteral("240"));
    QCOMPARE(from->currentItem()->text(), QStringLiteral("가마"));

    // Read, never written; a good file says nothing.
    QFile read(UnitsPath());
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll(), file);
    QCOMPARE(err.Text(), QString());
    QVERIFY(reports_.isEmpty());
}

// A bad line is told in the finder and once on standard error; the other lines load,
// and nothing pops up.
void UserUnitsFinderTest::badLineIsShownInTheFinderNotInABox() {
    WriteUnitsFile("가마 = 80 kg\n포대 = 2 furlongs-per-jiffy\n");
    const QString problem = UnitsPath() + QStringLiteral(":2: unknown unit 'furlongs-per-jiffy'");
    StderrCapture err;
    auto form = StartedForm();
    QVERIFY(!AnyBoxShown());
    QVERIFY(reports_.isEmpty());

    UnitFinder* finder = OpenFinder(*form, QStringLiteral("가마"));
    QVERIFY(finder);
    QLabel* note = finder->UserUnitsNote;
    QCOMPARE(note, finder->findChild<QLabel*>(QStringLiteral("UserUnitsNote")));
    QVERIFY(note->isVisible());
    QCOMPARE(NoteLines(note), (QStringList{QStringLiteral("사용자 단위 파일의 문제:"), problem}));
    // A screen reader says the lines, not the markup that indents them.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(note);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("사용자 단위 파일의 문제:\n") + problem);
    // Under the list, apart from the note on similar names above it.
    QVERIFY(note->geometry().top() >= finder->FindList->geometry().bottom());
    QVERIFY(!finder->FindNote->isVisible());
    QCOMPARE(finder->FindList->count(), 1);  // 가마 loaded all the same
    finder->reject();
    // It stays for as long as the window does.
    finder = OpenFinder(*form, QStringLiteral("psi"));
    QVERIFY(finder->UserUnitsNote->isVisible());
    finder->reject();

    QCOMPARE(err.Text(), QStringLiteral("mervalo: ") + problem + u'\n');
    QVERIFY(!AnyBoxShown());
    QVERIFY(reports_.isEmpty());
}

// A file of junk is cut short in the note, whole in its tooltip, and the list keeps
// room for its rows.
void UserUnitsFinderTest::manyBadLinesLeaveTheListInView() {
    QByteArray junk;
    for (int line = 0; line < 30; ++line) junk += "broken line without an equals sign\n";
    WriteUnitsFile(junk);
    StderrCapture err;
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("m"));
    QVERIFY(finder);
    QVERIFY(QTest::qWaitForWindowExposed(finder));
    const QString first = UnitsPath() + QStringLiteral(":1: expected NAME = NUMBER UNIT");
    const QStringList lines = NoteLines(finder->UserUnitsNote);
    QCOMPARE(lines.size(), 1 + 3 + 1);
    QCOMPARE(lines.at(1), first);
    QCOMPARE(lines.last(), QStringLiteral("… 그 밖에 18개"));
    // The tooltip has all the file reported: twenty lines, and one that counts the rest.
    const QString tip = finder->UserUnitsNote->toolTip();
    QVERIFY(tip.contains(UnitsPath() + QStringLiteral(":20: expected NAME = NUMBER UNIT")));
    QVERIFY(tip.endsWith(UnitsPath() + QStringLiteral(": 10 more bad lines")));
    QVERIFY(finder->FindList->viewport()->height() >= 5 * finder->FindList->sizeHintForRow(0));
    QVERIFY(finder->FindHint->isVisible());
    finder->reject();
    QCOMPARE(err.Text().count(u'\n'), 21);
    QVERIFY(reports_.isEmpty());
}

void UserUnitsFinderTest::problemsReadUnderBothPalettes_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The note keeps the desktop's own text colours, so it reads on either scheme.
void UserUnitsFinderTest::problemsReadUnderBothPalettes() {
    QFETCH(bool, dark);
    if (dark) QApplication::setPalette(mervalo::test::DarkSchemePalette());
    WriteUnitsFile("되 = 1.8 litre-ish\n");
    StderrCapture err;
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("가마"));
    QVERIFY(finder);
    QVERIFY(QTest::qWaitForWindowExposed(finder));
    QLabel* note = finder->UserUnitsNote;
    QVERIFY(note->isVisible());
    const QImage with = mervalo::test::Render(finder);
    const QString text = note->text();
    note->setText(QString());
    const QImage without = mervalo::test::Render(finder);
    note->setText(text);
    const double ratio =
        mervalo::test::TextContrast(with, without, mervalo::test::AreaIn(finder, note));
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    finder->reject();
}

void UserUnitsFinderTest::windowMadeAgainReadsTheFileAsItIsNow() {
    WriteUnitsFile("가마 = 80 kg\n");
    {
        auto form = StartedForm();
        UnitFinder* finder = OpenFinder(*form, QStringLiteral("가마"));
        QCOMPARE(finder->FindList->count(), 1);
        finder->reject();
    }
    WriteUnitsFile({});
    StderrCapture err;
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QStringLiteral("가마"));
    QVERIFY(finder);
    QVERIFY(!ListTexts(finder->FindList).join(u' ').contains(QStringLiteral("사용자 단위")));
    QVERIFY(!finder->UserUnitsNote->isVisible());
    finder->reject();
    // No file is no problem.
    QCOMPARE(err.Text(), QString());
    QVERIFY(reports_.isEmpty());
}

// The file in the home folder is named from ~, which keeps the line short; the
// standard error has the whole path.
void UserUnitsFinderTest::noteShortensTheHomeFolder() {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", config_.path().toLocal8Bit());
    WriteUnitsFile("half a line\n");
    StderrCapture err;
    auto form = StartedForm();
    UnitFinder* finder = OpenFinder(*form, QString());
    qputenv("HOME", home);
    QVERIFY(finder);
    QCOMPARE(NoteLines(finder->UserUnitsNote),
             (QStringList{QStringLiteral("사용자 단위 파일의 문제:"),
                          QStringLiteral("~/mervalo/units:1: expected NAME = NUMBER UNIT")}));
    finder->reject();
    QCOMPARE(err.Text(), QStringLiteral("mervalo: ") + UnitsPath() + QStringLiteral(":1: expected NAME = NUMBER UNIT\n"));
}

QTEST_MAIN(UserUnitsFinderTest)
#include "user_units_finder_test.moc"
