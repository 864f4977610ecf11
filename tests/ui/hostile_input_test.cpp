// SPDX-License-Identifier: MIT
// Hostile input through the main window: texts typed, composed by the input method
// or pasted into Edit1, then Enter. Each gives its exact result or its exact error
// report, a failure empties the result field, and the window converts normally
// afterwards. The real message box shows the echoed input literally: no rich text,
// no %-substitution; and markup typed into the input is rendered by no window.
#include "AllUnitsWindow.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "MainWindow.h"
#include "StartedForm.h"
#include "UnitFinder.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>

using namespace mervalo;

namespace {

// How the text reaches the field.
enum class Entry {
    Typed,     // one key press per character, carrying it as the key's text
    Composed,  // committed by the input method in one piece (Hangul)
    Pasted,    // Ctrl+V from the clipboard (QString)
    PastedBytes,  // Ctrl+V of raw text/plain bytes, decoded by Qt as UTF-8
};

QString NotANumber(const QString& input) {
    return u'\'' + input + QStringLiteral("' is not a valid floating point value.");
}

QString DecimalPoint() { return QLocale::system().decimalPoint(); }
QString OtherSeparator() { return DecimalPoint() == u"." ? QStringLiteral(",") : QStringLiteral("."); }

// The separator of this run's locale in place of '.' in a literal.
QString Local(QString text) { return text.replace(u'.', DecimalPoint()); }

void ClickRow(UnitListBox* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void ClearInput(MainWindow& form) {
    form.input()->setFocus();
    form.input()->selectAll();
    QTest::keyClick(form.input(), Qt::Key_Delete);
}

void Enter(MainWindow& form, Entry entry, const QString& text) {
    ClearInput(form);
    switch (entry) {
    case Entry::Typed:
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(form.input(), &press);
            QApplication::sendEvent(form.input(), &release);
        }
        break;
    case Entry::Composed: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(form.input(), &commit);
        break;
    }
    case Entry::Pasted:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(form.input(), Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::PastedBytes: {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/plain;charset=utf-8"), text.toLatin1());
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keyClick(form.input(), Qt::Key_V, Qt::ControlModifier);
        break;
    }
    }
}

// Pure magenta: a picture of it, or a cell or span painted with it, shows only when
// typed markup has been read as rich text.
constexpr QRgb kMagenta = qRgb(255, 0, 255);

bool ShowsMagenta(QWidget* window) {
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (kMagenta & 0xFFFFFF)) return true;
    }
    return false;
}

QString NameOf(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()) + u' ' + object->objectName();
}

// Where `window` would read `markup` as rich text or shows what it draws: a label
// that holds it in a format that interprets tags, a tooltip or "what's this" text of
// a widget or a row that holds it (tooltips read tags whenever they look like some),
// or magenta on the screen.
QStringList RenderedMarkup(QWidget* window, const QString& markup) {
    QStringList found;
    const auto readsTags = [](const QString& text, Qt::TextFormat format) {
        return format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget->window() != window) continue;  // another window, checked on its own
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->text().contains(markup) && readsTags(label->text(), label->textFormat()))
            found << NameOf(label) + QStringLiteral(" reads its text as markup");
        for (const QString& tip : {widget->toolTip(), widget->whatsThis()})
            if (tip.contains(markup)) found << NameOf(widget) + QStringLiteral(" has it in a tooltip");
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    for (int role : {Qt::ToolTipRole, Qt::WhatsThisRole})
                        if (model->index(row, column).data(role).toString().contains(markup))
                            found << NameOf(view) + QStringLiteral(" has it in a row's tooltip");
        }
    }
    if (ShowsMagenta(window)) found << NameOf(window) + QStringLiteral(" draws the markup");
    return found;
}

}  // namespace

Q_DECLARE_METATYPE(Entry)

class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachInputGivesItsResultOrMessage_data();
    void eachInputGivesItsResultOrMessage();
    void messageBoxShowsEchoedInputLiterally_data();
    void messageBoxShowsEchoedInputLiterally();
    void typedMarkupIsRenderedNowhere_data();
    void typedMarkupIsRenderedNowhere();

private:
    QStringList reports_;
};

void HostileInputTest::init() {
    reports_.clear();
    SetErrorReporter([this](const QString& text) { reports_ << text; });
}

void HostileInputTest::cleanup() { SetErrorReporter({}); }

