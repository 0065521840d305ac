// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The browser build as a pupil meets it, in headless Chromium: the site
// served on 127.0.0.1, once with the browser set to Polish and once to
// English. Each time the window must come up with its tasks drawn and in
// the browser's language, a check by keyboard (the answer's mnemonic,
// typing, Enter) must change the score line, a click on a bit box must
// show the pattern's value and a click on a tab must turn the page; Escape
// in the answer must end the lesson with the page saying so in the same
// language, and its link must start the program again. The page must ask
// for nothing but its own address. In a browser without WebGL the page must
// say why there is no window, in the browser's language. Pictures go to the
// output folder.
// Usage: node tests/web/smoke.mjs SITE OUTPUT
import { execFileSync } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { launch } from './browser.mjs';
import { decodePng, rowOfBoxes, words } from './picture.mjs';
import { serve } from '../../scripts/serve.mjs';
import { check, finish } from './verdict.mjs';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
    console.error('usage: node tests/web/smoke.mjs SITE OUTPUT');
    process.exit(2);
}
await mkdir(output, { recursive: true });

const languages = [
    { name: 'pl', accept: 'pl-PL,pl', score: 'Wynik:', answer: 'o', pages: ['BIN', 'U2', 'Wyniki'],
      ended: 'Zorvik zakończył pracę.', again: 'Zacznij od nowa',
      cannotDraw: 'Ta przeglądarka nie może narysować okna Zorvika: nie działa w niej WebGL.' },
    { name: 'en', accept: 'en-GB,en', score: 'Score:', answer: 'a', pages: ['BIN', 'U2', 'Results'],
      ended: 'Zorvik has ended.', again: 'Start again',
      cannotDraw: 'This browser cannot draw the Zorvik window: WebGL does not work in it.' },
];

// What is on the screen: a picture (kept as NAME.png) and its words.
async function look(page, name) {
    const file = join(output, `${name}.png`);
    const png = await page.screenshot({ path: file });
    // Enlarged, the window's 9-point captions read reliably.
    // Read twice: as drawn, and in black and white, which brings out the
    // coloured captions (the red score line on yellow).
    const large = join(output, `.${name}-x3.png`);
    const stark = join(output, `.${name}-x3-bw.png`);
    execFileSync('/usr/bin/convert', [file, '-filter', 'point', '-resize', '300%', large]);
    execFileSync('/usr/bin/convert', [large, '-colorspace', 'Gray', '-threshold', '50%', stark]);
    return { picture: decodePng(png), words: [...words(large, 3), ...words(stark, 3)] };
}

