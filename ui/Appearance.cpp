// SPDX-License-Identifier: MIT
#include "Appearance.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cmath>
#include <utility>
#include <vector>

namespace mervalo {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Re-applies the window's text roles when the application palette changes. The
// event reaches every widget; the window's own is enough, its children inherit.
class PaletteFollower : public QObject {
public:
    PaletteFollower(QWidget* window, std::vector<QPalette::ColorRole> roles,
                    std::function<void()> restyle)
        : QObject(window), window_(window), roles_(std::move(roles)), restyle_(std::move(restyle)) {
        window->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::ApplicationPaletteChange) Apply();
        return false;
    }

private:
    void Apply() {
        const QPalette base = QApplication::palette(window_);
        QPalette pal;  // only the forced roles are set; everything else stays inherited
        const bool dark = IsDarkPalette(base);
        for (QPalette::ColorRole role : roles_)
            pal.setColor(role, dark ? base.color(QPalette::Active, role) : QColor(Qt::black));
        // Qt's own light highlight leaves white selected text at about 3.7:1; deepen
        // any highlight just enough for its text to read.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::Highlight,
                         LegibleOn(base.color(group, QPalette::Highlight),
                                   base.color(group, QPalette::HighlightedText), kDrawnTextAim));
        window_->setPalette(pal);
        if (restyle_) restyle_();
    }

    QWidget* window_;
    std::vector<QPalette::ColorRole> roles_;
    std::function<void()> restyle_;
};

}  // namespace

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& palette) {
    return Luminance(palette.color(QPalette::Active, QPalette::WindowText)) >
           Luminance(palette.color(QPalette::Active, QPalette::Window));
}

QColor LegibleOn(const QColor& colour, const QColor& background, double minimum) {
    if (ContrastRatio(colour, background) >= minimum) return colour;
    // Towards white on a dark background, towards black on a light one: mixing with
    // the end point keeps the hue while the lightness moves.
    const QColor target = Luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    const QColor from = colour.toRgb();
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        // Whole 8-bit channels, as the colour will be drawn: the check must hold for those.
        const auto mix = [t](int from, int to) { return from + qRound((to - from) * t); };
        const QColor mixed(mix(from.red(), target.red()), mix(from.green(), target.green()),
                           mix(from.blue(), target.blue()));
        if (ContrastRatio(mixed, background) >= minimum) return mixed;
    }
    return target;
}

void FollowDesktopPalette(QWidget* window, std::initializer_list<QPalette::ColorRole> textRoles,
                          std::function<void()> restyle) {
    new PaletteFollower(window, std::vector<QPalette::ColorRole>(textRoles), std::move(restyle));
}

}  // namespace mervalo
