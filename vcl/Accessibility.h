// SPDX-License-Identifier: MIT
#pragma once

// What screen readers are told about our forms and controls, through
// QAccessible's interface factory and interfaces of our own.
//
// Qt exports a bare top-level QWidget as a filler and a QFrame as a frame,
// the role of a top-level window; a screen reader then takes the panel for
// the window, finds it never active and stays silent about every control in
// it. InstallAccessibleRoles gives the roles of the designed platform's
// windows instead: the main form is a frame, every other form (which the
// program shows modally) a dialog, a panel a pane. The string grid and the
// message boxes are left to Qt: the grid is its table view, each cell with
// its text and what it holds (the grid's model, vcl/StringGridModel.cpp,
// gives them as its accessible roles), and a message box an alert with its
// caption and text.
//
// AnnounceToScreenReaders says a text without changing anything on the
// screen: a notification object, which paints nothing, becomes showing with
// the text as its name, and screen readers speak that whatever has the
// focus. Widgets have no live regions, and Qt does not pass its own alert
// events on to the desktop's accessibility bus. Qt's bridge to Windows' UI
// Automation passes none of the notification's events on either: there the
// text goes as Qt's announcement event, which that bridge raises as a UI
// Automation notification. In the browser it goes the same way, and Qt's
// layer there (with the browser build's patches) puts it into a live region
// of the page; no notification object is made.

class QString;
class QWidget;
class TForm;

// Once, before the toolkit's application exists: a screen reader may ask for
// the application's own accessible object as soon as it does.
void InstallAccessibleRoles();

// An empty text takes the last announcement away, so that nothing stale is
// found in the form.
void AnnounceToScreenReaders(TForm *form, const QString &text);

// What a screen reader says a control shows when the control itself cannot
// say it (a paint box's drawing); empty for nothing.
void DescribeToScreenReaders(QWidget *control, const QString &text);
