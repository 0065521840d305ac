// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The browser build as a school's server and network may treat it, in
// headless Chromium, each case on a copy of the site served on 127.0.0.1
// (each server its own origin, so that one case's service worker and
// caches never meet another's):
//  - a new version whose zorvik.wasm comes cut short (half of it, with
//    the whole length announced, then a half-copied file) is not kept:
//    the old version runs online and offline; once the file is whole, the
//    new one runs;
//  - a new version whose zorvik.wasm never answers: the kept version
//    starts within the page's limit; a first visit says, in the page's
//    language, that Zorvik could not be loaded, also within it;
//  - a first visit that cannot keep the files (one missing) starts the
//    program from the server, and says the same when that never answers,
//    or when Qt's loader (qtloader.js) never does;
//  - two copies on one server (/a/ and /b/, different versions) each
//    start offline after the other was taken;
//  - a site whose server no longer has service-worker.js (404) is let go:
//    the server's new page shows, and nothing is kept, even when a file is
//    asked for after the caches are gone;
//  - the page's policy runs no inline script but its own, and the page
//    starts with no violation of it;
//  - the server answers an address with a broken %-escape with 400, and
//    goes on serving.
// Usage: node tests/web/faults.mjs SITE CMAKE SOURCE
import { execFileSync } from 'node:child_process';
import { cp, mkdir, mkdtemp, readFile, rm, truncate, writeFile } from 'node:fs/promises';
import { request as ask } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch } from './browser.mjs';
import { serve } from '../../scripts/serve.mjs';
import { check, finish, pause } from './verdict.mjs';

const [site, cmake, source] = process.argv.slice(2);
if (!site || !cmake || !source) {
    console.error('usage: node tests/web/faults.mjs SITE CMAKE SOURCE');
    process.exit(2);
}

// The most a start may take when the network fails it: the page's own
// limits (3 s for the question whether there is a new version, 5 s of
// nothing coming in) and the program's start, with room for a busy machine.
const mostSeconds = 12;

// Put into the page before its own scripts: what the program says and
// what the page's policy refused, kept.
function listen() {
    window.zorvikSaid = [];
    window.zorvikRefused = [];
    window.addEventListener('zorvik-said', (event) => window.zorvikSaid.push(event.detail.message));
    document.addEventListener('securitypolicyviolation',
        (event) => window.zorvikRefused.push(`${event.violatedDirective} ${event.blockedURI}`));
}
// `question` answered by the page, or null when it cannot answer within
// 10 s (a page that broke may never).
const asked = (page, question) => Promise.race([page.evaluate(question).catch(() => null), pause(10000).then(() => null)]);
// Polls `test` on the page until it holds or `seconds` pass; its last
// answer (null when it never held).
async function until(page, test, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
        const answer = await asked(page, test);
        if (answer)
            return answer;
        await pause(200);
    }
    return null;
}
const up = (page, seconds) => until(page, () => window.zorvikSaid?.length > 0, seconds);
const isNew = (page) => asked(page, () => document.querySelector('meta[name="zorvik-test-build"]') !== null);
const kept = async (page) => (await asked(page, async () => caches.keys())) ?? [];

// A new version in FOLDER: the page changed, the service worker written
// again by the build's own step. Resolves to the new version's name.
async function change(folder, mark = 'changed') {
    const index = join(folder, 'index.html');
    await writeFile(index, (await readFile(index, 'utf8'))
        .replace('<head>', `<head>\n<meta name="zorvik-test-build" content="${mark}">`));
    execFileSync(cmake, [`-DSITE=${folder}`, `-DTEMPLATE=${join(source, 'web/service-worker.js.in')}`,
        '-P', join(source, 'cmake/web-site-version.cmake')]);
    return (await readFile(join(folder, 'service-worker.js'), 'utf8')).match(/const version = '([0-9a-f]+)'/)?.[1];
}

