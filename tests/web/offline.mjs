// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The browser build as an app that works offline, in headless Chromium, on
// a copy of the site served on 127.0.0.1 as a school would serve it:
//  - the first visit keeps the site's files, and Chromium finds the page
//    installable as an app (its manifest, icons and service worker);
//  - with the network off (the DevTools protocol's offline mode) the next
//    visit draws the window and a check scores, and nothing is asked of the
//    server;
//  - a new version put on the server (the page changed, the service worker
//    written again by the build's own step) replaces the kept one on the
//    next visit online, and is the one kept offline from then on, also
//    where the address asks for Ukrainian (?lang=uk), which it speaks.
// Usage: node tests/web/offline.mjs SITE CMAKE SOURCE
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch } from './browser.mjs';
import { serve } from '../../scripts/serve.mjs';
import { check, finish, until } from './verdict.mjs';

const [site, cmake, source] = process.argv.slice(2);
if (!site || !cmake || !source) {
    console.error('usage: node tests/web/offline.mjs SITE CMAKE SOURCE');
    process.exit(2);
}


// Put into the page before its own scripts: what the program says, kept.
function listen() {
    window.zorvikSaid = [];
    window.addEventListener('zorvik-said', (event) => window.zorvikSaid.push(event.detail.message));
}
const said = (page, test, seconds = 60) => until(async () => {
    const messages = await page.evaluate(() => window.zorvikSaid ?? []).catch(() => []);
    return test(messages) ? messages : null;
}, seconds);
const kept = (page) => page.evaluate(async () => ({
    controlled: Boolean(navigator.serviceWorker.controller),
    caches: await caches.keys(),
}));
const version = async (folder) => (await readFile(join(folder, 'service-worker.js'), 'utf8'))
    .match(/const version = '([0-9a-f]+)'/)?.[1];

// The answer's mnemonic and what the program says when a check scores.
const english = { answer: 'a', scored: /Score \d+ of 2/ };
const ukrainian = { answer: 'o', scored: /Бали \d+ з 2/ };

// A visit: the page (re)loaded, the window up with its first task said,
// then a check by keyboard that the program scores, in `language`.
async function visit(page, what, load, language = english) {
    const loaded = await load().then(() => 'loaded', (error) => error.message);
    if (!check(loaded === 'loaded', `${what}: the page loads (${loaded})`))
        return;
    if (!check(await said(page, (messages) => messages.length > 0) !== null, `${what}: the window is up`))
        return;
    await page.keyboard.down('Alt');
    await page.keyboard.press(language.answer);
    await page.keyboard.up('Alt');
    await page.keyboard.type('5');
    await page.keyboard.press('Enter');
    const messages = await said(page, (messages) => messages.some((message) => language.scored.test(message)), 10);
    check(messages !== null, `${what}: a check scores`);
}

const folder = await mkdtemp(join(tmpdir(), 'zorvik-offline-'));
const server = await serve(folder);
const chromium = await launch({ languages: 'en-GB,en' });
try {
    await cp(site, folder, { recursive: true });
    const first = await version(folder);
    const page = await chromium.browser.newPage();
    page.on('pageerror', (error) => check(false, `no error on the page (${error.message})`));
    await page.evaluateOnNewDocument(listen);
    const cdp = await page.createCDPSession();

    await visit(page, 'the first visit', () => page.goto(server.url));
    let state = await kept(page);
    check(state.controlled && state.caches.includes(`zorvik / ${first}`),
        `the first visit keeps the site's files (${state.caches.join(', ') || 'nothing kept'})`);
    const { installabilityErrors: errors } = await cdp.send('Page.getInstallabilityErrors');
    check(errors.length === 0, `Chromium can install it as an app (${errors.map((error) => error.errorId).join(', ') || 'no errors'})`);
    const { url: manifest } = await cdp.send('Page.getAppManifest');
    check(manifest.endsWith('/manifest.webmanifest'), `the page names its manifest (${manifest})`);

    // Offline: the program works, and downloads nothing. The page's
    // offline mode does not reach the browser's own question whether the
    // service worker changed, which a network that is gone fails: the
    // server fails it here.
    await page.setOfflineMode(true);
    server.cutOff(true);
    server.requests.length = 0;
    await visit(page, 'offline', () => page.reload());
    const asked = server.requests.filter((path) => path !== '/service-worker.js');
    check(asked.length === 0, `offline, nothing but whether there is a new version is asked (${asked.join(' ') || 'nothing else'})`);
    const fromNetwork = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((entry) => entry.transferSize > 0).map((entry) => entry.name));
    check(fromNetwork.length === 0, `offline, nothing is downloaded (${fromNetwork.join(' ') || 'nothing'})`);

    // A new version on the server replaces the kept one on the next visit online.
    const marker = '<meta name="zorvik-test-build" content="changed">';
    const index = join(folder, 'index.html');
    await writeFile(index, (await readFile(index, 'utf8')).replace('<head>', `<head>\n${marker}`));
    execFileSync(cmake, [`-DSITE=${folder}`, `-DTEMPLATE=${join(source, 'web/service-worker.js.in')}`,
        '-P', join(source, 'cmake/web-site-version.cmake')]);
    const second = await version(folder);
    check(second && second !== first, `a changed page is a new version (${first} to ${second})`);
    await page.setOfflineMode(false);
    server.cutOff(false);
    await visit(page, 'the next visit online', () => page.reload());
    const changed = () => page.evaluate(() => document.querySelector('meta[name="zorvik-test-build"]') !== null);
    // The new version takes over as soon as it is all kept, if that is
    // within the page's limit; on a busy machine keeping it may take
    // longer, and the kept version starts meanwhile, as it should: then the
    // new one is kept in the background and the visit after shows it.
    let when = 'at once';
    if (!await changed()) {
        await until(async () => (await kept(page)).caches.includes(`zorvik / ${second}`), 60, 500);
        when = 'on the visit after, keeping it having taken longer than the page waits';
        await visit(page, 'the visit after', () => page.reload());
    }
    check(await changed(), `the next visit online shows the new version (${when})`);
    state = await kept(page);
    check(state.caches.length === 1 && state.caches[0] === `zorvik / ${second}`,
        `only the new version is kept (${state.caches.join(', ')})`);
    await page.setOfflineMode(true);
    server.cutOff(true);
    await visit(page, 'offline again', () => page.reload());
    check(await changed(), 'offline again, the new version starts');
    // The kept page serves any address of the page: a language asked for there too.
    server.requests.length = 0;
    await visit(page, 'offline, asked for Ukrainian', () => page.goto(`${server.url}?lang=uk`), ukrainian);
    const askedOffline = server.requests.filter((path) => path !== '/service-worker.js');
    check(askedOffline.length === 0, `offline in Ukrainian, nothing is asked (${askedOffline.join(' ') || 'nothing'})`);
} finally {
    await chromium.close();
    await server.close();
    await rm(folder, { recursive: true, force: true });
}
finish('offline');
