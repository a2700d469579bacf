// SPDX-License-Identifier: MIT
#pragma once

// What differs between the platforms the program is built for in its entry
// and its windows, decided here and nowhere else in app/. Two layers below
// branch on their own, each where its platform's library differs: the word
// files' reader (words/WordFiles.cpp) opens and reads a file through each C
// library's own calls, and vcl/ hands its announcements to Qt's UI
// Automation bridge on Windows as well (vcl/Accessibility.cpp). What the program does with the words and
// the answers is the same everywhere.
//
// On Linux the windows go to a display server (X11 or Wayland) that the
// environment must name, and Qt's X11 plugin takes command-line options of
// its own. A Windows session always has its desktop, and a program built as
// a Windows GUI program has no console: started from its shortcut, whatever
// it prints goes nowhere.
//
// In the browser (Qt for WebAssembly) the windows are drawn in the page: there
// is no display to name and no command line of Qt's own. The word files are
// the site's, packed with the program and unpacked as its working directory,
// and so are the fonts: a browser gives a page no fonts of the machine's.
//
// The program's identity (application name, desktop file name, window icon)
// needs no choice: on Windows Qt keeps the desktop file name unused and has
// no icon theme, so the windows carry the program's own icon, and the
// taskbar and the shortcut take the icon built into the executable.

#include <QString>

#include <cstdio>
#include <string>

#ifdef _WIN32
inline constexpr bool kWindowsDesktop = true;
#else
inline constexpr bool kWindowsDesktop = false;
#endif
#ifdef __EMSCRIPTEN__
inline constexpr bool kBrowser = true;
#else
inline constexpr bool kBrowser = false;
#endif

// Whether a window can only open when the environment names a display.
inline constexpr bool kNeedsDisplayServer = !kWindowsDesktop && !kBrowser;
// Whether Qt takes the X11 plugin's options (-display, -geometry, -name...).
inline constexpr bool kTakesX11Options = !kWindowsDesktop && !kBrowser;

// Whether a dialog goes where its designed place lies from the main window's
// designed place, rather than to its designed place on the screen. In the
// browser the screen is the page, of whatever size the browser's window or
// the phone has: the practice window then stands over the main window as
// designed.
inline constexpr bool kDialogsPlacedFromOwner = kBrowser;

// Whether the practice window's verdict stays under the pie until the next
// answer, drawn by every paint of the panel. On the desktop a repaint shows
// the pie alone, as on the platform the program was designed on, where the
// verdict is drawn once and a repaint happens only when the window is
// uncovered. In the browser the page repaints the panel at times of its own
// choosing, right after an answer too, so a verdict drawn once would be lost
// at random.
inline constexpr bool kVerdictKeptThroughRepaints = kBrowser;

// Writes what a console program prints (its help, its version, why it
// refuses an argument) to the stream; on Windows, when the stream leads
// nowhere, shows it in a message box with the caption instead. Returns false
// when the text could not be written.
bool ShowConsoleText(const std::string &caption, const std::string &text, std::FILE *stream, bool isError);

// Marks the program as running, for as long as it runs, where the Windows
// installer and uninstaller look (a named mutex, "PlexidorEnglishRunning"):
// Windows cannot replace or remove a running program's files, so they ask
// the learner to close it first rather than stop half-way. Nothing elsewhere.
void MarkProgramRunning();

// Whether the message loop returns once the main window has closed. In the
// browser Qt's loop hands the page back at once and runs from the page's
// events, with nothing to return to: the program ends from the main
// window's close instead (EndProgram).
inline constexpr bool kMessageLoopReturns = !kBrowser;

// Ends the program with the status; returns it for main to return, where
// returning ends the program. In the browser the program is ended in place,
// so that the page hears of it and can say so rather than stay blank.
int EndProgram(int status);

// The font the program draws the language's letters in where the windows'
// designed fonts lack them (the language as LoadTranslations names it:
// "zh_CN", "ja"...). On Windows, Windows' own font for the language:
// Microsoft YaHei UI for Chinese, Yu Gothic UI for Japanese, Malgun Gothic
// for Korean, Nirmala UI for Hindi, Segoe UI for Arabic and Persian; there
// Qt would fall back to fonts chosen by the user's regional settings rather
// than the program's language (SimSun, Gulim, even MS UI Gothic for
// Chinese), and for Hindi and Arabic to the first font it lists that has the
// script. On Linux, fontconfig picks a font by the letters' script, but by
// the session's locale among the Chinese, Japanese and Korean forms of the
// Han characters: there the language's own Noto Sans CJK (SC, JP, KR) from
// fonts-noto-cjk. In the browser the fonts shipped with the site, cut down
// to the catalogues' letters: Noto Sans CJK SC, JP, KR, Noto Sans Devanagari
// for Hindi and Noto Sans Arabic for Arabic and Persian. Empty for the other
// languages.
QString LanguageFontFor(const QString &language);

// In the browser, adds the fonts shipped with the site (the folder /fonts)
// that the language (as LoadTranslations names it) is drawn in to Qt's font
// database: the designs' Liberation Sans, and the language's own font where
// LanguageFontFor names one; elsewhere the system has them. Call it before
// UseLanguageFonts.
void AddShippedFonts(const QString &language);

// Makes the language's font the first that Qt draws a letter in that the
// windows' designed fonts lack. Call it before the windows are made.
void UseLanguageFonts(const QString &language);

// Installs the catalogues of the learner's languages (LoadTranslations) and
// returns the language chosen. On Linux and Windows the system's locale
// names them (on Linux from LANGUAGE, LC_ALL, LC_MESSAGES and LANG). In the
// browser Qt's locale follows the browser's own language alone, and the page
// names the learner's languages as Linux's LANGUAGE does ("pt_BR:de", the
// first with a catalogue chosen, English ending the search): read from
// there, and Qt's locale only when the page names none.
QString LoadLearnerTranslations();

// Where Qt's own catalogues (qtbase_<lang>.qm) lie: on Linux where Qt was
// installed with them (Debian's qt6-translations-l10n); on Windows a folder
// "translations" beside the program, where none is shipped: the program's
// own catalogues say the Qt texts its windows show, in Qt's words.
QString QtCatalogueFolder();