void HostileInputTest::eachInputGivesItsResultOrMessage_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("field");    // Edit1's text once entered
    QTest::addColumn<QString>("result");   // Edit2 afterwards (empty after a failure)
    QTest::addColumn<QString>("message");  // the one report; empty: none

    // Length, "meter" (4) to "inch" (6): input 1 shows 39.37008.
    const auto row = [](const char* name, Entry entry, const QString& input,
                        const QString& result, const QString& message = {}) {
        QTest::newRow(name) << 1 << 4 << 6 << entry << input << input << result << message;
    };
    const auto rejected = [&row](const char* name, Entry entry, const QString& input) {
        row(name, entry, input, {}, NotANumber(input));
    };
    rejected("printf %s", Entry::Typed, QStringLiteral("%s"));
    rejected("Qt arg %1", Entry::Typed, QStringLiteral("%1"));
    rejected("printf %n", Entry::Typed, QStringLiteral("%n"));
    rejected("quote", Entry::Typed, QStringLiteral("'"));
    rejected("rich text", Entry::Typed, QStringLiteral("<b>1</b>"));
    rejected("inf", Entry::Typed, QStringLiteral("inf"));
    rejected("nan", Entry::Typed, QStringLiteral("nan"));
    rejected("hex", Entry::Typed, QStringLiteral("0x10"));
    rejected("double minus", Entry::Typed, QStringLiteral("--5"));
    rejected("two separators", Entry::Typed, Local(QStringLiteral("1.5.5")));
    rejected("other separator", Entry::Typed, u'1' + OtherSeparator() + u'5');
    rejected("full-width digits", Entry::Typed, QStringLiteral("１２３"));
    rejected("Hangul", Entry::Composed, QStringLiteral("일이삼"));
    rejected("past extended range", Entry::Typed, QStringLiteral("2E4932"));
    rejected("exponent stops at 500", Entry::Typed, QStringLiteral("1E-5000"));
    rejected("pasted NUL", Entry::Pasted, QStringLiteral("1") + QChar(0));
    rejected("pasted tab", Entry::Pasted, QStringLiteral("1\t2"));
    rejected("pasted line break", Entry::Pasted, QStringLiteral("1\n"));
    rejected("pasted bell and escape", Entry::Pasted, QStringLiteral("1\a\x1b[2J"));
    rejected("pasted 32767 digits", Entry::Pasted, QString(32767, u'9'));
    row("exponent without digits", Entry::Typed, QStringLiteral("1e"),
        Local(QStringLiteral("39.37008")));
    row("exponent sign without digits", Entry::Typed, QStringLiteral("1e+"),
        Local(QStringLiteral("39.37008")));
    row("own separator", Entry::Typed, Local(QStringLiteral("2.5")), Local(QStringLiteral("98.4252")));
    row("blanks fill 32767", Entry::Pasted, u'2' + QString(32766, u' '), Local(QStringLiteral("78.74016")));
    // Control characters typed on a keyboard never reach the text.
    QTest::newRow("typed bell and NUL") << 1 << 4 << 6 << Entry::Typed
                                        << QStringLiteral("1\a") + QChar(0) << QStringLiteral("1")
                                        << Local(QStringLiteral("39.37008")) << QString();

    // Invalid UTF-8 from the clipboard arrives as U+FFFD and is echoed so.
    QTest::newRow("pasted invalid UTF-8")
        << 1 << 4 << 6 << Entry::PastedBytes << QStringLiteral("1\xff\xfe")
        << QStringLiteral("1\uFFFD\uFFFD") << QString()
        << NotANumber(QStringLiteral("1\uFFFD\uFFFD"));
    // A longer paste is cut at the field's 32767 characters.
    QTest::newRow("pasted 40000 digits cut to 32767")
        << 1 << 4 << 6 << Entry::Pasted << QString(40000, u'9') << QString(32767, u'9')
        << QString() << NotANumber(QString(32767, u'9'));
    QTest::newRow("pasted 40000 characters cut to a number")
        << 1 << 4 << 6 << Entry::Pasted << u'3' + QString(39999, u' ')
        << u'3' + QString(32766, u' ') << Local(QStringLiteral("118.1102")) << QString();

    // Near the top of the extended range: reads, then the conversion may overflow.
    QTest::newRow("1E4932 to km reads and converts")
        << 1 << 4 << 5 << Entry::Typed << QStringLiteral("1E4932") << QStringLiteral("1E4932")
        << QStringLiteral("1E4929") << QString();
    QTest::newRow("1E4932 to inch overflows")
        << 1 << 4 << 6 << Entry::Typed << QStringLiteral("1E4932") << QStringLiteral("1E4932")
        << QString() << QStringLiteral("Floating point overflow.");
    QTest::newRow("1E4932 Celsius to Fahrenheit overflows")
        << 15 << 0 << 1 << Entry::Typed << QStringLiteral("1E4932") << QStringLiteral("1E4932")
        << QString() << QStringLiteral("Floating point overflow.");
    QTest::newRow("1E4932 kelvin to Celsius")
        << 15 << 2 << 0 << Entry::Typed << QStringLiteral("1E4932") << QStringLiteral("1E4932")
        << QStringLiteral("1E4932") << QString();
    QTest::newRow("temperature rejects %s")
        << 15 << 0 << 1 << Entry::Typed << QStringLiteral("%s") << QStringLiteral("%s")
        << QString() << NotANumber(QStringLiteral("%s"));
}

