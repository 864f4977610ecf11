// SPDX-License-Identifier: MIT
#include "UnitFinder.h"

#include "Appearance.h"
#include "Controls.h"
#include "CoreText.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "Tooltip.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace mervalo {

namespace {

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A file's problems shown in full; the rest are in the tooltip, so a file of junk
// cannot push the list out of the finder.
constexpr int kProblemsShown = 3;

}  // namespace

UnitFinder::UnitFinder(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FindUnit"));
    setWindowTitle(QStringLiteral("단위 찾기"));
    setFont(KoreanFont(GulimFamilies(), 13));
    // Its texts keep the desktop's colours; only a faint selection needs deepening.
    FollowDesktopPalette(this, {});
    CloseWithKeys(this, false);  // Esc already rejects the dialog

    FindText = new QLineEdit(this);
    FindText->setObjectName(QStringLiteral("FindText"));
    FindText->setAccessibleName(QStringLiteral("찾을 단위 이름"));
    FindText->setAttribute(Qt::WA_InputMethodEnabled, true);
    FindText->setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    FindText->installEventFilter(this);
    connect(FindText, &QLineEdit::textChanged, this, &UnitFinder::FindTextChange);

    // Above the list, visible only while its rows are suggestions rather than matches.
    FindNote = new QLabel(this);
    FindNote->setObjectName(QStringLiteral("FindNote"));
    FindNote->setWordWrap(true);
    FindNote->hide();

    FindList = new QListWidget(this);
    FindList->setObjectName(QStringLiteral("FindList"));
    FindList->setAccessibleName(QStringLiteral("찾은 단위"));
    FindList->setSelectionMode(QAbstractItemView::SingleSelection);
    FindList->installEventFilter(this);
    connect(FindList, &QListWidget::itemDoubleClicked, this, [this] { Take(false); });

    UserUnitsNote = new QLabel(this);
    UserUnitsNote->setObjectName(QStringLiteral("UserUnitsNote"));
    // Markup for the indents only: the file's words are escaped.
    UserUnitsNote->setTextFormat(Qt::RichText);
    UserUnitsNote->setWordWrap(true);
    UserUnitsNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    WrapToolTips(UserUnitsNote);
    UserUnitsNote->hide();

    FindHint = new QLabel(QStringLiteral("Enter: 변환전 단위로, Shift+Enter: 변환후 단위로, Esc: 닫기"),
                          this);
    FindHint->setObjectName(QStringLiteral("FindHint"));
    FindHint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FindText);
    layout->addWidget(FindNote);
    layout->addWidget(FindList);
    layout->addWidget(UserUnitsNote);
    layout->addWidget(FindHint);
    resize(320, 340);
}

QString UnitFinder::RowText(const UnitHit& hit) {
    return FromUtf8(FinderRowText(hit, SystemDecimalSeparator()));
}

void UnitFinder::ShowUserUnitsProblems(const QStringList& problems) {
    // The home folder as ~ keeps most lines on one line of the narrow finder; a line
    // that still wraps goes on indented, so it is not taken for two.
    const QString home = QDir::homePath() + u'/';
    QStringList lines;
    for (const QString& problem : problems)
        lines << (home.size() > 2 && problem.startsWith(home) ? QStringLiteral("~/") + problem.mid(home.size())
                                                              : problem);
    const QString heading = QStringLiteral("사용자 단위 파일의 문제:");
    QStringList shown = lines.mid(0, kProblemsShown);
    if (lines.size() > kProblemsShown)
        shown << QStringLiteral("… 그 밖에 %1개").arg(lines.size() - kProblemsShown);
    QString html = QStringLiteral("<p style=\"margin:0\">") + heading.toHtmlEscaped() + QStringLiteral("</p>");
    for (const QString& line : shown)
        html += QStringLiteral("<p style=\"margin:0; margin-left:24px; text-indent:-16px\">") +
                line.toHtmlEscaped() + QStringLiteral("</p>");
    UserUnitsNote->setText(html);
    UserUnitsNote->setToolTip(heading + u'\n' + lines.join(u'\n'));
    // A screen reader would otherwise read the markup.
    UserUnitsNote->setAccessibleName(heading + u'\n' + shown.join(u'\n'));
    UserUnitsNote->setVisible(!problems.isEmpty());
}

void UnitFinder::Open(int currentCategory) {
    currentCategory_ = currentCategory;
    FindText->clear();
    FindTextChange();
    show();
    raise();
    activateWindow();
    FindText->setFocus(Qt::OtherFocusReason);
}

void UnitFinder::FindTextChange() {
    Guarded([this] {
        const std::string query =
            FindText->text().normalized(QString::NormalizationForm_KC).toStdString();
        hits_ = SearchUnits(query, currentCategory_);
        // Nothing found: the units of the names the text is close to ("inhc": inch),
        // under a note that says they are only similar.
        const bool nothing = hits_.empty() && !FindText->text().trimmed().isEmpty();
        if (nothing) hits_ = SuggestUnits(query, 3, currentCategory_);
        FindNote->setText(hits_.empty() ? QStringLiteral("일치하는 단위가 없습니다")
                                        : QStringLiteral("일치하는 단위가 없습니다 · 비슷한 이름"));
        FindNote->setVisible(nothing);
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(hits_.size()));
        for (const UnitHit& hit : hits_) rows << RowText(hit);
        FindList->clear();
        FindList->addItems(rows);
        if (!rows.isEmpty()) FindList->setCurrentRow(0);
    });
}

void UnitFinder::Take(bool asTarget) {
    Guarded([this, asTarget] {
        const int row = FindList->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= hits_.size()) return;
        const UnitHit hit = hits_[static_cast<std::size_t>(row)];
        emit UnitChosen(hit.category->id, hit.unit(), asTarget);
        hide();
        // Back to the main window, whose input field has been given the focus.
        if (QWidget* owner = parentWidget()) owner->activateWindow();
    });
}

bool UnitFinder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != FindText && watched != FindList))
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsEnter(key)) {
        Take(key->modifiers() & Qt::ShiftModifier);
        return true;
    }
    // The field keeps the focus while Up and Down walk the list.
    if (watched == FindText && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        const int count = FindList->count();
        if (count > 0) {
            const int step = key->key() == Qt::Key_Down ? 1 : -1;
            FindList->setCurrentRow(std::clamp(FindList->currentRow() + step, 0, count - 1));
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace mervalo
