# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The test command's stages, each a test of the developers' tree labelled
# "stage" and with its own name, so that CTest runs them as it runs the
# suites: ctest --preset stages runs them all, one at a time, in the order
# below; ctest --test-dir build-dev -L windows runs one, with what it needs
# first; --rerun-failed runs again what failed. Each stage's script lives
# with its tests and says what it proves; one that cannot run on this
# machine (another Debian release, no root) ends with status 77 and its
# reason, which CTest counts as skipped. Their tools and Debian packages
# are installed by the scripts themselves.

# How long each may take on a fresh 2-core machine, with room to spare;
# the fixtures below wait for the Qt builds, which take longest.
set(zorvik_stage_minutes 60)
set(zorvik_qt_minutes 120)

# Every stage and fixture follows the one before it, in the order of the
# test command (DEPENDS only orders: each runs whether the one before passed
# or not), so that a fixture's wait comes just before the stage that needs it.
set(zorvik_previous_stage "")
macro(zorvik_in_order test)
    if(zorvik_previous_stage)
        set_property(TEST ${test} APPEND PROPERTY DEPENDS ${zorvik_previous_stage})
    endif()
    set(zorvik_previous_stage ${test})
endmacro()

# The stage NAME, label NAME, runs SCRIPT; the rest are test properties.
function(zorvik_stage name script)
    add_test(NAME stage_${name} COMMAND bash ${PROJECT_SOURCE_DIR}/${script})
    math(EXPR seconds "${zorvik_stage_minutes} * 60")
    # A warning in a cross build is an error here, as in the tree's own code.
    set_tests_properties(stage_${name} PROPERTIES LABELS "stage;${name}" SKIP_RETURN_CODE 77
        TIMEOUT ${seconds} ENVIRONMENT ZORVIK_WERROR=ON ${ARGN})
    zorvik_in_order(stage_${name})
    set(zorvik_previous_stage ${zorvik_previous_stage} PARENT_SCOPE)
endfunction()

# Our own Qt for Windows and for the browser (scripts/build-qt-*.sh, cached
# outside the tree), each a fixture of the stage that needs it. The test
# command starts both builds in the background before anything else, at
# the lowest priority, and the fixture then only waits for its build; run
# alone, the fixture builds it. On a release the cross builds are not made
# on there is nothing to build, and the stage itself says why it skips.
function(zorvik_qt_fixture kind what)
    add_test(NAME qt_${kind} COMMAND bash -c [[
        source "$1/scripts/lib.sh"
        if ! reason=$(zorvik_cross_release "$2" 2>&1); then
            echo "no Qt for $3 to build: $reason"
            exit 0
        fi
        qt=$(zorvik_qt "$3") && [ -n "$qt" ] && echo "Qt for $3: $qt"]]
        qt_${kind} ${PROJECT_SOURCE_DIR} ${what} ${kind})
    math(EXPR seconds "${zorvik_qt_minutes} * 60")
    set_tests_properties(qt_${kind} PROPERTIES LABELS "stage;${kind}" FIXTURES_SETUP qt_${kind}
        TIMEOUT ${seconds})
    zorvik_in_order(qt_${kind})
    set(zorvik_previous_stage ${zorvik_previous_stage} PARENT_SCOPE)
endfunction()

zorvik_stage(fresh tests/fresh/run.sh)
zorvik_stage(sanitizers tests/sanitizers/run.sh)
zorvik_stage(leaks tests/desktop/run.sh)
zorvik_stage(fuzz tests/fuzz/run.sh)
zorvik_stage(package tests/package/run.sh)
zorvik_qt_fixture(windows Windows)
zorvik_stage(windows tests/windows/run.sh FIXTURES_REQUIRED qt_windows)
# The screen-reader stage's browser lessons and the web stage share the
# browser build's tree (build-web/). The screen-reader stage comes between
# the two cross stages, so that its desktop lessons run while Qt for the
# browser is still being built; it waits for that build only then.
zorvik_stage(screenreader tests/screenreader/run.sh RESOURCE_LOCK build-web)
zorvik_qt_fixture(web browser)
zorvik_stage(web tests/web/run.sh FIXTURES_REQUIRED qt_web RESOURCE_LOCK build-web)
