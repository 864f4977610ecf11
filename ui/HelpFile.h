// SPDX-License-Identifier: MIT
// Where the help document lives. Start-up fixes the path once, before the main
// window exists; the help menu reads it.
#pragma once

#include <QString>

namespace mervalo {

/// The help document's path relative to the executable's folder: the build tree
/// and an installed tree share this layout (bin/ or app/ beside share/).
inline constexpr char kHelpRelativePath[] = "../share/mervalo/help/mervalo.html";

void SetHelpFile(const QString& path);
const QString& HelpFile();

}  // namespace mervalo