// Waits until the words on the screen satisfy `test`; returns the last look.
async function waitFor(page, name, test, seconds = 60) {
    const until = Date.now() + seconds * 1000;
    let seen;
    do {
        seen = await look(page, name);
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
    return execFileSync('tesseract', [strip, '-', '--psm', '7', '-c', 'tessedit_char_whitelist=-0123456789'],
        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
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

const server = await serve(site);
try {
    for (const language of languages) {
        console.log(`--- the browser in ${language.accept}`);
        const chromium = await launch({ languages: language.accept });
        try {
            const page = await chromium.browser.newPage();
            const asked = [];
            page.on('request', (request) => asked.push(request.url()));
            page.on('pageerror', (error) => check(false, `no error on the page (${error.message})`));
            await page.goto(server.url);

            let seen = await waitFor(page, `${language.name}-start`, has(language.score));
            check(has(language.score)(seen.words), `the window is up in ${language.name}, its score line says "${language.score}"`);
            const pages = language.pages.every((caption) => has(caption)(seen.words));
            check(pages, `the tabs read ${language.pages.join(', ')}`);
            const before = scoreLine(seen.words, language.score);
            const start = bitBoxes(seen.picture);
            const task = start.length === 8 ? taskAbove(join(output, `${language.name}-start.png`), start,
                `${language.name}-start`) : '';
            check(/^-?\d{1,3}$/.test(task) && Number(task) >= -128 && Number(task) <= 127,
                `a task is drawn (${task || 'nothing read above the bit boxes'})`);

            // A check by keyboard: the answer's mnemonic, a number, Enter.
            await page.keyboard.down('Alt');
            await page.keyboard.press(language.answer);
            await page.keyboard.up('Alt');
            await page.keyboard.type('5');
            await page.keyboard.press('Enter');
            seen = await waitFor(page, `${language.name}-checked`,
                (found) => scoreLine(found, language.score) !== before, 10);
            const after = scoreLine(seen.words, language.score);
            check(after !== undefined && after !== before, `a check by keyboard changes the score line ("${before}" to "${after}")`);

            // A click on a bit box ticks it: a mark is drawn in the white square.
            const boxes = bitBoxes(seen.picture);
            if (check(boxes.length === 8, 'eight bit boxes are on the page')) {
                const box = boxes[1];
                const before = ink(seen.picture, box);
                await page.mouse.click(box.x, box.y);
                seen = await waitFor(page, `${language.name}-bit`, () => true, 0);
                for (let i = 0; i < 20 && ink(seen.picture, box) === before; ++i)
                    seen = await waitFor(page, `${language.name}-bit`, () => true, 0);
                check(ink(seen.picture, box) !== before, `a click on a bit box changes it (${before} to ${ink(seen.picture, box)} dark pixels)`);
            }

            // A click on a tab turns the page.
            const tab = seen.words.find((word) => word.text === language.pages[2]);
            if (check(tab !== undefined, `the tab ${language.pages[2]} is found`)) {
                await page.mouse.click(tab.x + tab.width / 2, tab.y + tab.height / 2);
                seen = await waitFor(page, `${language.name}-results`, (found) => !has(language.score)(found), 10);
                check(!has(language.score)(seen.words), `a click on the tab ${language.pages[2]} turns the page`);
                const back = seen.words.find((word) => word.text === 'U2');
                if (back)
                    await page.mouse.click(back.x + back.width / 2, back.y + back.height / 2);
            }

            // Escape in the answer ends the lesson; the page says so.
            await page.keyboard.down('Alt');
            await page.keyboard.press(language.answer);
            await page.keyboard.up('Alt');
            await page.keyboard.press('Escape');
            await page.waitForSelector('#ended', { visible: true, timeout: 10000 }).catch(() => {});
            const ended = await page.evaluate(() => ({
                shown: getComputedStyle(document.getElementById('ended')).display !== 'none',
                canvas: getComputedStyle(document.getElementById('screen')).visibility !== 'hidden',
                message: document.getElementById('ended-message').textContent,
                again: document.getElementById('again').textContent,
            }));
            await page.screenshot({ path: join(output, `${language.name}-ended.png`) });
            check(ended.shown && !ended.canvas, 'Escape in the answer ends the lesson: the window is gone, the page says so');
            check(ended.message === language.ended && ended.again === language.again,
                `the ended page speaks ${language.name} ("${ended.message}", "${ended.again}")`);

            // Its link starts the program again.
            await Promise.all([page.waitForNavigation(), page.click('#again')]);
            seen = await waitFor(page, `${language.name}-again`, has(language.score));
            check(has(language.score)(seen.words), 'the link starts Zorvik again');

            const foreign = asked.filter((url) => !url.startsWith(server.url));
            check(foreign.length === 0, `the page asks only its own address (${foreign.join(' ') || 'nothing else'})`);
            await writeFile(join(output, `${language.name}-requests.txt`), asked.join('\n') + '\n');
        } finally {
            await chromium.close();
        }
    }

    // A browser without WebGL: the page says why there is no window, and
    // what to do, in the browser's language, and downloads no program.
    for (const language of languages) {
        console.log(`--- the browser in ${language.accept}, without WebGL`);
        const chromium = await launch({ languages: language.accept, extraArgs: ['--disable-webgl'] });
        try {
            const page = await chromium.browser.newPage();
            const asked = [];
            page.on('request', (request) => asked.push(request.url()));
            await page.goto(server.url);
            await page.waitForSelector('#cannot', { visible: true, timeout: 30000 }).catch(() => {});
            const said = await page.evaluate(() => ({
                message: document.getElementById('cannot-message').textContent,
                advice: document.getElementById('cannot-advice').children.length,
                lang: document.documentElement.lang,
            }));
            await page.screenshot({ path: join(output, `${language.name}-no-webgl.png`) });
            check(said.message === language.cannotDraw && said.advice === 3 && said.lang === language.name,
                `without WebGL the page says why in ${language.name}, with three things to try ("${said.message}")`);
            check(!asked.some((url) => url.endsWith('.wasm')), 'without WebGL the program is not downloaded');
        } finally {
            await chromium.close();
        }
    }
} finally {
    await server.close();
}
finish('smoke');
