// SPDX-License-Identifier: MIT
// The program's picture for window icons and the About box. The packaged
// artwork is compiled in as a resource when it is present at build time and an
// image plugin can read it; otherwise a small drawing of our own stands in.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace mervalo {

/// The program picture, `size` × `size` pixels; never null.
QPixmap ProgramPixmap(int size);

/// The program icon for window frames (16, 32 and 48 pixel renditions).
QIcon ProgramIcon();

}  // namespace mervalo
