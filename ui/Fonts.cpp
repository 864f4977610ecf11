// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QFontDatabase>

namespace mervalo {

namespace {
// Installed by fonts-nanum; Noto Sans CJK KR stays as a last resort for machines that
// carry only that package.
QStringList WithFallbacks(QStringList families) {
    families << QStringLiteral("NanumSquare") << QStringLiteral("Noto Sans CJK KR")
             << QStringLiteral("NanumGothic");
    return families;
}
}  // namespace

QStringList GulimFamilies() {
    return WithFallbacks({QStringLiteral("굴림"), QStringLiteral("Gulim")});
}

QStringList GulimCheFamilies() {
    return WithFallbacks({QStringLiteral("굴림체"), QStringLiteral("GulimChe")});
}

QStringList DotumCheFamilies() {
    return WithFallbacks({QStringLiteral("돋움체"), QStringLiteral("DotumChe")});
}

QString FirstInstalledFamily(const QStringList& families) {
    // families() is a plain list; hasFamily() would ask fontconfig to resolve each
    // missing name as an alias.
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    return {};
}

QFont KoreanFont(const QStringList& families, int pixelSize, bool bold, bool italic) {
    QFont font;
    // Resolving the list once here spares Qt a fallback search per family at every
    // font load (a visible share of start-up); fontconfig still supplies any glyph
    // the chosen family lacks.
    if (const QString family = FirstInstalledFamily(families); !family.isEmpty())
        font.setFamily(family);
    else
        font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace mervalo
