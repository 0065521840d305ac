// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The browser build against the floor of Qt in a browser, a bare window
// built and served the same way (bench/bare.cpp), side by side in one run:
//  - size: every byte the browser downloads to start each of them, as
//    served and gzipped (what a web server with compression sends);
//  - start: the time from navigation to the first frame that shows the
//    window as it stays (for Zorvik, with its tasks drawn), each in a fresh
//    browser with an empty profile, the two taken in turns:
//     - the first visit;
//     - the second visit, in the same browser with the network gone: the
//       files come from what the service worker kept;
//     - the first visit on a phone that is slower than this machine: a
//       360 x 740 screen, the CPU slowed four times and the network to
//       Chromium's "Fast 4G" (the DevTools protocol's throttling);
//  - the second visit in each engine, Chromium, Firefox ESR and WebKit
//    (WebKitGTK's MiniBrowser), the last two on a virtual X display, each
//    against the bare window's in the same engine: online, where the page
//    asks the server whether its version is still the one kept, and with
//    the server stopped (no engine but Chromium can take its network
//    away). WebKit's driver cannot put a script into a page before it
//    loads, so in every engine the frames are watched by a script file put
//    before the page's own, in copies of both sites.
// It prints the figures and their ratios; it is a benchmark, not a test.
// Usage: node bench/web.mjs BUILD-WEB [RUNS]
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launch, openTab, PredefinedNetworkConditions, siteWithScript, virtualDisplay } from '../tests/web/browser.mjs';
import { serve } from '../scripts/serve.mjs';

const [build, runsText] = process.argv.slice(2);
if (!build) {
    console.error('usage: node bench/web.mjs BUILD-WEB [RUNS]');
    process.exit(2);
}
const runs = Number(runsText ?? 7);
const programs = [
    { name: 'bare window', path: 'bench/bare/' },
    { name: 'Zorvik', path: 'site/' },
];

// Put into the page before its own scripts: after every JavaScript task in
// which the program drew with WebGL (Qt draws the screen that way), the
// time and a hash of the whole drawing buffer, read before the browser
// shows it.
function watchFrames() {
    const frames = [];
    window.zorvikFrames = frames;
    let pending = null;
    const record = () => {
        const gl = pending;
        pending = null;
        const time = performance.now();
        const pixels = new Uint8Array(gl.drawingBufferWidth * gl.drawingBufferHeight * 4);
        gl.readPixels(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        let hash = 2166136261;
        const words = new Uint32Array(pixels.buffer);
        for (let i = 0; i < words.length; ++i)
            hash = Math.imul(hash ^ words[i], 16777619);
        frames.push({ time, hash: hash >>> 0 });
    };
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, options) {
        const gl = getContext.call(this, type, options);
        if (gl && type.startsWith('webgl') && !gl.zorvikWatched) {
            gl.zorvikWatched = true;
            for (const name of ['drawArrays', 'drawElements']) {
                const draw = gl[name].bind(gl);
                gl[name] = (...args) => {
                    draw(...args);
                    if (!pending) {
                        pending = gl;
                        queueMicrotask(record);
                    }
                };
            }
        }
        return gl;
    };
}

const pause = (milliseconds) => new Promise((done) => setTimeout(done, milliseconds));
// Polls `question` in the page (through `evaluate`, a page's or a tab's)
// until it holds, for at most 300 s.
async function until(evaluate, question) {
    const end = Date.now() + 300000;
    while (!await evaluate(question).catch(() => false)) {
        if (Date.now() > end)
            throw new Error(`no answer in 300 s: ${question}`);
        await pause(50);
    }
}

// The first frame equal to one the window shows once it has settled (a
// text cursor may blink: any of the last second's frames will do), in ms
// after the page's navigation; `evaluate` asks the page.
async function shown(evaluate) {
    await until(evaluate, () => window.zorvikFrames?.length > 0);
    await pause(4000);
    const frames = await evaluate(() => window.zorvikFrames);
    const last = frames[frames.length - 1].time;
    const settled = new Set(frames.filter((frame) => frame.time >= last - 1000).map((frame) => frame.hash));
    return frames.find((frame) => settled.has(frame.hash)).time;
}

// One start in a fresh browser, as a first visit, a second visit without
// the network, or a first visit on a slow phone. Resolves to the time and
// the paths the server was asked for.
async function start(server, program, visit = 'first') {
    const chromium = await launch();
    try {
        const page = await chromium.browser.newPage();
        await page.evaluateOnNewDocument(watchFrames);
        if (visit === 'phone') {
            await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
            await page.emulateCPUThrottling(4);
            await page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 4G']);
        }
        server.requests.length = 0;
        await page.goto(server.url + program.path);
        const evaluate = page.evaluate.bind(page);
        let time = await shown(evaluate);
        if (visit === 'second') {
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
            await page.setOfflineMode(true);
            server.cutOff(true);
            server.requests.length = 0;
            await page.reload();
            time = await shown(evaluate);
            server.cutOff(false);
        }
        return { time, asked: [...server.requests] };
    } finally {
        server.cutOff(false);
        await chromium.close();
    }
}

