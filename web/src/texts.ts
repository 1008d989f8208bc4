// The page's words, taken by the build from the catalogues (web/texts.json names them), and the
// choice of language: ?language=, else the browser's languages, else Slovak.
import type { Told } from "./core";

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
    | "badBreakpoints"
    | "helpTitle"
    | "helpButton"
    | "questionsCommand"
    | "exerciseCommand"
    | "harderQuestionsCommand"
    | "givenCell"
    | "questionPrompt"
    | "question"
    | "answer"
    | "yes"
    | "no"
    | "skip"
    | "goOn"
    | "score"
    | "answerLog"
    | "answerLogHelp"
    | "learner"
    | "saveResult"
    | "saveResultExcel"
    | "close"
    | "resultFileName"
    | "unknownOption"
    | "missingValue"
    | "unexpectedValue"
    | "badLanguage"
    | "speedOutOfRange"
    | "badLevel";

// Whole contexts of the window's catalogues by Slovak source, for texts the core names.
type Contexts = Record<string, Record<Language, Record<string, string>>>;
type Catalogue = Record<Language, Record<TextKey, string>> & { contexts?: Contexts };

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

    // A text the core names by its Slovak source, as QCoreApplication::translate(context, source)
    // gives it: the source itself when the catalogue lacks it.
    translate(context: string, source: string): string {
        return this.catalogue.contexts?.[context]?.[this.language]?.[source] ?? source;
    }

    // The text with %1, %2 … replaced as Qt's arg() does.
    get(key: TextKey, ...args: (string | number)[]): string {
        return fill(this.catalogue[this.language][key], args);
    }

    // A text the core words (a question, a verdict, a score), translated in its context and filled
    // in: a dash for a value not known yet, the page's letters of yes and no.
    say(told: Told, letters: { yes: string; no: string }): string {
        const values = told.values.map((value) =>
            value === null ? "–" : value === "yes" ? letters.yes : value === "no" ? letters.no : value,
        );
        return fill(this.translate(told.context, told.source), values);
    }

    // The narrator's text of a Slovak source the core names, filled in the same way.
    narrator(source: string, ...args: (string | number)[]): string {
        return fill(this.translate("Narrator", source), args);
    }
}

// %1, %2 … replaced by the values in order, as Qt's arg() does.
export function fill(text: string, args: (string | number)[]): string {
    return text.replace(/%(\d)/g, (whole, n: string) => {
        const arg = args[Number(n) - 1];
        return arg === undefined ? whole : String(arg);
    });
}
