// SPDX-License-Identifier: MIT
#pragma once

// Another program taking the keyboard and giving it back, as the window
// system would tell the application. Qt 6.5 deprecates
// QApplication::setActiveWindow() for QWidget::activateWindow(), which only
// asks the window system and cannot leave no window active; on the offscreen
// platform there is no other program to switch to, so the application is
// told directly.

#include <QApplication>
#include <QWidget>

inline void SwitchAwayAndBackTo(QWidget *window)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}
