// SPDX-License-Identifier: MIT
#pragma once

// The program keeps its texts as bytes in UTF-8, as on today's desktops; the
// word files are converted to it as they are read, whatever their encoding.
// These two functions are the only places where bytes become the toolkit's
// text and back.

#include <QString>

#include <string>
#include <string_view>

// For display: the bytes decoded as UTF-8.
QString ToDisplayString(std::string_view bytes);

// Typed text as the program's bytes: UTF-8.
std::string FromTypedString(const QString &text);
