// SPDX-License-Identifier: MIT
// Which language the program speaks, and that it reaches the windows: the
// choice from the user's languages, a test catalogue's texts in the windows
// and in what a screen reader hears, Qt's own catalogue beside it, and a
// right-to-left catalogue turning the windows round but not the grid.

#include "app/Translations.h"
#include "app/Wording.h"
#include "fixtures/ProgramFixture.h"

#include <QLibraryInfo>

#include <memory>

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void firstLanguageWithACatalogue_data();
    void firstLanguageWithACatalogue();
    void desktopLanguage();
    void englishCountsInEnglish_data();
    void englishCountsInEnglish();
    void windowsSpeakTheCatalogue();
    void qtSpeaksTheSameLanguage();
    void rightToLeftCatalogueMirrorsTheWindows();

private:
    std::unique_ptr<ProgramInWordFolder> m_program;
};

namespace {

// The tests' own catalogues: a few texts in German, and a right-to-left one.
const QString kTestCatalogues = QStringLiteral(":/test-catalogues");

} // namespace

void TestTranslations::cleanup()
{
    m_program.reset();
    LoadTranslations(QLocale(QLocale::English));
}

void TestTranslations::firstLanguageWithACatalogue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language"); // empty: English

    QTest::newRow("German") << "de_DE"
                            << "de";
    QTest::newRow("a region falls back to its language: es_MX") << "es_MX"
                                                                << "es";
    QTest::newRow("Brazilian Portuguese has its own") << "pt_BR"
                                                      << "pt_BR";
    QTest::newRow("Portuguese of Portugal reads Brazilian Portuguese") << "pt_PT"
                                                                       << "pt_BR";
    QTest::newRow("so does Portuguese of Angola") << "pt_AO"
                                                  << "pt_BR";
    QTest::newRow("simplified Chinese of Singapore") << "zh_SG"
                                                     << "zh_CN";
    QTest::newRow("traditional Chinese: English") << "zh_TW"
                                                  << "";
    QTest::newRow("nor from Hong Kong") << "zh_HK"
                                        << "";
    QTest::newRow("simplified Chinese") << "zh_CN"
                                        << "zh_CN";
    QTest::newRow("Arabic of Egypt") << "ar_EG"
                                     << "ar";
    QTest::newRow("English") << "en_US"
                             << "";
    QTest::newRow("unknown: English") << "sw_KE"
                                      << "";
}

void TestTranslations::firstLanguageWithACatalogue()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(LoadTranslations(QLocale(locale)), language);
}

// The desktop's languages as the environment names them, run by CTest with
// LANGUAGE, LANG and the rest set, and the language expected in
// PLEXIDOR_EXPECTED_LANGUAGE.
void TestTranslations::desktopLanguage()
{
    if (!qEnvironmentVariableIsSet("PLEXIDOR_EXPECTED_LANGUAGE"))
        QSKIP("run with the desktop's languages set in the environment");
    QCOMPARE(LoadTranslations(), qEnvironmentVariable("PLEXIDOR_EXPECTED_LANGUAGE"));
}

// English says its counts through its own catalogue, since the source
// texts cannot say both numbers: when the learner asks for English, and when
// the program has no catalogue of the learner's languages; and not in the
// language a catalogue installed before spoke.
void TestTranslations::englishCountsInEnglish_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("British English") << "en_GB";
    QTest::newRow("a language without a catalogue") << "sw_KE";
    QTest::newRow("a region without a catalogue") << "zh_TW";
}

void TestTranslations::englishCountsInEnglish()
{
    QFETCH(QString, locale);
    QCOMPARE(LoadTranslations(QLocale(QLocale::German)), QString("de"));
    QCOMPARE(SearchAnnouncement(1), QString("1 Wort gefunden"));

    QCOMPARE(LoadTranslations(QLocale(locale)), QString());
    QCOMPARE(SearchAnnouncement(1), QString("1 word found"));
    QCOMPARE(SearchAnnouncement(2), QString("2 words found"));
}

void TestTranslations::windowsSpeakTheCatalogue()
{
    m_program
        = std::make_unique<ProgramInWordFolder>("go went gone\n", "", "", QLocale(QLocale::German), kTestCatalogues);
    QVERIFY(m_program->start());

    // Translated texts in the form, in the code and for the screen reader;
    // a text the catalogue leaves out stays English.
    QCOMPARE(Form1->Button1->text(), QString("Suchen"));
    QCOMPARE(Form1->Button5->text(), QString("Exit"));
    QCOMPARE(AccessibleText(Form1->StringGrid1, QAccessible::Name), QString("Wörter"));
    // The English words stay as they are.
    QCOMPARE(QString(Form1->StringGrid1->Cells[0][0]), QString("go"));
    QCOMPARE(QString(Form1->StringGrid1->Cells[1][0]), QString("went"));
    QCOMPARE(QString(Form1->StringGrid1->Cells[3][0]), QString("Verb"));

    WhilePracticeIsOpen([] {
        QCOMPARE(Form2->windowTitle(), QString("Übung"));
        const QString question = Form2->StaticText1->text();
        QVERIFY2(question == "Präteritum von\ngo" || question == "Partizip II von\ngo", qPrintable(question));
        AnswerPractice("gone and went", true);
        const QString heard = AccessibleText(Form2->PaintBox1, QAccessible::Description);
        QVERIFY2(
            heard == "Falsch: went. 0 von 1 richtig." || heard == "Falsch: gone. 0 von 1 richtig.", qPrintable(heard));
    });

    // A cell without text, as a screen reader hears it: beside the row that
    // says a search found nothing.
    QTest::keyClicks(Form1->Edit1, "xyz");
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(Form1->StringGrid1)->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QString("leer"));
}

// Qt's own texts (here a message box's button) come from Qt's catalogue in
// the program's language.
void TestTranslations::qtSpeaksTheSameLanguage()
{
#ifdef _WIN32
    QSKIP("Qt's catalogues lie beside the installed program, not the tests");
#endif
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        QSKIP("Qt's German catalogue is not installed");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    QCOMPARE(LoadTranslations(QLocale(QLocale::German), kTestCatalogues), QString("de"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
}

void TestTranslations::rightToLeftCatalogueMirrorsTheWindows()
{
    m_program
        = std::make_unique<ProgramInWordFolder>("go went gone\n", "", "", QLocale(QLocale::Arabic), kTestCatalogues);
    QVERIFY(m_program->start());
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Form1->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Form1->Button1->text(), QString("بحث"));
    // The English words' grid keeps its columns in their order.
    QCOMPARE(Form1->StringGrid1->layoutDirection(), Qt::LeftToRight);

    // Back in English, the windows run left to right again.
    cleanup();
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
