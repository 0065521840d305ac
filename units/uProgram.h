// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Everything the program does once its application object exists: names it
// for the desktop, gives it its icon, shows the window and runs until the
// window ends it. The program's main and the start-up benchmark both call it,
// so that the benchmark times the program as it ships.
// language is the code --language chose, or empty for the desktop's;
// clearView, whether --clear-view asked for the clear view.
int RunProgram(const QString &language = QString(), bool clearView = false);
