// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs a Qt Test suite built for the browser in headless Chromium, on Qt's
// browser platform, as CTest's emulator for the window suites: the suite's
// page (written beside it by Qt's finalizer) is served on 127.0.0.1, what
// the suite prints goes to standard output, and the status is the suite's.
// Usage: node tests/web/suite.mjs [--arg VALUE]... SUITE.js [ARGUMENTS...]
import { basename, dirname } from 'node:path';
import { launch } from './browser.mjs';
import { serve } from '../../scripts/serve.mjs';

// Arguments of the suite's own given before it (--arg VALUE, as CTest's
// emulator can carry them), then those CTest gives after it.
const given = process.argv.slice(2);
const suiteArguments = [];
while (given[0] === '--arg' && given.length > 2) {
    suiteArguments.push(given[1]);
    given.splice(0, 2);
}
const [program, ...rest] = given;
suiteArguments.push(...rest);
if (!program) {
    console.error('usage: node tests/web/suite.mjs [--arg VALUE]... SUITE.js [ARGUMENTS...]');
    process.exit(2);
}
const name = basename(program, '.js');
const limit = Number(process.env.ZORVIK_SUITE_SECONDS ?? 600) * 1000;

// Qt Test ends a run with its totals; in a browser tab main() returning ends
// nothing else that could be seen.
const totals = /^Totals: (\d+) passed, (\d+) failed, (\d+) skipped/;
// The suite's arguments and the Qt settings CTest gives it (a scale factor)
// reach the program as its command line and its environment. The page is
// the suite's own: a canvas as large as the browser's view for its screen.
const environment = Object.fromEntries(
    Object.entries(process.env).filter(([key]) => key.startsWith('QT_') && key !== 'QT_QPA_PLATFORM'));
const page = `<!doctype html>
<html><head><meta charset="utf-8"><title>${name}</title>
<style>html, body { margin: 0; height: 100%; overflow: hidden } canvas { width: 100%; height: 100% }</style></head>
<body><canvas id="screen"></canvas>
<script>
  let qtLoader;
  window.addEventListener('load', () => {
    qtLoader = QtLoader({
      canvasElements: [document.getElementById('screen')],
      environment: ${JSON.stringify(environment)},
      showError: (text) => console.log('error: ' + text),
      showExit: () => console.log('exited with status ' + qtLoader.exitCode + ' ' + (qtLoader.exitText ?? '')),
    });
    // Qt's loader keeps the Emscripten module's options on the window.
    window.moduleConfig.arguments = ${JSON.stringify(suiteArguments)};
    qtLoader.loadEmscriptenModule(${JSON.stringify(name)});
  });
</script>
<script src="qtloader.js"></script>
</body></html>`;
const server = await serve(dirname(program), 0, { '/': page });
const chromium = await launch();
let status = 1;
try {
    const tab = await chromium.browser.newPage();
    const finished = new Promise((done) => {
        tab.on('console', (message) => {
            const text = message.text();
            console.log(text);
            const match = totals.exec(text);
            if (match)
                done(Number(match[2]) === 0 ? 0 : 1);
        });
        tab.on('pageerror', (error) => {
            console.log(`page error: ${error.message}`);
            done(1);
        });
        tab.on('error', (error) => {
            console.log(`the page crashed: ${error.message}`);
            done(1);
        });
    });
    await tab.goto(server.url);
    const timeout = new Promise((done) => setTimeout(() => {
        console.log(`${name}: no totals after ${limit / 1000} s`);
        done(1);
    }, limit));
    status = await Promise.race([finished, timeout]);
} finally {
    await chromium.close();
    await server.close();
}
process.exit(status);
