// Takes the page's texts from the catalogues: node texts.mjs texts.json translations/ out.json.
// Writes {language: {key: text}} for sk, cs and en, and under "contexts" every window text of the
// contexts texts.json lists, {context: {language: {Slovak source: text}}}, for texts the core names
// (the commands' labels); a text missing from a catalogue, unfinished or obsolete there fails the build.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [wanted, folder, out] = process.argv.slice(2);
const texts = JSON.parse(readFileSync(wanted, "utf8"));

function decode(xml) {
    return xml.replace(/&(lt|gt|amp|apos|quot|#x[0-9a-fA-F]+|#[0-9]+);/g, (_, entity) => {
        const named = { lt: "<", gt: ">", amp: "&", apos: "'", quot: '"' };
        if (entity in named) return named[entity];
        return String.fromCodePoint(entity[1] === "x" ? parseInt(entity.slice(2), 16) : parseInt(entity.slice(1), 10));
    });
}

// A catalogue as a map from "context\u0000source" to its finished translation.
function catalogue(file) {
    const xml = readFileSync(join(folder, file), "utf8");
    const messages = new Map();
    for (const [, context] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = decode(/<name>([\s\S]*?)<\/name>/.exec(context)[1]);
        for (const [, message] of context.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const source = decode(/<source>([\s\S]*?)<\/source>/.exec(message)[1]);
            const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(message);
            const finished = translation && !/type=/.test(translation[1]) && translation[2] !== "";
            messages.set(`${name}\u0000${source}`, finished ? decode(translation[2]) : null);
        }
    }
    return messages;
}

// Each group: its source language and the catalogue of each other language.
const groups = {
    window: { source: "sk", catalogues: { cs: "cifry_cs.ts", en: "cifry_en.ts" } },
    commandLine: { source: "en", catalogues: { sk: "cifry_cli_sk.ts", cs: "cifry_cli_cs.ts" } },
};

const result = { sk: {}, cs: {}, en: {} };
const missing = [];
for (const [group, { source, catalogues }] of Object.entries(groups)) {
    const loaded = Object.fromEntries(Object.entries(catalogues).map(([language, file]) => [language, catalogue(file)]));
    for (const [key, [context, text]] of Object.entries(texts[group])) {
        result[source][key] = text;
        for (const [language, messages] of Object.entries(loaded)) {
            const translation = messages.get(`${context}\u0000${text}`);
            if (translation === undefined) missing.push(`${catalogues[language]}: ${context} "${text}" is not in the catalogue`);
            else if (translation === null) missing.push(`${catalogues[language]}: ${context} "${text}" is not translated`);
            else result[language][key] = translation;
        }
    }
}
// Whole contexts of the window's catalogues, so a command added to the core's table is listed at once.
const windowGroup = groups.window;
result.contexts = {};
for (const context of texts.contexts ?? []) {
    const byLanguage = { sk: {} };
    for (const [language, file] of Object.entries(windowGroup.catalogues)) {
        byLanguage[language] = {};
        let found = 0;
        for (const [key, translation] of catalogue(file)) {
            const [name, source] = key.split("\u0000");
            if (name !== context) continue;
            ++found;
            if (translation === null) missing.push(`${file}: ${context} "${source}" is not translated`);
            else byLanguage[language][source] = translation;
            byLanguage.sk[source] = source;
        }
        if (found === 0) missing.push(`${file}: no context ${context}`);
    }
    result.contexts[context] = byLanguage;
}
if (missing.length > 0) {
    console.error(missing.join("\n"));
    process.exit(1);
}
writeFileSync(out, JSON.stringify(result));
