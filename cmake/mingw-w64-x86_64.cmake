# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers. The
# posix-thread flavour, because Qt needs std::thread; everything the build
# looks for comes from the MinGW tree, never from the Linux host, except
# programs (the host's Qt tools, moc, uic and rcc, run on the build machine).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZORVIK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZORVIK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZORVIK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZORVIK_MINGW}-windres)
set(CMAKE_AR /usr/bin/${ZORVIK_MINGW}-ar CACHE FILEPATH "MinGW archiver")
set(CMAKE_RANLIB /usr/bin/${ZORVIK_MINGW}-ranlib CACHE FILEPATH "MinGW ranlib")

set(CMAKE_FIND_ROOT_PATH /usr/${ZORVIK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
