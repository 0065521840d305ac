# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser build (Qt for WebAssembly, see scripts/package-web.sh).
# Included at the end of the top CMakeLists.txt, when every target exists:
# the same sources as on Linux, plus what a browser needs around them.

find_program(ZORVIK_PYFTSUBSET pyftsubset REQUIRED)
find_program(ZORVIK_NODE node REQUIRED)
# The characters Qt's own faces are cut to too, and those only the
# program's faces carry (Cyrillic).
set(zorvik_unicodes ${CMAKE_CURRENT_SOURCE_DIR}/web/unicodes.txt ${CMAKE_CURRENT_SOURCE_DIR}/web/unicodes-layout.txt)
list(TRANSFORM zorvik_unicodes PREPEND --unicodes-file= OUTPUT_VARIABLE zorvik_unicodes_options)

# A browser has no fonts for a program: the faces the layout uses on a
# Debian desktop (the families it names, as fontconfig matches them there)
# are compiled in, cut to the characters the window can show, which makes
# them a tenth of their size. Qt brings DejaVu Sans and DejaVu Sans Mono in
# their regular faces itself, cut to the Latin characters of
# web/unicodes.txt; DejaVu Sans, the application font, comes here too with
# the Cyrillic: registered after Qt's own, the face of the same family and
# style takes its place. Caladea has no Cyrillic: Qt draws the Cyrillic of
# the grades set in it (the Ukrainian "н/а") from another bold face.
set(zorvik_layout_faces
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono-BoldOblique.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf
    /usr/share/fonts/truetype/crosextra/Caladea-BoldItalic.ttf
    /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf)
set(zorvik_cut_faces)
foreach(face IN LISTS zorvik_layout_faces)
    if(NOT EXISTS ${face})
        message(FATAL_ERROR "No ${face}: the layout's fonts come from the Debian packages listed in "
            "resources/font-packages.txt")
    endif()
    get_filename_component(name ${face} NAME)
    set(cut ${CMAKE_CURRENT_BINARY_DIR}/layout-fonts/${name})
    add_custom_command(OUTPUT ${cut}
        COMMAND ${ZORVIK_PYFTSUBSET} ${face} ${zorvik_unicodes_options} --layout-features=*
            --name-IDs=* --name-languages=* --notdef-outline --output-file=${cut}
        DEPENDS ${face} ${zorvik_unicodes}
        COMMENT "Cutting ${name} to the window's characters"
        VERBATIM)
    list(APPEND zorvik_cut_faces ${cut})
endforeach()
qt_add_resources(zorvik_units zorvik_layout_fonts
    PREFIX /layout-fonts
    BASE ${CMAKE_CURRENT_BINARY_DIR}/layout-fonts
    FILES ${zorvik_cut_faces})

# Qt's own texts in the window's language: a browser has no system Qt.
include(${CMAKE_CURRENT_LIST_DIR}/qt-translations.cmake)

# Every program gets its page and Qt's loader from Qt's finalizer, and
# the browser's languages as its environment, where it is defined
# (zorvik_add_executable in the top CMakeLists.txt). The program and the
# bare window of the benchmark are optimised for size, as they are
# downloads; the test suites are not (tests/CMakeLists.txt).

