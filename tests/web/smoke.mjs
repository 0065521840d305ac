// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The browser build as a pupil meets it, in headless Chromium: the site
// served on 127.0.0.1, with the browser set to Polish, English and
// Ukrainian, and in a Polish browser with the address asking for Ukrainian
// (?lang=uk) and English. Each time the window must come up with its tasks
// drawn in the language chosen (read off the screen, which Cyrillic cut
// from the fonts would turn into boxes), a check by keyboard (the answer's
// mnemonic, typing, Enter, or in Ukrainian the Check button's Latin
// mnemonic, sent as a Latin and as a Ukrainian keyboard sends it) must
// change the score line, a click on a bit box must show the pattern's
// value and a click on a tab must turn the page; Escape in the answer must
// end the lesson with the page saying so in the same language, and its
// link must start the program again in it. The page must ask for nothing
// but its own address, and a first visit must download at most 4 MiB
// gzipped. In a browser without WebGL the page must say why there is no
// window, in the language chosen. Pictures go to the output folder.
// Usage: node tests/web/smoke.mjs SITE OUTPUT
import { execFileSync } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch } from './browser.mjs';
import { decodePng, drawnBox, rowOfBoxes, tesseract, words } from './picture.mjs';
import { serve } from '../../scripts/serve.mjs';
import { check, finish } from './verdict.mjs';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
    console.error('usage: node tests/web/smoke.mjs SITE OUTPUT');
    process.exit(2);
}
await mkdir(output, { recursive: true });

// What the window and the page say in each language, and the languages
// tesseract reads it in (Ukrainian twice: where Cyrillic is expected, the
// Latin capitals of "BIN" and "U2" read as Cyrillic ones). `check` is the
// key that checks an answer: Enter, or Alt with the Check button's
// mnemonic as a keyboard sends it, `key` being what the layout types and
// `code` the physical key.
const speaking = {
    pl: { score: 'Wynik:', answer: 'o', pages: ['BIN', 'U2', 'Wyniki'], reading: ['pol+eng'],
          ended: 'Zorvik zakończył pracę.', again: 'Zacznij od nowa',
          cannotDraw: 'Ta przeglądarka nie może narysować okna Zorvika: nie działa w niej WebGL.' },
    en: { score: 'Score:', answer: 'a', pages: ['BIN', 'U2', 'Results'], reading: ['pol+eng'],
          ended: 'Zorvik has ended.', again: 'Start again',
          cannotDraw: 'This browser cannot draw the Zorvik window: WebGL does not work in it.' },
    uk: { score: 'Бали:', answer: 'o', pages: ['BIN', 'U2', 'Результати'], reading: ['ukr+eng', 'eng'],
          ended: 'Zorvik завершив роботу.', again: 'Почати знову',
          cannotDraw: 'Цей браузер не може намалювати вікно Zorvik: у ньому не працює WebGL.' },
};
const enter = { key: 'Enter', code: 'Enter' };
// The browser's languages, the address's question, and the language the
// page and the window must then speak.
const visits = [
    { name: 'pl', accept: 'pl-PL,pl', speaks: 'pl', check: enter },
    { name: 'en', accept: 'en-GB,en', speaks: 'en', check: enter },
    { name: 'uk', accept: 'uk-UA,uk', speaks: 'uk', check: { alt: true, key: 'с', code: 'KeyC' } },
    { name: 'uk-asked', accept: 'pl-PL,pl', query: '?lang=uk', speaks: 'uk',
      check: { alt: true, key: 'c', code: 'KeyC' } },
    { name: 'en-asked', accept: 'pl-PL,pl', query: '?lang=en', speaks: 'en', check: enter },
].map((visit) => ({ ...visit, ...speaking[visit.speaks] }));

// The most a first visit may download, gzipped as a web server sends it.
const mostDownloaded = 4 * 1024 * 1024;

