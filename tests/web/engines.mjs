// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page in the other engines of pupils' browsers: Firefox ESR (Gecko,
// through puppeteer-core over WebDriver BiDi) and WebKit, Safari's engine
// (WebKitGTK's MiniBrowser over W3C WebDriver, webdriver.mjs), the same
// checks in each, on a virtual X display of the test's own. In a browser
// set to Polish:
//  - the window draws: its eight bit boxes and its score line are read off
//    the screen, and the page's loading text is gone;
//  - the live regions say the first task, and the focus report (the
//    element inside the canvas, an application, that the canvas names as
//    its active descendant) holds the tab U2, selected;
//  - Alt+O, typing and Enter check: the focus report holds the answer box
//    with the typed text, the live region says the score and the score
//    line drawn changes;
//  - a click on a bit box ticks it, on the screen and in the focus report;
//  - `?lang=en` gives the English window;
//  - with the server stopped, the next visit starts from what the service
//    worker kept;
//  - the console holds no error or warning and no promise rejection goes
//    unhandled. WebKit's automation reports no console, so a script of the
//    test's own, put before the page's own in a copy of the site, keeps
//    them (Firefox's reports are counted too).
// Each engine's name and version is printed, the outcome as a table of
// engines and checks; the pictures are left in OUTPUT.
// Usage: node tests/web/engines.mjs SITE OUTPUT CMAKE SOURCE
import { execFileSync } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { openTab, siteWithScript, virtualDisplay } from './browser.mjs';
import { heard, pattern, whole } from './heard.mjs';
import { decodePng, drawnBox, rowOfBoxes, words } from './picture.mjs';
import { serve } from '../../scripts/serve.mjs';
import { check, finish, pause } from './verdict.mjs';

const [site, output, cmake, source] = process.argv.slice(2);
if (!site || !output || !cmake || !source) {
    console.error('usage: node tests/web/engines.mjs SITE OUTPUT CMAKE SOURCE');
    process.exit(2);
}
await mkdir(output, { recursive: true });

const engines = [
    { name: 'Firefox', engine: 'firefox' },
    { name: 'WebKit', engine: 'webkit' },
];
// The rows of the table: what each engine must do.
const checks = {
    drawn: 'the window draws, the loading text goes',
    said: 'the live regions and the focus report hold their texts',
    keys: 'a check by keys scores',
    click: 'a click on a bit box ticks it',
    english: '?lang=en gives the English window',
    offline: 'with the server stopped, the service worker starts it',
    console: 'the console holds no error',
};

// What the window says in each language (from the lessons' table,
// heard.json): the score's caption drawn on the screen, the first task (on
// the page U2), and for the check by keys, the answer box's mnemonic and
// caption and what is said after one check of two points, right or wrong.
const speaking = Object.fromEntries([['pl', 'Wynik:'], ['en', 'Score:']].map(([language, score]) => {
    const said = heard.languages[language].program;
    const scored = `(?:${pattern(said.right, { possible: 2 })}|${pattern(said.score, { possible: 2 })})$`;
    return [language, { score, task: whole(said['u2 task']), answerKey: heard.languages[language].keys.answer[0],
                        answerBox: said['answer box'], scored: new RegExp(scored) }];
}));

// The test's script in the page, run before the page's own: what the
// console is given as errors and warnings, and the errors and promise
// rejections nobody handled, kept for the test to read; and when the
// program first spoke (its first task), in ms after navigation.
function keepErrors() {
    const kept = [];
    window.zorvikErrors = kept;
    for (const level of ['error', 'warn']) {
        const write = console[level];
        console[level] = (...args) => {
            kept.push(`console.${level}: ${args.map(String).join(' ')}`);
            write.apply(console, args);
        };
    }
    window.addEventListener('error', (event) => kept.push(`uncaught: ${event.message} (${event.filename}:${event.lineno})`));
    window.addEventListener('unhandledrejection', (event) => kept.push(`unhandled rejection: ${event.reason}`));
    window.addEventListener('zorvik-said', () => { window.zorvikSpoke = performance.now(); }, { once: true });
}

// What the page holds, read in the page (a function of its own, without
// anything from here: a WebDriver sends its source).
function pageState() {
    const screen = document.getElementById('screen');
    const focus = document.getElementById(screen.getAttribute('aria-activedescendant') ?? '');
    return {
        loading: getComputedStyle(document.getElementById('status')).display !== 'none',
        said: [...document.getElementById('said').children].map((region) => region.textContent)
            .find((text) => text !== '') ?? '',
        lang: document.documentElement.lang,
        application: screen.getAttribute('role') === 'application' && document.activeElement === screen,
        focus: focus && { role: focus.getAttribute('role'), name: focus.getAttribute('aria-label'),
                          checked: focus.getAttribute('aria-checked'), selected: focus.getAttribute('aria-selected'),
                          value: focus.textContent },
        kept: Boolean(navigator.serviceWorker?.controller),
        errors: window.zorvikErrors ?? ['the test\'s script did not run in the page'],
        spoke: window.zorvikSpoke ?? null,
    };
}

