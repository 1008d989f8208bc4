// The question asked before a step, its choices and the score, below the status line, as in the
// window: yes/no questions offer two buttons (the letters of yes and no do the same), number
// questions a field with OK (Enter), "which line next" ten line buttons (a line's digit, 0 for
// line 10, or a tap on the listing line does the same). Skip is Esc. The words come from the core;
// the verdict is said in the status line, which a screen reader hears.
import { QuestionKind, QuestionWords, StatusNote, type Separator, type Told } from "./core";
import { fill, type Texts } from "./texts";

// What the panel and the status line's note read of the run.
export interface AskedRun {
    questionKind(): QuestionKind | null;
    questionWords(which: QuestionWords): Told[];
    questionSeparator(which: Separator): string;
    verdictOpen(): boolean;
    questionRetry(): boolean;
    questionsAsked(): number;
    answerLetters(): { yes: string; no: string };
}

export interface QuestionActions {
    answer(given: string): void;
    skip(): void;
    goOn(): void;
}

const lines = 10;

// The status line's note on the question, as the window words it: the prompt, why an answer was
// refused, or the verdict with why it is wrong when the answer betrays a known confusion.
export function noteText(run: AskedRun, texts: Texts, note: StatusNote): string {
    const letters = run.answerLetters();
    const say = (told: Told | undefined) => (told === undefined ? "" : texts.say(told, letters));
    switch (note) {
        case StatusNote.None:
            return "";
        case StatusNote.Prompt:
            return texts.get("questionPrompt", run.questionsAsked());
        case StatusNote.Refused:
            return say(run.questionWords(QuestionWords.Refused)[0]);
        case StatusNote.Feedback:
            return verdictText(run.questionWords(QuestionWords.Verdict), run.questionWords(QuestionWords.Why)[0], say, run);
        case StatusNote.Hint:
            return say(run.questionWords(QuestionWords.Hint)[0]);
    }
    return "";
}

// A verdict as the core words it: how, filled in with its parts, and why after the core's joiner.
export function verdictText(
    verdict: Told[],
    why: Told | undefined,
    say: (told: Told | undefined) => string,
    run: Pick<AskedRun, "questionSeparator">,
): string {
    const [how, ...parts] = verdict;
    const said = fill(say(how), parts.map(say));
    return why === undefined ? said : said + run.questionSeparator("why") + say(why);
}

// The question asked, as the panel shows it; empty when none is.
export function askedText(run: AskedRun, texts: Texts): string {
    const asked = run.questionWords(QuestionWords.Asked)[0];
    return asked === undefined ? "" : texts.say(asked, run.answerLetters());
}

// The score as the core words it, its parts joined as the core joins them.
export function scoreText(run: AskedRun, texts: Texts): string {
    const letters = run.answerLetters();
    return run
        .questionWords(QuestionWords.Score)
        .map((part) => texts.say(part, letters))
        .join(run.questionSeparator("score"));
}

function setText(element: HTMLElement, text: string): void {
    if (element.textContent !== text) element.textContent = text;
}

export class QuestionPanel {
    readonly section: HTMLElement;
    readonly text: HTMLElement;
    readonly field: HTMLInputElement;
    readonly ok: HTMLButtonElement;
    readonly yes: HTMLButtonElement;
    readonly no: HTMLButtonElement;
    readonly lineButtons: HTMLButtonElement[] = [];
    readonly skip: HTMLButtonElement;
    readonly goOn: HTMLButtonElement;
    readonly score: HTMLElement;
    private shownKind: QuestionKind | null = null;
    private shownVerdict = false;
    private shownRetry = false;
    private focusBefore: HTMLElement | null = null;

    constructor(
        private readonly texts: Texts,
        codeStart: (line: number) => string,
        actions: QuestionActions,
    ) {
        const t = texts;
        this.section = document.createElement("section");
        this.section.className = "question-panel";
        this.section.setAttribute("aria-label", t.get("question"));
        this.section.hidden = true;
        this.text = this.add("p", this.section, "question-text");
        this.text.id = "question-text";
        const choices = this.add("div", this.section, "question-choices");
        const form = this.add("form", choices, "question-number");
        this.field = this.add("input", form, "question-field");
        this.field.type = "text";
        this.field.inputMode = "numeric";
        this.field.autocomplete = "off";
        this.field.setAttribute("aria-label", t.get("answer"));
        this.field.setAttribute("aria-describedby", "question-text");
        this.ok = this.button(form, "question-ok", "OK");
        this.ok.type = "submit";
        form.addEventListener("submit", (event) => {
            event.preventDefault();
            actions.answer(this.field.value);
        });
        this.yes = this.button(choices, "question-yes", "");
        this.no = this.button(choices, "question-no", "");
        this.yes.addEventListener("click", () => actions.answer(this.letters().yes));
        this.no.addEventListener("click", () => actions.answer(this.letters().no));
        for (let line = 1; line <= lines; ++line) {
            const button = this.button(choices, "question-line", String(line));
            const name = t.get("listingLine", line, codeStart(line));
            button.setAttribute("aria-label", name);
            button.title = name;
            button.addEventListener("click", () => actions.answer(String(line)));
            this.lineButtons.push(button);
        }
        // A screen reader reads the question with the choice that has the focus, as in the window.
        for (const choice of [this.yes, this.no, ...this.lineButtons])
            choice.setAttribute("aria-describedby", "question-text");
        this.skip = this.button(choices, "question-skip", `${t.get("skip")} (Esc)`);
        this.skip.setAttribute("aria-keyshortcuts", "Escape");
        this.skip.addEventListener("click", () => actions.skip());
        // After an answer the verdict stays, with the focus here, until the learner goes on.
        this.goOn = this.button(choices, "question-go-on", `${t.get("goOn")} (Enter)`);
        this.goOn.setAttribute("aria-keyshortcuts", "Enter F9");
        this.goOn.setAttribute("aria-describedby", "question-text");
        this.goOn.addEventListener("click", () => actions.goOn());
        this.score = this.add("p", this.section, "question-score");
        this.score.setAttribute("aria-description", t.get("score"));
    }

