// SPDX-License-Identifier: MIT
#include "ReferenceTables.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>

#include "Appearance.h"
#include "CoreText.h"
#include "Fonts.h"
#include "ProgramIcon.h"

namespace mervalo {

namespace {

// Clears the editable flag alone, so the cell can still be selected. The item has no parent here;
// the caller's setItem passes its ownership to the grid.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The two columns take 420 of the 444 pixels, leaving 24 for the frame and the vertical scroll
// bar. A change to one width has to keep that room, as the horizontal scroll bar is switched off.
constexpr int kClientWidth = 444;
constexpr int kClientHeight = 348;
constexpr int kPanelHeight = 41;
constexpr int kColumnWidth = 210;
constexpr int kRowHeight = 18;

}  // namespace

// Builds the widgets first and fills them last, since fillTable writes to the title, the switch
// button and the grid. The children belong to the dialog through their Qt parents, so the public
// pointers must not be deleted by hand.
ReferenceTablesDialog::ReferenceTablesDialog(TableMode mode, QWidget* parent) : QDialog(parent), mode_(mode) {
    setObjectName(QStringLiteral("FrmConst"));
    setWindowTitle(QStringLiteral(" 테이블"));
    setWindowIcon(ProgramIcon());
    setFont(KoreanFont(GulimFamilies(), 13));
    // Its texts keep the desktop's colours; only a faint selection needs deepening.
    FollowDesktopPalette(this, {});
    setFixedSize(kClientWidth, kClientHeight);
    // This replaces the whole set of flags, so the title bar, system menu and close button have to
    // be named again. It also comes before the dialog is shown, because changing flags hides a
    // visible window.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // No layout manages the children; they are placed by fixed coordinates, which works because
    // the window cannot be resized.
    Panel1->setGeometry(0, 0, kClientWidth, kPanelHeight);

    TableName = new QLabel(Panel1);
    TableName->setObjectName(QStringLiteral("TableName"));
    TableName->setFont(KoreanFont(GulimFamilies(), 21, true, true));
    TableName->move(8, 8);

    BtnTableChange = new QPushButton(Panel1);
    BtnTableChange->setObjectName(QStringLiteral("BtnTableChange"));
    BtnTableChange->setGeometry(232, 8, 99, 25);
    BtnTableChange->setIcon(
        ButtonGlyph("mervalo-table-switch", style()->standardIcon(QStyle::SP_BrowserReload)));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the
    // grid would then click one of them.
    BtnTableChange->setAutoDefault(false);

    BitBtn1 = new QPushButton(QStringLiteral("복귀"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(336, 8, 97, 25);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setAutoDefault(false);

    ConstGrid = new QTableWidget(this);
    ConstGrid->setObjectName(QStringLiteral("ConstGrid"));
    // The grid fills what the panel leaves: 348 - 41 = 307 pixels in height.
    ConstGrid->setGeometry(0, kPanelHeight, kClientWidth, kClientHeight - kPanelHeight);
    ConstGrid->setColumnCount(2);
    ConstGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ConstGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ConstGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConstGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ConstGrid->setWordWrap(false);
    ConstGrid->verticalHeader()->hide();
    ConstGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowers the minimum to the row height, so that a larger minimum from the style does not stand
    // in the way of 18 pixel rows.
    ConstGrid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    ConstGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    QHeaderView* header = ConstGrid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(kColumnWidth);
    header->setMinimumSectionSize(kColumnWidth);
    // Stretching would widen the second column past its 210 pixels into the room kept for the
    // scroll bar.
    header->setStretchLastSection(false);
    // The header texts bring their own centring blanks.
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(false);
    header->setFixedHeight(kRowHeight);
    for (int column = 0; column < 2; ++column)
        ConstGrid->setColumnWidth(column, kColumnWidth);

    // Focus order: 복귀, switch, grid; the grid starts with the focus.
    setTabOrder(BitBtn1, BtnTableChange);
    // Each call links one pair, so this one has to follow the pair above to continue its chain.
    setTabOrder(BtnTableChange, ConstGrid);
    ConstGrid->setFocus();

    connect(BtnTableChange, &QPushButton::clicked, this, &ReferenceTablesDialog::switchTable);
    connect(BitBtn1, &QPushButton::clicked, this, &ReferenceTablesDialog::closeDialog);

    // Without a parent the primary screen is used, and without any screen the window system picks
    // the place. The fixed size set above is already in rect(): on a free area of 1920 × 1080 at
    // the origin, (959, 539) minus (221, 173) puts the corner at (738, 366).
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    fillTable();
}

// Sets what both tables share. `offer` is the name of the other table, since the button says what
// a click will bring. The row count must be set before fillTable places items, as the grid takes
// none outside its rows.
void ReferenceTablesDialog::FillRows(const QString& title, const QString& offer, int rows) {
    ConstGrid->setRowCount(rows);
    TableName->setText(title);
    // Outside a layout a label keeps its old size, and a longer title would be cut off after a
    // switch.
    TableName->adjustSize();
    // The grid has no caption of its own; a screen reader names it by the title.
    ConstGrid->setAccessibleName(title);
    BtnTableChange->setText(offer);
}

// Entry 0 of either table holds the column headings, so the grid gets one row fewer than the table
// has entries, and both tables must have at least that entry. It can run again at any time:
// setItem deletes the item it replaces, and setRowCount those in dropped rows.
void ReferenceTablesDialog::fillTable() {
    if (mode_ == TableMode::Constants) {
        FillRows(QStringLiteral("상수 테이블"), QStringLiteral("접두어 크기"),
                 static_cast<int>(ConstantTable.size()) - 1);
        ConstGrid->setHorizontalHeaderLabels(
            {FromUtf8(ConstantTable[0].name), FromUtf8(ConstantTable[0].value)});
        for (std::size_t r = 1; r < ConstantTable.size(); ++r) {
            // Entry 1 goes to row 0, as the headings take no grid row.
            const int row = static_cast<int>(r) - 1;
            ConstGrid->setItem(row, 0, ReadOnlyItem(FromUtf8(ConstantTable[r].name)));
            ConstGrid->setItem(row, 1, ReadOnlyItem(FromUtf8(ConstantTable[r].value)));
        }
    } else {
        FillRows(QStringLiteral("접두어 크기"), QStringLiteral("상수 테이블"),
                 static_cast<int>(PrefixTable.size()) - 1);
        ConstGrid->setHorizontalHeaderLabels(
            {FromUtf8(PrefixTable[0].name), FromUtf8(PrefixTable[0].value)});
        for (std::size_t r = 1; r < PrefixTable.size(); ++r) {
            const int row = static_cast<int>(r) - 1;
            // The prefix table stores its texts without their leading "1 " and "1.0"; both are
            // added here, for display. The headings above are used as stored.
            ConstGrid->setItem(row, 0,
                               ReadOnlyItem(QStringLiteral("1 ") + FromUtf8(PrefixTable[r].name)));
            ConstGrid->setItem(
                row, 1, ReadOnlyItem(QStringLiteral("1.0") + FromUtf8(PrefixTable[r].value)));
        }
    }
    // A switch keeps the grid's scroll offset, which would hide the new table's top rows.
    ConstGrid->scrollToTop();
}

void ReferenceTablesDialog::switchTable() {
    // The mode changes before fillTable, which reads it to choose the table.
    mode_ = mode_ == TableMode::Constants ? TableMode::Prefixes : TableMode::Constants;
    // The click may have moved the focus to the button; giving it back lets the arrow keys scroll
    // the new table at once.
    ConstGrid->setFocus();
    fillTable();
}

// accept() hides the dialog and sets its result; it does not by itself delete the object.
void ReferenceTablesDialog::closeDialog() { accept(); }

}  // namespace mervalo
