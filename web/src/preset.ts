// The lesson preset in the address, named as the command line's long options:
// ?number=24&speed=0&run&language=en&teaching-view&questions&level=2&exercise, and the page's own breakpoints=7,9. Anything
// invalid is left out and told in a notice.
import { isLanguage, type Language, type Texts } from "./texts";

export interface Preset {
    number?: string;
    speed?: number;
    run: boolean;
    language?: Language;
    teaching?: boolean; // --teaching-view, --classic-view
    questions: boolean; // --questions
    level?: number; // --level: 1 or 2
    exercise?: boolean; // --exercise
    breakpoints?: number[]; // the listing's lines, each once
}

// A refusal, told once the language is known.
export type Refusal = (texts: Texts) => string;

export interface ReadPreset {
    preset: Preset;
    refusals: Refusal[];
}

interface SpeedRange {
    fastest: number;
    slowest: number;
}

// What the core reads: a number field's text (nothing when it is no number), and outside text as a
// message quotes it.
export interface Reading {
    readInteger(text: string): number | null;
    readLineList(text: string): number[] | null;
    quoted(text: string): string;
}

export function readPreset(search: string, range: SpeedRange, core: Reading): ReadPreset {
    const quotedForMessage = (text: string) => core.quoted(text);
    const preset: Preset = { run: false, questions: false };
    const refusals: Refusal[] = [];
    let bothViews = false;
    const query = search.startsWith("?") ? search.slice(1) : search;
    for (const part of query.split("&")) {
        if (part === "") continue;
        const equals = part.indexOf("=");
        const name = decode(equals < 0 ? part : part.slice(0, equals));
        const value = equals < 0 ? null : decode(part.slice(equals + 1));
        if (name === null) {
            refusals.push((t) => t.get("unknownOption", quotedForMessage(part)));
            continue;
        }
        const shownName = quotedForMessage(name);
        const needsValue = (value: string | null): value is string => {
            if (value !== null) return true;
            refusals.push((t) => t.get("missingValue", `--${shownName}`));
            return false;
        };
        switch (name) {
            case "number":
                if (needsValue(value)) preset.number = value;
                break;
            case "speed":
                if (needsValue(value)) {
                    const speed = core.readInteger(value);
                    const shownValue = quotedForMessage(value);
                    if (speed === null) refusals.push(() => `--speed: '${shownValue}' is not a valid integer value.`);
                    else if (speed < range.fastest || speed > range.slowest)
                        refusals.push((t) => t.get("speedOutOfRange", shownValue, range.fastest, range.slowest));
                    else preset.speed = speed;
                }
                break;
            case "run":
                if (value !== null && value !== "") refusals.push((t) => t.get("unexpectedValue", "--run"));
                else preset.run = true;
                break;
            case "language":
                if (needsValue(value)) {
                    if (isLanguage(value)) preset.language = value;
                    else refusals.push((t) => t.get("badLanguage", quotedForMessage(value)));
                }
                break;
            case "questions":
                if (value !== null && value !== "") refusals.push((t) => t.get("unexpectedValue", "--questions"));
                else preset.questions = true;
                break;
            case "exercise":
                if (value !== null && value !== "") refusals.push((t) => t.get("unexpectedValue", "--exercise"));
                else preset.exercise = true;
                break;
            case "level":
                if (needsValue(value)) {
                    if (value === "1" || value === "2") preset.level = Number(value);
                    else refusals.push((t) => t.get("badLevel", quotedForMessage(value)));
                }
                break;
            case "teaching-view":
            case "classic-view": {
                const teaching = name === "teaching-view";
                if (value !== null && value !== "") refusals.push((t) => t.get("unexpectedValue", `--${name}`));
                else if (preset.teaching === !teaching) {
                    refusals.push((t) => t.get("bothViews"));
                    bothViews = true;
                } else preset.teaching = teaching;
                break;
            }
            case "breakpoints":
                // Read as --breakpoints is: the whole list, or nothing of it.
                if (needsValue(value)) {
                    const lines = core.readLineList(value);
                    const shownValue = quotedForMessage(value);
                    if (lines === null) refusals.push((t) => t.get("badBreakpoints", shownValue));
                    else preset.breakpoints = lines;
                }
                break;
            default:
                refusals.push((t) => t.get("unknownOption", shownName));
        }
    }
    // Both views asked for: neither is taken, as the command line refuses both.
    if (bothViews) delete preset.teaching;
    return { preset, refusals };
}

// A parameter's text: "+" is a blank, as a form sends it; a broken escape gives nothing.
function decode(text: string): string | null {
    try {
        return decodeURIComponent(text.replace(/\+/g, " "));
    } catch {
        return null;
    }
}
