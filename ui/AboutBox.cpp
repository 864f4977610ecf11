// SPDX-License-Identifier: MIT
#include "AboutBox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "Appearance.h"
#include "Catalogue.h"
#include "Fonts.h"
#include "ProgramIcon.h"

namespace mervalo {

namespace {

// Labels grow to fit their text, as auto-sized labels do: a font other than the
// one the sizes were drawn for must not clip "25,165,824 KB".
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect rect) {
    // The label belongs to its parent, which deletes it. `rect` is relative to that parent and
    // only a starting size, since FitWidth may enlarge it later.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    return label;
}

// Despite its name it fits the height too, and it only ever grows a label: one 49 wide whose text
// needs 80 becomes 80, one whose text needs 30 stays 49.
void FitWidth(QLabel* label) {
    const QSize hint = label->sizeHint();
    label->resize(std::max(label->width(), hint.width()),
                  std::max(label->height(), hint.height()));
}

}  // namespace

QString FormatPhysMem(std::optional<std::uint64_t> totalKB, const QLocale& locale) {
    if (!totalKB)
        return QStringLiteral("?");
    QLocale grouped = locale;
    // Only the omit flag is cleared, and on a copy, so the locale's other number options still
    // apply.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(static_cast<qulonglong>(*totalKB)) + QStringLiteral(" KB");
}

QString FormatFreeRes(std::optional<int> availablePercent) {
    if (!availablePercent)
        return QStringLiteral("?");
    // QString::number ignores the locale. A known share of zero shows as "0 %", distinct from the
    // "?" of an unknown one.
    return QString::number(*availablePercent) + QStringLiteral(" %");
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("이 프로그램은..."));
    // The qualification is needed: inside this class the plain name means the ProgramIcon label,
    // which hides the function.
    setWindowIcon(mervalo::ProgramIcon());
    setFont(KoreanFont(GulimCheFamilies(), 13));
    FollowDesktopPalette(this, {QPalette::WindowText});
    setFixedSize(374, 226);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // Labels created with Panel1 as parent are placed relative to it, so the icon at (16, 24) sits
    // at (24, 32) in the box.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 361, 137);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(16, 24, 33, 33);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(ProgramPixmap(64));

    ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Mervalo"), {56, 16, 292, 27});
    ProductName->setFont(KoreanFont(DotumCheFamilies(), 27, true));

    Version = MakeLabel(Panel1, "Version", QStringLiteral("시험용 판 --  1998. 4. 2."),
                        {112, 48, 133, 16});
    // A Latin face first, as on Windows, with the Korean list behind it for the Hangul.
    Version->setFont(KoreanFont(QStringList{QStringLiteral("MS Sans Serif")} + GulimFamilies(), 13));

    Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("Mervalo 개발팀"), {112, 69, 140, 13});
    Label3 = MakeLabel(Panel1, "Label3", QStringLiteral("Mervalo: 한글 단위 변환 프로그램"),
                       {88, 96, 224, 13});
    // The unit count is summed from the catalogue at run time, so the caption follows the data.
    int units = 0;
    for (const QuantityCategory& c : Categories()) units += static_cast<int>(c.entries.size());
    Label4 = MakeLabel(Panel1, "Label4",
                       QStringLiteral("%1가지 물리량, %2개 단위").arg(kCategoryCount).arg(units),
                       {88, 112, 161, 13});

    // The memory labels are siblings of this frame, not its children. They are created after it
    // and so are stacked above it; keep that order.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 144, 361, 49);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("전체 메모리양     : "), {80, 152, 140, 13});
    PhysMem = MakeLabel(this, "PhysMem", QString(), {216, 152, 49, 13});
    Label5 = MakeLabel(this, "Label5", QStringLiteral("사용가능 메모리양 : "), {80, 168, 140, 13});
    FreeRes = MakeLabel(this, "FreeRes", QString(), {216, 168, 49, 13});
    // PhysMem and FreeRes are still empty here, so they are left out; ShowMemory fits them once
    // they have text.
    for (QLabel* label : {ProductName, Version, Label2, Label3, Label4, Label1, Label5})
        FitWidth(label);
    // The figures start where the captions end, however wide the fallback font is.
    PhysMem->move(std::max(216, Label1->x() + Label1->sizeHint().width()), 152);
    // For example, a caption at x 80 that needs 150 pixels puts the figure at 230; one that needs
    // 130 leaves it at 216.
    FreeRes->move(std::max(216, Label5->x() + Label5->sizeHint().width()), 168);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(159, 196, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &AboutBox::closeBox);
    OKButton->setFocus();

    // Centres the box on the parent's screen, not on the parent itself. Without any screen the box
    // is not moved.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Must come last, as it writes to PhysMem and FreeRes, which have to exist by then.
    showMachineMemory();
}

void AboutBox::ShowMemory(const MemoryFigures& figures, const QLocale& locale) {
    PhysMem->setText(FormatPhysMem(figures.totalKB, locale));
    FreeRes->setText(FormatFreeRes(figures.availablePercent));
    // A screen reader meets the figures on their own; name each with its caption.
    PhysMem->setAccessibleName(QStringLiteral("전체 메모리양 ") + PhysMem->text());
    FreeRes->setAccessibleName(QStringLiteral("사용가능 메모리양 ") + FreeRes->text());
    // Fitting follows setText because the size hint depends on the text.
    FitWidth(PhysMem);
    FitWidth(FreeRes);
}

void AboutBox::showMachineMemory() { ShowMemory(ParseMemInfo(ReadMemInfo()), QLocale::system()); }

void AboutBox::closeBox() { accept(); }

}  // namespace mervalo
