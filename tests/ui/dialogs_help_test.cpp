// SPDX-License-Identifier: MIT
// The help viewer: opening at the contents anchor, reuse of one window, a missing
// document, and the shipped document itself (complete and well-formed enough for
// QTextBrowser to find its anchor).
#include <QAbstractTextDocumentLayout>
#include <functional>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

#include "Convert.h"
#include "Definitions.h"
#include "Help.h"
#include "MainWindow.h"

using namespace mervalo;

namespace {

// The path comes from the build as a string literal. The tests read the built document because its
// accuracy table is filled in only then.
const QString kBuiltHelp = QStringLiteral(MERVALO_BUILT_HELP);

// The block that carries anchor `name`, or an invalid block.
QTextBlock AnchorBlock(const QTextDocument* document, const QString& name) {
    // Anchor names sit in the character format of a block's fragments, not in the block itself, so
    // both levels are walked. The first block in document order wins.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return block;
    return {};
}

// True when the anchor's block lies inside the browser's visible area.
bool AnchorInView(QTextBrowser* browser, const QString& name) {
    // The block's top and the scroll bar's value are both pixels from the top of the document.
    // With a scroll value of 5000 and a viewport 400 high, tops from 5000 up to but not including
    // 5400 count as in view; only the top edge is tested, not the whole block.
    const QTextBlock block = AnchorBlock(browser->document(), name);
    if (!block.isValid())
        return false;
    const qreal top = browser->document()->documentLayout()->blockBoundingRect(block).top();
    const int scroll = browser->verticalScrollBar()->value();
    return top >= scroll && top < scroll + browser->viewport()->height();
}

// A long document whose contents anchor sits far below the first screen.
QString WriteLongDocument(const QTemporaryDir& dir) {
    // The paragraphs before the anchor push it off the first screen, so that it can be seen only
    // after scrolling. Those after it leave room to scroll it up to the top of the view. The last
    // one, number 299, also serves missingDocumentShowsMessageInViewer as proof that the document
    // was loaded to its end.
    QString html = QStringLiteral("<html><body><h1>도움말</h1>");
    for (int i = 0; i < 300; ++i)
        html += QStringLiteral("<p>문단 %1</p>").arg(i);
    html += QStringLiteral("<h2><a name=\"Table_of_Contents\">차례</a></h2>");
    for (int i = 0; i < 300; ++i)
        html += QStringLiteral("<p>뒤 문단 %1</p>").arg(i);
    html += QStringLiteral("</body></html>");
    // The file name is fixed, so a second call with the same directory writes the same file again.
    const QString path = dir.filePath(QStringLiteral("long.html"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(html.toUtf8());
    return path;
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void opensScrolledToContents();
    void reusesOneViewerAndReturnsToContents();
    void viewerIsItsOwnNonModalWindow();
    // Qt Test does not run a slot ending in _data as a test; it fills the table for the slot of
    // the same name without the ending, which then runs once per row.
    void viewerClosesWithTheDesktopsKeys_data();
    void viewerClosesWithTheDesktopsKeys();
    void missingDocumentShowsMessageInViewer_data();
    void missingDocumentShowsMessageInViewer();
    void shippedDocumentOpensAtItsContents();
    void shippedDocumentCoversTheProgram();
    void shippedDocumentQuotesTheProgramsResults_data();
    void shippedDocumentQuotesTheProgramsResults();
    void shippedDocumentListsEveryVisibleDeviation();
    void shippedDocumentQuotesTheDefinitionsResults_data();
    void shippedDocumentQuotesTheDefinitionsResults();
    void accuracyTablesKeepNumbersWhole();
};

void HelpTest::opensScrolledToContents() {
    QTemporaryDir dir;
    const QString path = WriteLongDocument(dir);
    // Declared after the directory and so destroyed before it: the viewer, a child of this widget,
    // is gone by the time its document is deleted.
    QWidget owner;
    HelpViewer* viewer = ShowHelpContents(&owner, path);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // The source is checked in two parts, the fragment that names the anchor and the file it
    // belongs to, since a right file without the fragment would open at its top.
    QCOMPARE(viewer->Browser->source().fragment(), QStringLiteral("Table_of_Contents"));
    QCOMPARE(viewer->Browser->source().toLocalFile(), path);
    // Scrolling to the anchor may have to wait for the layout, so the position is polled and not
    // read once.
    QTRY_VERIFY(viewer->Browser->verticalScrollBar()->value() > 0);
    QVERIFY(AnchorInView(viewer->Browser, QStringLiteral("Table_of_Contents")));
}

void HelpTest::viewerClosesWithTheDesktopsKeys_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void HelpTest::viewerClosesWithTheDesktopsKeys() {
    QFETCH(QKeySequence, keys);
    QTemporaryDir dir;
    QWidget owner;
    HelpViewer* viewer = ShowHelpContents(&owner, WriteLongDocument(dir));
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // Shortcuts work only in the active window, so the keys would be lost if they were sent before
    // the activation has gone through.
    QApplication::setActiveWindow(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    // The keys go to the text area and not to the window, as they would for a reader who has just
    // scrolled: the browser must not swallow them.
    QTest::keySequence(viewer->Browser, keys);
    // Closing has to hide the viewer, not delete it, as the pointer is still read here.
    QTRY_VERIFY(!viewer->isVisible());
}

void HelpTest::reusesOneViewerAndReturnsToContents() {
    QTemporaryDir dir;
    const QString path = WriteLongDocument(dir);
    QWidget owner;
    HelpViewer* first = ShowHelpContents(&owner, path);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // Moves the reused viewer away from the anchor. Without this the last check would pass on the
    // old scroll position, even if the second call did not scroll at all.
    first->Browser->verticalScrollBar()->setValue(0);
    first->close();

    HelpViewer* second = ShowHelpContents(&owner, path);
    // The same pointer must come back after close(), and the owner must have one viewer child: a
    // second window would fail both checks.
    QCOMPARE(second, first);
    QCOMPARE(owner.findChildren<HelpViewer*>().size(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QTRY_VERIFY(AnchorInView(second->Browser, QStringLiteral("Table_of_Contents")));
}

void HelpTest::viewerIsItsOwnNonModalWindow() {
    QTemporaryDir dir;
    QWidget owner;
    HelpViewer* viewer = ShowHelpContents(&owner, WriteLongDocument(dir));
    // A widget with a parent is normally embedded in it. The viewer has to be a window of its own
    // and still belong to its owner, who deletes it.
    QVERIFY(viewer->isWindow());
    QCOMPARE(viewer->parentWidget(), &owner);
    QCOMPARE(viewer->windowModality(), Qt::NonModal);
    QVERIFY(viewer->isVisible());
}

void HelpTest::missingDocumentShowsMessageInViewer_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // The message ends with the path that was tried, so the expected text is put together from the
    // same string.
    const QString missing = QStringLiteral("/nonexistent/mervalo/help/mervalo.html");
    QTest::newRow("no such file")
        << missing << QStringLiteral("도움말 파일을 찾을 수 없습니다: ") + missing;
    // A folder exists, so a plain test for existence would let it through; it must give the same
    // message as a missing file.
    QTest::newRow("a folder, not a file")
        << QStringLiteral("/tmp") << QStringLiteral("도움말 파일을 찾을 수 없습니다: /tmp");
    // With no path there is nothing to name, hence a message of its own.
    QTest::newRow("path never set")
        << QString() << QStringLiteral("도움말 파일의 위치가 정해지지 않았습니다.");
}

void HelpTest::missingDocumentShowsMessageInViewer() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QWidget owner;
    // A document shown before must not linger under the message.
    ShowHelpContents(&owner, WriteLongDocument(dir));
    HelpViewer* viewer = ShowHelpContents(&owner, path);
    QVERIFY(viewer->isVisible());
    // Compared as a whole, not searched for: text left over from the long document would make it
    // fail.
    QCOMPARE(viewer->Browser->toPlainText(), message);

    // Once the document is there again, it shows instead of the message.
    const QString found = WriteLongDocument(dir);
    // The return value is not needed, since the call reuses the viewer already held.
    ShowHelpContents(&owner, found);
    QVERIFY(viewer->Browser->toPlainText().contains(QStringLiteral("뒤 문단 299")));
    QTRY_VERIFY(AnchorInView(viewer->Browser, QStringLiteral("Table_of_Contents")));
}

void HelpTest::shippedDocumentOpensAtItsContents() {
    // Checked first and reported with its path, so that a document that was not built shows up as
    // such and not as a missing anchor.
    QVERIFY2(QFile::exists(kBuiltHelp), qPrintable(kBuiltHelp));
    QWidget owner;
    HelpViewer* viewer = ShowHelpContents(&owner, kBuiltHelp);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->Browser->source().fragment(), QStringLiteral("Table_of_Contents"));
    QVERIFY(AnchorBlock(viewer->Browser->document(), QStringLiteral("Table_of_Contents")).isValid());
    QTRY_VERIFY(AnchorInView(viewer->Browser, QStringLiteral("Table_of_Contents")));
    QCOMPARE(viewer->Browser->documentTitle(), QStringLiteral("Mervalo 도움말"));
}

void HelpTest::shippedDocumentCoversTheProgram() {
    QTextBrowser browser;
    // A bare browser is enough here, as only the text matters. Taking it from toPlainText leaves
    // the markup out, so the checks below see what a reader sees.
    browser.setSource(QUrl::fromLocalFile(kBuiltHelp));
    const QString text = browser.toPlainText();
    QVERIFY(!text.isEmpty());

    // Every quantity by its button caption and English name.
    for (const QuantityCategory& c : Categories()) {
        // Data and length are passed together, so the text needs no terminating zero.
        const QString caption = QString::fromUtf8(c.caption.data(), qsizetype(c.caption.size()));
        const QString quantity = QString::fromUtf8(c.quantity.data(), qsizetype(c.quantity.size()));
        QVERIFY2(text.contains(caption), qPrintable(caption));
        QVERIFY2(text.contains(quantity), qPrintable(quantity));
    }
    // Every menu item and button, the messages, and the results a user must expect.
    const QStringList musts = {
        QStringLiteral("종료(X)"), QStringLiteral("계산기"), QStringLiteral("상수 테이블"),
        QStringLiteral("접두어 크기"), QStringLiteral("도움말 내용"),
        QStringLiteral("이 프로그램은..."), QStringLiteral("복귀"),
        QStringLiteral("is not a valid floating point value"),
        QStringLiteral("Floating point overflow"), QStringLiteral("유효숫자 7자리"),
        QStringLiteral("0.6"), QStringLiteral("-0.3333333"), QStringLiteral("65.99999"),
        QStringLiteral("273"), QStringLiteral("460"), QStringLiteral("9.80665"),
        QStringLiteral("International Table"), QStringLiteral("mervalo-cli"),
        QStringLiteral("메모리가 부족하거나"),
    };
    for (const QString& must : musts)
        QVERIFY2(text.contains(must), qPrintable(must));

    // Every action of the window's menus, by its text and its shortcut: a new action
    // is not done until the help tells of it.
    MainWindow form;
    int actions = 0;
    // A std::function, because the lambda calls itself for submenus and a lambda held in an auto
    // variable cannot name itself.
    std::function<void(const QMenu*)> visit = [&](const QMenu* menu) {
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            // An entry that opens a submenu is counted and looked up like the others, then its own
            // entries are visited too.
            ++actions;
            if (action->menu()) visit(action->menu());
            // The mnemonic marker is not shown to the user: a text written as 종료(&X) is looked up
            // as 종료(X).
            const QString name = action->text().remove(QLatin1Char('&'));
            QVERIFY2(text.contains(name), qPrintable(name));
            // Portable text spells the keys the same way in every locale, so the help can quote
            // them in one form, such as Ctrl+W. An action without a shortcut passes on its name
            // alone.
            const QString keys = action->shortcut().toString(QKeySequence::PortableText);
            if (!keys.isEmpty())
                QVERIFY2(text.contains(name + QStringLiteral(" (") + keys + u')') ||
                             text.contains(keys),
                         qPrintable(name + u' ' + keys));
        }
    };
    for (const QAction* top : form.menuBar()->actions()) {
        QVERIFY(top->menu());
        visit(top->menu());
    }
    // A floor, so that the walk cannot pass by finding empty menus.
    QVERIFY(actions >= 10);

    // Every in-document link leads to an anchor that exists.
    const QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Only links that start with # are followed: "#accuracy" must lead to a block with the
            // anchor "accuracy". Links to other places are left alone.
            const QString href = it.fragment().charFormat().anchorHref();
            if (href.startsWith(QLatin1Char('#')))
                QVERIFY2(AnchorBlock(document, href.mid(1)).isValid(), qPrintable(href));
        }
}

// The figures the help quotes as this program's results: each must still be what the
// converter gives, so a changed factor or rule cannot leave the document behind.
void HelpTest::shippedDocumentQuotesTheProgramsResults_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("shown");
    // The helper takes the digits last, so that they can default to 7, while the columns have them
    // before the shown text; the stream below puts them back in column order.
    const auto row = [](const char* name, int category, const char* from, const char* to,
                        const char* input, const char* shown, int digits = 7) {
        QTest::newRow(name) << category << QString::fromUtf8(from) << QString::fromUtf8(to)
                            << QString::fromUtf8(input) << digits << QString::fromUtf8(shown);
    };
    // Accuracy of the tabulated factors.
    row("gal(US) to liter", 3, "gal(US)", "liter", "1", "3.785412");
    row("US gal/min to liter/min", 4, "US gal/min", "liter/min", "1", "3.785298");
    // These figures come from the tabulated factors and are meant to differ from the exact ones: a
    // cubic metre is 1000 litres, but the table gives 1000.005. They follow the converter and must
    // not be rounded to the textbook value.
    row("m3/sec to liter/sec", 4, "m³/sec", "liter/sec", "1", "1000.005");
    row("acre to m2", 2, "에이커", "m²", "1", "4046.846");
    row("mile2 to acre", 2, "mile²", "에이커", "1", "640.0016");
    row("PS to Watts", 11, "PS(프랑스HP)", "Watts", "1", "735.5104");
    row("light-year to km", 1, "광년", "km", "1", "9.460528E12");
    row("parsec to light-year", 1, "parsec", "광년", "1", "3.261634");
    row("Hz to rpm", 20, "Hz", "rpm", "1", "59.99998");
    row("radian to degree", 13, "라디안", "도", "1", "57.29579");
    row("chain to feet", 1, "chain", "feet", "1", "65.99999");
    // The same conversion as the row above with more digits: 65.99999386 cut to 7 significant
    // digits is the 65.99999 expected there.
    row("chain to feet, 10 digits", 1, "chain", "feet", "1", "65.99999386", 10);
    // Numbers below the normal range are read with fewer digits.
    row("denormal input", 1, "meter", "meter", "1E-4950", "1.09356E-4950");
    // The temperature corrections, one example per direction.
    row("C to F", 15, "섭씨[C]", "화씨[F]", "100", "212");
    // The tabulated rules use whole offsets, 273 and 460. Thus 300 K gives 300 - 273 = 27 C, and
    // 100 F gives 100 + 460 = 560 R.
    row("C to K", 15, "섭씨[C]", "절대[K]", "0", "273");
    row("K to C", 15, "절대[K]", "섭씨[C]", "300", "27");
    row("F to R", 15, "화씨[F]", "랭킨[R]", "100", "560");
    row("R to F", 15, "랭킨[R]", "화씨[F]", "500", "40");
    row("C to R", 15, "섭씨[C]", "랭킨[R]", "0", "492");
    // Worked with those offsets: 491.67 - 460 = 31.67 F, and (31.67 - 32) / 1.8 = -0.1833333 C. By
    // the definitions the ice point would come out as 0.
    row("R to C", 15, "랭킨[R]", "섭씨[C]", "491.67", "-0.1833333");
    row("F to K", 15, "화씨[F]", "절대[K]", "100", "310.7778");
    row("K to F", 15, "절대[K]", "화씨[F]", "300", "80.6");
    // Passes through both other scales: 300 K is 27 C, 27 * 1.8 + 32 = 80.6 F, and 80.6 + 460 =
    // 540.6 R.
    row("K to R", 15, "절대[K]", "랭킨[R]", "300", "540.6");
    row("R to K", 15, "랭킨[R]", "절대[K]", "540", "299.6667");
    // Where the precision moves the exponent form.
    row("3 digits", 1, "meter", "meter", "1234", "1.23E3", 3);
    // The number has 8 digits: with a precision of 8 it fits and stays plain, with 7 it does not
    // and is rounded into the exponent form, as the next row shows.
    row("8 digits", 1, "meter", "meter", "12345678", "12345678", 8);
    row("7 digits", 1, "meter", "meter", "12345678", "1.234568E7");
}