# How each suite runs in the browser is declared with the suites
# (tests/CMakeLists.txt).
if(BUILD_TESTING)
    set(zorvik_web_driver ${CMAKE_CURRENT_SOURCE_DIR}/tests/web)
    # The page as a pupil meets it, in Polish, English and Ukrainian, from
    # the browser's languages and from the address (tests/web/smoke.mjs),
    # with the pictures it took left in smoke/.
    add_test(NAME web_smoke
        COMMAND ${ZORVIK_NODE} ${zorvik_web_driver}/smoke.mjs ${CMAKE_CURRENT_BINARY_DIR}/site
            ${CMAKE_CURRENT_BINARY_DIR}/smoke)
    set_tests_properties(web_smoke PROPERTIES LABELS "web;system" TIMEOUT 900)
    # What a screen reader gets from the page, through Chromium's
    # accessibility tree: a lesson by keys in Polish and in English
    # (tests/web/listen.mjs).
    add_test(NAME web_listen
        COMMAND ${ZORVIK_NODE} ${zorvik_web_driver}/listen.mjs ${CMAKE_CURRENT_BINARY_DIR}/site)
    set_tests_properties(web_listen PROPERTIES LABELS "web;system" TIMEOUT 600)
    # On a phone and on a tablet, in emulation: the window fits and takes
    # taps and an on-screen keyboard (tests/web/phone.mjs), with its
    # pictures left in phone/.
    add_test(NAME web_phone
        COMMAND ${ZORVIK_NODE} ${zorvik_web_driver}/phone.mjs ${CMAKE_CURRENT_BINARY_DIR}/site
            ${CMAKE_CURRENT_BINARY_DIR}/phone)
    set_tests_properties(web_phone PROPERTIES LABELS "web;system" TIMEOUT 900)
    # Offline after the first visit, installable, and a new version taken
    # on the next visit online (tests/web/offline.mjs), on a copy of the
    # site whose service worker the build's own step writes again.
    add_test(NAME web_offline
        COMMAND ${ZORVIK_NODE} ${zorvik_web_driver}/offline.mjs ${CMAKE_CURRENT_BINARY_DIR}/site
            ${CMAKE_COMMAND} ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(web_offline PROPERTIES LABELS "web;system" TIMEOUT 600)
    # The site as a bad server or network treats it: files cut short or
    # never answering, two copies on one server, a retired site, inline
    # scripts under the page's policy, a broken address
    # (tests/web/faults.mjs).
    add_test(NAME web_faults
        COMMAND ${ZORVIK_NODE} ${zorvik_web_driver}/faults.mjs ${CMAKE_CURRENT_BINARY_DIR}/site
            ${CMAKE_COMMAND} ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(web_faults PROPERTIES LABELS "web;system" TIMEOUT 600)
    # The clear view from the address (?view=clear) and from the browser's
    # wish for more contrast, and the page sharp at the browser's 200 %
    # zoom (tests/web/clearview.mjs), with its pictures left in clearview/.
    add_test(NAME web_clearview
        COMMAND ${ZORVIK_NODE} ${zorvik_web_driver}/clearview.mjs ${CMAKE_CURRENT_BINARY_DIR}/site
            ${CMAKE_CURRENT_BINARY_DIR}/clearview)
    set_tests_properties(web_clearview PROPERTIES LABELS "web;system" TIMEOUT 600)
    # The page in Firefox ESR and in WebKit, on an X display of the
    # test's own: the window drawn, a check by keys, a click, the live
    # regions and the focus report, ?lang=en, a visit with the server
    # stopped, and a console without errors (tests/web/engines.mjs), on a
    # copy of the site whose service worker the build's own step writes
    # again; its pictures are left in engines/.
    add_test(NAME web_engines
        COMMAND ${ZORVIK_NODE} ${zorvik_web_driver}/engines.mjs ${CMAKE_CURRENT_BINARY_DIR}/site
            ${CMAKE_CURRENT_BINARY_DIR}/engines ${CMAKE_COMMAND} ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(web_engines PROPERTIES LABELS "web;system" TIMEOUT 600)
endif()

# HEX (an even number of hexadecimal digits) as base64, as a
# Content-Security-Policy names a script's hash.
function(zorvik_base64_of_hex hex variable)
    set(digits "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" length)
    set(out "")
    set(at 0)
    while(at LESS length)
        # Three bytes at a time, fewer at the end, padded with '='.
        math(EXPR left "${length} - ${at}")
        if(left GREATER 6)
            set(left 6)
        endif()
        string(SUBSTRING "${hex}" ${at} ${left} group)
        math(EXPR missing "(6 - ${left}) / 2")
        string(REPEAT "00" ${missing} zeros)
        math(EXPR value "0x${group}${zeros}")
        foreach(shift 18 12 6 0)
            math(EXPR index "(${value} >> ${shift}) & 63")
            string(SUBSTRING "${digits}" ${index} 1 digit)
            string(APPEND out "${digit}")
        endforeach()
        if(missing GREATER 0)
            string(LENGTH "${out}" end)
            math(EXPR end "${end} - ${missing}")
            string(SUBSTRING "${out}" 0 ${end} out)
            string(REPEAT "=" ${missing} padding)
            string(APPEND out "${padding}")
        endif()
        math(EXPR at "${at} + 6")
    endwhile()
    set(${variable} "${out}" PARENT_SCOPE)
endfunction()

# A folder any static web server can serve: the page with the program's
# title and icon, Qt's loader, the program, and what makes it an app that
# works offline: the manifest with the icons an installed app shows, and
# the service worker that keeps every file (written last, as it names
# them). The page's own files are in web/.
function(zorvik_web_site target folder title description)
    # The arguments after the description go to the target: ALL makes the
    # site part of the everyday build.
    set(ZORVIK_PAGE_TITLE ${title})
    set(ZORVIK_PAGE_DESCRIPTION ${description})
    set(ZORVIK_PAGE_PROGRAM ${target})
    set(ZORVIK_PAGE_ICON zorvik.png)
    # The page's Content-Security-Policy lets no inline script run but the
    # page's own, named by its SHA-256: an address or a file that manages
    # to put a script into the page gets nothing run.
    set(ZORVIK_PAGE_SCRIPT_HASH "@ZORVIK_PAGE_SCRIPT_HASH@")
    configure_file(${PROJECT_SOURCE_DIR}/web/index.html.in ${target}-index-unhashed.html @ONLY)
    file(READ ${CMAKE_CURRENT_BINARY_DIR}/${target}-index-unhashed.html page)
    string(FIND "${page}" "<script>" from)
    string(FIND "${page}" "</script>" to)
    if(from EQUAL -1 OR to LESS from)
        message(FATAL_ERROR "web/index.html.in: no inline <script> ... </script>")
    endif()
    math(EXPR from "${from} + 8")
    math(EXPR length "${to} - ${from}")
    string(SUBSTRING "${page}" ${from} ${length} script)
    string(SHA256 hash "${script}")
    zorvik_base64_of_hex(${hash} hash)
    set(ZORVIK_PAGE_SCRIPT_HASH "sha256-${hash}")
    file(CONFIGURE OUTPUT ${target}-index.html CONTENT "${page}" @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/web/manifest.webmanifest.in ${target}-manifest.webmanifest @ONLY)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}-index.html)
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}-manifest.webmanifest)
    set(icons ${PROJECT_SOURCE_DIR}/resources/icons)
    set(worker ${PROJECT_SOURCE_DIR}/web/service-worker.js.in)
    set(version ${PROJECT_SOURCE_DIR}/cmake/web-site-version.cmake)
    add_custom_command(OUTPUT ${folder}/index.html
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${page} ${folder}/index.html
        COMMAND ${CMAKE_COMMAND} -E copy ${manifest} ${folder}/manifest.webmanifest
        COMMAND ${CMAKE_COMMAND} -E copy ${icons}/zorvik-32.png ${folder}/zorvik.png
        COMMAND ${CMAKE_COMMAND} -E copy ${icons}/zorvik-256.png ${icons}/zorvik.svg ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:${target}>/qtloader.js $<TARGET_FILE:${target}>
            $<TARGET_FILE_DIR:${target}>/${target}.wasm ${folder}
        COMMAND ${CMAKE_COMMAND} -DSITE=${folder} -DTEMPLATE=${worker} -P ${version}
        DEPENDS ${target} ${page} ${manifest} ${icons}/zorvik-32.png ${icons}/zorvik-256.png ${icons}/zorvik.svg
            ${worker} ${version}
        COMMENT "Putting ${target}'s page together in ${folder}"
        VERBATIM)
    add_custom_target(${target}_site ${ARGN} DEPENDS ${folder}/index.html)
endfunction()
# The manifest speaks Polish, the school's language, whatever language the
# page is opened in: a manifest has one language, which browsers do not
# translate, and its description is written in Polish.
zorvik_web_site(zorvik ${CMAKE_CURRENT_BINARY_DIR}/site ${ZORVIK_APP_NAME}
    "Ćwicz zapis liczb w systemie dwójkowym, szesnastkowym i w kodzie U2" ALL)

# The benchmark's baseline, the floor of Qt in a browser: the bare window
# of the desktop benchmark (bench/bare.cpp), built and served the same way.
# Built by scripts/bench-web.sh only.
zorvik_add_executable(bare bench/bare.cpp)
target_link_libraries(bare PRIVATE Qt6::Widgets)
zorvik_build_flags(bare)
set_target_properties(bare PROPERTIES EXCLUDE_FROM_ALL ON)
zorvik_web_site(bare ${CMAKE_CURRENT_BINARY_DIR}/bench/bare "Bare" "A bare Qt window")
