// SPDX-License-Identifier: MIT
// The two control kinds of the main window that behave unlike their Qt bases:
// UnitListBox, a unit list that always keeps exactly one selected row and signals
// a user's click or Enter apart from a selection made with the keyboard (never a
// change made by code), and ResultEdit,
// the read-only result field whose mouse press starts a drag of its text.
#pragma once

#include <QLineEdit>
#include <QListWidget>

#include "Catalogue.h"

class QMimeData;

namespace mervalo {

/// A unit list: single selection that the user cannot clear, rows of a fixed height.
class UnitListBox : public QListWidget {
    Q_OBJECT
public:
    explicit UnitListBox(QWidget* parent = nullptr);

    /// The selected row (the list's position), or -1 when the list is empty.
    int SelectedPosition() const;

    /// Replaces the rows with a category's labels, in table order, and forgets any
    /// multiple shown; selects nothing.
    void SetUnits(const QStringList& labels);
    /// The unit of the selected row: a table row, or the decimal multiple shown just
    /// after its row ({-1, 0} when the list is empty).
    UnitRef SelectedUnit() const;
    /// The unit on list row `row` ({-1, 0} for a row the list does not have).
    UnitRef UnitAt(int row) const;
    /// Selects `unit`. A multiple gets a row of its own, `label` with `tip`, just after
    /// its table row, in place of the multiple shown before (one at a time).
    void SelectUnit(UnitRef unit, const QString& label = {}, const QString& tip = {});
    /// Sets every row's height in pixels.
    void SetRowHeight(int pixels);
    int RowHeight() const { return rowHeight_; }

signals:
    /// The user clicked in the list or pressed Enter in it.
    void Click();
    /// The user moved the selection with the keyboard: arrows, Page Up/Down,
    /// Home/End or typing the start of a label.
    void KeySelect();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // The list row of table position `position`.
    int RowOf(int position) const;

    int rowHeight_ = 0;
    bool pressed_ = false;
    // The multiple's row, -1 for none, and which multiple it is.
    int multipleRow_ = -1;
    UnitRef multiple_;
};

/// Lets Ctrl+W (the desktop's Close key) and, with `escape`, Esc close `window`, a
/// window of its own such as the help; a dialog keeps its own Esc.
void CloseWithKeys(QWidget* window, bool escape);

/// The data a drag of the result field carries: the text as text/plain, so a drop
/// on an editor or a spreadsheet inserts the number. The caller owns the result.
QMimeData* ResultDragData(const QString& text);

/// The result field: read-only, so it only ever holds what its owner wrote. A left
/// mouse press starts a drag of its text instead of placing the caret; the keyboard
/// (Tab, selection keys, Ctrl+C) still reaches the text.
class ResultEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultEdit(QWidget* parent = nullptr);

public slots:
    /// Shows `text`. These hide QLineEdit's own: a change made through the base class,
    /// as an assistive technology's edit is, even of a read-only field, is undone.
    void setText(const QString& text);
    void clear() { setText(QString()); }

signals:
    /// A drag of `text` is about to start (before the drag's own event loop runs).
    void DragStarting(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString shown_;
};

}  // namespace mervalo
