# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints Zorvik's accessibility tree as a screen reader gets it over
AT-SPI, then ticks a bit box and presses "Check" on the U2 page the way a
screen reader does, and prints what changed. Run by a11y-tree.sh."""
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


def show(node):
    states = node.getState()
    flags = ','.join(name for name, state in STATES if states.contains(state))
    line = '%s%s %r' % ('  ' * depth(node), node.getRoleName(), node.name)
    if node.description:
        line += ' (%s)' % node.description
    if flags:
        line += ' [%s]' % flags
    try:
        text = node.queryText()
        line += ' text=%r' % text.getText(0, -1)
    except NotImplementedError:
        pass
    print(line)


# The U2 page's labels that a check changes, by the start of their
# descriptions in the window's languages: Polish, then English.
U2_LABELS = (('Ćwiczenie U2: twoje bity', 'U2 drill: your bits'),
             ('Ćwiczenie U2: poprawny zapis', 'U2 drill: the right U2 pattern'),
             ('Ćwiczenie U2: poprawna odpowiedź', 'U2 drill: the right decimal'),
             ('Ćwiczenie U2: wynik', 'U2 drill: score'),
             ('Ćwiczenie U2: ocena albo', 'U2 drill: grade,'))


def find(app, role, name=None, description=None):
    """The first showing node of the role; description is the start of its
    description, or a tuple of starts of which one must match."""
    for node in nodes(app):
        if (node.getRoleName() == role and node.getState().contains(pyatspi.STATE_SHOWING)
                and (name is None or node.name == name)
                and (description is None or node.description.startswith(description))):
            return node
    raise SystemExit('no showing %s %r %r' % (role, name, description))


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    actions.doAction(names.index(action))


def wait_for(condition, seconds=5):
    # Qt runs an action's handler a moment later: wait for its effect.
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.05)


def main():
    app = application('Zorvik')
    for node in nodes(app):
        show(node)

    print('\nTicking "bit 4 (16)" on the U2 page and pressing "Check":')
    box = find(app, 'check box', name='bit 4 (16)')
    act(box, 'Toggle')
    wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED))
    score = find(app, 'label', description=U2_LABELS[3])
    before = score.name
    act(find(app, 'push button', name='Check'), 'Press')
    wait_for(lambda: score.name != before)
    for description in U2_LABELS:
        show(find(app, 'label', description=description))
    show(box)


main()
