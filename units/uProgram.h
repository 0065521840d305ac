// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "uCommandLine.h"

// Everything the program does once its application object exists: names it
// for the desktop, gives it its icon, shows the window and runs until the
// window ends it. The program's main and the start-up benchmark both call it,
// so that the benchmark times the program as it ships.
// The command line chose the window's language (or the desktop's), and
// whether it starts in the clear view or larger.
int RunProgram(const CommandLine &commandLine = {});