void HelpTest::shippedDocumentQuotesTheProgramsResults() {
    QFETCH(int, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(int, digits);
    QFETCH(QString, shown);

    const QuantityCategory& c = Category(category);
    // Finds a unit by its label, compared as whole UTF-8 byte strings, so "m²" does not match
    // "m³". The result is the index the converter expects, or -1 when the category has no such
    // label.
    const auto position = [&c](const QString& label) {
        const QByteArray utf8 = label.toUtf8();
        for (std::size_t k = 0; k < c.entries.size(); ++k)
            if (c.entries[k].label == std::string_view(utf8.constData(), std::size_t(utf8.size())))
                return int(k);
        return -1;
    };
    const int i = position(from);
    const int j = position(to);
    // Stops a misspelt label here, before -1 is used as an index.
    QVERIFY2(i >= 0 && j >= 0, "unit not in the category");
    // Fresh for each row, so that no input remembered from an earlier conversion takes part in the
    // result.
    ConversionState state;
    const std::string text = input.toStdString();
    std::string result;
    if (c.kind == CategoryKind::Ratio) {
        result = UnitXfer(c.entries, i, j, text, state, ".", digits);
    } else {
        // TempCompute is not given the text; it takes its number from the state, so the input must
        // be parsed into LastInput first. UnitXfer above gets the text itself.
        state.LastInput = ParseDecimal(text);
        result = TempCompute(i, j, state, ".", digits);
    }
    QCOMPARE(QString::fromStdString(result), shown);

    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(kBuiltHelp));
    // The second half of the check: the figure the converter has just given must also stand in the
    // help. A changed factor fails the comparison above, a changed document fails here.
    QVERIFY2(browser.toPlainText().contains(shown), qPrintable(shown));
}

