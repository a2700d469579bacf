// SPDX-License-Identifier: MIT
#pragma once

// The program keeps its texts as bytes, in its code page, which is UTF-8 as on
// today's Linux desktops. These two functions are the only places where bytes
// become the toolkit's text and back.

#include <QString>

#include <string>
#include <string_view>

// For display: valid UTF-8 is decoded as such; anything else is taken as
// Windows-1252, so that word files written in an older 8-bit code page read.
QString ToDisplayString(std::string_view bytes);

// Typed text as the program's bytes: UTF-8.
std::string FromTypedString(const QString &text);
