// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the command line asks of the program. It takes --language,
// --clear-view, --zoom, --help and --version, and of Qt's own options only those that choose how the
// window is drawn, which administrators and tests use: -platform, -style
// (each with a plug-in's name) and -reverse. Every other option of Qt's is
// refused with the unknown ones: several read a file (-stylesheet,
// -qwindowicon) or load code (-plugin, -platformpluginpath), and the
// program reads no files. Qt's options take one dash or two.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    // The language --language chose, empty for the desktop's.
    QString language;
    // --clear-view: the window starts in the clear view.
    bool clearView = false;
    // --zoom: the window's size in percent, 100 (as the layout draws it) to 300.
    int zoom = 100;
    // Why the command line is refused, in the window's language.
    QString error;
};

// Reads the arguments, the program's name first. Needs no application
// object: the answer to --help must not wait for a display. The language
// codes are those of the window's languages (WindowLanguages()).
CommandLine ReadCommandLine(const QStringList &arguments);

// The arguments as main() got them.
QStringList ArgumentsOf(int argc, char *argv[]);

// Prints what --help, --version or a refused command line asks for, in the
// language the window would speak, and returns the program's exit status:
// 0, or 2 for a command line it does not take. Makes an application object
// of its own that needs no display; main() calls it before the window's.
int AnswerCommandLine(const CommandLine &commandLine, int argc, char *argv[]);
