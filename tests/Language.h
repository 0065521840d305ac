// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "uLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

// The translations the program would install for these desktop languages
// (as QLocale::uiLanguages() lists them), for as long as the object lives.
// The window reads its texts once, so it is built after this.
class Language
{
public:
    explicit Language(const QStringList &uiLanguages)
    {
        InstallTranslations(*QCoreApplication::instance(), WindowLanguage(uiLanguages));
    }
    ~Language()
    {
        // A translator removes itself from the application when deleted.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly));
    }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;
};
