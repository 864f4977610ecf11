// SPDX-License-Identifier: MIT
// The main window started on whatever platform Qt is given (the Wayland test gives it
// a headless compositor): prints the platform's name and exits 0 at the window's first
// paint, or 1 when no paint comes within 20 seconds.
#include "ErrorReport.h"
#include "MainWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::printf("first paint on %s\n", qPrintable(QGuiApplication::platformName()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    mervalo::MervaloApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("mervalo"));
    MainWindow form;
    FirstPaint watcher;
    form.installEventFilter(&watcher);
    QTimer::singleShot(20000, &app, [] {
        std::fprintf(stderr, "no paint within 20 s on %s\n",
                     qPrintable(QGuiApplication::platformName()));
        QCoreApplication::exit(1);
    });
    form.show();
    return app.exec();
}
