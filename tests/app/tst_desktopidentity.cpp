// SPDX-License-Identifier: MIT
// What the program tells the desktop: its application name (the class of its
// windows on X11), its menu entry's id and its icon.
//
// The icon is the program's own, at the four sizes its windows carry (the
// desktop takes larger ones from the installed theme icon), read without the
// image format plugins: each size is put into the window's icon property at
// start-up, and guessing a format loads every plugin, both at a cost in
// start-up time and memory.

#include "app/DesktopIdentity.h"
#include "tests/support/ProgramFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

namespace {
constexpr int kIconSizes[] = {16, 32, 48, 64};
}

class TestDesktopIdentity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First: a plugin loaded by any later case stays loaded.
    void theIconIsReadWithoutImagePlugins();
    void namesMatchTheMenuEntry();
    void theProgramCarriesItsOwnIcon_data();
    void theProgramCarriesItsOwnIcon();
    void windowsCarryTheIcon();
};

void TestDesktopIdentity::theIconIsReadWithoutImagePlugins()
{
#ifndef Q_OS_LINUX
    QSKIP("reads the libraries the process has loaded from /proc");
#endif
    ProgramFixture program;
    IdentifyToDesktop();
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QByteArrayList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QByteArray path = line.mid(line.lastIndexOf(' ') + 1);
        if (path.contains("/imageformats/") && !plugins.contains(path))
            plugins << path;
    }
    QVERIFY2(plugins.isEmpty(), plugins.join(", ").constData());
}

// The menu entry's file is named by the id the program gives the desktop.
// The entry names the program by its installed path and the windows' class
// as configured at install time, so the package test checks those on the
// installed entry and on a real window's WM_CLASS.
void TestDesktopIdentity::namesMatchTheMenuEntry()
{
    const QFileInfo entry(QStringLiteral(PLEXIDOR_DESKTOP_TEMPLATE));
    QVERIFY2(entry.isFile(), qPrintable(entry.filePath()));

    ProgramFixture program;
    IdentifyToDesktop();
    QCOMPARE(QGuiApplication::desktopFileName() + QLatin1String(".desktop.in"), entry.fileName());
}

void TestDesktopIdentity::theProgramCarriesItsOwnIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : kIconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

// Compiled in, so the windows have their icon wherever the program runs from.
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
    // Each size as drawn, not scaled from another.
    QList<QSize> sizes;
    for (const int size : kIconSizes) {
        sizes << QSize(size, size);
        const QImage drawn = QGuiApplication::windowIcon().pixmap(QSize(size, size)).toImage();
        const QImage file(QStringLiteral(":/icons/%1x%1/org.plexidor.English.png").arg(size));
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QCOMPARE(QGuiApplication::windowIcon().availableSizes(), sizes);
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"