// The accuracy table is written at build time from the definitions: every unit whose
// deviation shows in 7 digits, and every unit without a single definition, is a row.
void HelpTest::shippedDocumentListsEveryVisibleDeviation() {
    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(kBuiltHelp));
    const QString text = browser.toPlainText();
    QVERIFY(!text.contains(QStringLiteral("accuracy-table")));
    // A long definition is written in lines broken after an operator.
    const QString joined = QString(text).remove(u'\n');
    int rows = 0;
    for (const EntryRef& e : VisibleDeviations()) {
        const QString label =
            QString::fromStdString(std::string(Labels(e.id)[static_cast<std::size_t>(e.pos)]));
        const QString deviation = QString::fromStdString(DeviationText(Deviation(e.id, e.pos)));
        // The category's reference unit, in which both the table's size and the definition are
        // written.
        const QString unit = QString::fromStdString(std::string(Category(e.id).reference));
        // Table cells come out of toPlainText one per line, in column order: the unit,
        // the table's size and the deviation, then the definition below them.
        const QString cells = label + u'\n' + QString::fromStdString(FormatResult(TableSize(e.id, e.pos))) +
                              u' ' + unit + u'\n' + deviation + u'\n';
        // Label, size and deviation are searched for as one run of adjoining cells, so a right
        // number in the row of another unit does not count. The newline at the end keeps a
        // deviation from matching the start of a longer one.
        QVERIFY2(text.contains(cells), qPrintable(cells));
        const QString defined = QStringLiteral("정의: ") +
                                QString::fromStdString(std::string(DefinitionAt(e.id, e.pos).exact)) +
                                u' ' + unit;
        // Searched in the text without line breaks, because a long definition is split over
        // several lines and would not be found in one piece.
        QVERIFY2(joined.contains(defined), qPrintable(defined));
        ++rows;
    }
    // An empty or much shortened list would let the loop pass with little or nothing checked.
    QVERIFY(rows > 100);
    // These units have no exact value to compare with, so what must appear is the note that gives
    // the reason.
    for (const EntryRef& e : WithoutDefinition()) {
        const QString reason = QString::fromStdString(std::string(DefinitionAt(e.id, e.pos).note));
        QVERIFY2(text.contains(reason), qPrintable(reason));
    }
}

