// SPDX-License-Identifier: MIT
#include "FavouritesWindow.h"

#include "Appearance.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "KeptPairs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mervalo {

// Lets the user reorder and delete the pairs of a FavouritesStore through a list that shows them
// in the store's order, so a row number doubles as an index into Pairs(). The buttons and the
// list's keys both end in MoveCurrent() or RemoveCurrent(), which change the store and leave the
// list alone. The store's Changed signal then runs Refill(), which rebuilds the rows and puts the
// selection back. The store is held by reference, so it must outlive the window's use of it.
FavouritesWindow::FavouritesWindow(FavouritesStore& store, QWidget* parent)
    : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("FavouritesWindow"));
    setWindowTitle(QStringLiteral("즐겨찾기 정리"));
    setFont(KoreanFont(GulimFamilies(), 13));
    // With no text roles to force, this only deepens the selection highlight.
    FollowDesktopPalette(this, {});
    CloseWithKeys(this, false);

    FavouritesList = new QListWidget(this);
    FavouritesList->setObjectName(QStringLiteral("FavouritesList"));
    FavouritesList->setAccessibleName(QStringLiteral("즐겨찾기"));
    FavouritesList->installEventFilter(this);
    // The buttons do not exist yet, but the list is empty, so nothing fires before they are made.
    connect(FavouritesList, &QListWidget::currentRowChanged, this, [this] { EnableButtons(); });

    const auto button = [this](const char* name, const QString& caption, const QString& keys) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        // In a dialog, Enter would otherwise press one of these buttons while the list has the
        // focus.
        made->setAutoDefault(false);
        // The tip only names the keys; eventFilter() acts on them, so change both together.
        made->setToolTip(keys);
        return made;
    };
    FavouriteUp = button("FavouriteUp", QStringLiteral("위로(&U)"), QStringLiteral("Ctrl+Up"));
    FavouriteDown = button("FavouriteDown", QStringLiteral("아래로(&D)"), QStringLiteral("Ctrl+Down"));
    FavouriteRemove = button("FavouriteRemove", QStringLiteral("삭제(&R)"), QStringLiteral("Delete"));
    connect(FavouriteUp, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(FavouriteDown, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
    connect(FavouriteRemove, &QPushButton::clicked, this, &FavouritesWindow::RemoveCurrent);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {FavouriteUp, FavouriteDown, FavouriteRemove}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(FavouritesList, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    auto* limit = new QLabel(QStringLiteral("즐겨찾기는 %1개까지 둘 수 있습니다.").arg(FavouritesStore::kMost), this);
    limit->setObjectName(QStringLiteral("FavouritesLimit"));
    layout->addWidget(limit);
    resize(360, 300);

    connect(&store_, &FavouritesStore::Changed, this, &FavouritesWindow::Refill);
    Refill();
}

void FavouritesWindow::Open() {
    Refill();
    if (FavouritesList->count() > 0 && FavouritesList->currentRow() < 0) FavouritesList->setCurrentRow(0);
    show();
    raise();
    activateWindow();
    FavouritesList->setFocus(Qt::OtherFocusReason);
}

void FavouritesWindow::Refill() {
    Guarded([this] {
        // Copied before clear() deletes the items. The text finds a pair that has moved; the row
        // number serves when the pair is gone.
        const QString current = FavouritesList->currentItem() ? FavouritesList->currentItem()->text() : QString();
        const int currentRow = FavouritesList->currentRow();
        FavouritesList->clear();
        for (const KeptPair& pair : store_.Pairs()) FavouritesList->addItem(PairText(pair));
        const QList<QListWidgetItem*> same = FavouritesList->findItems(current, Qt::MatchExactly);
        // With the last of three rows removed, old row 2 is clamped to 1, the new last row. The
        // count test keeps std::clamp from getting an upper bound of -1.
        if (!same.isEmpty())
            FavouritesList->setCurrentItem(same.front());
        else if (FavouritesList->count() > 0)
            FavouritesList->setCurrentRow(std::clamp(currentRow, 0, FavouritesList->count() - 1));
        // Filling from an empty store changes no current row and so sends no signal; the buttons
        // are disabled here.
        EnableButtons();
    });
}

void FavouritesWindow::MoveCurrent(int step) {
    Guarded([&] {
        const int row = FavouritesList->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= store_.Pairs().size()) return;
        store_.Move(store_.Pairs()[static_cast<std::size_t>(row)], step);
    });
}

void FavouritesWindow::RemoveCurrent() {
    Guarded([&] {
        const int row = FavouritesList->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= store_.Pairs().size()) return;
        store_.Remove(store_.Pairs()[static_cast<std::size_t>(row)]);
    });
}

void FavouritesWindow::EnableButtons() {
    const int row = FavouritesList->currentRow();
    const int count = FavouritesList->count();
    FavouriteUp->setEnabled(row > 0);
    // Row -1 needs its own test, since -1 + 1 < count holds for a filled list.
    FavouriteDown->setEnabled(row >= 0 && row + 1 < count);
    FavouriteRemove->setEnabled(row >= 0);
}

bool FavouritesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FavouritesList || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete) {
        RemoveCurrent();
        return true;
    }
    // Returning true keeps the list from also moving its current row on the same key press.
    if (key->modifiers() & Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        MoveCurrent(key->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace mervalo
