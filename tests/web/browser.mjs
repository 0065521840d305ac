// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Debian's Chromium, headless, driven through puppeteer-core (which brings
// no browser of its own), for the web test stage and the web benchmark;
// beside it Debian's Firefox ESR, driven by the same over WebDriver BiDi,
// and a tab in either, or in WebKit (webdriver.mjs), behind the same few
// calls, for the tests and the benchmark that visit the page in every
// engine; and the virtual X display those two engines need.
import { execFileSync, spawn } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { launchWebKit } from './webdriver.mjs';

// The network profiles of Chromium's DevTools, for throttled starts.
export { PredefinedNetworkConditions } from 'puppeteer-core';

export const chromium = process.env.ZORVIK_CHROMIUM ?? '/usr/bin/chromium';
// The flags of every test's Chromium, the screen-reader lessons' too.
const chromiumFlags = readFileSync(new URL('chromium-flags.txt', import.meta.url), 'utf-8')
    .split('\n').filter((line) => line && !line.startsWith('#'));

// A fresh browser with an empty profile whose languages are `languages`
// (what navigator.languages reports; headless Chromium takes them from
// --accept-lang, not from --lang), started with extraArgs besides the
// usual flags. Resolves to { browser, close() }.
export async function launch({ languages = 'en-GB,en', width = 800, height = 600, extraArgs = [] } = {}) {
    const profile = await mkdtemp(join(tmpdir(), 'zorvik-chromium-'));
    const args = [
        `--accept-lang=${languages}`,
        ...chromiumFlags,
        ...extraArgs,
    ];
    // Chromium's sandbox refuses to start as root, as CI runs.
    if (process.getuid?.() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        userDataDir: profile,
        args,
        defaultViewport: { width, height, deviceScaleFactor: 1 },
    });
    return {
        browser,
        close: async () => {
            await browser.close();
            await rm(profile, { recursive: true, force: true });
        },
    };
}

export const firefox = process.env.ZORVIK_FIREFOX ?? '/usr/bin/firefox-esr';

// A fresh Firefox with an empty profile (puppeteer's own, removed at the
// end) whose languages are `languages`. Headless, yet it needs an X display
// (DISPLAY): without one its graphics probe fails and it gives the page no
// WebGL. Resolves to { browser, close() }.
export async function launchFirefox({ languages = 'en-GB,en' } = {}) {
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: firefox,
        headless: true,
        extraPrefsFirefox: { 'intl.accept_languages': languages },
    });
    return { browser, close: () => browser.close() };
}

