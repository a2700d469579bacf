// SPDX-License-Identifier: MIT
#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

const char kProgramName[] = PLEXIDOR_PROGRAM_NAME;
const char kDesktopAppId[] = PLEXIDOR_APP_ID;

namespace {

// Enough for a title bar and a task bar; a desktop that draws the icon larger
// takes it from the installed theme icon that the menu entry names. The
// window's icon property carries every size the icon holds, decoded to
// 32-bit pixels, and each start-up pays for building it.
constexpr int kWindowIconSizes[] = {16, 32, 48, 64};

// Each size is built in as its raw pixels, four bytes each (red, green, blue,
// alpha, not premultiplied), made from the installed PNG by
// scripts/icon_pixels.py and stored uncompressed. The image is made over them
// where they lie: decoding PNG would map libpng and zlib and an image reader,
// which scans every image format plugin's file first, for four small images.
QImage windowIconImage(int size)
{
    const QResource pixels(QStringLiteral(":/icons/%1x%1.rgba").arg(size));
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != qint64(size) * size * 4)
        return QImage();
    return QImage(pixels.data(), size, size, QImage::Format_RGBA8888);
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
        const QImage image = windowIconImage(size);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
}
