// SPDX-License-Identifier: MIT
#pragma once

// The language the program speaks: the first of the user's languages, in
// their order, that the program has a catalogue for; a regional variant with
// no catalogue of its own takes its language's (es_MX speaks es, while pt_BR
// has its own), or the nearest one its learners read (pt_PT speaks pt_BR,
// zh_SG zh_CN; app/Translations.cpp says which and why). With none, the
// program speaks English, its source language.
//
// The program's catalogues are compiled into it; Qt's own (the message
// boxes' buttons, the edit box's menu) are loaded in the same language from
// where Qt's translations lie: Qt's translations folder on Linux, a
// translations folder beside the program on Windows.

#include <QLocale>
#include <QString>

// Installs the catalogues for the locale's languages into the running
// application, and returns the language of the program's catalogue chosen,
// such as "de" or "pt_BR"; empty when the program speaks English. The
// catalogues of an earlier call are replaced. Call it before the windows are
// made: they read their texts as they are built.
//
// The program's catalogues are looked for in the folder given, the program's
// own resources when it is empty; a test names a folder of its own.
QString LoadTranslations(const QLocale &locale = QLocale::system(), const QString &catalogueFolder = {});
