// SPDX-License-Identifier: MIT
// The About box: /proc/meminfo parsing from fixtures, the figures' formatting,
// and the box's texts, layout and closing.
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cstdint>
#include <optional>
#include <string>

#include "AboutBox.h"
#include "Fonts.h"
#include "MemInfo.h"
#include "ProgramIcon.h"

using namespace mervalo;

// Qt Test stores each cell by its meta type, so optionals need declaring before addColumn and
// QFETCH can use them. The macro specializes a Qt template and has to stay at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<std::uint64_t>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// A /proc/meminfo as the kernel writes it, with the given figures in kB.
std::string MemInfoText(std::uint64_t total, std::optional<std::uint64_t> available,
                        std::uint64_t free, std::uint64_t buffers, std::uint64_t cached) {
    // Pads the key and colon to 16 characters so that the figure follows in a column. A key may
    // have at most 15 characters: with a longer one, the unsigned subtraction would wrap to a huge
    // count and append would throw.
    auto line = [](const char* key, std::uint64_t kb) {
        std::string text = std::string(key) + ":";
        text.append(16 - text.size(), ' ');
        return text + std::to_string(kb) + " kB\n";
    };
    std::string text = line("MemTotal", total) + line("MemFree", free);
    // Without a figure the line is left out altogether, not written as 0, because a missing key
    // and a zero one give different results.
    if (available)
        text += line("MemAvailable", *available);
    // SwapCached ends in the same letters as Cached and holds 0, so a parser that matched keys
    // loosely could pick up the wrong figure. HugePages_Total carries no kB unit.
    text += line("Buffers", buffers) + line("Cached", cached) + line("SwapCached", 0) +
            "HugePages_Total:       0\n" + line("Hugepagesize", 2048);
    return text;
}

constexpr std::uint64_t kMiB64 = 65536;       // 64 MiB in KB
constexpr std::uint64_t kGiB24 = 25165824;    // 24 GiB in KB

}  // namespace

// Qt Test runs the private slots and calls each _data slot first, then its partner once per row.
// The parsing, formatting and display tests take their input from such rows; the others build a
// box directly. No state is kept between tests, so their order does not matter.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void parsesMemInfo_data();
    void parsesMemInfo();
    void formatsTotalWithLocaleGrouping_data();
    void formatsTotalWithLocaleGrouping();
    void boxShowsFixtureFigures_data();
    void boxShowsFixtureFigures();
    void boxHasItsTextsAndLayout();
    void boxReadsThisMachine();
    void enterPressesOkAndAccepts();
    void programPictureIsThePackagedArtwork();
};

void AboutBoxTest::parsesMemInfo_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<std::uint64_t>>("total");
    QTest::addColumn<std::optional<int>>("percent");
    // The typed parameters turn plain numbers and nullopt into the exact optional types of the
    // columns; streaming an int or nullopt straight into a row would not match the column type.
    auto row = [](const char* name, const std::string& text, std::optional<std::uint64_t> total,
                  std::optional<int> percent) {
        QTest::newRow(name) << QByteArray::fromStdString(text) << total << percent;
    };
    // 24248 of 65536 is 36.9995 %, so this row gives 37 only if the share is rounded; truncation
    // would give 36.
    row("64 MiB, 37 % available", MemInfoText(kMiB64, 24248, 1000, 0, 0), kMiB64, 37);
    row("24 GiB, half available", MemInfoText(kGiB24, kGiB24 / 2, 1000, 0, 0), kGiB24, 50);
    // The total is 2^33 KB, which a 32-bit value would reduce to 0.
    row("8 TiB does not wrap", MemInfoText(8589934592ULL, 858993459ULL, 0, 0, 0),
        8589934592ULL, 10);
    // 16384 + 4096 + 12288 = 32768, half of 65536.
    row("no MemAvailable: free + buffers + cached",
        MemInfoText(kMiB64, std::nullopt, 16384, 4096, 12288), kMiB64, 50);
    // 6554 of 65536 is 10 %, while the estimate from the 60000 free would come to 92 %.
    row("MemAvailable wins over the estimate", MemInfoText(kMiB64, 6554, 60000, 0, 0), kMiB64,
        10);
    // 1 of 200 is exactly 0.5 %, the tie that must go up to 1; the next row's 0.4 % goes down to
    // 0.
    row("half a percent rounds up", MemInfoText(200, 1, 0, 0, 0), std::uint64_t{200}, 1);
    row("just under half rounds down", MemInfoText(1000, 4, 0, 0, 0), std::uint64_t{1000}, 0);
    row("more available than total stays 100", MemInfoText(1000, 2000, 0, 0, 0),
        std::uint64_t{1000}, 100);
    row("only MemTotal", "MemTotal:  65536 kB\n", kMiB64, std::nullopt);
    row("no trailing newline", "MemTotal: 65536 kB\nMemAvailable: 65536 kB", kMiB64, 100);
    row("empty text", "", std::nullopt, std::nullopt);
    row("zero total has no share", "MemTotal: 0 kB\nMemAvailable: 0 kB\n", std::uint64_t{0},
        std::nullopt);
    // The oversized total counts as absent, and without a total the valid MemAvailable yields no
    // percentage either.
    row("value beyond 64 bits is ignored",
        "MemTotal: 99999999999999999999999 kB\nMemAvailable: 1 kB\n", std::nullopt,
        std::nullopt);
    // A MemTotal line with no number must not stop the search, since the usable one comes later.
    // The tab checks that separators other than spaces are accepted.
    row("garbage lines are skipped",
        "junk\n:\nMemTotal:\nMemTotal: x kB\nMemTotal: 65536 kB\nMemAvailable:\t32768 kB\n",
        kMiB64, 50);
    // An available figure of 0 gives a known share of 0 %, not an empty optional.
    row("key must match whole", "XMemTotal: 1 kB\nMemTotal: 65536 kB\nMemAvailable: 0 kB\n",
        kMiB64, 0);
}

