// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCommandLine.h"
#include "uProgram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Read before the window's application object, which needs a display
    // and would take Qt's other options on its own.
    const CommandLine commandLine = ReadCommandLine(ArgumentsOf(argc, argv));
    if (commandLine.action != CommandLine::Action::Run)
        return AnswerCommandLine(commandLine, argc, argv);
    QApplication application(argc, argv);
    return RunProgram(commandLine);
}
