// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the tests read off a screenshot of the page: its pixels (PNG
// decoded here, 8-bit RGB or RGBA as Chromium writes them) and its words
// with their places (Debian's tesseract).
import { execFileSync } from 'node:child_process';
import { inflateSync } from 'node:zlib';

// { width, height, pixel(x, y) -> [r, g, b] } of a PNG buffer.
export function decodePng(png) {
    let width = 0, height = 0, channels = 0;
    const data = [];
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        const type = png.toString('latin1', at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const depth = body[8], colour = body[9], interlace = body[12];
            channels = { 2: 3, 6: 4 }[colour];
            if (depth !== 8 || !channels || interlace !== 0)
                throw new Error(`unexpected PNG: depth ${depth}, colour type ${colour}, interlace ${interlace}`);
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? pixels[y * stride + i - channels] : 0;
            const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
            const c = i >= channels && y > 0 ? pixels[(y - 1) * stride + i - channels] : 0;
            let value = line[i];
            if (filter === 1) value += a;
            else if (filter === 2) value += b;
            else if (filter === 3) value += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            pixels[y * stride + i] = value & 0xff;
        }
    }
    return {
        width,
        height,
        pixel: (x, y) => [...pixels.subarray(y * stride + x * channels, y * stride + x * channels + 3)],
    };
}

// tesseract with one thread: its OpenMP threads spin while they wait, and
// on a busy machine one thread reads the same words in half the time, with
// a third of the processor time.
export function tesseract(args) {
    return execFileSync('tesseract', args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'],
                                             env: { ...process.env, OMP_THREAD_LIMIT: '1' } });
}

// The words tesseract reads in a PNG file, in `languages` (tesseract's
// names), with their boxes in the picture's pixels divided by `scale` (the
// factor the picture was enlarged by).
export function words(file, scale = 1, languages = 'pol+eng') {
    const tsv = tesseract([file, '-', '-l', languages, '--psm', '11', 'tsv']);
    return tsv.split('\n').slice(1).map((line) => line.split('\t')).filter((f) => f.length >= 12 && f[11].trim())
        .map((f) => ({
            text: f[11].trim(),
            x: Number(f[6]) / scale, y: Number(f[7]) / scale,
            width: Number(f[8]) / scale, height: Number(f[9]) / scale,
        }));
}

// The white rectangles of a picture (every pixel at least 250 in each
// channel), `min` to `max` pixels on each side: the boxes the window draws
// for a pupil's input. Each is found by its top line, measured down its
// middle, so that rounded corners do not hide it. Each as { x, y, width, height }.
export function whiteRectangles(picture, min, max) {
    const white = (x, y) => picture.pixel(x, y).every((value) => value >= 250);
    const found = [];
    for (let y = 1; y < picture.height - 1; ++y) {
        for (let x = 1; x < picture.width - 1; ++x) {
            if (!white(x, y) || white(x - 1, y))
                continue;
            let width = 0, height = 0;
            while (x + width < picture.width && white(x + width, y))
                ++width;
            const middle = x + (width >> 1);
            if (white(middle, y - 1))
                continue;
            while (y + height < picture.height && white(middle, y + height))
                ++height;
            if (width >= min && width <= max && height >= min && height <= max)
                found.push({ x, y, width, height });
        }
    }
    return found;
}

// The first row of `count` white rectangles `min` to `max` pixels on each
// side, left to right (the bit boxes of the page shown), or [] if none.
export function rowOfBoxes(picture, min, max, count = 8) {
    const rows = new Map();
    for (const box of whiteRectangles(picture, min, max))
        rows.set(box.y, [...(rows.get(box.y) ?? []), box]);
    return ([...rows.values()].find((row) => row.length === count) ?? []).sort((a, b) => a.x - b.x);
}

// The box around everything unlike the picture's top left pixel (the
// page's background). A line of one colour across the whole picture is not
// counted: a zoomed canvas may end with a line blended at its last pixel.
export function drawnBox(picture) {
    const background = picture.pixel(0, 0);
    const unlike = ([r, g, b], [R, G, B]) => Math.abs(r - R) + Math.abs(g - G) + Math.abs(b - B) > 30;
    let left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (let y = 0; y < picture.height; ++y) {
        const first = picture.pixel(0, y);
        let uniform = true;
        for (let x = 1; x < picture.width && uniform; ++x)
            uniform = !unlike(picture.pixel(x, y), first);
        if (uniform)
            continue;
        for (let x = 0; x < picture.width; ++x) {
            if (unlike(picture.pixel(x, y), background)) {
                left = Math.min(left, x);
                right = Math.max(right, x);
                top = Math.min(top, y);
                bottom = Math.max(bottom, y);
            }
        }
    }
    return { left, top, right, bottom };
}
