// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The browser build on a phone and on a tablet, as Chromium emulates them
// (their screen in CSS pixels, their pixel ratio, touch, a mobile browser's
// user agent), in Polish and in English, upright and turned. Each time the
// whole window must be in view and drawn at the screen's own resolution; a
// tap on a bit box must tick it; a tap on the answer box must give the
// focus to an element that takes text from an on-screen keyboard with
// letters and a minus sign; typing there must fill the box and Enter must
// check. Pictures go to the output folder.
// Usage: node tests/web/phone.mjs SITE OUTPUT
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { launch } from './browser.mjs';
import { decodePng, drawnBox, rowOfBoxes, whiteRectangles } from './picture.mjs';
import { serve } from '../../scripts/serve.mjs';
import { check, finish, pause } from './verdict.mjs';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
    console.error('usage: node tests/web/phone.mjs SITE OUTPUT');
    process.exit(2);
}
await mkdir(output, { recursive: true });

const android = 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) '
    + 'Chrome/130.0.0.0 Mobile Safari/537.36';
const tabletAndroid = 'Mozilla/5.0 (Linux; Android 14; SM-X210) AppleWebKit/537.36 (KHTML, like Gecko) '
    + 'Chrome/130.0.0.0 Safari/537.36';
const devices = [
    { name: 'phone', width: 360, height: 740, ratio: 3, agent: android },
    { name: 'phone-turned', width: 740, height: 360, ratio: 3, agent: android },
    { name: 'tablet', width: 768, height: 1024, ratio: 2, agent: tabletAndroid },
    { name: 'tablet-turned', width: 1024, height: 768, ratio: 2, agent: tabletAndroid },
];
const languages = [
    { name: 'pl', accept: 'pl-PL,pl', checked: /Wynik|Dobrze/ },
    { name: 'en', accept: 'en-GB,en', checked: /Score|Right/ },
];


// Put into the page before its own scripts: what the program tells the
// page (what it says, the control with the focus, its window's size), kept
// for the test to read.
function listen() {
    window.zorvikTold = { said: [], focus: [], window: null };
    window.addEventListener('zorvik-said', (event) => window.zorvikTold.said.push(event.detail.message));
    window.addEventListener('zorvik-focus', (event) => window.zorvikTold.focus.push(event.detail));
    window.addEventListener('zorvik-window', (event) => { window.zorvikTold.window = event.detail; });
}
const told = (page) => page.evaluate(() => window.zorvikTold);

// Waits until `test` holds of what the program told the page.
async function until(page, test, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
        if (test(await told(page)))
            return true;
        await pause(200);
    }
    return false;
}

