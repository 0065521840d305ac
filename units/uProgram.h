// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Everything the program does once its application object exists: names it
// for the desktop, gives it its icon, shows the window and runs until the
// window ends it. The program's main and the start-up benchmark both call it,
// so that the benchmark times the program as it ships.
// language is the code --language chose, or empty for the desktop's.
int RunProgram(const QString &language = QString());

class QWidget;

// Shows a top-level window as the program shows its own, so that the tests'
// windows open as the pupil's does.
void ShowProgramWindow(QWidget &window);

// Ends the program, as Escape in an answer box does. A browser tab cannot
// end a program: there the lesson ends instead, the window closes and the
// page says so, with a way to start again.
void EndProgram();

// Gives the application the faces the window's layout names where the
// platform has none of its own (the browser), so that every caption looks
// as on the desktop; elsewhere the system's fonts serve and this does
// nothing. Called once, before the first window is built.
void InstallLayoutFonts();
