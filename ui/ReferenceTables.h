// SPDX-License-Identifier: MIT
// The reference tables dialog: physical constants or decimal prefixes in a
// two-column read-only grid, with a button that swaps tables in place.
//
// The main window's menu creates the dialog for the table it names; the dialog fills
// `ConstGrid` for that table, and its switch button changes tables in place. The
// grid's column header is the fixed header row, so a table of header + N rows has
// rowCount() == N: grid row r (1..N) is QTableWidget row r - 1.
#pragma once

#include <QDialog>

#include "ReferenceData.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace mervalo {

/// Which table the dialog shows.
enum class TableMode { Prefixes = 0, Constants = 1 };

class ReferenceTablesDialog : public QDialog {
    Q_OBJECT

public:
    /// The dialog showing the table `mode`.
    explicit ReferenceTablesDialog(TableMode mode, QWidget* parent = nullptr);

    /// The table shown now: the one asked for, or the other after a switch.
    TableMode Mode() const { return mode_; }

    QFrame* Panel1;
    QLabel* TableName;
    QPushButton* BtnTableChange;
    QPushButton* BitBtn1;
    QTableWidget* ConstGrid;

public slots:
    /// Fills the grid, title and switch caption for the table shown now.
    void fillTable();
    /// Shows the other table.
    void switchTable();
    /// Closes the dialog with an accepted result.
    void closeDialog();

private:
    void FillRows(const QString& title, const QString& offer, int rows);

    TableMode mode_;
};

}  // namespace mervalo
