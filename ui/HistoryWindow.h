// SPDX-License-Identifier: MIT
// The history of conversions, HistoryWindow: a list (HistoryList) of the conversions
// put on screen, newest first ("50 psi = 0.3447379 MPa (표값)"). Enter or a double click
// on an entry sends EntryChosen, and the main window brings the conversion back; Ctrl+C
// copies the selected entries as lines of text. HistoryNote tells what went wrong with
// the kept file, since nothing pops up at start.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace mervalo {

class HistoryStore;
struct HistoryEntry;

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    HistoryWindow(HistoryStore& store, QWidget* parent = nullptr);

    QListWidget* HistoryList;
    QLabel* HistoryNote;
    QPushButton* HistoryClear;

    /// Shows the window with the newest entry highlighted.
    void Open();
    /// The selected entries' texts, one per line, newest first.
    QString SelectedText() const;

public slots:
    /// Refills the list from the store.
    void Refill();
    /// Sends EntryChosen for the highlighted entry and closes; nothing when none is.
    void TakeCurrent();

signals:
    void EntryChosen(const mervalo::HistoryEntry& entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HistoryStore& store_;
};

}  // namespace mervalo
