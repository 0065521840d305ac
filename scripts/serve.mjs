// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A static web server for the browser build, as any school's would be:
// files from one folder, with the types a browser needs (.wasm as
// application/wasm, which streaming compilation requires), on 127.0.0.1.
// It records every path asked for, so that a test can tell what a page
// loaded. Usage as a program: node scripts/serve.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, isAbsolute, join, normalize, relative, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.css': 'text/css; charset=utf-8',
    '.ico': 'image/x-icon',
    '.webmanifest': 'application/manifest+json',
};

// Resolves to { url, requests, close(), cutOff(yes), fault(path, how) }
// once the server listens. `pages` maps paths to HTML served in place of
// files (a test's own page). While cut off, every request is recorded and
// its connection dropped unanswered, as a network that is gone fails it.
// A fault makes one path fail as a bad server or network does: 'half'
// announces the file's whole length, sends half of it and closes the
// connection; 'hang' never answers; 'gone' answers 404; null serves it
// again.
export function serve(folder, port = 0, pages = {}) {
    const root = resolve(folder);
    const requests = [];
    const faults = new Map();
    let cut = false;
    const server = createServer(async (request, response) => {
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        } catch {
            // An address no file can have (a broken %-escape): refused, and
            // the server goes on serving.
            requests.push(request.url);
            response.writeHead(400).end();
            return;
        }
        requests.push(path);
        if (cut) {
            request.socket.destroy();
            return;
        }
        if (faults.get(path) === 'hang')
            return;
        if (faults.get(path) === 'gone') {
            response.writeHead(404).end();
            return;
        }
        if (pages[path] !== undefined) {
            response.writeHead(200, { 'Content-Type': types['.html'], 'Cache-Control': 'no-cache' });
            response.end(pages[path]);
            return;
        }
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        // Nothing outside the folder, not even a sibling whose name begins
        // with the folder's (an encoded slash survives the URL's own
        // clean-up of dot segments).
        const inside = relative(root, file);
        if (inside === '..' || inside.startsWith(`..${sep}`) || isAbsolute(inside)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Cache-Control': 'no-cache',
                'Content-Length': body.length,
            });
            if (faults.get(path) === 'half') {
                response.write(body.subarray(0, body.length >> 1), () => request.socket.end());
                return;
            }
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((done, fail) => {
        server.on('error', fail);
        server.listen(port, '127.0.0.1', () => {
            done({
                url: `http://127.0.0.1:${server.address().port}/`,
                requests,
                close: () => new Promise((closed) => {
                    server.close(closed);
                    // Answers that hang would keep it open for ever.
                    server.closeAllConnections();
                }),
                cutOff: (yes) => { cut = yes; },
                fault: (path, how) => { faults.set(path, how); },
            });
        });
    });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node scripts/serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const server = await serve(folder, Number(port ?? 0));
    console.log(`Serving ${resolve(folder)} on ${server.url} (Ctrl+C ends)`);
}
