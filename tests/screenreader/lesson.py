# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A lesson as a blind pupil does it: keys only, and only what Orca says.

Usage: lesson.py lesson|browser-lesson LANGUAGE ORCA_LOG

The program and Orca run already, the program's window has the focus (for
browser-lesson: Chromium's, showing the browser build).
Every key goes through xdotool, as a keyboard's would; nothing is clicked
and no accessibility action is called. What the pupil knows comes from
Orca's debug log, the lines "SPEECH OUTPUT: '...'": the numbers of each task
are taken from what Orca said, the bit boxes are told apart by the names
Orca says as the focus reaches them, and every check's spoken result is
compared with the answers worked out here from the spoken task. On both
drills: a right check, the next task arriving by itself, a wrong check with
the right answers said, the repeat key, Next, the results page, and Escape
at the end. Fails (status 1) at the first thing not heard as it should be.
"""

import re
import subprocess
import sys
import time

# What the pupil hears, in each of the window's languages. Orca puts the
# role ("notification") before the message.
BITS = r'((?:[01] ){7}[01])'
HEARD = {
    'pl': {
        'u2 task': r'Zapisz w kodzie U2 liczbę (-?\d+)\. Odczytaj zapis ' + BITS + r'\.',
        'bin hex task': r'Zapisz dwójkowo i szesnastkowo liczbę (\d+)\.',
        'right': r'Dobrze, (\d+) z (\d+)(?:, ([^.]+))?\.',
        'bin hex wrong': r'Bity (?:dobrze|źle, poprawne ' + BITS + r')\. HEX (?:dobrze|źle, poprawnie ([0-9A-F] [0-9A-F]))\. '
                         r'Wynik (\d+) z (\d+), ([^.]+)\.',
        'u2 wrong': r'Bity (?:dobrze|źle, poprawne ' + BITS + r')\. Liczba (?:dobrze|źle, poprawnie (-?\d+))\. '
                    r'Wynik (\d+) z (\d+), ([^.]+)\.',
        'results': r'Wyniki\. BIN HEX: ([^.]+)\. U2: ([^.]+)\.',
        'countdown': 'do oceny {}',
        'answer key': 'alt+o',
        'ended': r'Zorvik zakończył pracę\.',
        'tab': r'^{} zakładka strony',
    },
    'en': {
        'u2 task': r'Write (-?\d+) in U2\. Read the pattern ' + BITS + r'\.',
        'bin hex task': r'Write (\d+) in binary and in hexadecimal\.',
        'right': r'Right, (\d+) of (\d+)(?:, ([^.]+))?\.',
        'bin hex wrong': r'Bits (?:right|wrong, the right bits are ' + BITS + r')\. '
                         r'Hex (?:right|wrong, the right hex is ([0-9A-F] [0-9A-F]))\. Score (\d+) of (\d+), ([^.]+)\.',
        'u2 wrong': r'Bits (?:right|wrong, the right bits are ' + BITS + r')\. '
                    r'Number (?:right|wrong, the right number is (-?\d+))\. Score (\d+) of (\d+), ([^.]+)\.',
        'results': r'Results\. BIN HEX: ([^.]+)\. U2: ([^.]+)\.',
        'countdown': '{} checks to a grade',
        'answer key': 'alt+a',
        'ended': r'Zorvik has ended\.',
        'tab': r'^{} page tab',
    },
}
BIT_NAME = re.compile(r'bit (\d) \((\d+)\)')
# The focus on a bit box or a button, and on an answer box, in Orca's words.
FOCUS = r'bit \d \(\d+\)|button|przycisk|^(HEX|Answer|Odp\.): '
ANSWER_BOX = r'^(HEX|Answer|Odp\.): '
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'")
TIMEOUT = 15


def fail(message):
    print('Screen-reader lesson: FAILED: ' + message)
    sys.exit(1)


def key(*names):
    subprocess.run(['xdotool', 'key', '--delay', '150'] + list(names), check=True)


def type_text(text):
    # From standard input: a negative number would be taken for an option.
    subprocess.run(['xdotool', 'type', '--delay', '150', '--file', '-'], input=text.encode(), check=True)


def spaced(bits):
    return ' '.join(bits)


def u2_pattern(number):
    return format(number & 0xFF, '08b')


def u2_value(bits):
    value = int(bits, 2)
    return value - 256 if value >= 128 else value


class Ears:
    """Orca's log, read as it grows: each line heard is looked at once."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []
        self.pending = []

    def listen(self):
        with open(self.path, 'rb') as log:
            log.seek(self.offset)
            text = log.read()
        # Only whole lines: Orca may be writing the last one.
        end = text.rfind(b'\n') + 1
        self.offset += end
        for line in text[:end].decode('utf-8', errors='replace').splitlines():
            match = SPEECH.search(line)
            if match:
                self.heard.append(match.group(1))
                self.pending.append(match.group(1))

    def wait(self, pattern, what, timeout=TIMEOUT):
        """The first line heard, from the last one looked at on, that holds
        pattern."""
        deadline = time.monotonic() + timeout
        regex = re.compile(pattern)
        while time.monotonic() < deadline:
            self.listen()
            while self.pending:
                line = self.pending.pop(0)
                match = regex.search(line)
                if match:
                    print('  heard: ' + line)
                    return match
            time.sleep(0.1)
        fail('did not hear %s within %d s; last heard: %r' % (what, timeout, self.heard[-6:]))

    def skip(self):
        """Forgets what was said so far: the next wait hears what follows."""
        self.listen()
        self.pending.clear()


