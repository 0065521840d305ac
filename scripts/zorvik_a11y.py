# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the scripts that talk to Zorvik over AT-SPI share: finding the
program on the accessibility bus, walking and printing its tree, finding a
control the way a screen reader does (by role, name and description, among
the controls on show), running an action and waiting for its effect."""
import time

import pyatspi

STATES = (('checked', pyatspi.STATE_CHECKED), ('showing', pyatspi.STATE_SHOWING),
          ('focused', pyatspi.STATE_FOCUSED), ('focusable', pyatspi.STATE_FOCUSABLE))


def application(name, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    raise SystemExit('%s did not appear on the accessibility bus' % name)


def nodes(node):
    yield node
    for index in range(node.childCount):
        yield from nodes(node.getChildAtIndex(index))


def depth(node):
    level = 0
    while node.parent is not None and node.getRoleName() != 'application':
        node, level = node.parent, level + 1
    return level


def text_of(node):
    return node.queryText().getText(0, -1)


def describe(node):
    states = node.getState()
    flags = ','.join(name for name, state in STATES if states.contains(state))
    line = '%s %r' % (node.getRoleName(), node.name)
    if node.description:
        line += ' (%s)' % node.description
    if flags:
        line += ' [%s]' % flags
    try:
        line += ' text=%r' % text_of(node)
    except NotImplementedError:
        pass
    return line


def show(node):
    print('  ' * depth(node) + describe(node))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def matches(node, role, name=None, description=None):
    return (node.getRoleName() == role and (name is None or node.name == name)
            and (description is None or node.description.startswith(description)))


def find(app, role, name=None, description=None):
    for node in nodes(app):
        if matches(node, role, name, description) and showing(node):
            return node
    raise SystemExit('no showing %s %r %r' % (role, name, description))


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    actions.doAction(names.index(action))


def wait_for(condition, seconds=5):
    """Polls until condition() holds or the time is up, and returns whether
    it holds: Qt runs an action's handler a moment later, so callers wait
    for its effect rather than for a fixed time."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)
    return True
