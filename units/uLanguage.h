// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The language the window speaks, from the desktop's languages in their
// order of preference (QLocale::uiLanguages()): the first that is Polish,
// the language the program is written in, or that has a translation. With
// neither, the window stays Polish.
QLocale WindowLanguage(const QStringList &uiLanguages);

// The desktop's languages with the one the command line chose, if any,
// first: "--language uk" starts the Ukrainian window on a computer set to
// Polish, as the menu entries for each language do.
QStringList PreferredLanguages(const QString &chosen, const QStringList &uiLanguages);

// The codes of the languages the window speaks: Polish, then those it has
// a translation for ("pl", "en", "uk").
QStringList WindowLanguages();

// Installs the program's translation and Qt's own (the edit boxes' context
// menu) for the language, where they exist; the translators are children of
// the application. Called before the window is built, which reads them once.
void InstallTranslations(QCoreApplication &application, const QLocale &language);
