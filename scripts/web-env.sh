# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the browser build's scripts after scripts/build-qt-web.sh has
# printed the folder of the Qt in $1: the environment in which Debian's
# Emscripten builds against that Qt.

# Qt finds Emscripten through the upstream SDK's layout, which the built Qt
# keeps a copy of (scripts/build-qt-web.sh); Emscripten's optimising link
# runs JavaScript tools that need Debian's node modules (acorn), which a
# node from elsewhere does not search.
zorvik_web_env() {
    export EMSDK="$1/emsdk" EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs
}
