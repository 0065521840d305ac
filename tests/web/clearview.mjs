// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The clear view in the browser, in headless Chromium: the window starts in
// it when the address asks (?view=clear, also beside a language) and when
// the browser asks for more contrast or forces its colours (emulated
// through the DevTools protocol), and not otherwise; told by the score
// line's colour on the canvas, red in the usual view and dark red in the
// clear one. And the browser's own zoom, the pupil's tool there: its keys
// (Ctrl with plus, minus or 0, the keypad's too) type nothing into an
// answer box and are left to the browser; at 200 %
// (a device pixel ratio of 2) the canvas holds two pixels for every CSS
// pixel, so the window is drawn at the screen's resolution, not enlarged.
// The pictures are left in OUTPUT.
// Usage: node tests/web/clearview.mjs SITE OUTPUT
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { launch } from './browser.mjs';
import { decodePng, drawnBox } from './picture.mjs';
import { serve } from '../../scripts/serve.mjs';
import { check, finish, pause } from './verdict.mjs';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
    console.error('usage: node tests/web/clearview.mjs SITE OUTPUT');
    process.exit(2);
}
await mkdir(output, { recursive: true });

function listen() {
    window.zorvikSaid = [];
    window.zorvikKeys = [];
    window.addEventListener('zorvik-said', (event) => window.zorvikSaid.push(event.detail.message));
    window.addEventListener('zorvik-focus', (event) => { window.zorvikFocus = event.detail; });
    // Whether the page let a key with Ctrl through to the browser: known
    // once every listener, Qt's too, has had it.
    window.addEventListener('keydown', (event) => {
        if (event.ctrlKey)
            setTimeout(() => window.zorvikKeys.push({ code: event.code, prevented: event.defaultPrevented }));
    }, true);
}
async function up(page, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
        if (await page.evaluate(() => window.zorvikSaid?.length > 0).catch(() => false))
            return true;
        await pause(200);
    }
    return false;
}

// The score line's colours: the usual red, the clear view's dark red.
const red = [0xff, 0x00, 0x00];
const darkRed = [0x80, 0x00, 0x00];
function count(picture, [r, g, b]) {
    let found = 0;
    for (let y = 0; y < picture.height; ++y) {
        for (let x = 0; x < picture.width; ++x) {
            const [pr, pg, pb] = picture.pixel(x, y);
            if (pr === r && pg === g && pb === b)
                ++found;
        }
    }
    return found;
}

const visits = [
    { name: 'usual', query: '', features: [], clear: false },
    { name: 'address', query: '?view=clear', features: [], clear: true },
    { name: 'address-with-language', query: '?lang=en&view=clear', features: [], clear: true },
    { name: 'another-view', query: '?view=dark', features: [], clear: false },
    { name: 'prefers-contrast', query: '', features: [{ name: 'prefers-contrast', value: 'more' }], clear: true },
    { name: 'forced-colors', query: '', features: [{ name: 'forced-colors', value: 'active' }], clear: true },
    { name: 'less-contrast', query: '', features: [{ name: 'prefers-contrast', value: 'less' }], clear: false },
];

const server = await serve(site);
const chromium = await launch({ languages: 'pl-PL,pl' });
try {
    for (const visit of visits) {
        const page = await chromium.browser.newPage();
        page.on('pageerror', (error) => check(false, `${visit.name}: no error on the page (${error.message})`));
        await page.evaluateOnNewDocument(listen);
        const cdp = await page.createCDPSession();
        await cdp.send('Emulation.setEmulatedMedia', { features: visit.features });
        await page.goto(`${server.url}${visit.query}`);
        if (!check(await up(page), `${visit.name}: the window is up`)) {
            await page.close();
            continue;
        }
        await pause(500);
        const picture = decodePng(await page.screenshot({ path: join(output, `${visit.name}.png`) }));
        const usual = count(picture, red);
        const clear = count(picture, darkRed);
        const shows = visit.clear ? clear > 20 && usual === 0 : usual > 20 && clear === 0;
        check(shows, `${visit.name} (${visit.query || 'no question'}; ${visit.features.map((f) => `${f.name}: ${f.value}`).join(', ') || 'no media'}): `
            + `${visit.clear ? 'the clear view' : 'the usual view'} (${usual} red pixels, ${clear} dark red)`);
        await page.close();
    }

    // The browser's zoom keys in the answer box: they type nothing there,
    // and the page leaves them to the browser, whose zoom they are.
    {
        const page = await chromium.browser.newPage();
        await page.evaluateOnNewDocument(listen);
        await page.goto(server.url);
        if (check(await up(page), 'zoom keys: the window is up')) {
            await page.keyboard.down('Alt');
            await page.keyboard.press('KeyO');
            await page.keyboard.up('Alt');
            await page.keyboard.type('5');
            const codes = ['Equal', 'NumpadAdd', 'Minus', 'NumpadSubtract', 'Digit0', 'Numpad0'];
            const cdp = await page.createCDPSession();
            for (const code of codes) {
                await page.keyboard.down('Control');
                if (code === 'Numpad0') {
                    // The keypad's 0 with Num Lock on: puppeteer's own is
                    // the key with Num Lock off, Insert (Ctrl+Insert copies).
                    for (const type of ['keyDown', 'keyUp'])
                        await cdp.send('Input.dispatchKeyEvent', { type, modifiers: 2, key: '0', code, windowsVirtualKeyCode: 96, location: 3 });
                } else {
                    await page.keyboard.press(code);
                }
                await page.keyboard.up('Control');
            }
            await pause(500);
            const seen = await page.evaluate(() => ({ focus: window.zorvikFocus, keys: window.zorvikKeys }));
            check(seen.focus?.role === 'textbox' && seen.focus.value === '5',
                `zoom keys: the answer box still holds what was typed (${seen.focus?.role}: "${seen.focus?.value}")`);
            const zoomKeys = seen.keys.filter((key) => codes.includes(key.code));
            const prevented = zoomKeys.filter((key) => key.prevented).map((key) => key.code);
            check(zoomKeys.length === codes.length && prevented.length === 0,
                `zoom keys: each is left to the browser (${zoomKeys.length} seen, kept from it: ${prevented.join(' ') || 'none'})`);
        }
        await page.close();
    }

    // The browser zoomed to 200 %: two device pixels to every CSS pixel.
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 2 });
    await page.evaluateOnNewDocument(listen);
    await page.goto(server.url);
    if (check(await up(page), 'at 200 %: the window is up')) {
        await pause(500);
        const canvas = await page.evaluate(() => {
            const screen = document.getElementById('screen');
            return { ratio: window.devicePixelRatio, css: screen.getBoundingClientRect().width, pixels: screen.width };
        });
        check(canvas.ratio === 2 && Math.abs(canvas.pixels - canvas.css * 2) <= 1,
            `at 200 % the canvas has ${canvas.pixels} pixels across ${canvas.css} CSS pixels (ratio ${canvas.ratio})`);
        const picture = decodePng(await page.screenshot({ path: join(output, 'zoom-200.png') }));
        const box = drawnBox(picture);
        const width = box.right - box.left + 1;
        // The window's 393 x 152 page client in 200 % pixels, or more.
        check(width >= 2 * 393, `at 200 % the window is drawn ${width} device pixels wide`);
    }
    await page.close();
} finally {
    await chromium.close();
    await server.close();
}
finish('clear view');