// The second visit in `engine` to the copy of the site in `folder`, served
// on a new address (a new origin, with nothing kept): the first visit until
// the window is drawn and the service worker keeps the site, then the same
// page again, with the server still there ('online') or stopped.
async function secondVisit(engine, folder, visit) {
    const server = await serve(folder);
    const tab = await openTab(engine).catch(async (error) => {
        await server.close();
        throw error;
    });
    try {
        await tab.goto(server.url);
        await until(tab.evaluate, () => window.zorvikFrames?.length > 0 && navigator.serviceWorker.controller !== null);
        if (visit === 'stopped')
            await server.close();
        await tab.goto(server.url);
        return await shown(tab.evaluate);
    } finally {
        await tab.close();
        await server.close();
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const visits = [
    { name: 'first', what: 'first visit' },
    { name: 'second', what: 'second visit, offline' },
    { name: 'phone', what: 'first visit, slow phone' },
];
const server = await serve(build);
try {
    // Size: what one first visit downloads, file by file, and what a
    // second one asks for.
    for (const program of programs) {
        const { asked } = await start(server, program);
        program.files = [];
        for (const path of new Set(asked)) {
            const body = await readFile(join(build, path.endsWith('/') ? path + 'index.html' : path));
            program.files.push({ path, raw: body.length, gzip: gzipSync(body, { level: 9 }).length });
        }
        program.raw = program.files.reduce((sum, file) => sum + file.raw, 0);
        program.gzip = program.files.reduce((sum, file) => sum + file.gzip, 0);
        program.againAsked = (await start(server, program, 'second')).asked;
    }
    // Start: in turns, so that whatever else the machine does falls on all.
    for (const program of programs)
        program.times = Object.fromEntries(visits.map((visit) => [visit.name, []]));
    for (let run = 0; run < runs; ++run) {
        for (const visit of visits) {
            for (const program of programs)
                program.times[visit.name].push((await start(server, program, visit.name)).time);
        }
    }
} finally {
    await server.close();
}

// The second visit in each engine, in turns too.
const engines = [
    { name: 'Chromium', engine: 'chromium' },
    { name: 'Firefox', engine: 'firefox' },
    { name: 'WebKit', engine: 'webkit' },
];
const againVisits = [
    { name: 'online', what: 'online' },
    { name: 'stopped', what: 'the server stopped' },
];
const source = fileURLToPath(new URL('..', import.meta.url));
const display = await virtualDisplay();
const copies = [];
try {
    for (const program of programs) {
        program.copy = await siteWithScript(join(build, program.path), 'zorvik-bench-frames.js', watchFrames,
            'cmake', source);
        copies.push(program.copy);
        program.again = Object.fromEntries(engines.flatMap(({ engine }) =>
            againVisits.map((visit) => [`${engine} ${visit.name}`, []])));
    }
    for (const each of engines) {
        const tab = await openTab(each.engine);
        each.version = tab.version;
        await tab.close();
    }
    for (let run = 0; run < runs; ++run) {
        for (const { engine } of engines) {
            for (const visit of againVisits) {
                for (const program of programs)
                    program.again[`${engine} ${visit.name}`].push(await secondVisit(engine, program.copy.folder, visit.name));
            }
        }
    }
} finally {
    for (const copy of copies)
        await copy.close();
    await display.close();
}

const kB = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const [bare, zorvik] = programs;
for (const program of programs) {
    console.log(`${program.name}: downloads on the first visit`);
    for (const file of program.files)
        console.log(`  ${file.path.padEnd(28)} ${kB(file.raw).padStart(10)} raw ${kB(file.gzip).padStart(10)} gzip`);
    console.log(`  ${'all'.padEnd(28)} ${kB(program.raw).padStart(10)} raw ${kB(program.gzip).padStart(10)} gzip`);
    console.log(`  asked on the second visit, offline: ${program.againAsked.join(' ') || 'nothing'}`);
    program.median = {};
    for (const visit of visits) {
        const times = program.times[visit.name];
        program.median[visit.name] = median(times);
        console.log(`  ${visit.what}: first frame as it stays, ms after navigation (${runs} starts): `
            + `median ${program.median[visit.name].toFixed(0)}, all ${times.map((time) => time.toFixed(0)).join(' ')}`);
    }
    console.log(`  second visit offline / first visit: ${(program.median.second / program.median.first).toFixed(2)}x;`
        + ` slow phone / first visit: ${(program.median.phone / program.median.first).toFixed(2)}x`);
}
console.log(`second visit, from what the service worker kept, first frame as it stays, ms after navigation `
    + `(${runs} starts), in each engine:`);
const [chromium] = engines;
const all = (times) => times.map((time) => time.toFixed(0)).join(' ');
for (const { name, engine, version } of engines) {
    console.log(`  ${name} (${version}):`);
    for (const visit of againVisits) {
        const key = `${engine} ${visit.name}`;
        for (const program of programs)
            program.median[key] = median(program.again[key]);
        console.log(`    ${visit.what}: Zorvik median ${zorvik.median[key].toFixed(0)}, all ${all(zorvik.again[key])}; `
            + `bare window median ${bare.median[key].toFixed(0)}, all ${all(bare.again[key])}; `
            + `Zorvik / bare window ${(zorvik.median[key] / bare.median[key]).toFixed(2)}x, Zorvik / Zorvik in `
            + `${chromium.name} ${(zorvik.median[key] / zorvik.median[`${chromium.engine} ${visit.name}`]).toFixed(2)}x`);
    }
}
console.log(`Zorvik / bare window: download ${(zorvik.raw / bare.raw).toFixed(2)}x raw, `
    + `${(zorvik.gzip / bare.gzip).toFixed(2)}x gzip; start `
    + visits.map((visit) => `${(zorvik.median[visit.name] / bare.median[visit.name]).toFixed(2)}x ${visit.what}`).join(', '));
