// SPDX-License-Identifier: MIT
// Shared by the two start-up benchmark programs: ends the program right after a
// window's first paint, reporting the moment on stdout as "first_paint_ns=<n>"
// (CLOCK_MONOTONIC), which the runner compares with the moment it started the process.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>

class QuitAtFirstPaint : public QObject {
public:
    explicit QuitAtFirstPaint(QObject* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            // After the whole paint pass (children included) has reached the screen.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first_paint_ns=%lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};
