// SPDX-License-Identifier: MIT
#include "HelpFile.h"

namespace mervalo {

namespace {
// Keeps the help document's path in one function-local static, empty until SetHelpFile stores one.
QString& Storage() {
    static QString path;
    return path;
}
}  // namespace

void SetHelpFile(const QString& path) { Storage() = path; }
const QString& HelpFile() { return Storage(); }

}  // namespace mervalo