class Pupil:
    def __init__(self, language, ears):
        self.said = HEARD[language]
        self.ears = ears
        # Orca says where the focus goes, not where it stays: a pupil whose
        # focus is in the answer box already does not ask for it.
        self.in_answer_box = False

    def move(self, *names):
        """Keys that take the focus elsewhere: Next, another page."""
        key(*names)
        self.in_answer_box = False

    def countdown(self, checks):
        return self.said['countdown'].format(checks)

    def focus_answer(self, answer_key):
        if self.in_answer_box:
            return
        self.ears.skip()
        key(answer_key)
        self.ears.wait(ANSWER_BOX, 'the answer box')
        self.in_answer_box = True

    def set_bits(self, answer_key, bits):
        """From the answer box backwards through the page, every bit box set
        to bits (most significant first), told apart by its spoken name."""
        self.focus_answer(answer_key)
        self.in_answer_box = False
        visited = set()
        for _ in range(12):
            self.ears.skip()
            key('shift+Tab')
            focus = self.ears.wait(FOCUS, 'the control Shift+Tab reaches')
            name = BIT_NAME.search(focus.string)
            if not name:
                continue
            bit = int(name.group(1))
            visited.add(bit)
            checked = not re.search(r'not checked|niezaznaczony', focus.string)
            if checked != (bits[7 - bit] == '1'):
                self.ears.skip()
                key('space')
                self.ears.wait(r'^(checked|not checked|zaznaczony|niezaznaczony)', 'the box toggled')
            if len(visited) == 8:
                return
        fail('reached only bits %s by Shift+Tab' % sorted(visited))

    def answer(self, answer_key, text):
        self.focus_answer(answer_key)
        key('ctrl+a')
        type_text(text)
        time.sleep(0.5)
        self.ears.skip()
        key('Return')

    def results(self, bin_hex_checks, u2_checks, what):
        """The results page, with each drill's checks still needed."""
        results = self.ears.wait(self.said['results'], what)
        if results.groups() != (self.countdown(bin_hex_checks), self.countdown(u2_checks)):
            fail('the results page said %r' % results.group(0))

    def right_check(self, score, standing):
        match = self.ears.wait(self.said['right'], 'a right check')
        if (int(match.group(1)), int(match.group(2))) != score or match.group(3) != standing:
            fail('a right check said %r, not %s with %r' % (match.group(0), score, standing))


def u2_drill(pupil, task, ears):
    said = pupil.said
    key_ = said['answer key']
    # Right: the number's pattern in the boxes, the pattern's value typed.
    number, pattern = int(task.group(1)), task.group(2).replace(' ', '')
    print('U2: write %d, read %s' % (number, pattern))
    pupil.set_bits(key_, u2_pattern(number))
    pupil.answer(key_, str(u2_value(pattern)))
    pupil.right_check((2, 2), pupil.countdown(9))
    # The next task comes by itself after the pause.
    task = ears.wait(said['u2 task'], 'the next U2 task, by itself')
    number, pattern = int(task.group(1)), task.group(2).replace(' ', '')
    # Wrong: the boxes left empty (one bit set if that is the answer), a
    # wrong value typed; both right answers must be said.
    print('U2: write %d, read %s, answering wrongly' % (number, pattern))
    if number == 0:
        pupil.set_bits(key_, '00000001')
    pupil.answer(key_, str(u2_value(pattern) + 1))
    wrong = ears.wait(said['u2 wrong'], 'a wrong U2 check')
    if wrong.group(1) != spaced(u2_pattern(number)) or int(wrong.group(2)) != u2_value(pattern) \
            or (int(wrong.group(3)), int(wrong.group(4))) != (2, 4) or wrong.group(5) != pupil.countdown(8):
        fail('a wrong U2 check said %r' % wrong.group(0))
    # The repeat key: the task, then the result.
    key('F2')
    again = ears.wait(said['u2 task'], 'the task again on F2')
    if int(again.group(1)) != number or wrong.group(0) not in again.string:
        fail('F2 said %r' % again.string)
    # Next: a new task at once.
    pupil.move('alt+n')
    return ears.wait(said['u2 task'], 'a new U2 task on Next')


