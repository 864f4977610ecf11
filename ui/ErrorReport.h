// SPDX-License-Identifier: MIT
// The application's error report. Qt's GUI libraries are built without exception
// support, so no exception may unwind through them: every handler body runs inside
// Guarded(), which catches whatever escapes and hands its message to ReportError().
// ReportError() appends a final period and passes the text to the current reporter:
// by default a modal critical box captioned with the application's name; tests
// install their own so that no box blocks them.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace mervalo {

/// Receives the finished text of one error report (final period already added).
using ErrorReporter = std::function<void(const QString& text)>;

/// Replaces the reporter; an empty function restores the default message box.
void SetErrorReporter(ErrorReporter reporter);

/// `message` with a "." appended unless it already ends in one.
QString WithFinalPeriod(const QString& message);

/// Shows `message` through the current reporter. Never throws.
void ReportError(const QString& message) noexcept;

/// Reports the exception being handled; call only inside a catch block.
void ReportCurrentException() noexcept;

/// Runs `body`; an exception abandons the rest of it and is reported. Returns
/// whether the body ran to its end.
template <class Body>
bool Guarded(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

/// The application object. Every handler is guarded, so an exception that reaches
/// notify() has slipped past a guard and through Qt's frames: notify() writes its
/// message to standard error and aborts rather than run on in an unknown state.
class MervaloApplication : public QApplication {
    Q_OBJECT
public:
    MervaloApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace mervalo
