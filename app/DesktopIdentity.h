// SPDX-License-Identifier: MIT
#pragma once

// Tells the desktop which program the windows belong to, so that the task
// bar shows the program's icon and matches its windows to the menu entry:
// - the application name, which Qt makes the class part of WM_CLASS on X11;
//   the menu entry names it as its StartupWMClass;
// - the desktop file name, which becomes the app id on Wayland;
// - the windows' icon: the program's own copy, at 16 to 64 pixels; the
//   desktop draws larger sizes from the installed theme icon that the menu
//   entry names.
// Call once the application object is initialised, before the first window.

// "plexidor-english" and "org.plexidor.English", as the build names them.
extern const char kProgramName[];
extern const char kDesktopAppId[];

void IdentifyToDesktop();
