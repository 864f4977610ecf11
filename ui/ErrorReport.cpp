// SPDX-License-Identifier: MIT
#include "ErrorReport.h"

#include "Convert.h"
#include "CoreText.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

namespace mervalo {

namespace {

ErrorReporter& CurrentReporter() {
    static ErrorReporter reporter;
    return reporter;
}

void ShowMessageBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    // The text may echo the user's input: "<b>" or "&amp;" must show as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void SetErrorReporter(ErrorReporter reporter) { CurrentReporter() = std::move(reporter); }

QString WithFinalPeriod(const QString& message) {
    return message.endsWith(u'.') ? message : message + u'.';
}

void ReportError(const QString& message) noexcept {
    try {
        const QString text = WithFinalPeriod(message);
        if (const ErrorReporter& reporter = CurrentReporter())
            reporter(text);
        else
            ShowMessageBox(text);
    } catch (...) {
        // Nothing is left to tell the user with; keep the program running.
    }
}

void ReportCurrentException() noexcept {
    try {
        throw;
    } catch (const ConversionError& e) {
        ReportError(FromUtf8(e.message()));
    } catch (const std::bad_alloc&) {
        ReportError(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        ReportError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unknown error"));
    }
}

MervaloApplication::MervaloApplication(int& argc, char** argv) : QApplication(argc, argv) {}

namespace {

// The message of the exception being handled; call only inside a catch block.
QString EscapedExceptionMessage() noexcept {
    try {
        throw;
    } catch (const ConversionError& e) {
        return FromUtf8(e.message());
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

}  // namespace

bool MervaloApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The exception has already unwound through Qt's frames, which are not built
        // for it: Qt's state is unknown, so carrying on could do anything. Say what
        // escaped, for the bug report, and stop.
        const QByteArray message = EscapedExceptionMessage().toLocal8Bit();
        std::fprintf(stderr, "mervalo: an exception escaped an event handler: %s\n",
                     message.constData());
        std::fflush(stderr);
        std::abort();
    }
}

}  // namespace mervalo
