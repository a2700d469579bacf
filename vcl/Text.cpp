// SPDX-License-Identifier: MIT
#include "vcl/Text.h"

#include <QByteArray>
#include <QByteArrayView>

QString ToDisplayString(std::string_view bytes)
{
    // Qt's decoder shows anything that is not UTF-8 as U+FFFD.
    return QString::fromUtf8(QByteArrayView(bytes));
}

std::string FromTypedString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}
