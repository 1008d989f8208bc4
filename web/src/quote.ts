// The number field's conversion error, as the desktop's error box shows it (in every language),
// the text quoted by the core.
export function conversionError(quoted: string): string {
    return `'${quoted}' is not a valid integer value.`;
}
