// SPDX-License-Identifier: MIT
#pragma once

// The engine (words/, practice/) keeps its texts as bytes in UTF-8, as on
// today's desktops; the word files are converted to it as they are read,
// whatever their encoding. The windows and this layer speak the toolkit's
// QString. These two functions are the only places where the program's texts
// cross from bytes to the toolkit's text and back: the program calls them
// where the engine's words, answers and file names meet the windows and where
// the command line's texts are written out; this layer, for a typed key (the
// key handlers see bytes) and an exception's text.

#include <QString>

#include <string>
#include <string_view>

// For display: the bytes decoded as UTF-8.
QString ToDisplayString(std::string_view bytes);

// Typed text as the program's bytes: UTF-8.
std::string FromTypedString(const QString &text);
