// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What every page test in Chromium reports: each check as it is made, and
// at the end how many failed, as the exit status ctest reads.

const failures = [];

// Prints the check's outcome and keeps it; returns `condition`, so that a
// test can go on only where a check held.
export function check(condition, what) {
    console.log(`${condition ? 'ok' : 'FAILED'}: ${what}`);
    if (!condition)
        failures.push(what);
    return condition;
}

export const pause = (milliseconds) => new Promise((done) => setTimeout(done, milliseconds));

// Asks `answer` every `every` milliseconds until it gives something true or
// `seconds` pass; that answer, or null.
export async function until(answer, seconds, every = 200) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
        const given = await answer();
        if (given)
            return given;
        await pause(every);
    }
    return null;
}

// Ends the test `name`: failed if any check failed.
export function finish(name) {
    console.log(failures.length ? `${name}: ${failures.length} FAILED` : `${name}: all passed`);
    process.exit(failures.length ? 1 : 0);
}
