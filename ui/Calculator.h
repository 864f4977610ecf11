// SPDX-License-Identifier: MIT
// Starting the desktop's calculator. The first program of a short list of common
// Linux calculators that is found on PATH and starts wins; it runs detached and
// nobody waits for it. When none starts, the user gets the warning box.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMessageBox;
class QWidget;

namespace mervalo {

/// Calculators tried in order, by program name (looked up on PATH, no shell).
QStringList CalculatorPrograms();

/// Starts the first of `programs` found on PATH that starts, detached, without
/// arguments. Returns the full path of the started program, or an empty string.
QString StartCalculator(const QStringList& programs = CalculatorPrograms());

/// Makes `box` the warning for a failed launch: warning icon, caption "Warning", the
/// text, one "OK".
void SetUpCalculatorWarning(QMessageBox& box);

/// Shows a modal box; replaceable so tests can look at the box without blocking.
using ModalRunner = std::function<void(QMessageBox&)>;
void SetCalculatorWarningRunner(ModalRunner runner);  // empty restores exec()

/// The calculator command of the menu and the button: start one, else warn.
/// Returns true when a calculator started.
bool LaunchCalculator(QWidget* parent);

}  // namespace mervalo
