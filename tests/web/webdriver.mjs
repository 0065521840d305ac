// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// WebKit (WebKitGTK's MiniBrowser, the engine of Safari) driven over W3C
// WebDriver by Debian's WebKitWebDriver (package webkit2gtk-driver): the
// few commands the page tests and the web benchmark use, over node's own
// fetch, so that no driver package is needed. MiniBrowser has no headless
// mode: it draws on the X display in DISPLAY.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const webKitDriver = process.env.ZORVIK_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver';
export const miniBrowser = process.env.ZORVIK_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Every wait on the driver has a limit: a browser that hangs fails a test
// in bounded time.
const commandSeconds = 120;

// The W3C key values of the keys the tests press by name.
const keyValues = { Alt: '\uE00A', Control: '\uE009', Shift: '\uE008', Enter: '\uE007', Escape: '\uE00C',
                    Tab: '\uE004', Space: ' ' };
const keyValue = (key) => keyValues[key] ?? key;

// A port nobody listens on now, for the driver to take.
const freePort = () => new Promise((done, fail) => {
    const probe = createServer();
    probe.on('error', fail);
    probe.listen(0, '127.0.0.1', () => {
        const { port } = probe.address();
        probe.close(() => done(port));
    });
});

// WebKit takes its languages from the process's locale (LANG), which falls
// back to en-US where that locale is not installed. A language tag's
// locale, made with localedef into a folder of its own (LOCPATH) where the
// machine has not generated it. Resolves to { environment, close() }.
async function locale(language) {
    const [lang, region] = language.split('-');
    const name = `${lang.toLowerCase()}_${(region ?? lang).toUpperCase()}`;
    const installed = execFileSync('locale', ['-a'], { encoding: 'utf8' }).split('\n');
    if (installed.includes(`${name}.utf8`))
        return { environment: { LANG: `${name}.UTF-8`, LC_ALL: `${name}.UTF-8` }, close: async () => {} };
    const folder = await mkdtemp(join(tmpdir(), 'zorvik-locale-'));
    execFileSync('localedef', ['-i', name, '-f', 'UTF-8', join(folder, `${name}.UTF-8`)], { stdio: 'ignore' });
    return { environment: { LOCPATH: folder, LANG: `${name}.UTF-8`, LC_ALL: `${name}.UTF-8` },
             close: () => rm(folder, { recursive: true, force: true }) };
}

// A WebDriver session on the driver at `base`: sends one command, and
// throws the driver's own error where it answers one.
function client(base) {
    return async (method, path, body) => {
        const answer = await fetch(`${base}${path}`, {
            method,
            headers: { 'Content-Type': 'application/json; charset=utf-8' },
            body: body === undefined ? undefined : JSON.stringify(body),
            signal: AbortSignal.timeout(commandSeconds * 1000),
        });
        const { value } = await answer.json();
        if (!answer.ok)
            throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
        return value;
    };
}

// A fresh MiniBrowser whose languages are `languages` (the first one is its
// locale), with a window of width x height. Resolves to a tab:
// { version, goto(url), evaluate(fn, ...args), screenshot(), chord(...keys),
//   type(text), click(x, y), close() }, as browser.mjs's tabs.
export async function launchWebKit({ languages = 'en-GB,en', width = 1024, height = 768 } = {}) {
    const language = await locale(languages.split(',')[0]);
    const port = await freePort();
    const driver = spawn(webKitDriver, [`--port=${port}`, '--host=127.0.0.1'], {
        env: { ...process.env, ...language.environment },
        stdio: ['ignore', 'ignore', 'pipe'],
    });
    let said = '';
    driver.stderr.on('data', (data) => { said += data; });
    const ended = new Promise((done) => driver.on('exit', (code, signal) => done(signal ?? code)));
    const send = client(`http://127.0.0.1:${port}`);
    let session = null;
    const close = async () => {
        if (session)
            await send('DELETE', `/session/${session}`).catch(() => {});
        driver.kill();
        await ended;
        await language.close();
    };
    try {
        // The driver listens a moment after it starts.
        const until = Date.now() + 30000;
        for (;;) {
            const ready = await send('GET', '/status').then((status) => status.ready, () => false);
            if (ready)
                break;
            const gone = await Promise.race([ended, new Promise((done) => setTimeout(() => done(undefined), 100))]);
            if (gone !== undefined || Date.now() > until)
                throw new Error(`WebKitWebDriver did not start (${gone ?? 'no answer in 30 s'}): ${said.trim()}`);
        }
        // Without --automation MiniBrowser opens no session, and the
        // request waits for ever.
        const created = await send('POST', '/session', { capabilities: { alwaysMatch: {
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        } } });
        session = created.sessionId;
        const command = (method, path, body) => send(method, `/session/${session}${path}`, body);
        await command('POST', '/window/rect', { x: 0, y: 0, width, height });
        const keys = (actions) => command('POST', '/actions', { actions: [{ type: 'key', id: 'keys', actions }] });
        return {
            version: `${created.capabilities.browserName} ${created.capabilities.browserVersion}`,
            goto: (url) => command('POST', '/url', { url }),
            // `fn` runs in the page with `args`; a promise it returns is
            // waited for.
            evaluate: (fn, ...args) => command('POST', '/execute/sync', {
                script: `return (${fn}).apply(null, arguments);`, args }),
            screenshot: async () => Buffer.from(await command('GET', '/screenshot'), 'base64'),
            // The keys held down in turn, then let go in the reverse order
            // (Alt+O is chord('Alt', 'o')).
            chord: (...names) => keys([...names.map((name) => ({ type: 'keyDown', value: keyValue(name) })),
                                       ...names.reverse().map((name) => ({ type: 'keyUp', value: keyValue(name) }))]),
            type: (text) => keys([...text].flatMap((character) => [{ type: 'keyDown', value: character },
                                                                   { type: 'keyUp', value: character }])),
            click: (x, y) => command('POST', '/actions', { actions: [{
                type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
                    { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                    { type: 'pointerDown', button: 0 },
                    { type: 'pointerUp', button: 0 },
                ] }] }),
            close,
        };
    } catch (error) {
        await close();
        throw error;
    }
}
