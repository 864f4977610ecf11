// SPDX-License-Identifier: MIT
#include "AllUnitsWindow.h"

#include "Appearance.h"
#include "Controls.h"
#include "Convert.h"
#include "CoreText.h"
#include "Definitions.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "ResultNotes.h"
#include "Tooltip.h"
#include "DerivedUnits.h"
#include "UnitNames.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace mervalo {

namespace {

// What the row shows for `input`: the result text, or the reason it has none.
QString RowText(const QuantityCategory& category, UnitRef source, UnitRef unit,
                const std::string& input, const std::string& sep, Values values) {
    // A failed conversion becomes the text of its own cell, so one bad row does not keep the
    // others from being filled.
    try {
        return FromUtf8(ResultOrReason(category, source, unit, input, sep, values));
    } catch (const std::exception& e) {
        return WithFinalPeriod(QString::fromUtf8(e.what()));
    }
}

// Besides the heading: which values the second column converts by.
const QString kDefinitionsMark = QStringLiteral(" · 정의값으로 계산");

}  // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns and deletes it.
AllUnitsWindow::AllUnitsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      decimalSeparator_(SystemDecimalSeparator()) {
    setObjectName(QStringLiteral("AllUnits"));
    setWindowTitle(QStringLiteral("모든 단위로 보기"));
    setFont(KoreanFont(GulimFamilies(), 13));
    // Its texts keep the desktop's colours; only a faint selection needs deepening.
    FollowDesktopPalette(this, {});
    CloseWithKeys(this, true);

    AllUnitsHeading = new QLabel(this);
    AllUnitsHeading->setObjectName(QStringLiteral("AllUnitsHeading"));
    // It echoes the typed input: "<img src=...>" must show as typed, never load a file.
    AllUnitsHeading->setTextFormat(Qt::PlainText);
    // A long input must not widen the window: the heading takes the width it is given.
    AllUnitsHeading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // It starts with no rows; Refill creates them once the category is known.
    AllUnitsGrid = new QTableWidget(0, 3, this);
    AllUnitsGrid->setObjectName(QStringLiteral("AllUnitsGrid"));
    AllUnitsGrid->setAccessibleName(QStringLiteral("모든 단위로 바꾼 값"));
    AllUnitsGrid->setHorizontalHeaderLabels(
        {QStringLiteral("단위"), QStringLiteral("값"), QStringLiteral("정의값")});
    AllUnitsGrid->verticalHeader()->hide();
    AllUnitsGrid->horizontalHeader()->setStretchLastSection(true);
    AllUnitsGrid->setColumnWidth(0, 130);
    AllUnitsGrid->setColumnWidth(1, 130);
    // Item tool tips are delivered to the table's viewport, not to the table itself, hence the
    // viewport here.
    WrapToolTips(AllUnitsGrid->viewport());
    AllUnitsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Copying relies on whole-row selection: selectedRows() reports only rows selected in every
    // column.
    AllUnitsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    AllUnitsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AllUnitsGrid->setWordWrap(false);
    // The filter sees key presses before the table does, which lets eventFilter take over the copy
    // shortcut.
    AllUnitsGrid->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AllUnitsHeading);
    layout->addWidget(AllUnitsGrid);
    resize(480, 460);
}

// The new state is always stored, but the conversions run only while the window is visible;
// showEvent catches up with whatever changed while it was hidden.
void AllUnitsWindow::Follow(int id, UnitRef source, const QString& input) {
    category_ = id;
    source_ = source;
    input_ = input;
    if (isVisible()) Refill();
}

void AllUnitsWindow::SetValues(Values values) {
    values_ = values;
    if (isVisible()) Refill();
}

// Fills the table before the base class handles the event, since Follow and SetValues skip the
// refill while hidden.
void AllUnitsWindow::showEvent(QShowEvent* event) {
    Refill();
    QWidget::showEvent(event);
}

