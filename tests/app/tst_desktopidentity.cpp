// SPDX-License-Identifier: MIT
// What the program tells the desktop: its application name (the class of its
// windows on X11), its menu entry's id and its icon.
//
// The icon is the program's own, at the four sizes its windows carry (the
// desktop takes larger ones from the installed theme icon), built in as raw
// pixels made from the installed PNGs, so that start-up decodes no PNG and
// loads no image format plugin. The oracle for those pixels is Qt's own PNG
// reader on the installed files.

#include "app/DesktopIdentity.h"
#include "fixtures/ProgramFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <QTest>

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64};

// The installed icon of that size, as Qt's PNG reader decodes it.
QImage installedIcon(int size)
{
    return QImage(QStringLiteral(":/packaging/%1x%1/%2.png").arg(size).arg(QLatin1StringView(kDesktopAppId)));
}

} // namespace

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

// Compiled in, so the windows have their icon wherever the program runs from;
// pixel for pixel the installed PNG, so the two cannot drift apart unseen.
void TestDesktopIdentity::theProgramCarriesItsOwnIcon()
{
    QFETCH(int, size);
    const QImage installed = installedIcon(size);
    QCOMPARE(installed.size(), QSize(size, size));
    QVERIFY(installed.hasAlphaChannel());

    const QResource builtIn(QStringLiteral(":/icons/%1x%1.rgba").arg(size));
    QVERIFY2(builtIn.isValid(), qPrintable(builtIn.fileName()));
    // Compressed, it could not be read in place; the program would leave it out.
    QCOMPARE(builtIn.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(builtIn.size(), qint64(size) * size * 4);
    const QImage pixels(builtIn.data(), size, size, QImage::Format_RGBA8888);

    // Straight alpha on both sides: a premultiplied comparison would pass
    // wrong colour under faint alpha.
    const QImage expected = installed.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb got = pixels.pixel(x, y), want = expected.pixel(x, y);
            if (got != want) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, the installed PNG's is #%4: run "
                                                "python3 scripts/icon_pixels.py after changing an icon")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got, 8, 16, QLatin1Char('0'))
                                     .arg(want, 8, 16, QLatin1Char('0'))));
            }
        }
    }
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
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            installedIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QCOMPARE(QGuiApplication::windowIcon().availableSizes(), sizes);
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"
