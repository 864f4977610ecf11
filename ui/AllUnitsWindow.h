// SPDX-License-Identifier: MIT
// The all-units window, AllUnitsWindow: beside the main window, a table (AllUnitsGrid) of
// every unit of the current category and the current input converted from the source
// unit to it, exactly as the result field would show it, and in a third column the
// same by the definitions.
//
// Data flow: the main window announces every conversion it runs (category, source
// position, input text); Follow() keeps the latest and, while the window is shown,
// recomputes each row through the core's ConvertText with a state of its own, so the
// main window's LastInput and LastResult are never touched. A row that cannot be
// converted shows the message the main window would report; nothing here opens a box.
#pragma once

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

#include "Convert.h"

class QLabel;
class QTableWidget;

namespace mervalo {

class AllUnitsWindow : public QWidget {
    Q_OBJECT
public:
    explicit AllUnitsWindow(QWidget* parent = nullptr);

    QLabel* AllUnitsHeading;
    QTableWidget* AllUnitsGrid;

    /// The selected rows as lines of "label<TAB>value", top to bottom, each ending
    /// in a line feed; empty when nothing is selected.
    QString SelectedRowsText() const;

public slots:
    /// Shows `input` converted from `source` (a table row or a decimal multiple) of
    /// category `id` to every unit of that category (at once when shown, else when
    /// next shown).
    void Follow(int id, mervalo::UnitRef source, const QString& input);
    /// Puts SelectedRowsText() on the clipboard, unless it is empty.
    void CopySelectedRows();
    /// The values the second column converts by, as the main window's (at once when
    /// shown); the third column always shows the definitions'.
    void SetValues(mervalo::Values values);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Refill();

    int category_ = 1;
    UnitRef source_;
    QString input_;
    Values values_ = Values::Table;
    int shownCategory_ = 0;  // the category whose labels the grid holds
    std::vector<UnitRef> units_;  // the grid's units, row by row
    std::string decimalSeparator_;
};

}  // namespace mervalo
