// SPDX-License-Identifier: MIT
// Fonts of the dialogs. Each face is a family list that starts with the classic
// Korean Windows name and falls back to fonts Debian ships. Noto CJK comes before
// Nanum: at 13 pixels Nanum's superscripts shrink to dots and "m²" reads like "m³".
#pragma once

#include <QFont>
#include <QStringList>

namespace mervalo {

enum class FontFace {
    Gulim,        ///< proportional Gothic ("굴림")
    GulimChe,     ///< fixed-pitch Gothic ("굴림체")
    DotumChe,     ///< fixed-pitch Dotum ("돋움체")
    MsSansSerif,  ///< Latin sans serif that must still carry Hangul
};

/// The family list tried in order for `face`.
QStringList FontFamilies(FontFace face);

/// A font of `face` sized in pixels (not points), so layouts keep their pixel fit.
QFont DialogFont(FontFace face, int pixelSize, bool bold = false, bool italic = false);

}  // namespace mervalo
