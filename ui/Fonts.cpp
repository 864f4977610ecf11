// SPDX-License-Identifier: MIT
#include "Fonts.h"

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

QFont KoreanFont(const QStringList& families, int pixelSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace mervalo
