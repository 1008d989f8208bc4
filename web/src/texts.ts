// The page's words, taken by the build from the catalogues (web/texts.json names them), and the
// choice of language: ?language=, else the browser's languages, else Slovak.
export const languages = ["sk", "cs", "en"] as const;
export type Language = (typeof languages)[number];

export type TextKey =
    | "caption"
    | "numberLabel"
    | "controls"
    | "speedGroup"
    | "speedLabel"
    | "speedValue"
    | "program"
    | "listingLine"
    | "results"
    | "grid"
    | "status"
    | "stopped"
    | "stepOf"
    | "step"
    | "teachingView"
    | "stepCommand"
    | "stepBackCommand"
    | "breakpoint"
    | "earlier"
    | "paused"
    | "variables"
    | "blank"
    | "bothViews"
    | "notOneOf"
    | "unknownOption"
    | "missingValue"
    | "unexpectedValue"
    | "badLanguage"
    | "speedOutOfRange";

// Each language's texts by key, and the narrator's by their Slovak source.
type Catalogue = Record<Language, Record<TextKey, string> & { narrator: Record<string, string> }>;

export function isLanguage(name: string): name is Language {
    return (languages as readonly string[]).includes(name);
}

// The first of the browser's languages that the page speaks.
export function browserLanguage(preferred: readonly string[]): Language {
    for (const tag of preferred) {
        const primary = tag.toLowerCase().split("-")[0] ?? "";
        if (isLanguage(primary)) return primary;
    }
    return "sk";
}

export class Texts {
    constructor(private readonly catalogue: Catalogue, readonly language: Language) {}

    static fromPage(language: Language): Texts {
        const data = document.getElementById("texts")?.textContent ?? "{}";
        return new Texts(JSON.parse(data) as Catalogue, language);
    }

    // The text with %1, %2 … replaced as Qt's arg() does.
    get(key: TextKey, ...args: (string | number)[]): string {
        return fill(this.catalogue[this.language][key], args);
    }

    // The narrator's text of a Slovak source the core names, filled in the same way.
    narrator(source: string, ...args: (string | number)[]): string {
        return fill(this.catalogue[this.language].narrator[source] ?? source, args);
    }
}

function fill(text: string, args: (string | number)[]): string {
    return text.replace(/%(\d)/g, (whole, n: string) => {
        const arg = args[Number(n) - 1];
        return arg === undefined ? whole : String(arg);
    });
}