// A visit with a stopwatch: seconds from navigation to the window's first
// word, or null when it did not come within `seconds`.
async function start(page, go, seconds = 30) {
    const begun = Date.now();
    const loaded = await go().then(() => true, () => false);
    if (!loaded || !await up(page, seconds))
        return null;
    return (Date.now() - begun) / 1000;
}

const chromium = await launch({ languages: 'en-GB,en' });
const cleanUp = [];
async function copy(folders = ['']) {
    const root = await mkdtemp(join(tmpdir(), 'zorvik-faults-'));
    cleanUp.push(() => rm(root, { recursive: true, force: true }));
    for (const folder of folders) {
        await mkdir(join(root, folder), { recursive: true });
        await cp(site, join(root, folder), { recursive: true });
    }
    const server = await serve(root);
    cleanUp.push(() => server.close());
    return { root, server };
}
async function newPage() {
    const page = await chromium.browser.newPage();
    await page.evaluateOnNewDocument(listen);
    return page;
}
const offline = async (page, server, yes) => {
    await page.setOfflineMode(yes);
    server.cutOff(yes);
};

try {
    // The server: a broken escape is refused, and the next request served.
    {
        const { server } = await copy();
        const status = (path) => new Promise((done) => {
            ask(`${server.url}${path}`, (response) => { response.resume(); done(response.statusCode); })
                .on('error', (error) => done(error.message)).end();
        });
        const broken = await status('%E0%A4%A');
        const after = await status('manifest.webmanifest');
        check(broken === 400 && after === 200,
            `the server answers /%E0%A4%A with 400 (${broken}) and then serves a file (${after})`);
    }

    // The policy: no inline script but the page's own.
    {
        const { root, server } = await copy();
        const index = await readFile(join(root, 'index.html'), 'utf8');
        const policy = index.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)?.[1] ?? '';
        const scripts = policy.split(';').find((part) => part.trim().startsWith('script-src')) ?? '';
        check(scripts.includes("'sha256-") && !scripts.includes("'unsafe-inline'"),
            `the page's script-src allows its own script by its hash, no 'unsafe-inline' (${scripts.trim()})`);
        const page = await newPage();
        check(await start(page, () => page.goto(server.url)) !== null, 'the page starts under its policy');
        const refused = await asked(page, () => window.zorvikRefused);
        check(refused?.length === 0, `nothing was refused by the policy (${refused?.join(', ') || 'nothing'})`);
        // A script someone managed to put into the page does not run.
        await writeFile(join(root, 'planted.html'),
            index.replace('<body>', '<body>\n<script>window.zorvikPlanted = true;</script>'));
        await page.goto(`${server.url}planted.html`);
        const planted = await until(page, () => window.zorvikRefused.length > 0
            && { ran: window.zorvikPlanted === true, refused: window.zorvikRefused }, 10);
        check(planted && !planted.ran && planted.refused.some((what) => what.startsWith('script-src')),
            `a planted inline script is refused (${planted ? planted.refused.join(', ') : 'no refusal'})`);
        await page.close();
    }

    // A new version cut short is not kept; whole, it is.
    {
        const { root, server } = await copy();
        const page = await newPage();
        check(await start(page, () => page.goto(server.url)) !== null, 'cut short: the first visit starts');
        const first = await kept(page);
        const second = await change(root);
        server.fault('/zorvik.wasm', 'half');
        let seconds = await start(page, () => page.reload());
        check(seconds !== null && !await isNew(page),
            `a new version whose zorvik.wasm comes half (whole length announced): the old one starts (${seconds} s)`);
        server.fault('/zorvik.wasm', null);
        const wasm = join(root, 'zorvik.wasm');
        const whole = await readFile(wasm);
        await truncate(wasm, whole.length >> 1);
        seconds = await start(page, () => page.reload());
        check(seconds !== null && !await isNew(page),
            `a new version with a half-copied zorvik.wasm: the old one starts (${seconds} s)`);
        let names = await kept(page);
        check(names.length === 1 && names[0] === first[0], `only the old version is kept (${names.join(', ')})`);
        await offline(page, server, true);
        seconds = await start(page, () => page.reload());
        check(seconds !== null && !await isNew(page), `offline meanwhile, the old one starts (${seconds} s)`);
        await offline(page, server, false);
        await writeFile(wasm, whole);
        seconds = await start(page, () => page.reload());
        // The page loads again once the new version is kept.
        await until(page, () => document.querySelector('meta[name="zorvik-test-build"]') !== null, 10);
        names = await kept(page);
        check(seconds !== null && await isNew(page) && names.length === 1 && names[0].endsWith(` ${second}`),
            `the file whole again, the new version starts and is the one kept (${names.join(', ')})`);
        await offline(page, server, true);
        seconds = await start(page, () => page.reload());
        check(seconds !== null && await isNew(page), `offline then, the new one starts (${seconds} s)`);
        await page.close();
    }

    // A file that never answers.
    {
        const { root, server } = await copy();
        const page = await newPage();
        check(await start(page, () => page.goto(server.url)) !== null, 'hanging: the first visit starts');
        await change(root);
        server.fault('/zorvik.wasm', 'hang');
        const seconds = await start(page, () => page.reload(), mostSeconds);
        check(seconds !== null && !await isNew(page),
            `a new version whose zorvik.wasm never answers: the kept one starts within ${mostSeconds} s (${seconds} s)`);
        await page.close();
        // With nothing kept: the page says so, in its language.
        const nothing = await copy();
        nothing.server.fault('/zorvik.wasm', 'hang');
        const expected = {
            '': 'Zorvik could not be loaded: the server or the network does not answer.',
            '?lang=uk': 'Не вдалося завантажити Zorvik: сервер або мережа не відповідає.',
            '?lang=pl': 'Nie udało się wczytać Zorvika: serwer albo sieć nie odpowiada.',
        };
        for (const [query, message] of Object.entries(expected)) {
            const first = await newPage();
            const begun = Date.now();
            await first.goto(`${nothing.server.url}${query}`);
            const said = await until(first, () => {
                const shown = document.getElementById('cannot');
                return shown.checkVisibility() && document.getElementById('cannot-message').textContent;
            }, mostSeconds);
            const took = (Date.now() - begun) / 1000;
            check(said === message, `a first visit with zorvik.wasm never answering${query ? ` (${query})` : ''}`
                + ` says so within ${mostSeconds} s (${took} s: ${said})`);
            await first.close();
        }
        // A first visit that cannot keep the files (one is missing) starts
        // the program from the server, which the page watches too.
        const missing = await copy();
        missing.server.fault('/zorvik.png', 'gone');
        const page2 = await newPage();
        const seconds2 = await start(page2, () => page2.goto(missing.server.url));
        const left = await kept(page2);
        check(seconds2 !== null && left.length === 0,
            `a first visit with zorvik.png missing starts from the server (${seconds2} s), keeping nothing (${left.join(', ') || 'nothing'})`);
        await page2.close();
        const both = await copy();
        both.server.fault('/zorvik.png', 'gone');
        both.server.fault('/zorvik.wasm', 'hang');
        const page3 = await newPage();
        const begun = Date.now();
        await page3.goto(both.server.url);
        const said = await until(page3, () => document.getElementById('cannot').checkVisibility()
            && document.getElementById('cannot-message').textContent, mostSeconds);
        check(said === expected[''], `and with zorvik.wasm never answering either, it says so within ${mostSeconds} s `
            + `(${(Date.now() - begun) / 1000} s: ${said})`);
        await page3.close();
        // Qt's loader itself never answering: the page's own load has a
        // limit of its own (10 s), there being no bytes to watch.
        const loader = await copy();
        loader.server.fault('/qtloader.js', 'hang');
        const page4 = await newPage();
        const since = Date.now();
        // Nor is the page ever parsed to its end: the navigation is not
        // waited for, the page's words are.
        const going = page4.goto(loader.server.url).catch(() => null);
        const told = await until(page4, () => document.getElementById('cannot').checkVisibility()
            && document.getElementById('cannot-message').textContent, mostSeconds + 5);
        check(told === expected[''], `a first visit with qtloader.js never answering says so within `
            + `${mostSeconds + 5} s (${(Date.now() - since) / 1000} s: ${told})`);
        await page4.close();
        await going;
    }

    // Two copies on one server, of different versions.
    {
        const { root, server } = await copy(['a', 'b']);
        await change(join(root, 'b'), 'b');
        const page = await newPage();
        check(await start(page, () => page.goto(`${server.url}a/`)) !== null, '/a/ starts online');
        // What builds that named their cache by the version alone left: one
        // for /b/, which its worker drops, and one for another folder.
        await asked(page, async () => {
            for (const [name, folder] of [['zorvik-00000000000000bb', '/b/'], ['zorvik-00000000000000cc', '/c/']])
                await (await caches.open(name)).put(new URL(folder, location.href).href, new Response('old'));
        });
        check(await start(page, () => page.goto(`${server.url}b/`)) !== null, '/b/ starts online');
        const names = (await kept(page)).sort();
        check(names.length === 3 && names[0].startsWith('zorvik /a/ ') && names[1].startsWith('zorvik /b/ ')
            && names[2] === 'zorvik-00000000000000cc',
            `each copy keeps its own files, and /b/'s of an older build are dropped (${names.join(', ')})`);
        await offline(page, server, true);
        for (const folder of ['a', 'b']) {
            const seconds = await start(page, () => page.goto(`${server.url}${folder}/`), 30);
            check(seconds !== null, `/${folder}/ starts offline after both were taken (${seconds} s)`);
        }
        await page.close();
    }

    // The page retires a site while the worker still answers it: a file
    // asked for after the caches are gone (the icon, say) comes from the
    // server, and no cache comes back with it.
    {
        const { server } = await copy();
        const page = await newPage();
        check(await start(page, () => page.goto(server.url)) !== null, 'caches gone: the first visit starts');
        const after = await asked(page, async () => {
            for (const name of await caches.keys())
                await caches.delete(name);
            const icon = await fetch('zorvik.png');
            return { controlled: Boolean(navigator.serviceWorker.controller), status: icon.status,
                     caches: await caches.keys() };
        });
        check(after?.controlled && after.status === 200 && after.caches.length === 0,
            `a kept file asked for after the caches were deleted comes from the server (${after?.status}), `
            + `keeping nothing again (${after?.caches.join(', ') || 'nothing'})`);
        await page.close();
    }

    // A retired site: the server has another page and no service worker.
    {
        const { root, server } = await copy();
        const page = await newPage();
        check(await start(page, () => page.goto(server.url)) !== null, 'retired: the first visit starts');
        await rm(join(root, 'service-worker.js'));
        await writeFile(join(root, 'index.html'),
            '<!doctype html><title>Moved</title><p id="moved">Zorvik has moved.</p>');
        await page.reload();
        const moved = await until(page, () => document.getElementById('moved') !== null, 20);
        const left = await asked(page, async () => ({
            workers: (await navigator.serviceWorker.getRegistrations()).length,
            caches: await caches.keys(),
        })) ?? { workers: 'no answer', caches: [] };
        check(moved && left.workers === 0 && left.caches.length === 0,
            `after service-worker.js answers 404, the server's new page shows (${moved ? 'shown' : 'not shown'}), `
            + `with no worker (${left.workers}) and nothing kept (${left.caches.join(', ') || 'nothing'})`);
        await page.close();
    }
} finally {
    await chromium.close();
    for (const step of cleanUp.reverse())
        await step();
}
finish('faults');
