// SPDX-License-Identifier: MIT
#include "Controls.h"

#include <QAction>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace mervalo {

namespace {

// Gives every row the list's own height instead of the style's padded one.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    explicit FixedRowDelegate(UnitListBox* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (list_->RowHeight() > 0) size.setHeight(list_->RowHeight());
        return size;
    }

private:
    UnitListBox* list_;
};

}  // namespace

UnitListBox::UnitListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowDelegate(this));
}

int UnitListBox::SelectedPosition() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? currentRow() : rows.first().row();
}

void UnitListBox::SetUnits(const QStringList& labels) {
    clear();
    multipleRow_ = -1;
    multiple_ = {};
    // One insertion: row by row costs a relayout per row.
    addItems(labels);
}

UnitRef UnitListBox::SelectedUnit() const { return UnitAt(SelectedPosition()); }

UnitRef UnitListBox::UnitAt(int row) const {
    if (row < 0 || row >= count()) return {-1, 0};
    if (multipleRow_ >= 0 && row == multipleRow_) return multiple_;
    return {multipleRow_ >= 0 && row > multipleRow_ ? row - 1 : row, 0};
}

int UnitListBox::RowOf(int position) const {
    return multipleRow_ >= 0 && position >= multipleRow_ ? position + 1 : position;
}

void UnitListBox::SelectUnit(UnitRef unit, const QString& label, const QString& tip) {
    if (!unit.IsRow() && !(multipleRow_ >= 0 && multiple_ == unit)) {
        if (multipleRow_ >= 0) {
            delete takeItem(multipleRow_);
            multipleRow_ = -1;
        }
        auto* row = new QListWidgetItem(label);
        row->setToolTip(tip);
        insertItem(unit.position + 1, row);
        multipleRow_ = unit.position + 1;
        multiple_ = unit;
    }
    setCurrentRow(!unit.IsRow() ? multipleRow_ : RowOf(unit.position));
}

void UnitListBox::SetRowHeight(int pixels) {
    rowHeight_ = pixels;
    doItemsLayout();
}

QItemSelectionModel::SelectionFlags UnitListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    // A click beside the rows or a Ctrl+click on the selected row would leave the list
    // with no selection, and the conversion needs one.
    const auto flags = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || flags.testFlag(QItemSelectionModel::Deselect) ||
        flags.testFlag(QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

void UnitListBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QListWidget::mousePressEvent(event);
}

void UnitListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        emit Click();
    }
}

void UnitListBox::keyPressEvent(QKeyEvent* event) {
    // Enter confirms the row like a click; the view itself would only pass it on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit Click();
        return;
    }
    const int before = SelectedPosition();
    QListWidget::keyPressEvent(event);
    if (SelectedPosition() != before) emit KeySelect();
}

void UnitListBox::inputMethodEvent(QInputMethodEvent* event) {
    // Hangul typed through the input method searches the list like a typed letter.
    const int before = SelectedPosition();
    QListWidget::inputMethodEvent(event);
    if (SelectedPosition() != before) emit KeySelect();
}

void UnitListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListWidget::currentChanged(current, previous);
    // The view turns input methods off for rows it cannot edit; the lists keep them on
    // so Hangul reaches the search by typing.
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

void CloseWithKeys(QWidget* window, bool escape) {
    auto* close = new QAction(window);
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_W))) keys << QKeySequence(Qt::CTRL | Qt::Key_W);
    if (escape) keys << QKeySequence(Qt::Key_Escape);
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

QMimeData* ResultDragData(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

ResultEdit::ResultEdit(QWidget* parent) : QLineEdit(parent) {
    // Only conversions write here, so what is copied or dragged is always a result.
    setReadOnly(true);
    setAcceptDrops(false);
    // A click starts the drag; the keyboard reaches the field through Tab.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != shown_) QLineEdit::setText(shown_);
    });
}

void ResultEdit::setText(const QString& text) {
    shown_ = text;
    QLineEdit::setText(text);
}

void ResultEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    event->accept();
    const QString value = text();
    emit DragStarting(value);
    auto* drag = new QDrag(this);
    drag->setMimeData(ResultDragData(value));
    // Nothing in Mervalo accepts drops, so over its own window the cursor says no-drop.
    drag->exec(Qt::CopyAction);
}

void ResultEdit::inputMethodEvent(QInputMethodEvent* event) {
    // QLineEdit lets a committed composition replace even a read-only text.
    event->ignore();
}

}  // namespace mervalo
