// SPDX-License-Identifier: MIT
// The main window as a user first meets it: shown, activated and past its first
// resetInputOnActivate, so Edit1 reads "1" and has the focus.
#pragma once

#include <QApplication>
#include <QTest>

#include <memory>

#include "MainWindow.h"

/// The window's control named `name` (its object name), for the frames and labels
/// the window keeps to itself; nullptr when there is none of type T.
template <class T = QWidget>
T* Child(const QObject& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

inline std::unique_ptr<MainWindow> StartedForm() {
    auto form = std::make_unique<MainWindow>();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) form->activateWindow();
    [&] { QTRY_COMPARE(form->input()->text(), QStringLiteral("1")); }();
    [&] { QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->input())); }();
    return form;
}
