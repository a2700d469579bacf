// SPDX-License-Identifier: MIT
// What the program tells the desktop: its application name (the class of its
// windows on X11), its menu entry's id and its icon.

#include "app/DesktopIdentity.h"
#include "tests/support/ProgramFixture.h"

#include <QFile>
#include <QFileInfo>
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

// Read from the menu entry as the desktop reads it: its file is named by the
// id, and it starts the program by the name that is also its windows' class.
void TestDesktopIdentity::namesMatchTheMenuEntry()
{
    QFile entry(QStringLiteral(PLEXIDOR_DESKTOP_TEMPLATE));
    QVERIFY2(entry.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(entry.fileName()));
    QString exec;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5);
    }
    QVERIFY(!exec.isEmpty());

    ProgramFixture program;
    IdentifyToDesktop();
    QCOMPARE(QCoreApplication::applicationName(), exec);
    QCOMPARE(QGuiApplication::desktopFileName() + QLatin1String(".desktop.in"), QFileInfo(entry.fileName()).fileName());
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
