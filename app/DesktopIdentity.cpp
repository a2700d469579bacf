// SPDX-License-Identifier: MIT
#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

const char kProgramName[] = PLEXIDOR_PROGRAM_NAME;
const char kDesktopAppId[] = PLEXIDOR_APP_ID;

namespace {

// Enough for a title bar and a task bar; a desktop that draws the icon larger
// takes it from the installed theme icon that the menu entry names. The
// window's icon property carries every size the icon holds, decoded to
// 32-bit pixels, and each start-up pays for building it.
constexpr int kWindowIconSizes[] = {16, 32, 48, 64};

// Qt's built-in PNG reader, asked for by name. Left to guess, a reader tries
// every image format plugin on the file first, and so loads them all (and
// the libraries they link) for an image only the built-in reader reads.
QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

void IdentifyToDesktop()
{
    // Set before the first window, whose WM_CLASS Qt fixes when it creates it.
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopAppId));

    // The program's own copy, without asking the icon theme first: the theme
    // lookup costs start-up memory, and where the icon is installed in a
    // theme, the desktop finds it through the menu entry anyway.
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        const QImage image
            = readPng(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(QLatin1StringView(kDesktopAppId)));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}
