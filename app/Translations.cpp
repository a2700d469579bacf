// SPDX-License-Identifier: MIT
#include "app/Translations.h"

#include "app/Platform.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <utility>

namespace {

// Where qt_add_lrelease's catalogues lie among the program's resources
// (app/CMakeLists.txt).
const QString kCatalogueFolder = QStringLiteral(":/i18n");

// The right-to-left languages' catalogues set this to "RTL", and Qt then lays
// out every window from the right; Qt reads it from the catalogues itself
// (falling back to this entry, which carries no disambiguation, from its own
// that does). It is named here so that it is in every catalogue, since Qt
// ships no catalogue of its own for some of the program's languages.
//: Write RTL here if your language is written from right to left, LTR
//: otherwise: the program's windows are then laid out from that side.
[[maybe_unused]] const char *const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Qt's own texts that the program's windows show: the message boxes' button
// and the search and answer boxes' context menu. Qt's catalogue of the
// language says them where Debian ships one (it is loaded after the
// program's, so its words win); for the languages it lacks, the program's
// catalogue says them in the same contexts, where Qt looks them up.
//: The button of the program's message boxes (Help, About, File error).
[[maybe_unused]] const char *const kQtOk = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");
//: The context menu of the search box and of the answer box; & marks the
//: letter that chooses the entry from the keyboard.
[[maybe_unused]] const char *const kQtMenu[] = {QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"), QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"), QT_TRANSLATE_NOOP("QLineEdit", "Select All")};

// A language's nearest catalogue where it has none of its own and its
// learners would read that one before English: Portuguese of Portugal,
// Angola or Mozambique reads Brazilian Portuguese easily (the grammar terms
// are the same), and Chinese in simplified characters (Singapore, Malaysia)
// reads the simplified Chinese of China. Chinese in traditional characters
// (Taiwan, Hong Kong, Macau) is left to English: its readers meet the
// simplified forms as another norm, with other words for the computer's
// things (搜索 for 搜尋), and there English is a school language. Nor does a
// language borrow from a neighbour with a catalogue (Ukrainian from Russian,
// Malay from Indonesian): that is for the learner's own list of languages
// to say. A name matches its key whole or followed by a region.
const std::pair<QLatin1StringView, QLatin1StringView> kNearestCatalogues[] = {
    {QLatin1StringView("pt"), QLatin1StringView("pt_BR")}, {QLatin1StringView("zh_Hans"), QLatin1StringView("zh_CN")}};

QString nearestCatalogue(const QString &language)
{
    for (const auto &[name, nearest] : kNearestCatalogues) {
        if (language == name || language.startsWith(name + QLatin1Char('_')))
            return nearest;
    }
    return {};
}

// The catalogue names to try for one of the user's languages, such as
// "pt-Latn-PT": its full name, then shorter ones down to the language alone
// (as Qt walks it), then its nearest catalogue.
QStringList catalogueNamesFor(QString language)
{
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    for (QString name = language; !name.isEmpty();
         name.truncate(std::max<qsizetype>(name.lastIndexOf(QLatin1Char('_')), 0)))
        names << name;
    const QString nearest = nearestCatalogue(language);
    if (!nearest.isEmpty())
        names << nearest;
    return names;
}

// The catalogues installed by the last call, which the next one replaces.
QList<QPointer<QTranslator>> installed;

void install(QTranslator *translator)
{
    QCoreApplication::installTranslator(translator);
    installed.append(translator);
}

} // namespace

QString LoadTranslations(const QLocale &locale, const QString &catalogueFolder)
{
    const QString folder = catalogueFolder.isEmpty() ? kCatalogueFolder : catalogueFolder;
    // A translator's end uninstalls it.
    for (const QPointer<QTranslator> &translator : std::as_const(installed))
        delete translator.data();
    installed.clear();

    QCoreApplication *application = QCoreApplication::instance();
    // Owned by the application, so that they end with it at the latest.
    auto *program = new QTranslator(application);
    // Walks the locale's languages in order, each from its full name down to
    // its language alone and then to its nearest catalogue, and takes the
    // first catalogue found. With none of them, English: its catalogue holds
    // only the plural forms of the texts with a count in them, which the
    // source texts cannot say.
    bool loaded = false;
    for (const QString &language : locale.uiLanguages()) {
        for (const QString &name : catalogueNamesFor(language)) {
            loaded = program->load(QStringLiteral("plexidor-english_") + name, folder);
            if (loaded)
                break;
        }
        if (loaded)
            break;
    }
    if (!loaded && !program->load(QStringLiteral("plexidor-english_en"), folder)) {
        delete program;
        return {};
    }
    const QString language = program->language();
    install(program);
    if (language == QLatin1String("en"))
        return {};

    auto *qt = new QTranslator(application);
    if (qt->load(QStringLiteral("qtbase_") + language, QtCatalogueFolder()))
        install(qt);
    else
        delete qt;
    return language;
}
