// SPDX-License-Identifier: MIT
// Putting the favourites in order, FavouritesWindow: their list (FavouritesList) with
// buttons to move one up or down and to remove it (also Ctrl+Up, Ctrl+Down and
// Delete). Every change goes to the store, which keeps it at once.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace mervalo {

class FavouritesStore;

class FavouritesWindow : public QDialog {
    Q_OBJECT
public:
    FavouritesWindow(FavouritesStore& store, QWidget* parent = nullptr);

    QListWidget* FavouritesList;
    QPushButton* FavouriteUp;
    QPushButton* FavouriteDown;
    QPushButton* FavouriteRemove;

    void Open();

public slots:
    /// Refills the list from the store, keeping the highlighted favourite.
    void Refill();
    void MoveCurrent(int step);
    void RemoveCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableButtons();

    FavouritesStore& store_;
};

}  // namespace mervalo