const server = await serve(site);
try {
    for (const language of languages) {
        const chromium = await launch({ languages: language.accept });
        try {
            for (const device of devices) {
                const name = `${language.name}-${device.name}`;
                console.log(`--- ${device.name} (${device.width} x ${device.height}, ratio ${device.ratio}) in ${language.accept}`);
                // A page of its own, in a context of its own: nothing kept
                // from the device before, as on a device of its own.
                const context = await chromium.browser.createBrowserContext();
                try {
                    const page = await context.newPage();
                    page.on('pageerror', (error) => check(false, `no error on the page (${error.message})`));
                    await page.setUserAgent(device.agent);
                    await page.setViewport({ width: device.width, height: device.height, deviceScaleFactor: device.ratio,
                        isMobile: true, hasTouch: true });
                    await page.evaluateOnNewDocument(listen);
                    await page.goto(server.url);
                    if (!check(await until(page, (seen) => seen.window && seen.said.length > 0), 'the window is up'))
                        continue;
                    // The page settles at its zoom once it knows the window's size.
                    await pause(1500);

                    // In view: everything drawn lies inside the picture of the
                    // screen, clear of its edges, and is as large as the window.
                    const zoom = await page.evaluate(() => {
                        const canvas = document.getElementById('screen');
                        return { scale: window.visualViewport.scale, cssWidth: canvas.getBoundingClientRect().width,
                            renderWidth: canvas.width };
                    });
                    const file = join(output, `${name}.png`);
                    const picture = decodePng(await page.screenshot({ path: file }));
                    const { window: size } = await told(page);
                    const pixels = device.ratio * zoom.scale;
                    const box = drawnBox(picture);
                    const drawn = { width: box.right - box.left + 1, height: box.bottom - box.top + 1 };
                    check(box.left > 0 && box.top > 0 && box.right < picture.width - 1 && box.bottom < picture.height - 1
                        && drawn.width >= size.width * pixels * 0.98 && drawn.height >= size.height * pixels * 0.98,
                        `the whole ${size.width} x ${size.height} window is in view (drawn at ${box.left},${box.top}`
                        + ` to ${box.right},${box.bottom} of ${picture.width} x ${picture.height})`);
                    const fill = Math.max(drawn.width / picture.width, drawn.height / picture.height);
                    check(fill >= 0.85, `it fills the screen's width or height (${(fill * 100).toFixed(0)} %)`);
                    check(zoom.renderWidth >= zoom.cssWidth * pixels * 0.99,
                        `it is drawn at the screen's resolution (${zoom.renderWidth} pixels for ${zoom.cssWidth.toFixed(0)}`
                        + ` CSS pixels at ${pixels.toFixed(2)} to one)`);

                    // The bit boxes and the answer box, found in the picture;
                    // a tap lands on the page in CSS pixels of what is seen.
                    const at = (rectangle) => ({ x: (rectangle.x + rectangle.width / 2) / pixels,
                        y: (rectangle.y + rectangle.height / 2) / pixels });
                    const row = rowOfBoxes(picture, Math.round(8 * pixels), Math.round(16 * pixels));
                    if (!check(row.length === 8, 'eight bit boxes are found'))
                        continue;
                    const bit = at(row[1]);
                    await page.touchscreen.tap(bit.x, bit.y);
                    check(await until(page, (seen) => seen.focus.at(-1)?.role === 'checkbox'
                        && seen.focus.at(-1)?.checked === true, 10), 'a tap on a bit box ticks it');

                    const answer = whiteRectangles(picture, Math.round(12 * pixels), Math.round(120 * pixels))
                        .find((rectangle) => rectangle.width > 2.5 * rectangle.height && rectangle.x > row[7].x);
                    if (!check(answer !== undefined, 'the answer box is found'))
                        continue;
                    const typed = at(answer);
                    await page.touchscreen.tap(typed.x, typed.y);
                    await pause(500);
                    const input = await page.evaluate(() => {
                        const element = document.activeElement;
                        return { tag: element?.tagName, type: element?.type, mode: element?.inputMode ?? '' };
                    });
                    check(input.tag === 'INPUT' && input.type === 'text' && ['', 'text'].includes(input.mode),
                        `a tap on the answer box focuses a text input, for a keyboard with letters and a minus sign`
                        + ` (${input.tag} type ${input.type} mode "${input.mode}")`);
                    // An on-screen keyboard sends each character as text, not
                    // as a key.
                    for (const character of '-57')
                        await page.keyboard.sendCharacter(character);
                    check(await until(page, (seen) => seen.focus.at(-1)?.value === '-57', 10),
                        'typing on the on-screen keyboard fills the answer box');
                    const before = (await told(page)).said.length;
                    await page.keyboard.press('Enter');
                    check(await until(page, (seen) => seen.said.slice(before).some((said) => language.checked.test(said)), 10),
                        `its Enter checks ("${(await told(page)).said.slice(before).join(' ')}")`);
                    await page.screenshot({ path: join(output, `${name}-checked.png`) });
                } finally {
                    await context.close();
                }
            }
        } finally {
            await chromium.close();
        }
    }
} finally {
    await server.close();
}
finish('phone');
