// SPDX-License-Identifier: MIT
#include "Calculator.h"

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace mervalo {

namespace {

ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}

}  // namespace

QStringList CalculatorPrograms() {
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("qalculate-qt"),     QStringLiteral("qalculate-gtk"),
            QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
            QStringLiteral("speedcrunch"),      QStringLiteral("xcalc")};
}

QString StartCalculator(const QStringList& programs) {
    for (const QString& name : programs) {
        // Our own PATH lookup: exec would fall back to a built-in search path when
        // PATH is empty, and a program that is not on PATH should not start.
        const QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            continue;
        if (QProcess::startDetached(path, {}))
            return path;
    }
    return {};
}

void SetUpCalculatorWarning(QMessageBox& box) {
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Warning"));
    box.setText(QStringLiteral("메모리가 부족하거나") + QStringLiteral("\n\n") +
                QStringLiteral("계산기파일이 없습니다.."));
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    // Fixed text: a loaded Qt translation would otherwise rename the button.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
}

void SetCalculatorWarningRunner(ModalRunner runner) { Runner() = std::move(runner); }

bool LaunchCalculator(QWidget* parent) {
    if (!StartCalculator().isEmpty())
        return true;
    // A stack object: the parent never deletes it, and it is gone when this returns.
    QMessageBox box(parent);
    SetUpCalculatorWarning(box);
    if (Runner())
        Runner()(box);
    else
        box.exec();
    return false;
}

}  // namespace mervalo