def bin_hex_drill(pupil, task, ears):
    said = pupil.said
    number = int(task.group(1))
    print('BIN HEX: write %d' % number)
    pupil.set_bits('alt+h', format(number, '08b'))
    pupil.answer('alt+h', format(number, '02x'))
    pupil.right_check((2, 2), pupil.countdown(9))
    task = ears.wait(said['bin hex task'], 'the next BIN HEX task, by itself')
    number = int(task.group(1))
    print('BIN HEX: write %d, answering wrongly' % number)
    if number == 0:
        pupil.set_bits('alt+h', '00000001')
    pupil.answer('alt+h', format((number + 1) % 256, '02X'))
    wrong = ears.wait(said['bin hex wrong'], 'a wrong BIN HEX check')
    if wrong.group(1) != spaced(format(number, '08b')) or wrong.group(2) != spaced(format(number, '02X')) \
            or (int(wrong.group(3)), int(wrong.group(4))) != (2, 4) or wrong.group(5) != pupil.countdown(8):
        fail('a wrong BIN HEX check said %r' % wrong.group(0))
    key('F2')
    again = ears.wait(said['bin hex task'], 'the task again on F2')
    if int(again.group(1)) != number or wrong.group(0) not in again.string:
        fail('F2 said %r' % again.string)
    pupil.move('alt+n')
    ears.wait(said['bin hex task'], 'a new BIN HEX task on Next')


def browser_lesson(pupil, ears):
    """One drill in the browser, where Ctrl+Tab is the browser's own key:
    the pages are turned on the tab list, by arrow keys."""
    said = pupil.said
    task = ears.wait(said['u2 task'], 'the U2 task at the start', timeout=60)
    u2_drill(pupil, task, ears)
    # Back through the page to the tab list; Right turns to the results.
    for _ in range(12):
        ears.skip()
        pupil.move('shift+Tab')
        if re.search(said['tab'].format('U2'), ears.wait(FOCUS + '|' + said['tab'].format('U2'),
                                                          'the control Shift+Tab reaches').string):
            break
    else:
        fail('did not reach the tab U2 by Shift+Tab')
    pupil.move('Right')
    pupil.results(10, 8, 'the results page')
    pupil.move('Left')
    ears.wait(said['u2 task'], 'the U2 task on its page')
    key(said['answer key'])
    time.sleep(0.5)
    key('Escape')
    ears.wait(said['ended'], 'the page saying that the lesson has ended')


def main():
    kind, language, log = sys.argv[1:4]
    ears = Ears(log)
    pupil = Pupil(language, ears)
    said = pupil.said
    if kind == 'browser-lesson':
        browser_lesson(pupil, ears)
        print('Screen-reader lesson in the browser (%s): every task, result, score and countdown heard' % language)
        return

    # The window opens on the page U2 and says its tasks.
    task = ears.wait(said['u2 task'], 'the U2 task at the start', timeout=30)
    u2_drill(pupil, task, ears)

    # Ctrl+Tab: the results, then the page BIN HEX with its task.
    pupil.move('ctrl+Tab')
    pupil.results(10, 8, 'the results page')
    pupil.move('ctrl+Tab')
    task = ears.wait(said['bin hex task'], 'the BIN HEX task on its page')
    bin_hex_drill(pupil, task, ears)

    pupil.move('ctrl+Tab')
    pupil.move('ctrl+Tab')
    pupil.results(8, 8, 'the results page at the end')

    # Back to BIN HEX, and Escape in its answer box ends the program.
    pupil.move('ctrl+Tab')
    ears.wait(said['bin hex task'], 'the BIN HEX task')
    key('alt+h')
    time.sleep(0.5)
    key('Escape')
    print('Screen-reader lesson (%s): every task, result, score and countdown heard' % language)


if __name__ == '__main__':
    main()