// The results by the definitions (유틸리티 › 정의값으로 계산, --exact) the help quotes.
void HelpTest::shippedDocumentQuotesTheDefinitionsResults_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // The tabulated factor gives 4046.846 for the same acre; the two results differ in the sixth
    // digit, so this row shows which set of values was used.
    QTest::newRow("acre") << 2 << "에이커" << "m²" << "1" << "4046.856";
    QTest::newRow("ice point") << 15 << "섭씨[C]" << "절대[K]" << "0" << "273.15";
    // With the exact offsets the parts cancel: -273.15 * 1.8 + 32 + 459.67 = 0. The tabulated 273
    // and 460 leave 0.6 instead.
    QTest::newRow("absolute zero in Rankine") << 15 << "절대[K]" << "랭킨[R]" << "0" << "0";
    QTest::newRow("short ton") << 7 << "US ton" << "kg" << "1" << "907.1847";
    // A thousand barrels, so that the result shows more of the factor: one barrel is 42 US
    // gallons, or about 0.1589873 cubic metres.
    QTest::newRow("barrels") << 4 << "bbl/day" << "m³/day" << "1000" << "158.9873";
    QTest::newRow("barrel in gallons") << 4 << "bbl/day" << "US gal/day" << "1" << "42";
}

void HelpTest::shippedDocumentQuotesTheDefinitionsResults() {
    QFETCH(int, category);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    const auto labels = Labels(category);
    // Works like the lookup in the test of the tabulated results, but over the labels alone: an
    // exact match gives the index, no match gives -1.
    const auto position = [&labels](const QString& label) {
        const QByteArray utf8 = label.toUtf8();
        for (std::size_t k = 0; k < labels.size(); ++k)
            if (labels[k] == std::string_view(utf8.constData(), std::size_t(utf8.size())))
                return int(k);
        return -1;
    };
    ConversionState state;
    // One call serves ratio and temperature categories alike, so no branch on the kind is needed
    // here. The last argument selects the definitions in place of the tabulated factors.
    QCOMPARE(QString::fromStdString(ConvertText(Category(category), position(from), position(to),
                                                input.toStdString(), state, ".", 7,
                                                Values::Definitions)),
             shown);
    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(kBuiltHelp));
    const QString text = browser.toPlainText();
    // With the newline the phrase matches only where it ends a line, as a heading does, and not
    // where a sentence goes on after it. A missing phrase gives -1 and fails the check below.
    const qsizetype section = text.indexOf(QStringLiteral("정의값으로 계산\n"));
    QVERIFY(section > 0);
    QVERIFY2(text.contains(shown), qPrintable(shown));
}

