# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the browser site's service worker: the site's files, and a name
# for this version made from their content, so that a changed build is a
# new version to every browser that kept the old one, and an unchanged one
# is not, whenever it was built.
# Usage: cmake -DSITE=FOLDER -DTEMPLATE=web/service-worker.js.in -P cmake/web-site-version.cmake
if(NOT IS_DIRECTORY "${SITE}" OR NOT EXISTS "${TEMPLATE}")
    message(FATAL_ERROR "usage: cmake -DSITE=FOLDER -DTEMPLATE=service-worker.js.in -P web-site-version.cmake")
endif()
file(GLOB files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(contents "")
# The page is asked for by the site's own address as well as by its name.
set(ZORVIK_SITE_FILES "'./'")
foreach(name IN LISTS files)
    if(IS_DIRECTORY "${SITE}/${name}")
        continue()
    endif()
    file(SHA256 "${SITE}/${name}" hash)
    string(APPEND contents "${name} ${hash}\n")
    string(APPEND ZORVIK_SITE_FILES ", '${name}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 ZORVIK_SITE_VERSION)
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