void HostileInputTest::eachInputGivesItsResultOrMessage() {
    QFETCH(int, category);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Entry, entry);
    QFETCH(QString, input);
    QFETCH(QString, field);
    QFETCH(QString, result);
    QFETCH(QString, message);

    auto form = StartedForm();
    if (category != 1) QTest::mouseClick(form->CategoryButton(category), Qt::LeftButton);
    ClickRow(form->fromList(), from);
    ClickRow(form->toList(), to);
    Enter(*form, Entry::Typed, QStringLiteral("1"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    const QString before = form->result()->text();
    QVERIFY(!before.isEmpty());
    QCOMPARE(reports_, QStringList());

    Enter(*form, entry, input);
    QCOMPARE(form->input()->text(), field);
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(reports_, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(form->result()->text(), result);

    // Still usable: the same units convert 1 as before, with no further report.
    reports_.clear();
    Enter(*form, Entry::Typed, QStringLiteral("1"));
    QTest::keyClick(form->input(), Qt::Key_Return);
    QCOMPARE(form->result()->text(), before);
    QCOMPARE(reports_, QStringList());
    QCOMPARE(form->fromList()->SelectedPosition(), from);
    QCOMPARE(form->toList()->SelectedPosition(), to);
}

void HostileInputTest::messageBoxShowsEchoedInputLiterally_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("Qt arg %1") << QStringLiteral("%1");
    QTest::newRow("printf %s %n") << QStringLiteral("%s%n");
    QTest::newRow("rich text") << QStringLiteral("<b>1</b>");
    QTest::newRow("entity") << QStringLiteral("&amp;");
    QTest::newRow("image tag") << QStringLiteral("<img src=\"x.png\">");
    QTest::newRow("NUL") << QStringLiteral("1") + QChar(0) + QStringLiteral("2");
}

// The default report, not a test reporter: the real critical box, read and closed
// from a timer while its modal loop runs.
void HostileInputTest::messageBoxShowsEchoedInputLiterally() {
    QFETCH(QString, input);
    SetErrorReporter({});
    auto form = StartedForm();
    Enter(*form, Entry::Pasted, input);

    QString shownText;
    int format = -1;
    bool found = false;
    QTimer::singleShot(0, form.get(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        found = true;
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        shownText = label ? label->text() : box->text();
        format = label ? int(label->textFormat()) : int(box->textFormat());
        box->accept();
    });
    QTest::keyClick(form->input(), Qt::Key_Return);
    QVERIFY(found);
    QCOMPARE(shownText, NotANumber(input));
    QCOMPARE(format, int(Qt::PlainText));
}

void HostileInputTest::typedMarkupIsRenderedNowhere_data() {
    QTest::addColumn<QString>("markup");  // %1: the path of a magenta picture
    QTest::newRow("bold") << QStringLiteral("<b>x</b>");
    QTest::newRow("local picture") << QStringLiteral("<img src=\"%1\" width=40 height=40>");
    QTest::newRow("table") << QStringLiteral(
        "<table border=4><tr><td bgcolor=#ff00ff>MMMM</td><td>x</td></tr></table>");
    QTest::newRow("coloured span") << QStringLiteral(
        "<span style=\"background-color:#ff00ff\">MMMMMMMM</span>");
    QTest::newRow("link") << QStringLiteral("<a href=\"file:///etc/passwd\">1</a>");
    QTest::newRow("entity") << QStringLiteral("&lt;1&gt;&amp;");
}

// Markup typed into the input is shown as typed by every window that echoes it: the
// all-units window's heading and rows, the error box, the finder, and any tooltip.
void HostileInputTest::typedMarkupIsRenderedNowhere() {
    QFETCH(QString, markup);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("magenta.png"));
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(kMagenta);
    QVERIFY(square.save(picture));
    if (markup.contains(QStringLiteral("%1"))) markup = markup.arg(picture);

    SetErrorReporter({});  // the real box
    auto form = StartedForm();
    form->actions().allUnits->trigger();
    AllUnitsWindow* all = form->allUnitsWindow();
    QVERIFY(all);
    QVERIFY(QTest::qWaitForWindowExposed(all));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    Enter(*form, Entry::Pasted, markup);
    QStringList inBox;
    bool boxSeen = false;
    QTimer::singleShot(0, form.get(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxSeen = true;
        inBox = RenderedMarkup(box, markup);
        box->accept();
    });
    QTest::keyClick(form->input(), Qt::Key_Return);
    QVERIFY(boxSeen);
    QVERIFY2(inBox.isEmpty(), qPrintable(inBox.join(u'\n')));

    // The heading and every row echo the input, literally.
    QCOMPARE(all->AllUnitsHeading->text(), QStringLiteral("길이: ") + markup + QStringLiteral(" nm"));
    QCOMPARE(all->AllUnitsGrid->item(0, 1)->text(), NotANumber(markup));

    UnitFinder* finder = (form->actions().findUnit->trigger(), form->unitFinder());
    QVERIFY(finder);
    QVERIFY(QTest::qWaitForWindowExposed(finder));
    finder->FindText->setText(markup);

    QStringList found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) found << RenderedMarkup(window, markup);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    finder->reject();
    all->close();
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
