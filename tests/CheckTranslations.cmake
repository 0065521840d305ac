# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs lupdate over a copy of each translation file and fails when the code
# or the layout has a text that the file lacks (lupdate adds it unfinished),
# that it leaves unfinished, or that it still holds after the text was
# dropped from the program. The files themselves are not touched; the
# target update_translations brings them up to date for a translator.
#
# cmake -DLUPDATE=... -DWORK_DIR=... -DSOURCES="a;b" -DTS_FILES="x.ts;y.ts" -P CheckTranslations.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(stale)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(COPY "${ts}" DESTINATION "${WORK_DIR}")
    execute_process(
        COMMAND "${LUPDATE}" ${SOURCES} -source-language pl -locations none -ts "${WORK_DIR}/${name}"
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
    endif()
    file(STRINGS "${WORK_DIR}/${name}" lines)
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>(.*)</source>")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            list(APPEND stale "${name}: ${CMAKE_MATCH_1}: ${source}")
        endif()
    endforeach()
endforeach()
if(stale)
    list(JOIN stale "\n  " report)
    message(FATAL_ERROR "Translations out of date:\n  ${report}")
endif()
