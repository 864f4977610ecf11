// SPDX-License-Identifier: MIT
// How the windows follow the desktop's colours. The windows were drawn for a light
// system background and ask for black text; on a dark colour scheme that black would
// land on the scheme's dark backgrounds. So a window's forced text roles are black
// only while the application palette is light, and the palette's own text colours
// while it is dark. FollowDesktopPalette() applies that once and again on every
// change of the application palette (the desktop switching schemes at run time).
// The contrast helpers measure colours as WCAG does (sRGB relative luminance).
#pragma once

#include <QColor>
#include <QPalette>

#include <functional>
#include <initializer_list>

class QWidget;

namespace mervalo {

/// Contrast to aim for when choosing a colour for text. Reading needs 4.5:1, but small
/// antialiased text is drawn in thin strokes that never show the full colour: 13-pixel
/// white digits on a 4.5:1 highlight measure about 4:1 on the screen.
inline constexpr double kDrawnTextAim = 6.0;

/// Relative luminance of `colour` (0 = black, 1 = white), alpha ignored.
double Luminance(const QColor& colour);

/// WCAG contrast ratio of two colours, from 1 (equal) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

/// Whether `palette` draws light text on dark backgrounds.
bool IsDarkPalette(const QPalette& palette);

/// `colour`, made lighter (on a dark `background`) or darker (on a light one) just
/// enough to reach `minimum` contrast against it; unchanged when it already does.
QColor LegibleOn(const QColor& colour, const QColor& background, double minimum = 4.5);

/// Sets each of `textRoles` of `window`, in every colour group, to black while the
/// application palette is light and to that palette's own active colour of the role
/// while it is dark, and renews them whenever the application palette changes. The
/// selection's highlight is deepened where its text would not read on it.
/// `restyle`, when given, runs after each renewal for what a palette cannot carry
/// (painted glyphs, style sheets).
void FollowDesktopPalette(QWidget* window, std::initializer_list<QPalette::ColorRole> textRoles,
                          std::function<void()> restyle = {});

}  // namespace mervalo
