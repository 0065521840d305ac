# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The metainfo, or an installed tree with it, as AppStream's validator sees
# it, strictly: any note fails but these. "local" is a reserved top-level domain, which the validator
# notes as unknown. AppStream 1.0 (Debian 13) wants the developer in a
# <developer> element, which AppStream 0.16 (Debian 12) does not know and
# notes in turn; the file keeps <developer_name>, which both read, and the
# newer validator's two notes on it are let pass.
#
# cmake -DFILE=metainfo.xml -P ValidateMetainfo.cmake
# cmake -DTREE=installed-root -P ValidateMetainfo.cmake
find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE version COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "[0-9]+\\.[0-9.]+" version "${version}")
set(overrides cid-maybe-not-rdns=pedantic)
if(version VERSION_GREATER_EQUAL 1.0)
    string(APPEND overrides ",developer-name-tag-deprecated=pedantic,developer-info-missing=pedantic")
endif()
if(DEFINED TREE)
    set(what validate-tree ${TREE})
else()
    set(what validate ${FILE})
endif()
execute_process(COMMAND ${APPSTREAMCLI} ${what} --no-net --strict --override=${overrides} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli ${version} found fault with ${TREE}${FILE}")
endif()
