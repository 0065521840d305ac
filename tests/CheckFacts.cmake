# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The files that go into the package repeat facts that CMakeLists.txt sets
# once: the version, the application id and name, and the languages the
# window speaks (Polish and one for each translation). Each file is checked
# against them, so that a release that moves the version on cannot leave one
# of them behind.
#
# cmake -DFILE=... -DKIND=metainfo|desktop|changelog|manpage|windows
#       -DVERSION=... -DAPP_ID=... -DAPP_NAME=... -DLANGUAGES="pl;en;..." -P CheckFacts.cmake
file(READ "${FILE}" text)
set(wrong)
function(expect what found wanted)
    if(NOT found STREQUAL wanted)
        set(wrong "${wrong}\n  ${what} is '${found}', not '${wanted}'" PARENT_SCOPE)
    endif()
endfunction()
# The languages a list of "prefix<code>" matches names, sorted, against the window's.
function(expect_languages what pattern)
    string(REGEX MATCHALL "${pattern}" matches "${text}")
    set(found)
    foreach(match IN LISTS matches)
        string(REGEX REPLACE "${pattern}" "\\1" code "${match}")
        list(APPEND found ${code})
    endforeach()
    set(wanted ${LANGUAGES})
    list(SORT found)
    list(SORT wanted)
    expect("${what}" "${found}" "${wanted}")
    set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

if(KIND STREQUAL "metainfo")
    # AppStream lists the releases newest first.
    string(REGEX MATCH "<release [^>]*version=\"([^\"]*)\"" found "${text}")
    expect("the newest release" "${CMAKE_MATCH_1}" "${VERSION}")
    string(REGEX MATCH "<id>([^<]*)</id>" found "${text}")
    expect("the id" "${CMAKE_MATCH_1}" "${APP_ID}")
    string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" found "${text}")
    expect("the launchable" "${CMAKE_MATCH_1}" "${APP_ID}.desktop")
    expect_languages("the languages" "<lang[^>]*>([^<]*)</lang>")
elseif(KIND STREQUAL "desktop")
    string(REGEX MATCH "\nIcon=([^\n]*)" found "${text}")
    expect("Icon" "${CMAKE_MATCH_1}" "${APP_ID}")
    # Under X11 the window's class is the application's name, by which
    # desktops find the entry of a window that does not name its desktop file.
    string(REGEX MATCH "\nStartupWMClass=([^\n]*)" found "${text}")
    expect("StartupWMClass" "${CMAKE_MATCH_1}" "${APP_NAME}")
    # A menu entry that starts the window in each language it speaks.
    expect_languages("the actions' languages" "\nExec=zorvik --language ([^\n]*)")
elseif(KIND STREQUAL "changelog")
    # dpkg's own parser, which also fails on a changelog it cannot read.
    find_program(PARSECHANGELOG dpkg-parsechangelog REQUIRED)
    execute_process(COMMAND ${PARSECHANGELOG} -l "${FILE}" -S Version
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    expect("the latest version" "${found}" "${VERSION}")
elseif(KIND STREQUAL "manpage")
    string(REGEX MATCH "\n\\.TH [^\n]*\"${APP_NAME} ([^\"]*)\"" found "${text}")
    expect("the version in .TH" "${CMAKE_MATCH_1}" "${VERSION}")
elseif(KIND STREQUAL "windows")
    # The installer and the version information get the version from CMake
    # when they are built; a number written in them would go stale.
    string(FIND "${text}" "${VERSION}" at)
    if(NOT at EQUAL -1)
        set(wrong "\n  it names the version ${VERSION} itself instead of taking it from CMake")
    endif()
else()
    message(FATAL_ERROR "unknown KIND '${KIND}'")
endif()

if(wrong)
    message(FATAL_ERROR "${FILE}:${wrong}")
endif()
