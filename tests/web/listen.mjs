// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader gets from the browser build, read as Chromium hands
// it to one: its accessibility tree, through the DevTools protocol. A lesson
// by keys alone, once in Polish and once in English, as in the screen-reader
// stage's lessons: after each step the page's live region must hold what
// the program says (the task at the start, a right check, the next task
// coming by itself, a wrong check with both right answers, Enter held down
// (one check, however many times the browser repeats it), F2 twice, Next,
// the results page), and the control the window's focus is on must be the
// active element of the window, with its name, role and state (a bit box
// ticked by Space, the answer box with the typed text, the tab shown).
// Usage: node tests/web/listen.mjs SITE
import { launch } from './browser.mjs';
import { countdown, heard, literal, pattern, whole } from './heard.mjs';
import { serve } from '../../scripts/serve.mjs';
import { check, finish, pause } from './verdict.mjs';

const [site] = process.argv.slice(2);
if (!site) {
    console.error('usage: node tests/web/listen.mjs SITE');
    process.exit(2);
}

const languages = [
    { name: 'pl', accept: 'pl-PL,pl' },
    { name: 'en', accept: 'en-GB,en' },
].map(({ name, accept }) => {
    const said = heard.languages[name].program;
    return {
        name, accept, answerKey: heard.languages[name].keys.answer[0], nextKey: heard.languages[name].keys.next[0],
        answerBox: said['answer box'], results: said['results tab'], bitBox: whole(said['bit box']),
        task: whole(said['u2 task']),
        right: whole(said.right, { earned: 2, possible: 2, standing: countdown(name, 9) }),
        // A wrong check after the right one, with the points possible and the checks left.
        wrong: (of, left) => new RegExp(`^${pattern(said['bits wrong'])} ${pattern(said['number wrong'])} `
            + `${pattern(said.score, { earned: 2, possible: of, standing: countdown(name, left) })}$`),
        resultsSaid: whole(said.results,
            { 'bin hex standing': countdown(name, 10), 'u2 standing': countdown(name, 7) }),
    };
});

const u2Pattern = (number) => (number & 0xff).toString(2).padStart(8, '0');
const u2Value = (bits) => (parseInt(bits, 2) >= 128 ? parseInt(bits, 2) - 256 : parseInt(bits, 2));
const spaced = (bits) => bits.split('').join(' ');
const exactly = (text) => new RegExp(`^${literal(text)}$`);

// The page as its accessibility tree has it: the live regions' texts, and
// the window's active element.
async function tree(cdp) {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const property = (node, name) => node.properties?.find((each) => each.name === name)?.value;
    const text = (node) => (node.role?.value === 'StaticText' ? node.name?.value ?? ''
        : (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean).map(text).join(''));
    const regions = nodes.filter((node) => property(node, 'live')?.value === 'polite').map(text);
    const application = nodes.find((node) => node.role?.value === 'application');
    const active = application && property(application, 'activedescendant')?.relatedNodes?.[0]?.backendDOMNodeId;
    const focus = nodes.find((node) => active !== undefined && node.backendDOMNodeId === active);
    return {
        regions,
        windowFocused: application !== undefined && property(application, 'focused')?.value === true,
        focus: focus && {
            role: focus.role?.value,
            name: focus.name?.value,
            checked: property(focus, 'checked')?.value,
            selected: property(focus, 'selected')?.value,
            value: focus.value?.value ?? text(focus),
        },
    };
}

// What was said last, and in which of the two regions that take turns.
function lastSaid(seen) {
    const index = seen.regions.findIndex((region) => region !== '');
    return { index, text: index < 0 ? '' : seen.regions[index] };
}

