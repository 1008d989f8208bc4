// Outside text as a message shows it, as the desktop's QuotedForMessage does: every character that
// would be drawn as an empty box or not at all as a visible escape ("\x01", "<U+200F>"), a text
// longer than 80 characters as shown cut to its start and end around "…", and right-to-left text
// set in a directional isolate.
const longestQuote = 80;
const invisible = /^[\p{Cf}\p{Cs}\p{Co}\p{Cn}\p{Zl}\p{Zp}\p{Zs}]$/u;
// The scripts written right to left, and the Arabic-Indic digits.
const rightToLeft =
    /[\p{Script=Hebrew}\p{Script=Arabic}\p{Script=Syriac}\p{Script=Thaana}\p{Script=Nko}\p{Script=Samaritan}\p{Script=Mandaic}\p{Script=Adlam}\u0660-\u0669\u06F0-\u06F9]/u;

function hex(code: number, digits: number): string {
    return code.toString(16).toUpperCase().padStart(digits, "0");
}

function shown(c: string): string {
    const code = c.codePointAt(0) ?? 0;
    if (code < 0x20 || (code >= 0x7f && code <= 0x9f)) return `\\x${hex(code, 2).toLowerCase()}`;
    if (c !== " " && invisible.test(c)) return `<U+${hex(code, 4)}>`;
    return c;
}

export function quotedForMessage(text: string): string {
    const pieces = Array.from(text, shown);
    const length = pieces.reduce((sum, piece) => sum + piece.length, 0);
    let quoted: string;
    if (length <= longestQuote) {
        quoted = pieces.join("");
    } else {
        let head = 0;
        let headLength = 0;
        while (headLength + pieces[head]!.length <= longestQuote / 2) headLength += pieces[head++]!.length;
        let tail = pieces.length;
        let tailLength = 0;
        while (tailLength + pieces[tail - 1]!.length <= longestQuote / 2 - 1) tailLength += pieces[--tail]!.length;
        quoted = pieces.slice(0, head).join("") + "\u2026" + pieces.slice(tail).join("");
    }
    return rightToLeft.test(text) ? `\u2068${quoted}\u2069` : quoted;
}

// The number field's conversion error, as the desktop's error box shows it (in every language).
export function conversionError(text: string): string {
    return `'${quotedForMessage(text)}' is not a valid integer value.`;
}
