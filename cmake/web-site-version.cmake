# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the browser site's service worker: the site's files with their
# SHA-256, and a name for this version made from their content, so that a
# changed build is a new version to every browser that kept the old one,
# and an unchanged one is not, whenever it was built.
# Usage: cmake -DSITE=FOLDER -DTEMPLATE=web/service-worker.js.in -P cmake/web-site-version.cmake
if(NOT IS_DIRECTORY "${SITE}" OR NOT EXISTS "${TEMPLATE}")
    message(FATAL_ERROR "usage: cmake -DSITE=FOLDER -DTEMPLATE=service-worker.js.in -P web-site-version.cmake")
endif()
get_filename_component(SITE "${SITE}" ABSOLUTE)
file(GLOB files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(contents "")
set(ZORVIK_SITE_FILES "")
foreach(name IN LISTS files)
    if(IS_DIRECTORY "${SITE}/${name}")
        continue()
    endif()
    file(SHA256 "${SITE}/${name}" hash)
    string(APPEND contents "${name} ${hash}\n")
    # Each file with the SHA-256 the worker checks it against before it
    # keeps it.
    string(APPEND ZORVIK_SITE_FILES ", ['${name}', '${hash}']")
    # The page is asked for by the site's own address as well as by its name.
    if(name STREQUAL "index.html")
        string(PREPEND ZORVIK_SITE_FILES "['./', '${hash}']")
    endif()
endforeach()
if(NOT ZORVIK_SITE_FILES MATCHES "^\\['\\./'")
    message(FATAL_ERROR "No index.html in ${SITE}")
endif()
# The worker's own code is part of the version: a page that finds the
# server's version among those it keeps asks the browser for no update.
file(SHA256 "${TEMPLATE}" hash)
string(APPEND contents "service-worker.js ${hash}\n")
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 ZORVIK_SITE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