void AboutBoxTest::parsesMemInfo() {
    QFETCH(QByteArray, text);
    QFETCH(std::optional<std::uint64_t>, total);
    QFETCH(std::optional<int>, percent);
    const MemoryFigures figures = ParseMemInfo(text.toStdString());
    QCOMPARE(figures.totalKB, total);
    QCOMPARE(figures.availablePercent, percent);
}

void AboutBoxTest::formatsTotalWithLocaleGrouping_data() {
    QTest::addColumn<QLocale>("locale");
    // The column type must match the streamed type exactly, and std::uint64_t may be a different
    // type from qulonglong, hence the casts in the rows.
    QTest::addColumn<qulonglong>("kb");
    QTest::addColumn<QString>("expected");
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    QTest::newRow("64 MiB, Korean") << korean << qulonglong(kMiB64) << "65,536 KB";
    QTest::newRow("24 GiB, Korean") << korean << qulonglong(kGiB24) << "25,165,824 KB";
    QTest::newRow("largest 64-bit") << korean << qulonglong(UINT64_MAX)
                                    << "18,446,744,073,709,551,615 KB";
    QTest::newRow("under a thousand") << korean << qulonglong(512) << "512 KB";
    // The C locale omits grouping by default; the pattern groups anyway.
    QTest::newRow("C locale groups too") << QLocale::c() << qulonglong(kMiB64) << "65,536 KB";
    QTest::newRow("German separator") << QLocale(QLocale::German, QLocale::Germany)
                                      << qulonglong(kGiB24) << "25.165.824 KB";
}

void AboutBoxTest::formatsTotalWithLocaleGrouping() {
    QFETCH(QLocale, locale);
    QFETCH(qulonglong, kb);
    QFETCH(QString, expected);
    QCOMPARE(FormatPhysMem(kb, locale), expected);
}

void AboutBoxTest::boxShowsFixtureFigures_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("physMem");
    QTest::addColumn<QString>("freeRes");
    QTest::newRow("64 MiB") << QByteArray::fromStdString(MemInfoText(kMiB64, 24248, 0, 0, 0))
                            << "65,536 KB" << "37 %";
    QTest::newRow("24 GiB") << QByteArray::fromStdString(
                                   MemInfoText(kGiB24, 22649242, 0, 0, 0))
                            << "25,165,824 KB" << "90 %";
    QTest::newRow("no MemAvailable")
        << QByteArray::fromStdString(MemInfoText(kMiB64, std::nullopt, 6554, 0, 0))
        << "65,536 KB" << "10 %";
    QTest::newRow("nothing known") << QByteArray() << "?" << "?";
}

void AboutBoxTest::boxShowsFixtureFigures() {
    QFETCH(QByteArray, text);
    QFETCH(QString, physMem);
    QFETCH(QString, freeRes);
    AboutBox box;
    // Replaces the machine's own figures with the fixture's. The explicit locale keeps the
    // expected commas independent of the system the test runs on.
    box.ShowMemory(ParseMemInfo(text.toStdString()), QLocale(QLocale::Korean, QLocale::SouthKorea));
    QCOMPARE(box.PhysMem->text(), physMem);
    QCOMPARE(box.FreeRes->text(), freeRes);
    // Long figures are never clipped by the label's design width.
    QVERIFY(box.PhysMem->width() >= box.PhysMem->sizeHint().width());
    QVERIFY(box.PhysMem->x() >= 216);
}

