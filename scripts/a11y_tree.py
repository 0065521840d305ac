# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints Zorvik's accessibility tree as a screen reader gets it over
AT-SPI, then ticks a bit box and presses "Check" on the U2 page the way a
screen reader does, and prints what changed. Run by a11y-tree.sh."""
import pyatspi

from zorvik_a11y import act, application, find, nodes, show, showing, wait_for

# The U2 page's labels that a check changes, by the start of their
# descriptions in the window's languages: Polish, English, Ukrainian.
U2_LABELS = (('Ćwiczenie U2: twoje bity', 'U2 drill: your bits', 'Вправа U2: твої біти'),
             ('Ćwiczenie U2: poprawny zapis', 'U2 drill: the right U2 pattern', 'Вправа U2: правильний запис'),
             ('Ćwiczenie U2: poprawna odpowiedź', 'U2 drill: the right decimal', 'Вправа U2: правильна десяткова'),
             ('Ćwiczenie U2: wynik', 'U2 drill: score', 'Вправа U2: бали'),
             ('Ćwiczenie U2: ocena albo', 'U2 drill: grade,', 'Вправа U2: оцінка або'))
# The bit box, by its name in those languages, and the button "Check" on
# the U2 page, by the start of its description.
BIT_4 = ('bit 4 (16)', 'біт 4 (16)')
CHECK = ('Ćwiczenie U2: sprawdź', 'U2 drill: check', 'Вправа U2: перевірити')


def find_named(app, role, names):
    for node in nodes(app):
        if node.getRoleName() == role and node.name in names and showing(node):
            return node
    raise SystemExit('no showing %s named %r' % (role, names))


def main():
    app = application('Zorvik')
    for node in nodes(app):
        show(node)

    print('\nTicking "bit 4 (16)" on the U2 page and pressing "Check":')
    box = find_named(app, 'check box', BIT_4)
    act(box, 'Toggle')
    wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED))
    score = find(app, 'label', description=U2_LABELS[3])
    before = score.name
    act(find(app, 'push button', description=CHECK), 'Press')
    wait_for(lambda: score.name != before)
    for description in U2_LABELS:
        show(find(app, 'label', description=description))
    show(box)


main()