// A tab of a puppeteer browser as a tab of every engine (see openTab).
async function puppeteerTab(launched, width, height) {
    const page = await launched.browser.newPage();
    // Firefox's first tab ignores puppeteer's default viewport. With the
    // size puppeteer also sets the screen's orientation, a command Firefox
    // ESR 140 (a Debian 12 without its security updates) does not know; the
    // size is set all the same.
    await page.setViewport({ width, height, deviceScaleFactor: 1 }).catch((error) => {
        if (!/unknown command emulation\.setScreenOrientationOverride/.test(error.message))
            throw error;
    });
    const reported = [];
    page.on('pageerror', (error) => reported.push(`uncaught: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warn')
            reported.push(`console.${message.type()}: ${message.text()}`);
    });
    return {
        version: await launched.browser.version(),
        reported,
        goto: (url) => page.goto(url),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        screenshot: async () => Buffer.from(await page.screenshot()),
        chord: async (...keys) => {
            for (const key of keys)
                await page.keyboard.down(key);
            for (const key of keys.reverse())
                await page.keyboard.up(key);
        },
        type: (text) => page.keyboard.type(text),
        click: (x, y) => page.mouse.click(x, y),
        close: launched.close,
    };
}

// A fresh browser of `engine` ('chromium', 'firefox' or 'webkit') with one
// tab of width x height CSS pixels, whose languages are `languages`.
// Resolves to { version, reported, goto(url), evaluate(fn, ...args),
// screenshot() (a PNG), chord(...keys) (held down in turn, let go in
// reverse), type(text), click(x, y), close() }. `reported` collects the
// errors and warnings the browser itself reports from the page's console
// and uncaught errors; WebKit's automation reports none (it stays empty).
export async function openTab(engine, { languages = 'en-GB,en', width = 1024, height = 768 } = {}) {
    if (engine === 'webkit')
        return { reported: [], ...await launchWebKit({ languages, width, height }) };
    const launched = engine === 'firefox' ? await launchFirefox({ languages }) : await launch({ languages, width, height });
    try {
        return await puppeteerTab(launched, width, height);
    } catch (error) {
        await launched.close();
        throw error;
    }
}

// A virtual X display of our own (Xvfb, package xvfb) for the engines
// that draw on one: Xvfb picks a free display number itself (-displayfd),
// so that any number of them can start side by side, and admits only
// holders of a fresh cookie, in an Xauthority file of its own (written by
// xauth) whose one entry is good for any display number, as the number is
// known only once the server runs. DISPLAY and XAUTHORITY are set for the
// programs this process starts, until close(), which ends the server.
// Resolves to { display, close() }.
export async function virtualDisplay() {
    const folder = await mkdtemp(join(tmpdir(), 'zorvik-display-'));
    const authority = join(folder, 'Xauthority');
    // xauth's numeric form: the family "wild" (ffff), no address, no
    // display number, the protocol's name and the cookie, each in hex
    // after its length.
    const hex = (bytes) => `${bytes.length.toString(16).padStart(4, '0')} ${bytes.toString('hex')}`;
    try {
        await writeFile(authority, '', { mode: 0o600 });
        execFileSync('xauth', ['-q', '-f', authority, 'nmerge', '-'],
                     { input: `ffff ${hex(Buffer.alloc(0))} ${hex(Buffer.alloc(0))} `
                              + `${hex(Buffer.from('MIT-MAGIC-COOKIE-1'))} ${hex(randomBytes(16))}\n` });
    } catch (error) {
        await rm(folder, { recursive: true, force: true });
        throw error;
    }
    const server = spawn('Xvfb', ['-displayfd', '3', '-auth', authority, '-nolisten', 'tcp',
                                  '-screen', '0', '1280x1024x24'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let said = '';
    server.stderr.on('data', (data) => { said += data; });
    const ended = new Promise((done) => server.on('exit', (code, signal) => done(signal ?? code)));
    const number = await new Promise((done) => {
        let written = '';
        server.stdio[3].on('data', (data) => {
            written += data;
            if (written.endsWith('\n'))
                done(written.trim());
        });
        ended.then(() => done(null));
        setTimeout(() => done(null), 30000);
    });
    const close = async () => {
        server.kill();
        await ended;
        await rm(folder, { recursive: true, force: true });
    };
    if (number === null) {
        await close();
        throw new Error(`Xvfb did not start: ${said.trim()}`);
    }
    const before = { DISPLAY: process.env.DISPLAY, XAUTHORITY: process.env.XAUTHORITY };
    process.env.DISPLAY = `:${number}`;
    process.env.XAUTHORITY = authority;
    return {
        display: `:${number}`,
        close: async () => {
            for (const [name, value] of Object.entries(before)) {
                if (value === undefined)
                    delete process.env[name];
                else
                    process.env[name] = value;
            }
            await close();
        },
    };
}

// A copy of the site in SITE whose page runs `script` (the source of a
// function, kept in the copy as the file NAME) before the page's own
// script, under the page's policy, which allows the site's own files. Its
// service worker is written again by the build's own step (CMAKE runs
// cmake/web-site-version.cmake of the sources in SOURCE), so that it keeps
// the changed page and the script with the rest, and a visit without the
// server runs it too. For what a test or a benchmark must hear from the
// start of a page in a browser whose driver cannot put a script into a
// page before it loads (WebKit's). Resolves to { folder, close() }.
export async function siteWithScript(site, name, script, cmake, source) {
    const folder = await mkdtemp(join(tmpdir(), 'zorvik-site-'));
    const close = () => rm(folder, { recursive: true, force: true });
    try {
        await cp(site, folder, { recursive: true });
        await writeFile(join(folder, name), `(${script})();\n`);
        const index = join(folder, 'index.html');
        const page = await readFile(index, 'utf8');
        if (!page.includes('<script>'))
            throw new Error(`${index}: no inline <script>`);
        await writeFile(index, page.replace('<script>', `<script src="${name}"></script>\n<script>`));
        execFileSync(cmake, [`-DSITE=${folder}`, `-DTEMPLATE=${join(source, 'web/service-worker.js.in')}`,
            '-P', join(source, 'cmake/web-site-version.cmake')]);
    } catch (error) {
        await close();
        throw error;
    }
    return { folder, close };
}
