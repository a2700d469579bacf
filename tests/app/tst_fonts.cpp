// SPDX-License-Identifier: MIT
// Every language's texts are drawn with real glyphs, never as empty boxes:
// in the windows' fonts and the fonts Qt falls back to for a script those
// lack, which on Debian come from the font packages the program's package
// suggests (fonts-noto-cjk, fonts-noto-ui-core). A glyph Qt finds in no font
// is glyph 0 of the font it settles on. The letters a language needs come
// from its own font first: Windows' own for it there, the language's form of
// Noto Sans CJK on Linux.

#include "app/Platform.h"
#include "fixtures/ProgramFixture.h"

#include <QDir>
#include <QGlyphRun>
#include <QScopeGuard>
#include <QTextLayout>
#include <QXmlStreamReader>

namespace {

// How many of the text's glyphs no font has, as Qt lays the text out in
// the font.
int missingGlyphCount(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        missing += int(run.glyphIndexes().count(0));
    return missing;
}

// The characters of the text that no font has a glyph for, each tried alone.
QString missingGlyphs(const QString &text, const QFont &font)
{
    if (missingGlyphCount(text, font) == 0)
        return {};
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        const QString alone = QString::fromUcs4(&character, 1);
        if (!QChar::isSpace(character) && missingGlyphCount(alone, font) > 0)
            missing += alone;
    }
    return missing.isEmpty() ? QStringLiteral("some glyph") : missing;
}

// The translated texts of a catalogue, each plural form on its own.
QStringList translationsIn(const QString &path)
{
    QFile file(path);
    QStringList texts;
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (!text.isEmpty())
                texts << text;
        }
    }
    return texts;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyGlyphIsThere_data();
    void everyGlyphIsThere();
    void eachLanguageInItsOwnFont_data();
    void eachLanguageInItsOwnFont();

private:
    std::unique_ptr<ProgramFixture> m_program;
};

void TestFonts::init()
{
    // The windows' fonts, as the program sets them up.
    m_program = std::make_unique<ProgramFixture>();
}

void TestFonts::cleanup()
{
    m_program.reset();
}

void TestFonts::everyGlyphIsThere_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");

    // A word of each script that needs fonts of its own, so that the fonts
    // are checked whatever the catalogues hold yet.
    QTest::newRow("Chinese word") << "zh_CN" << QStringList {"搜索单词"};
    QTest::newRow("Japanese word") << "ja" << QStringList {"練習する、カタカナ"};
    QTest::newRow("Korean word") << "ko" << QStringList {"단어 검색"};
    QTest::newRow("Hindi word") << "hi" << QStringList {"शब्द खोजें"};
    QTest::newRow("Arabic word") << "ar" << QStringList {"ابحث عن كلمة"};
    QTest::newRow("Persian word") << "fa" << QStringList {"جستجوی واژه‌ها"};

    const QDir folder(QStringLiteral(PLEXIDOR_TRANSLATIONS_DIR));
    for (const QString &file : folder.entryList({QStringLiteral("plexidor-english_*.ts")})) {
        const QString language = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        QTest::newRow(qPrintable(language)) << language << translationsIn(folder.filePath(file));
    }
}

void TestFonts::everyGlyphIsThere()
{
#ifdef _WIN32
    QSKIP("the fonts are Windows' own, which the tests under Wine do not have");
#endif
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QStringList problems;
    const QList<QWidget *> controls {Form1->Button1, Form1->StringGrid1, Form2->StaticText1, Form2->PaintBox1};
    for (QWidget *control : controls) {
        for (const QString &text : texts) {
            const QString missing = missingGlyphs(text, control->font());
            if (!missing.isEmpty()) {
                problems << QStringLiteral("\"%1\" in %2's font %3 lacks \"%4\"")
                                .arg(text, control->objectName(), control->font().family(), missing);
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(language + ": " + problems.join(QStringLiteral("; "))));
}

void TestFonts::eachLanguageInItsOwnFont_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("windowsFont"); // empty: the designed fonts, with Qt's fallback
    QTest::addColumn<QString>("linuxFont"); // empty: the designed fonts, with fontconfig's fallback
    QTest::addColumn<QString>("text"); // a word of the language

    QTest::newRow("simplified Chinese") << "zh_CN"
                                        << "Microsoft YaHei UI"
                                        << "Noto Sans CJK SC"
                                        << "搜索单词";
    QTest::newRow("Japanese") << "ja"
                              << "Yu Gothic UI"
                              << "Noto Sans CJK JP"
                              << "単語の検索";
    QTest::newRow("Korean") << "ko"
                            << "Malgun Gothic"
                            << "Noto Sans CJK KR"
                            << "단어검색";
    QTest::newRow("Hindi") << "hi"
                           << "Nirmala UI" << QString() << "शब्द खोजें";
    QTest::newRow("Arabic") << "ar"
                            << "Segoe UI" << QString() << "ابحث";
    QTest::newRow("Persian") << "fa"
                             << "Segoe UI" << QString() << "جستجو";
    QTest::newRow("Russian") << "ru" << QString() << QString() << "Поиск";
    QTest::newRow("English") << QString() << QString() << QString() << "Search";
}

// The language's font comes first for its letters, and the designed fonts
// keep the Latin ones.
void TestFonts::eachLanguageInItsOwnFont()
{
    QFETCH(QString, language);
    QFETCH(QString, windowsFont);
    QFETCH(QString, linuxFont);
    QFETCH(QString, text);
    const QString font = kWindowsDesktop ? windowsFont : linuxFont;
    QCOMPARE(LanguageFontFor(language), font);

    const QStringList designed = QFont::substitutes("MS Sans Serif");
    const QStringList designedArial = QFont::substitutes("Arial");
    const auto restore = qScopeGuard([&] {
        QFont::removeSubstitutions("MS Sans Serif");
        QFont::insertSubstitutions("MS Sans Serif", designed);
        QFont::removeSubstitutions("Arial");
        QFont::insertSubstitutions("Arial", designedArial);
    });
    UseLanguageFonts(language);
    if (font.isEmpty()) {
        QCOMPARE(QFont::substitutes("MS Sans Serif"), designed);
        return;
    }
    // Qt keeps the names in lower case.
    QCOMPARE(QFont::substitutes("MS Sans Serif").value(1), font.toLower());
    QCOMPARE(QFont::substitutes("Arial").value(1), font.toLower());
#ifndef _WIN32
    // Drawn so: the word in the language's font, "Search" still in the
    // designed one.
    // At a size of its own: Qt keeps the fonts it once fell back to for a
    // size, and another row may have made them before this substitution.
    static int size = 20;
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(++size);
    const auto familiesOf = [&windowFont](const QString &words) {
        QTextLayout layout(words, windowFont);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun &run : layout.glyphRuns())
            families << run.rawFont().familyName();
        return families;
    };
    QCOMPARE(familiesOf(text), QStringList {font});
    QCOMPARE(familiesOf(QStringLiteral("Search")).value(0).toLower(), QStringLiteral("liberation sans"));
#endif
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