// The eight bit boxes of the page shown, by their middles.
const bitBoxes = (picture) => rowOfBoxes(picture, 9, 15)
    .map((box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 }));

// The window's words, read off the picture FILE: the part unlike the
// page's background, enlarged and in black and white, which reads the red
// score line on yellow too.
function read(file, picture) {
    const drawn = drawnBox(picture);
    if (drawn.right < drawn.left)
        return [];
    const left = Math.max(0, drawn.left - 4), top = Math.max(0, drawn.top - 4);
    const stark = file.replace(/\.png$/, '-x3-bw.png');
    execFileSync('/usr/bin/convert', [file, '-crop', `${drawn.right + 5 - left}x${drawn.bottom + 5 - top}+${left}+${top}`,
        '+repage', '-resize', '300%', '-colorspace', 'Gray', '-threshold', '50%', stark]);
    return words(stark, 3);
}
// The words on the score's line, right of its caption.
function scoreLine(found, caption) {
    const label = found.find((word) => word.text === caption);
    return label && found.filter((word) => Math.abs(word.y - label.y) < label.height && word.x > label.x)
        .map((word) => word.text).join(' ');
}

// What the tab shows once `ready` holds for the page and its picture, or
// after `seconds`: { picture, boxes, state }, the picture left as NAME.png.
async function look(tab, name, ready, seconds = 10) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
        const png = await tab.screenshot();
        const picture = decodePng(png);
        const state = await tab.evaluate(pageState).catch(() => null);
        const seen = { picture, boxes: bitBoxes(picture), state, file: join(output, `${name}.png`) };
        if ((state && ready(seen)) || Date.now() > until) {
            await writeFile(seen.file, png);
            return seen;
        }
        await pause(250);
    }
}
// The window up: its bit boxes drawn, the loading text gone, a task said.
const up = (seen) => seen.boxes.length === 8 && !seen.state.loading && seen.state.said !== '';

