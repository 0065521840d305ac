// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLanguage.h"

#include "zorvikconfig.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Where the build puts the compiled translations among the resources.
const QString TranslationsFolder = QStringLiteral(":/i18n");

bool LoadProgramTranslation(QTranslator &translator, const QLocale &language)
{
    return translator.load(language, QStringLiteral("zorvik"), QStringLiteral("_"), TranslationsFolder);
}

// Qt's own texts come with the system's Qt where it has them (Debian's
// qt6-translations-l10n). The static Windows program has no such folder;
// its build puts Qt's translations into the resources beside the program's.
bool LoadToolkitTranslation(QTranslator &translator, const QLocale &language)
{
    const QString name = QStringLiteral("qtbase");
    const QString prefix = QStringLiteral("_");
    return translator.load(language, name, prefix, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || translator.load(language, name, prefix, TranslationsFolder);
}

} // namespace

QLocale WindowLanguage(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QLocale language(name);
        // Polish needs no translation; stopping here keeps a Polish pupil
        // who also reads English on the Polish window.
        if (language.language() == QLocale::Polish)
            return language;
        QTranslator translator;
        if (language.language() != QLocale::C && LoadProgramTranslation(translator, language))
            return language;
    }
    return QLocale(QLocale::Polish, QLocale::Poland);
}

QStringList PreferredLanguages(const QString &chosen, const QStringList &uiLanguages)
{
    QStringList languages = uiLanguages;
    if (!chosen.isEmpty())
        languages.prepend(chosen);
    return languages;
}

QStringList WindowLanguages()
{
    // From the build, which knows the translations: a look into the
    // resources would cost every start of the program a megabyte.
    return QString::fromLatin1(ZorvikConfig::Languages).split(QLatin1Char(' '));
}

void InstallTranslations(QCoreApplication &application, const QLocale &language)
{
    auto program = std::make_unique<QTranslator>(&application);
    if (language.language() != QLocale::Polish && LoadProgramTranslation(*program, language))
        QCoreApplication::installTranslator(program.release());
    auto toolkit = std::make_unique<QTranslator>(&application);
    if (LoadToolkitTranslation(*toolkit, language))
        QCoreApplication::installTranslator(toolkit.release());
}
