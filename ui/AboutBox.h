// SPDX-License-Identifier: MIT
// The About box: product name, version label, credit lines and two memory
// figures of the machine. showMachineMemory reads /proc/meminfo through the Qt-free
// parser (MemInfo.h) and formats its figures with the locale's separators.
#pragma once

#include <QDialog>
#include <QLocale>

#include <cstdint>
#include <optional>

#include "MemInfo.h"

class QFrame;
class QLabel;
class QPushButton;

namespace mervalo {

/// Total memory as "#,### KB": KB grouped with `locale`'s group separator even when
/// the locale would omit it ("65,536 KB"); "?" when unknown.
QString FormatPhysMem(std::optional<std::uint64_t> totalKB, const QLocale& locale);
/// Available share as "N %"; "?" when unknown.
QString FormatFreeRes(std::optional<int> availablePercent);

class AboutBox : public QDialog {
    Q_OBJECT

public:
    /// Builds the box and fills the memory figures from this machine.
    explicit AboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* PhysMem;
    QLabel* Label5;
    QLabel* FreeRes;
    QPushButton* OKButton;

    /// Writes the two memory lines from `figures`, grouping digits for `locale`.
    void ShowMemory(const MemoryFigures& figures, const QLocale& locale);

public slots:
    /// Reads /proc/meminfo and shows its figures in the system locale.
    void showMachineMemory();
    /// Closes the box with an accepted result.
    void closeBox();
};

}  // namespace mervalo