const describe = (value) => JSON.stringify(value ?? null);
const table = Object.fromEntries(Object.keys(checks).map((key) => [key, {}]));
const hooked = await siteWithScript(site, 'zorvik-test-errors.js', keepErrors, cmake, source);
const display = await virtualDisplay().catch(async (error) => {
    await hooked.close();
    throw error;
});
try {
    for (const { name, engine } of engines) {
        // One row's outcome for this engine: every part of it must hold.
        const verdict = (key, condition, detail) => {
            check(condition, `${name}: ${checks[key]} (${detail})`);
            table[key][name] = (table[key][name] ?? true) && condition;
            return condition;
        };
        const server = await serve(hooked.folder);
        let tab = null;
        const errors = [];
        try {
            tab = await openTab(engine, { languages: 'pl-PL,pl' });
            console.log(`--- ${name}: ${tab.version}, ${await tab.evaluate(() => navigator.userAgent)}, on ${display.display}`);
            // A visit: the page at `query`, the window up in `language`.
            const visit = async (query, visitName, language) => {
                const begun = Date.now();
                await tab.goto(server.url + query);
                const seen = await look(tab, `${engine}-${visitName}`, up, 60);
                const words = read(seen.file, seen.picture);
                const spoke = seen.state?.spoke ? `${(seen.state.spoke / 1000).toFixed(2)} s after navigation` : 'never';
                console.log(`${name}: ${visitName}: the window's first task said ${spoke}, `
                    + `seen ${((Date.now() - begun) / 1000).toFixed(1)} s after the visit began`);
                return { ...seen, words, drawn: up(seen) && scoreLine(words, language.score) !== undefined };
            };
            const pl = speaking.pl, en = speaking.en;

            let seen = await visit('', 'start', pl);
            // Without the window, the other checks have nothing to work on.
            if (!verdict('drawn', seen.drawn, `${seen.boxes.length} bit boxes, "${scoreLine(seen.words, pl.score)}" `
                + `right of "${pl.score}", loading text ${seen.state?.loading === false ? 'gone' : 'there'}`))
                throw new Error('no window');
            const start = seen.state ?? {};
            verdict('said', pl.task.test(start.said), `the live region: "${start.said}"`);
            verdict('said', start.application && start.focus?.role === 'tab' && start.focus.name === 'U2'
                && start.focus.selected === 'true', `the focused application's active control: ${describe(start.focus)}`);

            // A check by keys: the answer's mnemonic, a number, Enter.
            const scoreBefore = scoreLine(seen.words, pl.score);
            await tab.chord('Alt', pl.answerKey);
            await tab.type('5');
            seen = await look(tab, `${engine}-typed`, (now) => now.state.focus?.role === 'textbox' && now.state.focus.value === '5');
            verdict('said', seen.state?.focus?.role === 'textbox' && seen.state.focus.name === pl.answerBox
                && seen.state.focus.value === '5', `Alt+${pl.answerKey.toUpperCase()} and 5: ${describe(seen.state?.focus)}`);
            await tab.chord('Enter');
            seen = await look(tab, `${engine}-checked`, (now) => pl.scored.test(now.state.said));
            const scoreAfter = scoreLine(read(seen.file, seen.picture), pl.score);
            verdict('keys', pl.scored.test(seen.state?.said ?? ''), `the live region: "${seen.state?.said}"`);
            verdict('keys', scoreAfter !== undefined && scoreAfter !== scoreBefore,
                `the score line drawn: "${scoreBefore}" to "${scoreAfter}"`);

            // A click on a bit box (bit 6, the second from the left).
            const box = seen.boxes[1];
            if (check(box !== undefined, `${name}: the bit boxes are found`)) {
                const inside = (picture) => [...Array(81).keys()]
                    .map((at) => picture.pixel(Math.round(box.x) - 4 + (at % 9), Math.round(box.y) - 4 + Math.floor(at / 9)).join());
                const clear = inside(seen.picture).join(' ');
                await tab.click(box.x, box.y);
                seen = await look(tab, `${engine}-bit`, (now) => now.state.focus?.role === 'checkbox'
                    && now.state.focus.checked === 'true' && inside(now.picture).join(' ') !== clear);
                verdict('click', inside(seen.picture).join(' ') !== clear, 'the box is drawn ticked');
                verdict('click', seen.state?.focus?.role === 'checkbox' && seen.state.focus.name === 'bit 6 (64)'
                    && seen.state.focus.checked === 'true', `the focus report: ${describe(seen.state?.focus)}`);
                verdict('said', seen.state?.application === true, 'the canvas keeps the focus, an application');
            } else {
                verdict('click', false, 'no bit boxes to click');
            }
            seen.state?.errors.forEach((error) => errors.push(`start: ${error}`));

            seen = await visit('?lang=en', 'english', en);
            verdict('english', seen.drawn && en.task.test(seen.state?.said ?? '') && seen.state.lang === 'en',
                `"${scoreLine(seen.words, en.score)}" right of "${en.score}", the live region: "${seen.state?.said}", `
                + `the page's language ${seen.state?.lang}`);
            seen.state?.errors.forEach((error) => errors.push(`?lang=en: ${error}`));

            // The server stopped: everything comes from the service worker.
            const kept = seen.state?.kept === true;
            await server.close();
            seen = await visit('', 'offline', pl).catch((error) => ({ drawn: false, state: null, error }));
            verdict('offline', kept && seen.drawn && pl.task.test(seen.state?.said ?? '') && seen.state.kept,
                `${kept ? 'kept' : 'not kept'} after the visits online; with the server stopped `
                + `${seen.error?.message ?? (seen.drawn ? `the window is up, "${seen.state.said}"` : 'no window')}`);
            seen.state?.errors.forEach((error) => errors.push(`offline: ${error}`));
            tab.reported.forEach((error) => errors.push(`reported by ${name}: ${error}`));
            verdict('console', errors.length === 0, errors.join('; ') || 'nothing');
        } catch (error) {
            check(false, `${name}: the visits go on (${error.message})`);
        } finally {
            await tab?.close();
            await server.close();
        }
    }
} finally {
    await hooked.close();
    await display.close();
}

// The table: a check an engine never got to counts as failed.
const width = Math.max(...Object.values(checks).map((what) => what.length));
console.log(`${''.padEnd(width)}  ${engines.map(({ name }) => name.padEnd(8)).join(' ')}`);
for (const [key, what] of Object.entries(checks)) {
    console.log(`${what.padEnd(width)}  ${engines.map(({ name }) => (table[key][name] ? 'ok' : 'FAILED').padEnd(8)).join(' ')}`);
    for (const { name } of engines.filter(({ name }) => table[key][name] === undefined))
        check(false, `${name}: ${what}: never got to`);
}
finish('engines');
