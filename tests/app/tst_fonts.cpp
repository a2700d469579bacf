// SPDX-License-Identifier: MIT
// Every language's texts are drawn with real glyphs, never as empty boxes:
// in the windows' fonts and the fonts Qt falls back to for a script those
// lack, which on Debian come from the font packages the program's package
// suggests (fonts-noto-cjk, fonts-noto-ui-core). A glyph Qt finds in no font
// is glyph 0 of the font it settles on. On Windows each language's letters
// come from Windows' own font for it.

#include "app/Platform.h"
#include "fixtures/ProgramFixture.h"

#include <QDir>
#include <QGlyphRun>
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
    void windowsDrawsEachLanguageInItsOwnFont_data();
    void windowsDrawsEachLanguageInItsOwnFont();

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

void TestFonts::windowsDrawsEachLanguageInItsOwnFont_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("font"); // empty: the designed fonts have its letters
    QTest::newRow("simplified Chinese") << "zh_CN"
                                        << "Microsoft YaHei UI";
    QTest::newRow("Japanese") << "ja"
                              << "Yu Gothic UI";
    QTest::newRow("Korean") << "ko"
                            << "Malgun Gothic";
    QTest::newRow("Hindi") << "hi"
                           << "Nirmala UI";
    QTest::newRow("Arabic") << "ar"
                            << "Segoe UI";
    QTest::newRow("Persian") << "fa"
                             << "Segoe UI";
    QTest::newRow("Russian") << "ru" << QString();
    QTest::newRow("Vietnamese") << "vi" << QString();
    QTest::newRow("English") << QString() << QString();
}

void TestFonts::windowsDrawsEachLanguageInItsOwnFont()
{
    QFETCH(QString, language);
    QFETCH(QString, font);
    QCOMPARE(WindowsUiFontFor(language), font);
#ifdef _WIN32
    // Asked first for a letter the designed fonts lack.
    UseLanguageFonts(language);
    if (!font.isEmpty()) {
        QCOMPARE(QFont::substitutes("MS Sans Serif").value(0), font);
        QCOMPARE(QFont::substitutes("Arial").value(0), font);
    }
#endif
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