// What is on the screen: a picture (kept as NAME.png) and, once `ready`
// finds the window drawn in it as wanted, its words. Reading is by far the
// slowest step, so a page still loading is not read, and only the window
// is: the part of the picture unlike the page's background.
async function look(page, name, reading, ready = () => true) {
    const file = join(output, `${name}.png`);
    const picture = decodePng(await page.screenshot({ path: file }));
    if (!ready(picture))
        return { picture, words: [] };
    const drawn = drawnBox(picture);
    const left = Math.max(0, drawn.left - 4), top = Math.max(0, drawn.top - 4);
    const crop = drawn.right < drawn.left ? []
        : ['-crop', `${drawn.right + 5 - left}x${drawn.bottom + 5 - top}+${left}+${top}`, '+repage'];
    // Enlarged, the window's 9-point captions read reliably.
    // Read twice: as drawn, and in black and white, which brings out the
    // coloured captions (the red score line on yellow); enlarged smoothly
    // for that, or its Cyrillic reads as other letters.
    const large = join(output, `.${name}-x3.png`);
    const stark = join(output, `.${name}-x3-bw.png`);
    execFileSync('/usr/bin/convert', [file, ...crop, '-filter', 'point', '-resize', '300%', large]);
    execFileSync('/usr/bin/convert', [file, ...crop, '-resize', '300%', '-colorspace', 'Gray', '-threshold', '50%', stark]);
    const offset = drawn.right < drawn.left ? { x: 0, y: 0 } : { x: left, y: top };
    return { picture,
             words: reading.flatMap((languages) => [...words(large, 3, languages), ...words(stark, 3, languages)])
                 .map((word) => ({ ...word, x: word.x + offset.x, y: word.y + offset.y })) };
}

// Waits until the words on the screen satisfy `test`, reading them only
// from pictures that `ready` accepts; returns the last look.
async function waitFor(page, name, reading, test, seconds = 60, ready = () => true) {
    const until = Date.now() + seconds * 1000;
    let seen;
    do {
        seen = await look(page, name, reading, ready);
        if (test(seen.words))
            return seen;
        await new Promise((done) => setTimeout(done, 500));
    } while (Date.now() < until);
    return seen;
}

const has = (text) => (found) => found.some((word) => word.text.startsWith(text));
// The words on the score's line, right of its caption.
function scoreLine(found, caption) {
    const label = found.find((word) => word.text === caption);
    if (!label)
        return undefined;
    return found.filter((word) => Math.abs(word.y - label.y) < label.height && word.x > label.x)
        .map((word) => word.text).join(' ');
}

// The eight bit boxes of the page shown, by their middles.
const bitBoxes = (picture) => rowOfBoxes(picture, 9, 15)
    .map((box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 }));
// The window is drawn once its bit boxes are.
const windowDrawn = (picture) => bitBoxes(picture).length === 8;

// The number above the bit boxes (the task on "U2"), read from that strip
// of the picture alone, as one line of digits: among the other words
// tesseract read an 8 in this face as a B, and enlarged pixel by pixel as
// a 6; smoothly enlarged and in black and white it reads them right.
function taskAbove(file, boxes, name) {
    const left = Math.round(boxes[0].x) - 15, top = Math.round(boxes[0].y) - 45;
    const width = Math.round(boxes[7].x) + 15 - left, height = 37;
    const strip = join(output, `.${name}-task.png`);
    execFileSync('/usr/bin/convert', [file, '-crop', `${width}x${height}+${left}+${top}`, '+repage',
        '-resize', '400%', '-colorspace', 'Gray', '-threshold', '50%', strip]);
    return tesseract([strip, '-', '--psm', '7', '-c', 'tessedit_char_whitelist=-0123456789']).trim();
}

// The dark pixels inside a bit box: none while it is clear.
function ink(picture, box) {
    let count = 0;
    for (let y = Math.round(box.y) - 4; y <= Math.round(box.y) + 4; ++y) {
        for (let x = Math.round(box.x) - 4; x <= Math.round(box.x) + 4; ++x)
            count += picture.pixel(x, y).every((value) => value < 128) ? 1 : 0;
    }
    return count;
}

