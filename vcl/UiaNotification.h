// SPDX-License-Identifier: MIT
#pragma once

// Windows' way of saying a text without changing the screen: a UI Automation
// notification event, which Narrator, NVDA and JAWS speak whatever has the
// focus. Qt 6.4's UI Automation bridge passes none of the events that
// AnnounceToScreenReaders sends for its notification object on to Windows,
// so the text is raised here, on the form's own window.
//
// The function is resolved from UIAutomationCore.dll when first needed: a
// Windows without it (or without notifications, before Windows 10 1709)
// runs as before and stays silent. Nothing is raised on Qt's other
// platforms (offscreen), whose window ids are no Windows windows.
//
// Elsewhere this is nothing: the announcement object alone reaches the
// desktop's accessibility bus.

class QString;
class QWidget;

#ifdef _WIN32
void RaiseUiaNotification(QWidget *form, const QString &text);
#else
inline void RaiseUiaNotification(QWidget *, const QString &)
{ }
#endif