void AboutBoxTest::boxHasItsTextsAndLayout() {
    AboutBox box;
    QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("이 프로그램은..."));
    QCOMPARE(box.size(), QSize(374, 226));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    // The expected family comes from the same helper, so the test does not depend on one
    // particular font being installed.
    QCOMPARE(box.font().family(), KoreanFont(GulimCheFamilies(), 13).family());
    QCOMPARE(box.font().pixelSize(), 13);

    QCOMPARE(box.ProductName->text(), QStringLiteral("Mervalo"));
    QCOMPARE(box.ProductName->font().family(), KoreanFont(DotumCheFamilies(), 27).family());
    QCOMPARE(box.ProductName->font().pixelSize(), 27);
    QVERIFY(box.ProductName->font().bold());
    QCOMPARE(box.Version->text(), QStringLiteral("시험용 판 --  1998. 4. 2."));
    QCOMPARE(box.Version->font().pixelSize(), 13);
    QCOMPARE(box.Label1->text(), QStringLiteral("전체 메모리양     : "));
    QCOMPARE(box.Label5->text(), QStringLiteral("사용가능 메모리양 : "));
    QVERIFY(box.Label2->text().contains(QStringLiteral("Mervalo 개발팀")));
    QVERIFY(box.Label3->text().contains(QStringLiteral("Mervalo")));
    for (const QLabel* credit : {box.Label2, box.Label3, box.Label4})
        QVERIFY2(!credit->text().contains(QLatin1Char('@')), qPrintable(credit->text()));

    QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 361, 137));
    QCOMPARE(box.ProgramIcon->geometry(), QRect(16, 24, 33, 33));
    QVERIFY(!box.ProgramIcon->pixmap().isNull());
    QCOMPARE(box.ProductName->pos(), QPoint(56, 16));
    QCOMPARE(box.Version->pos(), QPoint(112, 48));
    QCOMPARE(box.Label2->pos(), QPoint(112, 69));
    QCOMPARE(box.Label3->pos(), QPoint(88, 96));
    QCOMPARE(box.Label4->pos(), QPoint(88, 112));
    // The panel covers rows 8 to 144, so the bevel starting at 144 shares its last row of pixels.
    QCOMPARE(box.Bevel1->geometry(), QRect(8, 144, 361, 49));
    QCOMPARE(box.Label1->pos(), QPoint(80, 152));
    QCOMPARE(box.Label5->pos(), QPoint(80, 168));
    QCOMPARE(box.OKButton->geometry(), QRect(159, 196, 75, 25));
    QCOMPARE(box.OKButton->text(), QStringLiteral("OK"));
    QVERIFY(box.OKButton->isDefault());
    // Every label stays inside the box.
    for (const QLabel* label : box.findChildren<QLabel*>())
        QVERIFY2(label->mapTo(&box, QPoint(label->width(), 0)).x() <= box.width(),
                 qPrintable(label->objectName()));
}

void AboutBoxTest::boxReadsThisMachine() {
    AboutBox box;  // showMachineMemory reads /proc/meminfo
    // The separator may be a regex metacharacter, such as the German '.', so it is escaped before
    // going into the pattern.
    const QString group = QRegularExpression::escape(QLocale::system().groupSeparator());
    // Accepts "65,536 KB" but not "65536 KB" where the separator is a comma. The "?" shown for
    // unknown figures fails too, so this test needs a readable /proc/meminfo.
    const QRegularExpression total(QStringLiteral("^\\d{1,3}(%1\\d{3})* KB$").arg(group));
    QVERIFY2(total.match(box.PhysMem->text()).hasMatch(), qPrintable(box.PhysMem->text()));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,3} %$")).match(box.FreeRes->text()).hasMatch(),
             qPrintable(box.FreeRes->text()));
}

void AboutBoxTest::enterPressesOkAndAccepts() {
    AboutBox box;
    // Queued beforehand because exec() blocks; the key arrives once the dialog's event loop runs.
    // It goes to the box, not the button, so acceptance depends on OK being the default.
    QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
    // If Return has no effect, exec() ends with Rejected and the comparison fails. Having the box
    // as context cancels the timer when the box is destroyed.
    QTimer::singleShot(5000, &box, &QDialog::reject);  // never hang the run
    QCOMPARE(box.exec(), int(QDialog::Accepted));
}

void AboutBoxTest::programPictureIsThePackagedArtwork() {
    // These size checks come before the possible skip, so they hold with or without a packaged
    // icon.
    for (int size : {16, 33, 64})
        QCOMPARE(ProgramPixmap(size).size(), QSize(size, size));
    const QString packaged = QStringLiteral(":/mervalo/icons/32x32/mervalo.png");
    if (!QFile::exists(packaged))
        QSKIP("no packaged icon in this build: the drawn stand-in is used");
    // Images of different formats can compare unequal despite showing the same picture, so both
    // sides are converted to one format first.
    QCOMPARE(ProgramPixmap(32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(packaged).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AboutBoxTest)
#include "dialogs_about_test.moc"
