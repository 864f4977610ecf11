// SPDX-License-Identifier: MIT
// Tooltips that wrap. Qt shows a plain-text tooltip on one line however long it is
// (a unit's definition with its note runs to 1000 pixels); these break it at blanks
// into lines no wider than kTipWidth, when it is shown, so nothing is measured before
// a tooltip is asked for.
#pragma once

#include <QString>

class QFontMetrics;
class QWidget;

namespace mervalo {

/// Widest line of a wrapped tooltip, in pixels: about 30 Hangul syllables or 60 Latin
/// letters of the tooltip font.
inline constexpr int kTipWidth = 420;

/// `text` with each blank that ends a line of at most `width` pixels in `metrics`
/// turned into a line break. A word wider than that stands on a line of its own.
QString WrappedText(const QString& text, const QFontMetrics& metrics, int width = kTipWidth);

/// Shows the tooltips of `widget` wrapped in the tooltip font: its own toolTip(), or,
/// for the viewport of an item view, the tooltip of the item under the pointer.
void WrapToolTips(QWidget* widget);

}  // namespace mervalo