const server = await serve(site);
try {
    for (const language of languages) {
        console.log(`--- the browser in ${language.accept}`);
        const chromium = await launch({ languages: language.accept });
        try {
            const page = await chromium.browser.newPage();
            page.on('pageerror', (error) => check(false, `no error on the page (${error.message})`));
            await page.goto(server.url);
            const cdp = await page.createCDPSession();
            await cdp.send('Accessibility.enable');
            let said = { index: -1, text: '' };

            // Waits until the tree satisfies `test`, for at most `seconds`.
            const waitFor = async (test, seconds = 10) => {
                const until = Date.now() + seconds * 1000;
                let seen = await tree(cdp);
                while (!test(seen) && Date.now() < until) {
                    await pause(100);
                    seen = await tree(cdp);
                }
                return seen;
            };
            // The next message, said after the last one looked at.
            const hear = async (pattern, what, seconds = 10) => {
                const before = said;
                const seen = await waitFor((tree) => {
                    const now = lastSaid(tree);
                    return now.index !== before.index && pattern.test(now.text);
                }, seconds);
                said = lastSaid(seen);
                // A lesson cannot go on without what it has not heard.
                if (!check(said.index !== before.index && pattern.test(said.text), `${what} is said: "${said.text}"`))
                    throw new Error(`${what} was not said`);
                return pattern.exec(said.text);
            };
            const press = async (key, modifier) => {
                if (modifier)
                    await page.keyboard.down(modifier);
                await page.keyboard.press(key);
                if (modifier)
                    await page.keyboard.up(modifier);
            };
            // Moves the focus by the key and returns where it went.
            const move = async (key, modifier) => {
                const before = JSON.stringify((await tree(cdp)).focus);
                await press(key, modifier);
                return (await waitFor((seen) => JSON.stringify(seen.focus) !== before, 5)).focus;
            };
            // The bit boxes set to the pattern, found by Tab from the tabs.
            const setBits = async (bits) => {
                let focus = (await tree(cdp)).focus;
                for (let step = 0; step < 12 && !(focus?.role === 'tab'); ++step)
                    focus = await move('Tab', 'Shift');
                const set = new Set();
                for (let step = 0; step < 8; ++step) {
                    focus = await move('Tab');
                    const bit = language.bitBox.exec(focus?.name ?? '');
                    if (!bit || focus.role !== 'checkbox')
                        break;
                    set.add(Number(bit[1]));
                    if ((focus.checked === 'true') !== (bits[7 - Number(bit[1])] === '1')) {
                        await press('Space');
                        const now = (await waitFor((seen) => seen.focus?.checked !== focus.checked, 5)).focus;
                        check(now?.name === focus.name && now?.checked !== focus.checked,
                            `Space on ${focus.name} makes it ${now?.checked === 'true' ? 'checked' : 'not checked'}`);
                    }
                }
                check(set.size === 8, `Tab reaches the eight bit boxes, each a check box named by its bit (${[...set]})`);
            };
            const answer = async (text) => {
                const focus = await move(language.answerKey, 'Alt');
                check(focus?.role === 'textbox' && focus.name === language.answerBox,
                    `the mnemonic puts the focus on the answer box "${language.answerBox}" (${JSON.stringify(focus)})`);
                await press('a', 'Control');
                await page.keyboard.type(text);
                const typed = (await waitFor((seen) => seen.focus?.value === text, 5)).focus;
                check(typed?.value === text, `the answer box holds what was typed ("${typed?.value}")`);
                await press('Enter');
            };

            let task = await hear(language.task, 'the U2 task at the start', 60);
            const start = await tree(cdp);
            check(start.windowFocused, 'the window is the focused application');
            check(start.focus?.role === 'tab' && start.focus.name === 'U2' && start.focus.selected === true,
                `the focus is on the tab U2, selected (${JSON.stringify(start.focus)})`);

            // A right check, then the next task by itself after the pause.
            await setBits(u2Pattern(Number(task[1])));
            await answer(String(u2Value(task[2].replaceAll(' ', ''))));
            await hear(language.right, 'a right check');
            task = await hear(language.task, 'the next task, by itself');

            // A wrong check says both right answers.
            const number = Number(task[1]), pattern = task[2].replaceAll(' ', '');
            if (number === 0)
                await setBits('00000001');
            await answer(String(u2Value(pattern) + 1));
            let wrong = await hear(language.wrong(4, 8), 'a wrong check');
            check(wrong[1] === spaced(u2Pattern(number)) && Number(wrong[2]) === u2Value(pattern),
                'the wrong check says the right bits and the right number');

            // Enter held in the answer box, as a browser repeats a key (key
            // downs alone, until the one key up), checks once.
            const enter = { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' };
            await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...enter });
            for (let repeat = 0; repeat < 20; ++repeat)
                await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', autoRepeat: true, ...enter });
            await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...enter });
            wrong = await hear(language.wrong(6, 7), 'a check by a held Enter');

            // F2 says the task and the result (that of one check more, not
            // of twenty); the same words said twice are a new message the
            // second time too.
            const repeat = exactly(`${task[0]} ${wrong[0]}`);
            await press('F2');
            await hear(repeat, 'F2: the task and the result');
            await press('F2');
            await hear(repeat, 'F2 again: the same, read again');

            // Next: new tasks at once.
            await press(language.nextKey, 'Alt');
            await hear(language.task, 'a new task on Next');

            // The tabs are reached back through the page; Right turns to the
            // results, which are said.
            let focus = (await tree(cdp)).focus;
            for (let step = 0; step < 12 && !(focus?.role === 'tab'); ++step)
                focus = await move('Tab', 'Shift');
            check(focus?.role === 'tab' && focus.name === 'U2', 'Shift+Tab reaches the tab U2');
            focus = await move('ArrowRight');
            check(focus?.role === 'tab' && focus.name === language.results && focus.selected === true,
                `Right selects the tab ${language.results} (${JSON.stringify(focus)})`);
            await hear(language.resultsSaid, 'the results page');
        } catch (error) {
            check(false, `the lesson in ${language.name} goes on (${error.message})`);
        } finally {
            await chromium.close();
        }
    }
} finally {
    await server.close();
}
finish('listen');
