# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows build (cross-compiled with MinGW-w64 against a static Qt, see
# scripts/package-windows.sh). Included at the end of the top CMakeLists.txt,
# when every target exists: the same sources as on Linux, plus what Windows
# needs around them.

enable_language(RC)

# Every program is linked statically (zorvik_add_executable in the top
# CMakeLists.txt), and the test suites name the offscreen platform's plugin
# where they are declared (tests/CMakeLists.txt).

# Qt's own texts in the window's language, which a Windows computer lacks.
include(${CMAKE_CURRENT_LIST_DIR}/qt-translations.cmake)

# The program: a window without a console, stripped, with the icon and the
# version information Explorer shows. The icon file is made from the same
# PNGs as the Linux icons (ImageMagick).
find_program(ZORVIK_CONVERT convert REQUIRED)
set(zorvik_icon ${CMAKE_CURRENT_BINARY_DIR}/zorvik.ico)
set(zorvik_icon_pictures)
foreach(size IN LISTS zorvik_icon_sizes)
    list(APPEND zorvik_icon_pictures ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/zorvik-${size}.png)
endforeach()
add_custom_command(OUTPUT ${zorvik_icon}
    COMMAND ${ZORVIK_CONVERT} ${zorvik_icon_pictures} ${zorvik_icon}
    DEPENDS ${zorvik_icon_pictures}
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
        add_test(NAME windows_installer COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows/installer.sh
            ${zorvik_wine} ${zorvik_setup} ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/wine-shots)
        set_tests_properties(windows_installer PROPERTIES
            FIXTURES_REQUIRED wine_prefix RESOURCE_LOCK wine_prefix LABELS "windows;system" TIMEOUT 900)
    endif()
endif()
