// SPDX-License-Identifier: MIT
#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QIcon>

const char kProgramName[] = PLEXIDOR_PROGRAM_NAME;
const char kDesktopAppId[] = PLEXIDOR_APP_ID;

void IdentifyToDesktop()
{
    // Set before the first window, whose WM_CLASS Qt fixes when it creates it.
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopAppId));

    const QString name = QString::fromLatin1(kDesktopAppId);
    QIcon ownIcon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        ownIcon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(name), QSize(size, size));
    QApplication::setWindowIcon(QIcon::fromTheme(name, ownIcon));
}
