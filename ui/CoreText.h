// SPDX-License-Identifier: MIT
// Texts crossing between the core and the windows: the core reads and writes UTF-8
// and takes the decimal separator as a parameter; the windows hold QString and ask
// QLocale.
#pragma once

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

namespace mervalo {

/// A core text (UTF-8) as a QString. Core messages may echo raw input: invalid bytes
/// become U+FFFD and an embedded NUL is kept as a character instead of ending the text.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The system locale's decimal separator, in UTF-8 as the core takes it.
inline std::string SystemDecimalSeparator() {
    return QLocale::system().decimalPoint().toUtf8().toStdString();
}

}  // namespace mervalo
