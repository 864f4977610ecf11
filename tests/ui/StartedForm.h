// SPDX-License-Identifier: MIT
// The main window as a user first meets it: shown, activated and past its first
// resetInputOnActivate, so Edit1 reads "1" and has the focus.
#pragma once

#include <QApplication>
#include <QTest>

#include <memory>

#include "MainWindow.h"

inline std::unique_ptr<MainWindow> StartedForm() {
    auto form = std::make_unique<MainWindow>();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) form->activateWindow();
    [&] { QTRY_COMPARE(form->Edit1->text(), QStringLiteral("1")); }();
    [&] { QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Edit1)); }();
    return form;
}
