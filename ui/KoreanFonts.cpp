// SPDX-License-Identifier: MIT
#include "KoreanFonts.h"

namespace mervalo {

// Maps a face to family names in order of preference; DialogFont passes the whole list to Qt,
// which moves on to a later name when an earlier one is not installed.
QStringList FontFamilies(FontFace face) {
    switch (face) {
    case FontFace::Gulim:
        return {QStringLiteral("굴림"), QStringLiteral("Gulim"), QStringLiteral("Noto Sans CJK KR"),
                QStringLiteral("NanumGothic")};
    case FontFace::GulimChe:
        return {QStringLiteral("굴림체"), QStringLiteral("GulimChe"),
                QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("NanumGothicCoding")};
    case FontFace::DotumChe:
        return {QStringLiteral("돋움체"), QStringLiteral("DotumChe"),
                QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("NanumGothicCoding")};
    case FontFace::MsSansSerif:
        return {QStringLiteral("MS Sans Serif"), QStringLiteral("Noto Sans CJK KR"),
                QStringLiteral("NanumGothic")};
    }
    // Reached only by a value outside the enumerators. DialogFont calls first() on the list, so a
    // new face needs its own non-empty case above.
    return {};
}

QFont DialogFont(FontFace face, int pixelSize, bool bold, bool italic) {
    QFont font;
    const QStringList families = FontFamilies(face);
    font.setFamily(families.first());
    // Must come after setFamily(), which in Qt 6 replaces the whole list with its single name and
    // would drop the fallbacks.
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace mervalo