    private letters: () => { yes: string; no: string } = () => ({ yes: "A", no: "N" });

    // The question asked, or the verdict of the last answer while it stays, or only the score
    // when neither is; hidden when nothing is to be shown.
    render(run: AskedRun): void {
        const t = this.texts;
        this.letters = () => run.answerLetters();
        const letters = run.answerLetters();
        const kind = run.questionKind();
        const verdict = kind === null && run.verdictOpen();
        const retry = kind !== null && run.questionRetry();
        const asked = run.questionWords(QuestionWords.Asked)[0];
        // After the run, the summary of its answers.
        const summary = () =>
            run
                .questionWords(QuestionWords.Summary)
                .map((sentence) => t.say(sentence, letters))
                .join(run.questionSeparator("sentence"));
        const text = verdict
            ? noteText(run, t, StatusNote.Feedback)
            : asked === undefined
              ? summary()
              : t.say(asked, letters);
        const score = scoreText(run, t);
        // Only what changed is set: the page is rendered at every step, and each change costs the
        // browser a new layout.
        setText(this.text, text);
        setText(this.score, score);
        setText(this.yes, t.get("yes", letters.yes));
        setText(this.no, t.get("no", letters.no));
        if (this.yes.getAttribute("aria-keyshortcuts") !== letters.yes)
            this.yes.setAttribute("aria-keyshortcuts", letters.yes);
        if (this.no.getAttribute("aria-keyshortcuts") !== letters.no)
            this.no.setAttribute("aria-keyshortcuts", letters.no);
        const typed = kind === QuestionKind.Number || kind === QuestionKind.Row;
        (this.field.parentElement as HTMLElement).hidden = !typed;
        // A row's three numbers need the blank or comma a phone's number pad lacks.
        const inputMode = kind === QuestionKind.Row ? "text" : "numeric";
        if (this.field.inputMode !== inputMode) this.field.inputMode = inputMode;
        this.yes.hidden = this.no.hidden = kind !== QuestionKind.YesNo;
        for (const button of this.lineButtons) button.hidden = kind !== QuestionKind.NextLine;
        this.skip.hidden = kind === null;
        this.goOn.hidden = !verdict;
        this.section.hidden = text === "" && score === "";

        const focused = document.activeElement instanceof HTMLElement ? document.activeElement : null;
        const wasShowing = this.shownKind !== null || this.shownVerdict;
        const shows = kind !== null || verdict;
        const newQuestion = kind !== this.shownKind || (kind !== null && retry !== this.shownRetry);
        const newVerdict = verdict && !this.shownVerdict;
        this.shownKind = kind;
        this.shownVerdict = verdict;
        this.shownRetry = retry;
        if (!wasShowing && shows) {
            this.focusBefore = focused !== null && !this.section.contains(focused) ? focused : null;
        } else if (wasShowing && !shows && focused !== null && this.section.contains(focused)) {
            // The choice with the focus is about to hide: the focus goes back to where it was.
            const back = this.focusBefore;
            if (back !== null && back.isConnected && !(back as HTMLButtonElement).disabled) back.focus();
            else focused.blur();
        }
        // The focus stays in the panel, on the way on, so the verdict is read with it.
        if (newVerdict) this.goOn.focus();
        if (!newQuestion || kind === null) return;
        // The keys answer at once: the focus goes to the first choice.
        if (kind === QuestionKind.Number || kind === QuestionKind.Row) {
            this.field.value = "";
            this.field.focus();
        } else if (kind === QuestionKind.YesNo) {
            this.yes.focus();
        } else {
            this.lineButtons[0]?.focus();
        }
    }

    private add<K extends keyof HTMLElementTagNameMap>(tag: K, parent: HTMLElement, className: string) {
        const made = document.createElement(tag);
        made.className = className;
        parent.appendChild(made);
        return made;
    }

    private button(parent: HTMLElement, className: string, text: string): HTMLButtonElement {
        const made = this.add("button", parent, className);
        made.type = "button";
        made.textContent = text;
        return made;
    }
}
