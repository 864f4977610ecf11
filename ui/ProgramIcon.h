// SPDX-License-Identifier: MIT
// The program's picture and button glyphs. The packaged artwork under data/icons
// is compiled in as resources when it is present at build time: PNG renditions of
// the program icon (readable without any image plugin), SVG glyphs (used when an
// SVG image plugin is installed). Whatever is missing has a stand-in: a small
// drawing of our own for the program icon, a style icon for a glyph.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace mervalo {

/// The program picture, `size` × `size` pixels; never null.
QPixmap ProgramPixmap(int size);

/// The program icon for window frames (16, 32 and 48 pixel renditions).
QIcon ProgramIcon();

/// The packaged button glyph `name` (e.g. "mervalo-table-switch"), or `fallback`
/// when it is not compiled in or cannot be read here.
QIcon ButtonGlyph(const char* name, const QIcon& fallback);

}  // namespace mervalo
