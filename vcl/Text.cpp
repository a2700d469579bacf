// SPDX-License-Identifier: MIT
#include "vcl/Text.h"

#include <QByteArray>

QString ToDisplayString(std::string_view bytes)
{
    // Qt's decoder shows anything that is not UTF-8 as U+FFFD.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromTypedString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}
