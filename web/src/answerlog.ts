// The run's log of answers (F3, or its command in the help panel): every question asked and its
// verdict, as the window's log lists them. Choosing an entry shows its step again when the run is
// paused or has ended; the learner's name and the two download buttons make the result file the
// teacher collects. Escape, the close button or F3 again closes it and gives the focus back.
import { AnswerWords, type Separator, type Told } from "./core";
import { verdictText } from "./questions";
import type { Texts } from "./texts";

// What the panel reads of the run and asks of it.
export interface LoggedRun {
    runNumber(): number;
    answerCount(): number;
    answerWords(index: number, which: AnswerWords): Told[];
    showAnswered(index: number): void;
    resultFile(date: Date, learner: string, excel: boolean, say: (told: Told) => string): Uint8Array;
    questionSeparator(which: Separator): string;
    answerLetters(): { yes: string; no: string };
}

export class AnswerLogPanel {
    readonly panel: HTMLElement;
    readonly list: HTMLOListElement;
    readonly learner: HTMLInputElement;
    readonly saveButtons: HTMLButtonElement[];
    private listed = 0;
    private listedRun = 0; // the run whose log is listed
    private returnFocus: HTMLElement | null = null;

    constructor(
        parent: HTMLElement,
        private readonly texts: Texts,
        private readonly run: LoggedRun,
    ) {
        this.panel = document.createElement("section");
        this.panel.id = "answer-log";
        this.panel.className = "answer-log";
        this.panel.setAttribute("role", "dialog");
        this.panel.setAttribute("aria-labelledby", "answer-log-title");
        this.panel.hidden = true;
        const title = document.createElement("h2");
        title.id = "answer-log-title";
        title.textContent = texts.get("answerLog");
        const help = document.createElement("p");
        help.className = "answer-log-help";
        help.textContent = texts.get("answerLogHelp");
        this.list = document.createElement("ol");
        this.list.className = "answer-log-entries";
        this.list.setAttribute("aria-labelledby", "answer-log-title");
        const name = document.createElement("label");
        name.className = "answer-log-learner";
        name.textContent = texts.get("learner");
        this.learner = document.createElement("input");
        this.learner.type = "text";
        this.learner.autocomplete = "name";
        name.appendChild(this.learner);
        const buttons = document.createElement("div");
        buttons.className = "answer-log-buttons";
        this.saveButtons = [false, true].map((excel) => {
            const button = document.createElement("button");
            button.type = "button";
            button.className = excel ? "answer-log-save-excel" : "answer-log-save";
            button.textContent = texts.get(excel ? "saveResultExcel" : "saveResult");
            button.addEventListener("click", () => this.download(excel));
            return button;
        });
        const close = document.createElement("button");
        close.type = "button";
        close.className = "answer-log-close";
        close.textContent = texts.get("close");
        close.addEventListener("click", () => this.close());
        buttons.append(...this.saveButtons, close);
        this.panel.append(title, this.list, help, name, buttons);
        parent.appendChild(this.panel);
        this.panel.addEventListener("keydown", (event) => {
            if (event.key === "Escape") {
                event.preventDefault();
                event.stopPropagation(); // the panel's, not a skipped question
                this.close();
            }
        });
    }

    isOpen(): boolean {
        return !this.panel.hidden;
    }

    toggle(): void {
        if (this.isOpen()) this.close();
        else this.open();
    }

    open(): void {
        const focused = document.activeElement;
        this.returnFocus = focused instanceof HTMLElement && focused !== document.body ? focused : null;
        this.panel.hidden = false;
        this.render();
        const entries = this.list.querySelectorAll("button");
        (entries[entries.length - 1] ?? this.learner).focus();
    }

    close(): void {
        if (!this.isOpen()) return;
        this.panel.hidden = true;
        this.returnFocus?.focus();
        this.returnFocus = null;
    }

    // Lists the run's answers; entries once listed keep their element, so the focus stays.
    render(): void {
        if (!this.isOpen()) return;
        const count = this.run.answerCount();
        const letters = this.run.answerLetters();
        const say = (told: Told | undefined) => (told === undefined ? "" : this.texts.say(told, letters));
        const entry = (index: number) =>
            this.run
                .answerWords(index, AnswerWords.Entry)
                .map(say)
                .join(this.run.questionSeparator("sentence"));
        // A new run's log is listed anew; the core numbers the runs.
        if (this.run.runNumber() !== this.listedRun || count < this.listed) {
            this.list.replaceChildren();
            this.listed = 0;
            this.listedRun = this.run.runNumber();
        }
        for (let index = this.listed; index < count; ++index) {
            const heading = entry(index);
            const verdict = verdictText(
                this.run.answerWords(index, AnswerWords.Verdict),
                this.run.answerWords(index, AnswerWords.Why)[0],
                say,
                this.run,
            );
            const item = document.createElement("li");
            const button = document.createElement("button");
            button.type = "button";
            button.className = "answer-log-entry";
            const first = document.createElement("span");
            first.textContent = heading;
            const second = document.createElement("span");
            second.textContent = verdict;
            button.append(first, second);
            button.addEventListener("click", () => this.run.showAnswered(index));
            item.appendChild(button);
            this.list.appendChild(item);
            ++this.listed;
        }
        for (const button of this.saveButtons) button.disabled = count === 0;
    }

    // The result file as a download, dated today in the page's own time zone.
    private download(excel: boolean): void {
        const learner = this.learner.value; // the core cleans it
        const letters = this.run.answerLetters();
        const file = this.run.resultFile(new Date(), learner, excel, (told) => this.texts.say(told, letters));
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([file], { type: "text/csv;charset=utf-8" }));
        link.download = this.texts.get("resultFileName");
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
    }
}
