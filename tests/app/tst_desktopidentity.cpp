// SPDX-License-Identifier: MIT
// What the program tells the desktop: its application name (the class of its
// windows on X11), its menu entry's id and its icon.

#include "app/DesktopIdentity.h"
#include "tests/support/ProgramFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTest>

class TestDesktopIdentity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesMatchTheMenuEntry();
    void theProgramCarriesItsOwnIcon_data();
    void theProgramCarriesItsOwnIcon();
    void windowsCarryTheIcon();
};

void TestDesktopIdentity::namesMatchTheMenuEntry()
{
    ProgramFixture program;
    IdentifyToDesktop();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("plexidor-english"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.plexidor.English"));
}

void TestDesktopIdentity::theProgramCarriesItsOwnIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

// The fallback for a program that runs from the build tree, with no icon
// theme that knows it.
void TestDesktopIdentity::theProgramCarriesItsOwnIcon()
{
    QFETCH(int, size);
    const QString path = QStringLiteral(":/icons/%1x%1/org.plexidor.English.png").arg(size);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(QImage(path).size(), QSize(size, size));
}

void TestDesktopIdentity::windowsCarryTheIcon()
{
    ProgramFixture program;
    IdentifyToDesktop();
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        const QIcon icon = window->windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(32, 32).isNull());
        QCOMPARE(icon.cacheKey(), QGuiApplication::windowIcon().cacheKey());
    }
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"
