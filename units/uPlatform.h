// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLocale;
class QWidget;

// Where a desktop and a browser tab differ for the program. A desktop
// (Linux, Windows) has the faces the layout names, shows the window where
// the layout puts it, lets Qt's accessibility reach its screen readers and
// ends a program that asks: its part is uDesktop.cpp. A browser draws the window on one canvas
// of a web page, which stands in for all of that: its part is uPage.cpp.
// The build compiles the part of its platform only.

// Gives the application the faces the window's layout names where the
// platform has none of its own (the browser), so that every caption looks
// as on the desktop. Called once, before the first window is built.
void InstallLayoutFonts();

// Shows a top-level window as the program shows its own, so that the tests'
// windows open as the pupil's does.
void ShowProgramWindow(QWidget &window);

// Lets screen readers follow the shown window where Qt's accessibility does
// not reach them (the browser), in the window's language.
void ReachScreenReaders(QWidget &window, const QLocale &language);

// Whether the window zooms itself with Ctrl+plus and Ctrl+minus: on a
// desktop; in a browser the page's own zoom does, sharp, and the keys are
// left to it.
bool WindowZooms();

// Whether the pupil's system asks for strong contrast, so that the window
// starts in the clear view: Windows in its high-contrast mode; a browser
// whose page prefers more contrast or forces its colours (prefers-contrast:
// more, forced-colors: active), or whose address asks (?view=clear). Linux
// desktops keep their contrast setting where Qt 6.4 does not read it; there
// the desktop entry's action and the start option serve. Read at the start.
bool SystemAsksForClearView();

// Ends the program, as Escape in an answer box does. A browser tab cannot
// end a program: there the lesson ends instead, the window closes and the
// page says so, with a way to start again.
void EndProgram();
