// SPDX-License-Identifier: MIT
// The window fonts. The forms name the Windows Korean faces 굴림, 굴림체 and 돋움체;
// each family list starts with those names (and their Latin aliases) so a machine that
// has them uses them, then falls back to installed Korean fonts. NanumSquare comes
// first among the fallbacks: it covers every label and caption, its superscripts keep
// "m²" apart from "m³" at 13 px, and its line is only 14 px high at that size.
#pragma once

#include <QFont>
#include <QStringList>

namespace mervalo {

/// The families tried for "굴림", most wanted first.
QStringList GulimFamilies();
/// The families tried for "굴림체".
QStringList GulimCheFamilies();
/// The families tried for "돋움체".
QStringList DotumCheFamilies();

/// The first family of `families` installed on this machine, or an empty string.
QString FirstInstalledFamily(const QStringList& families);

/// A font of the given family list, `pixelSize` pixels high.
QFont KoreanFont(const QStringList& families, int pixelSize, bool bold = false,
                 bool italic = false);

}  // namespace mervalo
