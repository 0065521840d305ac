# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows build (cross-compiled with MinGW-w64 against a static Qt, see
# scripts/package-windows.sh). Included at the end of the top CMakeLists.txt,
# when every target exists: the same sources as on Linux, plus what Windows
# needs around them.

enable_language(RC)

# Every program is one self-contained .exe: the C and C++ runtimes and the
# thread library are linked in, so that it needs only Windows' own DLLs.
function(zorvik_windows_link_static directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_options(${target} PRIVATE -static)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        zorvik_windows_link_static(${subdirectory})
    endforeach()
endfunction()
zorvik_windows_link_static(${CMAKE_CURRENT_SOURCE_DIR})

# The test suites run on Qt's offscreen platform, as on Linux. A static Qt
# links only the Windows platform plugin by itself; the tests name theirs.
if(BUILD_TESTING)
    get_property(zorvik_suites DIRECTORY tests PROPERTY BUILDSYSTEM_TARGETS)
    list(FILTER zorvik_suites INCLUDE REGEX "^tst_")
    foreach(suite IN LISTS zorvik_suites)
        qt_import_plugins(${suite} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endforeach()
endif()

# Qt's own texts (the edit boxes' context menu, the tab bar's scroll
# buttons) in the window's language. On Linux they come from the system's
# Qt; the static Windows program has no such folder, so Qt's translation of
# every language the window speaks goes into the resources under :/i18n,
# beside the program's own, from the host's Debian package
# qt6-translations-l10n. Qt's source texts are English: Polish, the
# program's own language, and each translation's language but English
# need one.
set(ZORVIK_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Where the host keeps Qt's .qm translations")
set(zorvik_qt_languages pl)
foreach(ts IN LISTS zorvik_translations)
    string(REGEX REPLACE "^.*zorvik_(.+)\\.ts$" "\\1" zorvik_language ${ts})
    if(NOT zorvik_language MATCHES "^en")
        list(APPEND zorvik_qt_languages ${zorvik_language})
    endif()
endforeach()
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

# The program: a window without a console, stripped, with the icon and the
# version information Explorer shows. The icon file is made from the same
# PNGs as the Linux icons (ImageMagick).
find_program(ZORVIK_CONVERT convert REQUIRED)
set(zorvik_icon ${CMAKE_CURRENT_BINARY_DIR}/zorvik.ico)
set(zorvik_icon_sizes)
foreach(size IN ITEMS 16 32 48 64 128 256)
    list(APPEND zorvik_icon_sizes ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/zorvik-${size}.png)
endforeach()
add_custom_command(OUTPUT ${zorvik_icon}
    COMMAND ${ZORVIK_CONVERT} ${zorvik_icon_sizes} ${zorvik_icon}
    DEPENDS ${zorvik_icon_sizes}
    COMMENT "Making the Windows icon zorvik.ico")
configure_file(resources/windows/zorvik.rc.in zorvik.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/zorvik.rc PROPERTIES OBJECT_DEPENDS ${zorvik_icon})
target_sources(zorvik PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/zorvik.rc)
set_target_properties(zorvik PROPERTIES WIN32_EXECUTABLE ON)
target_link_options(zorvik PRIVATE -s)

# The installer, Zorvik-<version>-setup.exe (NSIS): cmake --build ... --target zorvik_installer
# makensis's warnings stop the build, as the compiler's do: a text given for
# a language the installer lacks, for one, is only a warning, and the text
# then silently replaces the English one.
find_program(ZORVIK_MAKENSIS makensis)
if(ZORVIK_MAKENSIS)
    set(zorvik_setup ${CMAKE_CURRENT_BINARY_DIR}/Zorvik-${PROJECT_VERSION}-setup.exe)
    set(zorvik_nsis ${CMAKE_CURRENT_SOURCE_DIR}/resources/windows/zorvik.nsi)
    add_custom_command(OUTPUT ${zorvik_setup}
        COMMAND ${ZORVIK_MAKENSIS} -V2 -WX -NOCD
            "-DVERSION=${PROJECT_VERSION}"
            "-DPUBLISHER=${CPACK_PACKAGE_VENDOR}"
            "-DSUMMARY=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}"
            "-DPROGRAM=$<TARGET_FILE:zorvik>"
            "-DICON=${zorvik_icon}"
            "-DLICENCE=/usr/share/common-licenses/GPL-3"
            "-DOUTFILE=${zorvik_setup}"
            ${zorvik_nsis}
        DEPENDS zorvik ${zorvik_nsis} ${zorvik_icon}
        COMMENT "Making the installer Zorvik-${PROJECT_VERSION}-setup.exe"
        VERBATIM)
    add_custom_target(zorvik_installer DEPENDS ${zorvik_setup})

    # The installer and the installed program under Wine, in the tests'
    # prefix (tests/CMakeLists.txt); pictures of their pages in wine-shots/.
    if(BUILD_TESTING)
        add_test(NAME windows_installer COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/wine/installer.sh
            ${zorvik_wine} ${zorvik_setup} ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/wine-shots)
        set_tests_properties(windows_installer PROPERTIES
            FIXTURES_REQUIRED wine_prefix LABELS "windows;system" TIMEOUT 900)
    endif()
endif()