// Presses `key` (see `speaking`) through the DevTools protocol, which
// lets a key's text differ from its place on the keyboard.
async function press(page, key) {
    if (!key.alt)
        return page.keyboard.press(key.key);
    const cdp = await page.createCDPSession();
    const event = { modifiers: 1, key: key.key, code: key.code, windowsVirtualKeyCode: key.code.charCodeAt(3) };
    await page.keyboard.down('Alt');
    await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...event });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
    await page.keyboard.up('Alt');
    await cdp.detach();
}
const shown = (key) => (key.alt ? `Alt+${key.key} (${key.code})` : key.key);

// The gzipped size of what the server sent for `paths`, each file once per request.
const gzipped = new Map();
async function downloaded(paths) {
    let total = 0;
    for (const path of paths) {
        if (!gzipped.has(path)) {
            const body = await readFile(join(site, path === '/' ? 'index.html' : path)).catch(() => Buffer.alloc(0));
            gzipped.set(path, gzipSync(body, { level: 9 }).length);
        }
        total += gzipped.get(path);
    }
    return total;
}

const server = await serve(site);
try {
    for (const visit of visits) {
        console.log(`--- the browser in ${visit.accept}, the page at ${visit.query ?? '/'}`);
        const chromium = await launch({ languages: visit.accept });
        try {
            const page = await chromium.browser.newPage();
            const asked = [];
            page.on('request', (request) => asked.push(request.url()));
            page.on('pageerror', (error) => check(false, `no error on the page (${error.message})`));
            server.requests.length = 0;
            await page.goto(server.url + (visit.query ?? ''));

            let seen = await waitFor(page, `${visit.name}-start`, visit.reading, has(visit.score), 60, windowDrawn);
            check(has(visit.score)(seen.words), `the window is up in ${visit.speaks}, its score line says "${visit.score}"`);
            const pages = visit.pages.every((caption) => has(caption)(seen.words));
            check(pages, `the tabs read ${visit.pages.join(', ')}`);
            const lang = await page.evaluate(() => document.documentElement.lang);
            check(lang.split('-')[0] === visit.speaks, `the page's language is the window's (${lang})`);
            const before = scoreLine(seen.words, visit.score);
            const start = bitBoxes(seen.picture);
            const task = start.length === 8 ? taskAbove(join(output, `${visit.name}-start.png`), start,
                `${visit.name}-start`) : '';
            check(/^-?\d{1,3}$/.test(task) && Number(task) >= -128 && Number(task) <= 127,
                `a task is drawn (${task || 'nothing read above the bit boxes'})`);

            // A check by keyboard: the answer's mnemonic, a number, the check.
            await page.keyboard.down('Alt');
            await page.keyboard.press(visit.answer);
            await page.keyboard.up('Alt');
            await page.keyboard.type('5');
            await press(page, visit.check);
            seen = await waitFor(page, `${visit.name}-checked`, visit.reading,
                (found) => scoreLine(found, visit.score) !== before, 10);
            const after = scoreLine(seen.words, visit.score);
            check(after !== undefined && after !== before,
                `a check by keyboard (${shown(visit.check)}) changes the score line ("${before}" to "${after}")`);
            const size = await downloaded(server.requests);
            check(size <= mostDownloaded, `the first visit downloads ${(size / 1024).toFixed(0)} KiB gzipped, `
                + `at most ${mostDownloaded / 1024} KiB`);

            // A click on a bit box ticks it: a mark is drawn in the white
            // square. (Once for each language the browser is set to: a
            // language from the address changes nothing in these.)
            const boxes = visit.query ? [] : bitBoxes(seen.picture);
            if (!visit.query && check(boxes.length === 8, 'eight bit boxes are on the page')) {
                const box = boxes[1];
                const before = ink(seen.picture, box);
                await page.mouse.click(box.x, box.y);
                // Read (for the tabs below) once the mark is there.
                const marked = (picture) => ink(picture, box) !== before;
                seen = await waitFor(page, `${visit.name}-bit`, visit.reading, (found) => found.length > 0, 10, marked);
                check(ink(seen.picture, box) !== before, `a click on a bit box changes it (${before} to ${ink(seen.picture, box)} dark pixels)`);
            }

            // A click on a tab turns the page.
            const tab = seen.words.find((word) => word.text === visit.pages[2]);
            if (!visit.query && check(tab !== undefined, `the tab ${visit.pages[2]} is found`)) {
                await page.mouse.click(tab.x + tab.width / 2, tab.y + tab.height / 2);
                seen = await waitFor(page, `${visit.name}-results`, visit.reading, (found) => !has(visit.score)(found), 10);
                check(!has(visit.score)(seen.words), `a click on the tab ${visit.pages[2]} turns the page`);
                const back = seen.words.find((word) => word.text === 'U2');
                if (back)
                    await page.mouse.click(back.x + back.width / 2, back.y + back.height / 2);
            }

            // Escape in the answer ends the lesson; the page says so.
            await page.keyboard.down('Alt');
            await page.keyboard.press(visit.answer);
            await page.keyboard.up('Alt');
            await page.keyboard.press('Escape');
            await page.waitForSelector('#ended', { visible: true, timeout: 10000 }).catch(() => {});
            const ended = await page.evaluate(() => ({
                shown: getComputedStyle(document.getElementById('ended')).display !== 'none',
                canvas: getComputedStyle(document.getElementById('screen')).visibility !== 'hidden',
                message: document.getElementById('ended-message').textContent,
                again: document.getElementById('again').textContent,
            }));
            await page.screenshot({ path: join(output, `${visit.name}-ended.png`) });
            check(ended.message === visit.ended && ended.again === visit.again,
                `the ended page speaks ${visit.speaks} ("${ended.message}", "${ended.again}")`);
            if (check(ended.shown && !ended.canvas, 'Escape in the answer ends the lesson: the window is gone, the page says so')) {
                // Its link starts the program again, in the same language.
                await Promise.all([page.waitForNavigation(), page.click('#again')]);
                seen = await waitFor(page, `${visit.name}-again`, visit.reading, has(visit.score), 60, windowDrawn);
                check(has(visit.score)(seen.words), `the link starts Zorvik again, in ${visit.speaks} (${page.url()})`);
            }

            const foreign = asked.filter((url) => !url.startsWith(server.url));
            check(foreign.length === 0, `the page asks only its own address (${foreign.join(' ') || 'nothing else'})`);
            await writeFile(join(output, `${visit.name}-requests.txt`), asked.join('\n') + '\n');
        } finally {
            await chromium.close();
        }
    }

    // A browser without WebGL: the page says why there is no window, and
    // what to do, in the language chosen, and downloads no program. A
    // language in the address that is no well-formed tag is ignored.
    const illFormed = { name: 'ill-formed', accept: 'pl-PL,pl', query: `?lang=uk-${'x'.repeat(20)}`, speaks: 'pl' };
    for (const visit of [...visits, { ...illFormed, ...speaking[illFormed.speaks] }]) {
        console.log(`--- the browser in ${visit.accept}, the page at ${visit.query ?? '/'}, without WebGL`);
        const chromium = await launch({ languages: visit.accept, extraArgs: ['--disable-webgl'] });
        try {
            const page = await chromium.browser.newPage();
            const asked = [];
            page.on('request', (request) => asked.push(request.url()));
            await page.goto(server.url + (visit.query ?? ''));
            await page.waitForSelector('#cannot', { visible: true, timeout: 30000 }).catch(() => {});
            const said = await page.evaluate(() => ({
                message: document.getElementById('cannot-message').textContent,
                advice: document.getElementById('cannot-advice').children.length,
                lang: document.documentElement.lang,
            }));
            await page.screenshot({ path: join(output, `${visit.name}-no-webgl.png`) });
            check(said.message === visit.cannotDraw && said.advice === 3 && said.lang === visit.speaks,
                `without WebGL the page says why in ${visit.speaks}, with three things to try ("${said.message}")`);
            check(!asked.some((url) => url.endsWith('.wasm')), 'without WebGL the program is not downloaded');
        } finally {
            await chromium.close();
        }
    }
} finally {
    await server.close();
}
finish('smoke');
