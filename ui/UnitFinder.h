// SPDX-License-Identifier: MIT
// The unit finder, UnitFinder: a small window with a text field (FindText) and a list
// (FindList) of every unit, in any category, whose names match the typed text.
//
// Data flow: each change of FindText (brought to Unicode's compatibility form first,
// so ㎏ and full-width letters are plain) runs the core's SearchUnits and refills the
// list, one row per unit ("label — category caption", for a decimal multiple
// "ksi = 1000 psi — 압력"), best matches first and, among
// equals, those of the quantity the window shows, the first row highlighted. When
// nothing matches, FindNote says so above the list and the rows are the units of up to
// three close names (SuggestUnits: "inhc" gives inch). Taking a row (Enter,
// Shift+Enter or a double click) sends UnitChosen with the unit's category and
// unit reference and closes the finder; the main window does the rest. The finder never
// touches the main window's input. Below the list, UserUnitsNote tells what was wrong
// in the user's units file when the window read it, since nothing pops up at start.
#pragma once

#include "UnitSearch.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace mervalo {

class UnitFinder : public QDialog {
    Q_OBJECT
public:
    explicit UnitFinder(QWidget* parent = nullptr);

    QLineEdit* FindText;
    QLabel* FindNote;  ///< shown when the rows are only similar names
    QListWidget* FindList;
    /// The user's units file's problems, hidden when there are none.
    QLabel* UserUnitsNote;
    QLabel* FindHint;

    /// The text of a row for `hit`: its label (a multiple in terms of its row), an em
    /// dash and its category's caption.
    static QString RowText(const UnitHit& hit);

    /// Shows `problems` ("FILE:LINE: why", one each) of the user's units file under the
    /// list, the first few in full and all of them in the note's tooltip; none hides it.
    void ShowUserUnitsProblems(const QStringList& problems);

public slots:
    /// Shows the finder with an empty field, ready for typing; `currentCategory` (the
    /// window's, 0 for none) comes first among equal matches.
    void Open(int currentCategory = 0);
    /// Refills FindList for FindText's text and highlights the first row.
    void FindTextChange();
    /// Takes the highlighted row, for the source list or (`asTarget`) the target list;
    /// does nothing when no row is highlighted.
    void Take(bool asTarget);

signals:
    /// The user took `unit` of category `id`.
    void UnitChosen(int id, mervalo::UnitRef unit, bool asTarget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<UnitHit> hits_;
    int currentCategory_ = 0;
};

}  // namespace mervalo
