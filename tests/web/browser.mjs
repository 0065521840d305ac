// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Debian's Chromium, headless, driven through puppeteer-core (which brings
// no browser of its own), for the web test stage and the web benchmark.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

// The network profiles of Chromium's DevTools, for throttled starts.
export { PredefinedNetworkConditions } from 'puppeteer-core';

export const chromium = process.env.ZORVIK_CHROMIUM ?? '/usr/bin/chromium';

// A fresh browser with an empty profile whose languages are `languages`
// (what navigator.languages reports; headless Chromium takes them from
// --accept-lang, not from --lang), started with extraArgs besides the
// usual flags. Resolves to { browser, close() }.
export async function launch({ languages = 'en-GB,en', width = 800, height = 600, extraArgs = [] } = {}) {
    const profile = await mkdtemp(join(tmpdir(), 'zorvik-chromium-'));
    const args = [
        `--accept-lang=${languages}`,
        // The machines' network is closed: Chromium's own calls home
        // (updates, sync, QUIC probes) would only fail, many at a time.
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-quic',
        '--no-first-run',
        // No GPU here: WebGL, which Qt draws with, runs on SwiftShader.
        '--enable-unsafe-swiftshader',
        '--use-angle=swiftshader',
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
