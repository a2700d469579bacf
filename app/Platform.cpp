// SPDX-License-Identifier: MIT
#include "app/Platform.h"

#include "app/Translations.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QStringList>

#include <algorithm>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef _WIN32
#include <io.h>
#include <windows.h>

namespace {

// A GUI program started from a shortcut or Explorer has no standard handles;
// started from a console with its output redirected, or by another program
// through pipes, it has them.
bool leadsSomewhere(std::FILE *stream)
{
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) >= 0;
}

std::wstring wide(const std::string &text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length);
    return result;
}

} // namespace
#endif

bool ShowConsoleText(const std::string &caption, const std::string &text, std::FILE *stream, bool isError)
{
#ifdef _WIN32
    if (!leadsSomewhere(stream)) {
        const UINT icon = isError ? MB_ICONERROR : MB_ICONINFORMATION;
        return MessageBoxW(nullptr, wide(text).c_str(), wide(caption).c_str(), MB_OK | icon) != 0;
    }
#else
    (void)caption;
    (void)isError;
#endif
    std::fputs(text.c_str(), stream);
    return std::fflush(stream) == 0 && !std::ferror(stream);
}

void MarkProgramRunning()
{
#ifdef _WIN32
    // The handles stay open until the process ends, however it ends; Windows
    // then removes the mutexes. In the session's own namespace, where setup
    // run by the learner looks, and in the global one, which setup run in
    // another session sees too (a deployment tool's, as the system account,
    // installing for all users). Where the global one cannot be made, the
    // session's own still says it.
    CreateMutexW(nullptr, FALSE, L"PlexidorEnglishRunning");
    CreateMutexW(nullptr, FALSE, L"Global\\PlexidorEnglishRunning");
#endif
}

int EndProgram(int status)
{
#ifdef __EMSCRIPTEN__
    emscripten_force_exit(status);
#endif
    return status;
}

namespace {

struct LanguageFont
{
    const char *language;
    const char *family;
    // In the browser, the file in the site's /fonts folder, as
    // scripts/web_fonts.py names it.
    const char *file = nullptr;
};

const LanguageFont kWindowsFonts[] = {{"zh_CN", "Microsoft YaHei UI"}, {"ja", "Yu Gothic UI"}, {"ko", "Malgun Gothic"},
    {"hi", "Nirmala UI"}, {"ar", "Segoe UI"}, {"fa", "Segoe UI"}};
const LanguageFont kLinuxFonts[]
    = {{"zh_CN", "Noto Sans CJK SC"}, {"ja", "Noto Sans CJK JP"}, {"ko", "Noto Sans CJK KR"}};
const LanguageFont kBrowserFonts[] = {{"zh_CN", "Noto Sans CJK SC", "NotoSansCJKSC.otf"},
    {"ja", "Noto Sans CJK JP", "NotoSansCJKJP.otf"}, {"ko", "Noto Sans CJK KR", "NotoSansCJKKR.otf"},
    {"hi", "Noto Sans Devanagari", "NotoSansDevanagari-Regular.ttf"},
    {"ar", "Noto Sans Arabic", "NotoSansArabic-Regular.ttf"}, {"fa", "Noto Sans Arabic", "NotoSansArabic-Regular.ttf"}};

// The language's own font on this platform, or none where the designed
// fonts draw its letters.
const LanguageFont *LanguageFontOf(const QString &language)
{
    const auto find = [&language](const auto &table) -> const LanguageFont * {
        for (const LanguageFont &font : table) {
            if (language == QLatin1String(font.language))
                return &font;
        }
        return nullptr;
    };
    if (kBrowser)
        return find(kBrowserFonts);
    return kWindowsDesktop ? find(kWindowsFonts) : find(kLinuxFonts);
}

} // namespace

QString LanguageFontFor(const QString &language)
{
    const LanguageFont *font = LanguageFontOf(language);
    return font ? QString::fromLatin1(font->family) : QString();
}

void AddShippedFonts(const QString &language)
{
    if (!kBrowser)
        return;
    // Each font added is read and parsed before the first window shows, and
    // the windows show only the design's letters and the chosen language's:
    // the other languages' fonts are left in the folder.
    const QString folder = QStringLiteral("/fonts/");
    QFontDatabase::addApplicationFont(folder + QStringLiteral("LiberationSans-Regular.ttf"));
    if (const LanguageFont *font = LanguageFontOf(language))
        QFontDatabase::addApplicationFont(folder + QLatin1String(font->file));
}

void UseLanguageFonts(const QString &language)
{
    const QString font = LanguageFontFor(language);
    if (font.isEmpty())
        return;
    // The windows' designed fonts. Qt draws a letter that a family lacks in
    // the first of its substitutes that has it; the first substitute,
    // Liberation Sans, stays first, since the designs are measured in its
    // Latin letters.
    for (const QString &family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}) {
        QStringList substitutes = QFont::substitutes(family);
        // Qt keeps the names in lower case.
        substitutes.removeIf([&font](const QString &name) { return name.compare(font, Qt::CaseInsensitive) == 0; });
        substitutes.insert(std::min<qsizetype>(1, substitutes.size()), font);
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, substitutes);
    }
}

QString LoadLearnerTranslations()
{
    if (kBrowser) {
        const QStringList languages = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString &name : languages) {
            const QLocale locale(name);
            const QString language = LoadTranslations(locale);
            if (!language.isEmpty() || locale.language() == QLocale::English)
                return language;
        }
    }
    return LoadTranslations();
}

QString QtCatalogueFolder()
{
    if (kWindowsDesktop)
        return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
