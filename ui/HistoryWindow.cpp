// SPDX-License-Identifier: MIT
#include "HistoryWindow.h"

#include "Appearance.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "KeptPairs.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mervalo {

// Shows the store's entries as rows of text and hands a chosen one back through EntryChosen.
// Refill builds one row per entry in the store's order, so a row number is also an index into
// store_.Entries(), and TakeCurrent relies on that. The store's Changed signal drives Refill,
// which is how clearing the history empties the list. An event filter on the list turns Enter into
// TakeCurrent and Ctrl+C into a copy of SelectedText.
HistoryWindow::HistoryWindow(HistoryStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("변환 기록"));
    setFont(KoreanFont(GulimFamilies(), 13));
    FollowDesktopPalette(this, {});
    CloseWithKeys(this, false);  // Esc already rejects the dialog

    HistoryNote = new QLabel(this);
    HistoryNote->setObjectName(QStringLiteral("HistoryNote"));
    HistoryNote->setTextFormat(Qt::PlainText);
    HistoryNote->setWordWrap(true);
    HistoryNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    HistoryNote->hide();

    HistoryList = new QListWidget(this);
    HistoryList->setObjectName(QStringLiteral("HistoryList"));
    HistoryList->setAccessibleName(QStringLiteral("변환 기록, 새것부터"));
    HistoryList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    HistoryList->installEventFilter(this);
    // The event filter swallows Enter before the list sees it, so one key press does not take the
    // entry twice.
    connect(HistoryList, &QListWidget::itemActivated, this, [this] { TakeCurrent(); });

    auto* hint = new QLabel(QStringLiteral("Enter: 다시 계산, Ctrl+C: 복사, Esc: 닫기"), this);
    hint->setObjectName(QStringLiteral("HistoryHint"));
    hint->setWordWrap(true);
    HistoryClear = new QPushButton(QStringLiteral("기록 지우기"), this);
    HistoryClear->setObjectName(QStringLiteral("HistoryClear"));
    // Push buttons in a dialog are auto-default, so Enter pressed outside the list could otherwise
    // click this one and erase the history.
    HistoryClear->setAutoDefault(false);
    connect(HistoryClear, &QPushButton::clicked, this, [this] { Guarded([this] { store_.Clear(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(HistoryClear);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HistoryNote);
    layout->addWidget(HistoryList);
    layout->addLayout(buttons);
    resize(380, 360);

    connect(&store_, &HistoryStore::Changed, this, &HistoryWindow::Refill);
    Refill();
}

void HistoryWindow::Open() {
    Refill();
    // Refill keeps the old row number, so reopening needs this step to return to the newest entry.
    if (HistoryList->count() > 0) HistoryList->setCurrentRow(0);
    show();
    raise();
    activateWindow();
    HistoryList->setFocus(Qt::OtherFocusReason);
}

void HistoryWindow::Refill() {
    Guarded([this] {
        const int current = HistoryList->currentRow();
        QStringList rows;
        for (const HistoryEntry& entry : store_.Entries()) rows << entry.Text();
        HistoryList->clear();
        HistoryList->addItems(rows);
        // The highlight keeps its row number, not its entry: row 5 with three rows left becomes
        // row 2, and -1 (no current row) becomes 0. An empty list is excluded because clamp needs
        // an upper bound no lower than the lower one.
        if (!rows.isEmpty()) HistoryList->setCurrentRow(std::clamp(current, 0, int(rows.size()) - 1));
        HistoryNote->setText(store_.Note());
        HistoryNote->setVisible(!store_.Note().isEmpty());
        HistoryClear->setEnabled(!rows.isEmpty());
    });
}

QString HistoryWindow::SelectedText() const {
    QStringList lines;
    // Going row by row gives list order, whatever order the rows were selected in.
    for (int row = 0; row < HistoryList->count(); ++row)
        if (HistoryList->item(row)->isSelected()) lines << HistoryList->item(row)->text();
    return lines.join(u'\n');
}

void HistoryWindow::TakeCurrent() {
    Guarded([this] {
        const int row = HistoryList->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= store_.Entries().size()) return;
        // A copy: bringing it back adds an entry, which moves the store's.
        const HistoryEntry entry = store_.Entries()[static_cast<std::size_t>(row)];
        // Hidden before the signal, so a directly connected slot runs with this window already
        // gone.
        hide();
        if (QWidget* owner = parentWidget()) owner->activateWindow();
        emit EntryChosen(entry);
    });
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != HistoryList || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        TakeCurrent();
        return true;
    }
    // The list's own copy would take the current item alone, so the key is handled here and kept
    // from it.
    if (key->matches(QKeySequence::Copy)) {
        const QString text = SelectedText();
        if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace mervalo
