# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives Zorvik as a pupil with a screen reader does, for tests/desktop/run.sh:
controls are found in the accessibility tree by their roles, names and
descriptions and pressed through their actions; answers are typed into the
focused edit box with xdotool. After every step it waits, up to a bound,
until the tree shows the step's effect, so that the next step starts from
a settled window however slowly the program runs (valgrind slows it some
twenty times). Ticks bit boxes, types and checks answers on both drill
pages, visits the results page and ends the program with Escape.
Usage: pupil.py START_SECONDS EFFECT_SECONDS TOOL_SECONDS"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import Atspi

# What finds and describes the window's controls, shared with the tree
# printer that developers run (scripts/a11y-tree.sh).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts'))

from zorvik_a11y import act, application, describe, matches, nodes, showing, text_of, wait_for

START_SECONDS, EFFECT_SECONDS, TOOL_SECONDS = (int(argument) for argument in sys.argv[1:4])


def fail(why):
    raise SystemExit('pupil.py: ' + why)


def xdotool(*arguments, seconds=None):
    try:
        subprocess.run(('xdotool',) + arguments, check=True, timeout=seconds or TOOL_SECONDS)
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as error:
        fail('xdotool %s: %s' % (' '.join(arguments), error))


def expect(condition, effect, seen=lambda: ''):
    """Waits for the effect; seen() tells what the tree shows once it is there."""
    if not wait_for(condition, EFFECT_SECONDS):
        fail('no effect after %d s: %s' % (EFFECT_SECONDS, effect))
    print('  %s %s' % (effect, seen()))


def is_number(text):
    try:
        int(text)
    except ValueError:
        return False
    return True


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


class Pupil:
    def __init__(self, app):
        # The controls stay for the program's whole run, so one walk of the
        # tree finds them all; their names and states are asked afresh.
        self.controls = list(nodes(app))

    def control(self, role, name=None, description=None, exact=False):
        for node in self.controls:
            if matches(node, role, name, description) and (not exact or node.description == description):
                return node
        fail('no %s named %r described as %r' % (role, name, description))

    def open_page(self, tab, shown, effect):
        act(self.control('page tab', name=tab), 'Press')
        expect(lambda: showing(shown), effect)

    def tick(self, drill, bit):
        box = self.control('check box', name='bit %d (%d)' % (bit, 1 << bit), description=drill)
        mine = self.control('label', description=drill + ' drill: your bits')
        was = checked(box)
        act(box, 'Toggle')
        # The pattern under the boxes is the pupil's answer: it must follow the box.
        expect(lambda: checked(box) != was and showing(mine) and mine.name[7 - bit] == ('0' if was else '1'),
               '%s bit %d toggled:' % (drill, bit), lambda: mine.name)

    def focus_answer(self, drill):
        edit = self.control('text', description=drill + ' drill:')
        act(edit, 'SetFocus')
        expect(lambda: focused(edit), '%s answer box focused' % drill)
        return edit

    def type_answer(self, drill, edit, answer):
        # Typing replaces the answer, which is all selected after a check.
        xdotool('type', '--delay', '30', '--', answer)
        expect(lambda: text_of(edit) == answer, '%s answer typed: %r' % (drill, answer))

    def check_with_enter(self, drill):
        score = self.control('label', description=drill + ' drill: score')
        before = score.name
        xdotool('key', 'Return')
        expect(lambda: score.name != before, '%s checked with Enter:' % drill, lambda: score.name)


def main():
    # Under valgrind a call into the program can take seconds; libatspi's
    # own bounds are far below that.
    Atspi.set_timeout(EFFECT_SECONDS * 1000, START_SECONDS * 1000)
    app = application('Zorvik', START_SECONDS)
    pupil = Pupil(app)
    print('The program is on the accessibility bus')

    # No window manager: the window is activated, and draws its first tasks,
    # only when it is given the focus.
    xdotool('search', '--sync', '--name', '^Zorvik$', 'windowfocus', '--sync', seconds=START_SECONDS)
    task = pupil.control('label', description='U2 drill: the number to write')
    expect(lambda: is_number(task.name), 'first activation drew the U2 task', lambda: task.name)

    # The window opens on the page "U2".
    for bit in (7, 6, 0):
        pupil.tick('U2', bit)
    edit = pupil.focus_answer('U2')
    pupil.type_answer('U2', edit, '-7')
    pupil.check_with_enter('U2')
    pupil.check_with_enter('U2')

    pupil.open_page('Results', pupil.control('label', description='U2 drill: grade', exact=True),
                    'page Results shown')
    pupil.open_page('BIN HEX', pupil.control('check box', name='bit 7 (128)', description='BIN HEX'),
                    'page BIN HEX shown')
    for bit in (7, 4):
        pupil.tick('BIN HEX', bit)
    edit = pupil.focus_answer('BIN HEX')
    pupil.type_answer('BIN HEX', edit, '9')
    pupil.check_with_enter('BIN HEX')
    pupil.type_answer('BIN HEX', edit, 'ff')
    pupil.check_with_enter('BIN HEX')

    print('  last state: ' + describe(edit))
    # Escape in an answer box ends the program; the caller waits for that.
    xdotool('key', 'Escape')


main()
