# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Qt's own texts (the edit boxes' context menu, the tab bar's scroll
# buttons) in the window's language, for the builds whose program has no
# system Qt to take them from (Windows, the browser). On Linux they come
# from the system's Qt; here Qt's translation of every language the window
# speaks goes into the resources under :/i18n, beside the program's own,
# from the host's Debian package qt6-translations-l10n. Qt's source texts
# are English: Polish, the program's own language, and each translation's
# language but English need one.
set(ZORVIK_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Where the host keeps Qt's .qm translations")
set(zorvik_qt_languages ${zorvik_languages})
list(FILTER zorvik_qt_languages EXCLUDE REGEX "^en")
set(zorvik_qt_translations)
foreach(zorvik_language IN LISTS zorvik_qt_languages)
    set(qm ${ZORVIK_QT_TRANSLATIONS_DIR}/qtbase_${zorvik_language}.qm)
    if(NOT EXISTS ${qm})
        message(FATAL_ERROR "No ${qm}: Qt's translations come from Debian's qt6-translations-l10n")
    endif()
    list(APPEND zorvik_qt_translations ${qm})
endforeach()
qt_add_resources(zorvik_units zorvik_qt_translations
    PREFIX /i18n
    BASE ${ZORVIK_QT_TRANSLATIONS_DIR}
    FILES ${zorvik_qt_translations})
