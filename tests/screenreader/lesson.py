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
at the end. On the desktop the wrong U2 answers are checked again with the
Check key until one check is left before a grade, so that the countdown is
heard in every plural form of the language. Fails (status 1) at the first
thing not heard as it should be.

On the desktop the Ukrainian pupil types on a Ukrainian keyboard layout
(with the Latin one beside it, as Ukrainian desktops have), and presses the
window's Latin mnemonics with the Cyrillic letters of the same keys: Alt+с
for "(C)". The key events in Orca's log prove which key the window
received.
"""

import ctypes
import json
import pathlib
import re
import subprocess
import sys
import time

# What the pupil hears, in each of the window's languages, is written once
# for the lessons here, the spoken-length check of run.sh and the browser's
# live regions (tests/web/listen.mjs): the table heard.json beside this file.
TABLE = json.loads((pathlib.Path(__file__).parent / 'heard.json').read_text(encoding='utf-8'))
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'")
# A key event as Orca received it, over several lines of its log. A
# mnemonic's key reaches Orca only as it is released: the window takes the
# press.
KEY_EVENT = re.compile(r'^KEYBOARD_EVENT:  type=ATSPI_KEY_(PRESSED|RELEASED)_EVENT$')
KEY_FIELD = re.compile(r'^\s+(hw_code|keyval_name)=\(?([^)]*)\)?$')
TIMEOUT = 15


def literal(text):
    """text as a regular expression that matches it alone."""
    return re.sub(r'[.*+?^${}()|[\]\\]', r'\\\g<0>', text)


def pattern(template, **values):
    """The regular expression of one of the table's sentences: its words as
    they are, each {slot} the value given for it, or else any text of the
    slot's shape, caught as a group; a [part] the program says only
    sometimes is expected when values are given for all of its slots, and
    may be missing otherwise."""
    def words(text):
        pieces = re.split(r'\{([^{}]*)\}', text)
        regex = ''
        for index, piece in enumerate(pieces):
            if index % 2 == 0:
                if re.search(r'[][{}]', piece):
                    fail('heard.json: a bracket out of place in %r' % template)
                regex += literal(piece)
            elif piece in values:
                regex += literal(str(values[piece]))
            elif piece in TABLE['slots']:
                regex += '(%s)' % TABLE['slots'][piece]
            else:
                fail('heard.json: no shape for the slot {%s} of %r' % (piece, template))
        return regex
    parts = re.split(r'\[([^][]*)\]', template)
    regex = ''
    for index, part in enumerate(parts):
        if index % 2 == 0:
            regex += words(part)
        elif all(slot in values for slot in re.findall(r'\{([^{}]*)\}', part)):
            regex += words(part)
        else:
            regex += '(?:%s)?' % words(part)
    return regex


def either(*templates):
    return '(?:%s)' % '|'.join(pattern(template) for template in templates)


# Unicode's plural categories of whole numbers, for the countdown's forms.
PLURAL = {
    'en': lambda n: 'one' if n == 1 else 'other',
    'pl': lambda n: 'one' if n == 1 else 'few' if 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14 else 'many',
    'uk': lambda n: 'one' if n % 10 == 1 and n % 100 != 11
    else 'few' if 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14 else 'many',
}


def countdown(language, checks):
    """The checks still needed before a grade, as the program says them."""
    forms = TABLE['languages'][language]['program']['countdown']
    form = forms.get(PLURAL[language](checks), forms.get('other'))
    if form is None or form.count('{checks}') != 1:
        fail('heard.json: no %s countdown form for %d' % (language, checks))
    return form.replace('{checks}', str(checks))


def heard(language):
    """What the pupil hears in the language, as the lesson looks for it. Orca
    puts the role ("notification") before a message, which is looked for
    within the line."""
    if language not in TABLE['languages'] or language not in PLURAL:
        fail('no language %r in heard.json' % language)
    table = TABLE['languages'][language]
    program, orca = table['program'], table['orca']
    # A check with a wrong half says each half, right or wrong, then the
    # score (SpokenBinHexCheck, SpokenU2Check).
    return {
        'u2 task': pattern(program['u2 task']),
        'bin hex task': pattern(program['bin hex task']),
        'right': pattern(program['right']),
        'bin hex wrong': ' '.join([either(program['bits right'], program['bits wrong']),
                                   either(program['hex right'], program['hex wrong']), pattern(program['score'])]),
        'u2 wrong': ' '.join([either(program['bits right'], program['bits wrong']),
                              either(program['number right'], program['number wrong']), pattern(program['score'])]),
        'results': pattern(program['results']),
        'countdown': lambda checks: countdown(language, checks),
        'ended': pattern(program['ended']),
        'tab': lambda name: '^' + pattern(orca['page tab'], name=name),
        # The answer boxes' names, which Orca follows with their role.
        'answer box': r'^(?:%s|%s) ' % (pattern(program['hex box']), pattern(program['answer box'])),
        # The focus on a bit box (its bit and weight) and on a button, and
        # a bit box's state, in Orca's words.
        'bit name': pattern(program['bit box']),
        'button': literal(orca['button']),
        'not checked': literal(orca['not checked']),
        'toggled': '^(%s|%s)' % (literal(orca['checked']), literal(orca['not checked'])),
        # Each mnemonic: the letter the window underlines, and the key's
        # symbol on the pupil's layout.
        'keys': {action: tuple(pair) for action, pair in table['keys'].items()},
        # The pupil's layouts, and the group locked.
        **({'layout': tuple(table['layout'])} if 'layout' in table else {}),
    }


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


class Keyboard:
    """The X server's keyboard. It starts with the Latin layout (US), whose
    letters name the keys here. For a language with a layout of its own, use
    loads its layouts and locks its group, as a desktop's layout switch
    leaves them: xdotool then sends a symbol of that group on its own key,
    in that group, and remaps no spare key for it."""

    def __init__(self):
        self.x11 = x11 = ctypes.CDLL('libX11.so.6')
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToString.restype = ctypes.c_char_p
        x11.XKeysymToString.argtypes = [ctypes.c_ulong]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XkbKeycodeToKeysym.restype = ctypes.c_ulong
        x11.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_int]
        x11.XkbLockGroup.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = None
        self.group = 0
        self.connect()

    def connect(self):
        # Xlib keeps the keyboard's map as it first read it: a new layout is
        # seen on a new connection.
        if self.display:
            self.x11.XCloseDisplay(self.display)
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            fail('could not open the X display')

    def key_of(self, letter):
        """The keycode of the key that gives letter."""
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(letter.encode()))
        if not code:
            fail('no key gives %s' % letter)
        return code

    def use(self, layouts, group):
        subprocess.run(['setxkbmap', '-layout', layouts], check=True)
        use_core_keyboard = 0x100
        self.x11.XkbLockGroup(self.display, use_core_keyboard, group)
        self.x11.XSync(self.display, 0)
        self.group = group
        self.connect()

    def expect(self, code, symbol):
        """The key code must give symbol in the group in use."""
        given = self.x11.XKeysymToString(self.x11.XkbKeycodeToKeysym(self.display, code, self.group, 0))
        if given != symbol.encode():
            fail('the key %d gives %r in the group %d, not %s' % (code, given, self.group, symbol))


class Ears:
    """Orca's log, read as it grows: each line heard is looked at once, and
    each key Orca received is kept, with its keycode."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []
        self.pending = []
        self.keys = []
        self.key_event = None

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
            elif KEY_EVENT.match(line):
                self.key_event = {}
            elif self.key_event is not None and (field := KEY_FIELD.match(line)):
                self.key_event[field.group(1)] = field.group(2)
                # The symbol's name is the last of the fields read.
                if field.group(1) == 'keyval_name':
                    self.keys.append((field.group(2), int(self.key_event.get('hw_code', -1))))
                    self.key_event = None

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
    def __init__(self, language, ears, browser):
        self.said = heard(language)
        self.ears = ears
        if browser:
            # In Qt 6.4's browser build Alt and a Cyrillic letter do not
            # press the Latin mnemonic on the same key, though Chromium
            # gives the page both (key "щ", code "KeyO"): there the pupil
            # presses the Alt letters on the Latin layout.
            self.said['keys'] = {action: (letter, letter) for action, (letter, _) in self.said['keys'].items()}
            self.said.pop('layout', None)
        # The keys labelled with the mnemonics' letters, then the pupil's
        # layout, where they must give the symbols the pupil presses.
        keyboard = Keyboard()
        self.key_codes = {action: keyboard.key_of(letter) for action, (letter, _) in self.said['keys'].items()}
        if 'layout' in self.said:
            keyboard.use(*self.said['layout'])
        for action, (_, symbol) in self.said['keys'].items():
            keyboard.expect(self.key_codes[action], symbol)
        self.answer_box = self.said['answer box']
        self.focus = self.said['bit name'] + '|' + self.said['button'] + '|' + self.answer_box
        # Orca says where the focus goes, not where it stays: a pupil whose
        # focus is in the answer box already does not ask for it.
        self.in_answer_box = False

    def move(self, *names):
        """Keys that take the focus elsewhere: another page."""
        key(*names)
        self.in_answer_box = False

    def mnemonic(self, action, pattern, what):
        """Alt and the key of one of the window's underlined letters; the
        effect heard (unless pattern is None: the focus is there already),
        and the key Orca received: the symbol sent, on the key of the Latin
        letter."""
        symbol = self.said['keys'][action][1]
        self.ears.skip()
        first = len(self.ears.keys)
        key('alt+' + symbol)
        heard = self.ears.wait(pattern, what) if pattern else None
        # The events of earlier keys may come in late, among this one's.
        deadline = time.monotonic() + TIMEOUT
        while True:
            codes = {code for name, code in self.ears.keys[first:] if name == symbol}
            if codes or time.monotonic() > deadline:
                break
            time.sleep(0.1)
            self.ears.listen()
        if codes != {self.key_codes[action]}:
            fail('Alt+%s: Orca received %r, not %s on keycode %d'
                 % (symbol, self.ears.keys[first:], symbol, self.key_codes[action]))
        self.in_answer_box = action in ('answer', 'hex')
        return heard

    def countdown(self, checks):
        return self.said['countdown'](checks)

    def focus_answer(self, action):
        if not self.in_answer_box:
            self.mnemonic(action, self.answer_box, 'the answer box')

    def set_bits(self, action, bits):
        """From the answer box backwards through the page, every bit box set
        to bits (most significant first), told apart by its spoken name."""
        self.focus_answer(action)
        self.in_answer_box = False
        visited = set()
        for _ in range(12):
            self.ears.skip()
            key('shift+Tab')
            focus = self.ears.wait(self.focus, 'the control Shift+Tab reaches')
            name = re.search(self.said['bit name'], focus.string)
            if not name:
                continue
            bit = int(name.group(1))
            visited.add(bit)
            checked = not re.search(self.said['not checked'], focus.string)
            if checked != (bits[7 - bit] == '1'):
                self.ears.skip()
                key('space')
                self.ears.wait(self.said['toggled'], 'the box toggled')
            if len(visited) == 8:
                return
        fail('reached only bits %s by Shift+Tab' % sorted(visited))

    def answer(self, action, text):
        self.focus_answer(action)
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

    def wrong_check(self, wrong, bits, answer, checks):
        """A wrong check's words: the right bits, the right answer, and the
        score and countdown after checks checks, of which only the first was
        right (2 points) and every fifth earns a point more."""
        if wrong.group(1) != bits or wrong.group(2) != answer \
                or (int(wrong.group(3)), int(wrong.group(4))) != (2 + checks // 5, 2 * checks) \
                or wrong.group(5) != self.countdown(10 - checks):
            fail('a wrong check said %r' % wrong.group(0))


def u2_drill(pupil, task, ears, checks_to_one):
    said = pupil.said
    # Right: the number's pattern in the boxes, the pattern's value typed.
    number, pattern = int(task.group(1)), task.group(2).replace(' ', '')
    print('U2: write %d, read %s' % (number, pattern))
    pupil.set_bits('answer', u2_pattern(number))
    pupil.answer('answer', str(u2_value(pattern)))
    pupil.right_check((2, 2), pupil.countdown(9))
    # The next task comes by itself after the pause.
    task = ears.wait(said['u2 task'], 'the next U2 task, by itself')
    number, pattern = int(task.group(1)), task.group(2).replace(' ', '')
    # Wrong: the boxes left empty (one bit set if that is the answer), a
    # wrong value typed; both right answers must be said.
    print('U2: write %d, read %s, answering wrongly' % (number, pattern))
    if number == 0:
        pupil.set_bits('answer', '00000001')
    pupil.answer('answer', str(u2_value(pattern) + 1))
    right = (spaced(u2_pattern(number)), str(u2_value(pattern)))
    wrong = ears.wait(said['u2 wrong'], 'a wrong U2 check')
    pupil.wrong_check(wrong, *right, 2)
    if checks_to_one:
        # The same answers checked again with the Check key: each check
        # counts, down to one check before a grade.
        for checks in range(3, 10):
            wrong = pupil.mnemonic('check', said['u2 wrong'], 'a wrong U2 check on the Check key')
            pupil.wrong_check(wrong, *right, checks)
    # The repeat key: the task, then the result.
    key('F2')
    again = ears.wait(said['u2 task'], 'the task again on F2')
    if int(again.group(1)) != number or wrong.group(0) not in again.string:
        fail('F2 said %r' % again.string)
    # Next: a new task at once.
    return pupil.mnemonic('next', said['u2 task'], 'a new U2 task on Next')


def bin_hex_drill(pupil, task, ears):
    said = pupil.said
    number = int(task.group(1))
    print('BIN HEX: write %d' % number)
    pupil.set_bits('hex', format(number, '08b'))
    pupil.answer('hex', format(number, '02x'))
    pupil.right_check((2, 2), pupil.countdown(9))
    task = ears.wait(said['bin hex task'], 'the next BIN HEX task, by itself')
    number = int(task.group(1))
    print('BIN HEX: write %d, answering wrongly' % number)
    if number == 0:
        pupil.set_bits('hex', '00000001')
    pupil.answer('hex', format((number + 1) % 256, '02X'))
    wrong = ears.wait(said['bin hex wrong'], 'a wrong BIN HEX check')
    pupil.wrong_check(wrong, spaced(format(number, '08b')), spaced(format(number, '02X')), 2)
    key('F2')
    again = ears.wait(said['bin hex task'], 'the task again on F2')
    if int(again.group(1)) != number or wrong.group(0) not in again.string:
        fail('F2 said %r' % again.string)
    pupil.mnemonic('next', said['bin hex task'], 'a new BIN HEX task on Next')


def browser_lesson(pupil, ears):
    """One drill in the browser, where Ctrl+Tab is the browser's own key:
    the pages are turned on the tab list, by arrow keys."""
    said = pupil.said
    task = ears.wait(said['u2 task'], 'the U2 task at the start', timeout=60)
    u2_drill(pupil, task, ears, checks_to_one=False)
    # Back through the page to the tab list; Right turns to the results.
    for _ in range(12):
        ears.skip()
        pupil.move('shift+Tab')
        if re.search(said['tab']('U2'), ears.wait(pupil.focus + '|' + said['tab']('U2'),
                                                          'the control Shift+Tab reaches').string):
            break
    else:
        fail('did not reach the tab U2 by Shift+Tab')
    pupil.move('Right')
    pupil.results(10, 8, 'the results page')
    pupil.move('Left')
    ears.wait(said['u2 task'], 'the U2 task on its page')
    pupil.mnemonic('answer', None, 'the answer box')
    key('Escape')
    ears.wait(said['ended'], 'the page saying that the lesson has ended')


def main():
    kind, language, log = sys.argv[1:4]
    ears = Ears(log)
    pupil = Pupil(language, ears, kind == 'browser-lesson')
    said = pupil.said
    if kind == 'browser-lesson':
        browser_lesson(pupil, ears)
        print('Screen-reader lesson in the browser (%s): every task, result, score and countdown heard' % language)
        return

    # The window opens on the page U2 and says its tasks.
    task = ears.wait(said['u2 task'], 'the U2 task at the start', timeout=30)
    u2_drill(pupil, task, ears, checks_to_one=True)

    # Ctrl+Tab: the results, then the page BIN HEX with its task.
    pupil.move('ctrl+Tab')
    pupil.results(10, 1, 'the results page')
    pupil.move('ctrl+Tab')
    task = ears.wait(said['bin hex task'], 'the BIN HEX task on its page')
    bin_hex_drill(pupil, task, ears)

    pupil.move('ctrl+Tab')
    pupil.move('ctrl+Tab')
    pupil.results(8, 1, 'the results page at the end')

    # Back to BIN HEX, and Escape in its answer box ends the program.
    pupil.move('ctrl+Tab')
    ears.wait(said['bin hex task'], 'the BIN HEX task')
    pupil.mnemonic('hex', None, 'the answer box')
    key('Escape')
    print('Screen-reader lesson (%s): every task, result, score and countdown heard' % language)


if __name__ == '__main__':
    main()
