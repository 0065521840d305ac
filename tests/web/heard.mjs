// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the program says and the names of its controls, in each language,
// for the page tests: the table the screen-reader lessons read too
// (tests/screenreader/heard.json), and its sentences as regular expressions.
import { readFileSync } from 'node:fs';

export const heard = JSON.parse(readFileSync(new URL('../screenreader/heard.json', import.meta.url), 'utf-8'));

// text as a regular expression that matches it alone.
export const literal = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// The regular expression of one of the table's sentences: its words as they
// are, each {slot} the value given for it, or else any text of the slot's
// shape, caught as a group; a [part] the program says only sometimes is
// expected when values are given for all of its slots, and may be missing
// otherwise.
export function pattern(template, values = {}) {
    const words = (text) => text.split(/\{([^{}]*)\}/).map((piece, index) => {
        if (index % 2 === 0) {
            if (/[[\]{}]/.test(piece))
                throw new Error(`heard.json: a bracket out of place in "${template}"`);
            return literal(piece);
        }
        if (piece in values)
            return literal(String(values[piece]));
        if (!(piece in heard.slots))
            throw new Error(`heard.json: no shape for the slot {${piece}} of "${template}"`);
        return `(${heard.slots[piece]})`;
    }).join('');
    return template.split(/\[([^[\]]*)\]/).map((part, index) => {
        if (index % 2 === 0 || [...part.matchAll(/\{([^{}]*)\}/g)].every((slot) => slot[1] in values))
            return words(part);
        return `(?:${words(part)})?`;
    }).join('');
}
export const whole = (template, values) => new RegExp(`^${pattern(template, values)}$`);

// The checks still needed before a grade, in the form of the number's plural
// category; 'other' stands for the categories a language does not list.
export function countdown(language, checks) {
    const forms = heard.languages[language].program.countdown;
    const form = forms[new Intl.PluralRules(language).select(checks)] ?? forms.other;
    if (form?.split('{checks}').length !== 2)
        throw new Error(`heard.json: no ${language} countdown form for ${checks}`);
    return form.replace('{checks}', String(checks));
}
