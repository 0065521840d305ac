# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints Zorvik's accessibility tree as a screen reader gets it over
AT-SPI, then ticks a bit box and presses "Check" on the U2 page the way a
screen reader does, and prints what changed. Run by a11y-tree.sh."""
import pyatspi

from zorvik_a11y import act, application, find, nodes, show, wait_for

# The U2 page's labels that a check changes, by the start of their
# descriptions in the window's languages: Polish, then English.
U2_LABELS = (('Ćwiczenie U2: twoje bity', 'U2 drill: your bits'),
             ('Ćwiczenie U2: poprawny zapis', 'U2 drill: the right U2 pattern'),
             ('Ćwiczenie U2: poprawna odpowiedź', 'U2 drill: the right decimal'),
             ('Ćwiczenie U2: wynik', 'U2 drill: score'),
             ('Ćwiczenie U2: ocena albo', 'U2 drill: grade,'))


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