// Never throws: it runs from the main window's handlers and from Qt's events alike.
void AllUnitsWindow::Refill() {
    Guarded([this] {
        const QuantityCategory& category = Category(category_);
        if (shownCategory_ != category_) {
            // The list's rows, then the units defined from them (냥, the user's own).
            units_ = UnitsOf(category);
            // Deletes the previous category's items but keeps the headers. From here on, table row
            // n stands for units_[n], so the table must not be sorted or rearranged on its own.
            AllUnitsGrid->clearContents();
            AllUnitsGrid->setRowCount(static_cast<int>(units_.size()));
            for (int row = 0; row < AllUnitsGrid->rowCount(); ++row) {
                const UnitRef unit = units_[static_cast<std::size_t>(row)];
                auto* label = new QTableWidgetItem(FromUtf8(UnitLabel(category, unit)));
                // A unit that is not a row of the list gets a tool tip telling how it is made up
                // from one.
                if (!unit.IsRow())
                    label->setToolTip(FromUtf8(MultipleText(category, unit, decimalSeparator_)));
                AllUnitsGrid->setItem(row, 0, label);
                // Both value cells get an empty item now, because item() returns null for a cell
                // without one and the loop below uses it unchecked. The table owns the items.
                AllUnitsGrid->setItem(row, 1, new QTableWidgetItem);
                AllUnitsGrid->setItem(row, 2, new QTableWidgetItem);
            }
            // Set only after all rows are built, so if an exception cuts the build short, the next
            // refill for this category builds them again.
            shownCategory_ = category_;
        }
        const std::string input = input_.toStdString();
        // A source counts as known if it is among the listed units, or if it has a nonzero
        // exponent and its position lies below the category's row count.
        const bool known = std::find(units_.begin(), units_.end(), source_) != units_.end() ||
                           (source_.exponent != 0 && source_.position < EntryCount(category_));
        // Otherwise the nearest row stands in: with 10 rows, position 12 becomes 9 and -1 becomes
        // 0. The clamp needs a category with at least one row.
        const UnitRef source =
            known ? source_ : UnitRef{std::clamp(source_.position, 0, EntryCount(category_) - 1), 0};
        const bool ratio = category.kind == CategoryKind::Ratio;
        for (int row = 0; row < AllUnitsGrid->rowCount(); ++row) {
            const UnitRef unit = units_[static_cast<std::size_t>(row)];
            // The third column shows the definition result in either mode, so it is computed first
            // and reused for the second column when that mode is on.
            const QString defined =
                RowText(category, source, unit, input, decimalSeparator_, Values::Definitions);
            AllUnitsGrid->item(row, 1)->setText(
                values_ == Values::Definitions
                    ? defined
                    : RowText(category, source, unit, input, decimalSeparator_, Values::Table));
            AllUnitsGrid->item(row, 2)->setText(defined);
            // A unit without a single definition keeps its table factor; its cells say so.
            QString tip;
            // Either end of the conversion is enough to cause the remark. The check goes by
            // position, so a unit derived from a row is judged by that row.
            if (ratio && !input.empty() &&
                (!HasDefinition(category_, source.position) || !HasDefinition(category_, unit.position)))
                tip = QStringLiteral("하나로 정해진 정의가 없는 단위는 표의 값으로 계산했습니다");
            // Set on each pass even when empty, which clears a remark left by an earlier source or
            // input.
            AllUnitsGrid->item(row, 2)->setToolTip(tip);
            // In table mode the second column uses table values throughout, so the remark would
            // tell nothing there.
            AllUnitsGrid->item(row, 1)->setToolTip(values_ == Values::Definitions ? tip : QString());
        }
        const QString unit = FromUtf8(UnitLabel(category, source));
        AllUnitsHeading->setText(FromUtf8(category.caption) + QStringLiteral(": ") +
                                 (input_.isEmpty() ? unit : input_ + u' ' + unit) +
                                 (values_ == Values::Definitions ? kDefinitionsMark : QString()));
    });
}

QString AllUnitsWindow::SelectedRowsText() const {
    QList<int> rows;
    for (const QModelIndex& index : AllUnitsGrid->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model does not promise top-to-bottom order: rows picked as 4, then 1 are
    // copied as 1, 4.
    std::sort(rows.begin(), rows.end());
    QString text;
    // One line per row, with a tab between unit and value so that a spreadsheet splits them into
    // cells. The third column is not copied.
    for (int row : rows)
        text += AllUnitsGrid->item(row, 0)->text() + u'\t' + AllUnitsGrid->item(row, 1)->text() +
                u'\n';
    return text;
}

void AllUnitsWindow::CopySelectedRows() {
    Guarded([this] {
        const QString text = SelectedRowsText();
        // With nothing selected, the clipboard keeps what it held.
        if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    });
}

bool AllUnitsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The table's own copy takes only the current cell; a spreadsheet wants whole rows.
    if (watched == AllUnitsGrid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelectedRows();
        // Returning true stops the event here; otherwise the table would go on to its own copy and
        // replace the rows just put on the clipboard.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace mervalo