// In the viewer as it opens, no line of the accuracy tables ends inside a number: a
// factor broken after "1.0950" and read on as "1E-5" would be a different number.
void HelpTest::accuracyTablesKeepNumbersWhole() {
    QWidget owner;
    // The real viewer and not a bare browser, because where lines break depends on the width of
    // the window.
    HelpViewer* viewer = ShowHelpContents(&owner, kBuiltHelp);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTextDocument* document = viewer->Browser->document();
    const QTextBlock start = AnchorBlock(document, QStringLiteral("accuracy"));
    QVERIFY(start.isValid());
    // The characters a number such as 1.09501E-5 is read by. Operators, spaces and the minus sign
    // are left out, so a break next to one of them is accepted.
    const auto inNumber = [](QChar c) { return c.isDigit() || c == u'.' || c == u'E'; };
    int cells = 0, lines = 0;
    for (QTextBlock block = start; block.isValid(); block = block.next()) {
        // The tables end where the section on temperature starts; the blocks from there on are not
        // looked at.
        if (AnchorBlock(document, QStringLiteral("temperature")) == block) break;
        // Text outside a table may wrap freely and is skipped.
        if (!QTextCursor(block).currentTable()) continue;
        ++cells;
        document->documentLayout()->blockBoundingRect(block);  // lays the block out
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        // Starts at the second line, since the first has no break before it. This also makes sure
        // that there is a character at at - 1.
        for (int i = 1; i < layout->lineCount(); ++i) {
            ++lines;
            const int at = layout->lineAt(i).textStart();
            const QChar before = text.at(at - 1), after = text.at(at);
            // Both neighbours of the break must belong to a number and at least one must be a
            // digit. "1.0950" broken before "1E-5" has 0 and 1 around the break and fails; a break
            // after a multiplication sign passes.
            QVERIFY2(!(inNumber(before) && inNumber(after) && (before.isDigit() || after.isDigit())),
                     qPrintable(text.left(at) + QStringLiteral(" | ") + text.mid(at)));
        }
    }
    // Guards against a walk that found no tables, which would otherwise pass with no cell checked.
    QVERIFY(cells > 500);
    QVERIFY(lines > 0);  // the notes wrap, so the check looked at wrapped lines
}

QTEST_MAIN(HelpTest)
#include "dialogs_help_test.moc"
