// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

namespace mervalo {

namespace {

// Resource paths of the packaged artwork (see ui/CMakeLists.txt).
QString PngPath(int size) {
    // One arg() call replaces both %1 marks: 48 gives ":/mervalo/icons/48x48/mervalo.png".
    return QStringLiteral(":/mervalo/icons/%1x%1/mervalo.png").arg(size);
}
// Must stay in ascending order: ProgramPixmap takes the first readable entry that is large enough.
constexpr int kPngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// A null image means the resource is absent or no plugin decodes it; callers test for that and go
// on to their next choice.
QImage ReadImage(const QString& path, int size) {
    QImageReader reader(path);
    if (!reader.canRead())
        return {};
    // A vector picture is rendered straight at the asked size, which keeps it sharp. Other formats
    // come back at their stored size and are left to Scaled.
    if (reader.format() == "svg")
        reader.setScaledSize(QSize(size, size));
    return reader.read();
}

// A ruler under a two-way arrow: measuring and converting.
QPixmap DrawnPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 32 × 32 grid; a 48 pixel pixmap draws them at a factor of
    // 1.5.
    p.scale(size / 32.0, size / 32.0);

    QLinearGradient face(0, 0, 0, 32);
    face.setColorAt(0, QColor(0x2f, 0x6d, 0xb5));
    face.setColorAt(1, QColor(0x1b, 0x3f, 0x73));
    p.setPen(QPen(QColor(0x12, 0x2a, 0x4d), 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);

    // Ruler with ticks along the lower half.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xd0, 0x3f));
    p.drawRect(QRectF(5, 19, 22, 7));
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    for (int i = 0; i <= 5; ++i) {
        // Six ticks run from 6.5 to 25.5, inside the ruler's 5 to 27. The first and last (i = 0
        // and 5) reach down to 24, the others to 22.
        const qreal x = 6.5 + i * 3.8;
        p.drawLine(QPointF(x, 19), QPointF(x, i % 5 == 0 ? 24 : 22));
    }

    // Two-way arrow above it.
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(8, 11), QPointF(24, 11));
    p.drawPolyline(QPolygonF({QPointF(12, 7), QPointF(8, 11), QPointF(12, 15)}));
    p.drawPolyline(QPolygonF({QPointF(20, 7), QPointF(24, 11), QPointF(20, 15)}));
    return pixmap;
}

QPixmap Scaled(const QImage& image, int size) {
    if (image.width() == size && image.height() == size)
        return QPixmap::fromImage(image);
    return QPixmap::fromImage(
        image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// For size 40 the 48 pixel PNG is tried first, then 64, 128 and 256, then the SVG. Above 256 the
// loop reads nothing, so the SVG gets its chance before the 256 PNG is enlarged. The drawing needs
// no resource, so it ends the chain.
QPixmap ProgramPixmap(int size) {
    // The smallest rendition at least as large as asked scales down cleanly.
    for (int png : kPngSizes)
        if (png >= size)
            if (const QImage image = ReadImage(PngPath(png), size); !image.isNull())
                return Scaled(image, size);
    for (const QString& path : {QStringLiteral(":/mervalo/icons/mervalo.svg"), PngPath(256)})
        if (const QImage image = ReadImage(path, size); !image.isNull())
            return Scaled(image, size);
    return DrawnPixmap(size);
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is resolved on its own, so one may come from a PNG while another falls back to the
    // drawing.
    for (int size : {16, 32, 48})
        icon.addPixmap(ProgramPixmap(size));
    return icon;
}

// Glyphs are read at 16 pixels. `name` goes into the resource path as Latin-1, without folder or
// extension.
QIcon ButtonGlyph(const char* name, const QIcon& fallback) {
    const QImage image =
        ReadImage(QStringLiteral(":/mervalo/icons/%1.svg").arg(QLatin1String(name)), 16);
    return image.isNull() ? fallback : QIcon(QPixmap::fromImage(image));
}

}  // namespace mervalo
