// What the browser's Unicode database says a character is, for the core's rule of quoting outside
// text in a message: 0 visible, 1 drawn as an empty box or not at all, 2 right to left (as
// MessageQuote::Kind counts them).
const invisible = /^[\p{Cf}\p{Cs}\p{Co}\p{Cn}\p{Zl}\p{Zp}\p{Zs}]$/u;
// The scripts written right to left, and the Arabic-Indic digits.
const rightToLeft =
    /^[\p{Script=Hebrew}\p{Script=Arabic}\p{Script=Syriac}\p{Script=Thaana}\p{Script=Nko}\p{Script=Samaritan}\p{Script=Mandaic}\p{Script=Adlam}\u0660-\u0669\u06F0-\u06F9]$/u;

export function characterKind(code: number): number {
    const c = String.fromCodePoint(code);
    if (invisible.test(c)) return 1;
    if (rightToLeft.test(c)) return 2;
    return 0;
}

// The number field's conversion error, as the desktop's error box shows it (in every language),
// the text quoted by the core.
export function conversionError(quoted: string): string {
    return `'${quoted}' is not a valid integer value.`;
}
