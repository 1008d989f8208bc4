// The page, built once and then updated: the number field, RUN, PAUSE/PLAY, STOP, the step
// buttons, the speed slider, the listing with its breakpoints, the result list, the trace grid and
// the status line, with the same accessible names as the desktop window; and the teaching view's
// variables, step counter and narrator. It draws what the core says. Every text from outside is
// set as text, never as markup.
import {
    Announcement,
    Command,
    Phase,
    StatusBody,
    type EarlierStep,
    type Narration,
    type RunView,
    type SpeedSettings,
    type Status,
} from "./core";
import { TraceGrid } from "./grid";
import { askedText, noteText, QuestionPanel, type AskedRun } from "./questions";
import { conversionError } from "./quote";
import type { Texts } from "./texts";

const lines = 10;

// The run as the page shows it: the core's state and its decisions.
export interface ShownRun extends AskedRun {
    questionsOn(): boolean;
    exercise(): boolean;
    level(): number;
    givenCells(): { row: number; column: number }[];
    phase(): Phase;
    allows(command: Command): boolean;
    totalSteps(): number | null;
    status(): Status;
    counter(): { step: number; earlier: boolean; paused: boolean } | null;
    shownVariables(): { value: number | null; changed: boolean }[];
    narration(): Narration | null;
    narratorSource(which: "stopping" | "atBreakpoint" | "reread" | "nothingShown"): string;
    announce(): Announcement;
    shownLine(): number | null;
    shownVariablesSaid(): string;
    earlierStep(): EarlierStep | null;
    shownLines(): Set<number>;
    breakpoints(): Set<number>;
}

// The variables as the teaching view lists them, in the core's order.
const variableNames = ["i", "n", "cifra", "poccif", "pocdel"];

export interface PageSetup {
    texts: Texts;
    listing: string[]; // lines 1 to 10, with their blanks
    columnTitles: string[];
    speed: SpeedSettings;
    quoted: (text: string) => string; // outside text as a message quotes it
    codeStart: (line: number) => string; // a line's code as an answer button names it
}

function element<K extends keyof HTMLElementTagNameMap>(
    tag: K,
    parent: HTMLElement,
    className?: string,
    text?: string,
): HTMLElementTagNameMap[K] {
    const made = document.createElement(tag);
    if (className !== undefined) made.className = className;
    if (text !== undefined) made.textContent = text;
    parent.appendChild(made);
    return made;
}

export class PageView implements RunView {
    readonly number: HTMLInputElement;
    readonly runButton: HTMLButtonElement;
    readonly pauseButton: HTMLButtonElement;
    readonly stopButton: HTMLButtonElement;
    readonly stepButton: HTMLButtonElement;
    readonly stepBackButton: HTMLButtonElement;
    readonly teachingSwitch: HTMLInputElement;
    readonly questionsSwitch: HTMLInputElement;
    readonly exerciseSwitch: HTMLInputElement;
    readonly levelSwitch: HTMLInputElement;
    readonly questions: QuestionPanel;
    readonly slider: HTMLInputElement;
    private readonly speedValue: HTMLOutputElement;
    private readonly listingPanel: HTMLElement;
    private readonly listingLines: HTMLLIElement[] = [];
    private readonly resultsPanel: HTMLElement;
    private readonly results: HTMLUListElement;
    private readonly grid: TraceGrid;
    private showsEarlier = false;
    private readonly variablesPanel: HTMLElement;
    private readonly variableValues: HTMLElement[] = [];
    private readonly counter: HTMLElement;
    private readonly root: HTMLElement;
    private readonly status: HTMLElement;
    private readonly announcer: HTMLElement;
    private readonly notice: HTMLElement;
    private readonly errorBox: HTMLDialogElement;
    private readonly errorText: HTMLElement;

    // Where render() reads the run's state: the core, once loaded.
    shownRun: ShownRun | null = null;
    // A click or tap on a listing line.
    onLineClick: (line: number) => void = () => {};
    // An answer to the question asked, as given; Esc or the skip button.
    onAnswer: (given: string) => void = () => {};
    onSkip: () => void = () => {};
    onGoOn: () => void = () => {};
    // After every render: the panels beside the page that show the run too (the log of answers).
    onRender: () => void = () => {};

    constructor(root: HTMLElement, private readonly setup: PageSetup) {
        const t = setup.texts;
        this.root = root;
        document.documentElement.lang = t.language;
        document.title = t.get("caption");
        element("h1", root, "caption", t.get("caption"));

        const controls = element("section", root, "controls");
        controls.setAttribute("aria-label", t.get("controls"));
        const numberRow = element("div", controls, "number-row");
        const numberLabel = element("label", numberRow, "number-label", t.get("numberLabel"));
        numberLabel.htmlFor = "number";
        this.number = element("input", numberRow, "number");
        this.number.id = "number";
        this.number.type = "text";
        this.number.value = "24";
        this.number.autocomplete = "off";
        this.number.spellcheck = false;

        const buttons = element("div", controls, "buttons");
        this.runButton = element("button", buttons, "run", "RUN");
        this.pauseButton = element("button", buttons, "pause", "PAUSE");
        this.stopButton = element("button", buttons, "stop", "STOP");
        this.stepButton = element("button", buttons, "step", t.get("stepCommand"));
        this.stepBackButton = element("button", buttons, "step-back", t.get("stepBackCommand"));
        this.stepButton.setAttribute("aria-keyshortcuts", "F8");
        this.stepBackButton.setAttribute("aria-keyshortcuts", "Shift+F8");
        for (const button of [this.runButton, this.pauseButton, this.stopButton, this.stepButton, this.stepBackButton])
            button.type = "button";
        const teachingLabel = element("label", controls, "teaching-label");
        this.teachingSwitch = element("input", teachingLabel, "teaching");
        this.teachingSwitch.type = "checkbox";
        this.teachingSwitch.setAttribute("aria-keyshortcuts", "F6");
        teachingLabel.append(` ${t.get("teachingView")} (F6)`);
        const questionsLabel = element("label", controls, "questions-label");
        this.questionsSwitch = element("input", questionsLabel, "questions");
        this.questionsSwitch.type = "checkbox";
        this.questionsSwitch.setAttribute("aria-keyshortcuts", "F7");
        questionsLabel.append(` ${t.get("questionsCommand")} (F7)`);
        const exerciseLabel = element("label", controls, "exercise-label");
        this.exerciseSwitch = element("input", exerciseLabel, "exercise");
        this.exerciseSwitch.type = "checkbox";
        this.exerciseSwitch.setAttribute("aria-keyshortcuts", "F2");
        exerciseLabel.append(` ${t.get("exerciseCommand")} (F2)`);
        // The level shows here as the window's menu shows it: checked at the harder one.
        const levelLabel = element("label", controls, "level-label");
        this.levelSwitch = element("input", levelLabel, "level");
        this.levelSwitch.type = "checkbox";
        this.levelSwitch.setAttribute("aria-keyshortcuts", "Shift+F7");
        levelLabel.append(` ${t.get("harderQuestionsCommand")} (Shift+F7)`);

        const speed = element("div", controls, "speed");
        speed.setAttribute("role", "group");
        speed.setAttribute("aria-label", t.get("speedGroup"));
        const speedLabel = element(
            "label",
            speed,
            "speed-label",
            t.get("speedLabel", setup.speed.fastest, setup.speed.slowest),
        );
        speedLabel.htmlFor = "speed";
        const speedRow = element("div", speed, "speed-row");
        this.slider = element("input", speedRow, "slider");
        this.slider.id = "speed";
        this.slider.type = "range";
        this.slider.min = String(setup.speed.fastest);
        this.slider.max = String(setup.speed.slowest);
        this.slider.step = "1";
        this.slider.value = String(setup.speed.start);
        this.speedValue = element("output", speedRow, "speed-value", this.slider.value);
        this.speedValue.htmlFor.add("speed");
        this.speedValue.setAttribute("aria-description", t.get("speedValue"));
        this.slider.addEventListener("input", () => (this.speedValue.textContent = this.slider.value));

        // The status line changes with every step, faster than it can be spoken: a screen reader
        // hears it through the announcer, at the moments the core tells, as in the window.
        this.status = element("p", root, "status");
        this.status.setAttribute("aria-description", t.get("status"));
        this.announcer = element("p", root, "announcer");
        this.announcer.setAttribute("role", "status");
        this.announcer.setAttribute("aria-live", "polite");
        this.announcer.setAttribute("aria-atomic", "true");

        this.questions = new QuestionPanel(t, setup.codeStart, {
            answer: (given) => this.onAnswer(given),
            skip: () => this.onSkip(),
            goOn: () => this.onGoOn(),
        });
        root.appendChild(this.questions.section);

        // The listing, the variables, the grid and the list, in the order Tab reaches them.
        this.listingPanel = element("section", root, "listing-panel");
        this.listingPanel.hidden = true;
        this.listingPanel.setAttribute("aria-label", t.get("program"));
        const listing = element("ol", this.listingPanel, "listing");
        for (let line = 1; line <= lines; ++line) {
            const text = setup.listing[line - 1] ?? "";
            const item = element("li", listing, "line");
            // The number the narrator and the questions name, shown in the teaching view; the
            // line's name says it already, so a screen reader does not hear it twice.
            element("span", item, "line-number", String(line)).setAttribute("aria-hidden", "true");
            item.append(text.trimEnd());
            item.setAttribute("aria-label", t.get("listingLine", line, text.trim()));
            item.addEventListener("click", () => this.onLineClick(line));
            // One line at a time takes the focus from Tab; the arrows move it along the lines.
            item.tabIndex = line === 1 ? 0 : -1;
            this.listingLines.push(item);
        }
        listing.addEventListener("keydown", (event) => this.listingKey(event));

        // The teaching view's variables, the step shown's values, those it set marked.
        this.variablesPanel = element("section", root, "variables-panel");
        this.variablesPanel.setAttribute("aria-label", t.get("variables"));
        this.variablesPanel.hidden = true;
        // Tab reaches it, so a screen reader reads the values from there.
        this.variablesPanel.tabIndex = 0;
        const variables = element("dl", this.variablesPanel, "variables");
        for (const name of variableNames) {
            const row = element("div", variables, "variable");
            element("dt", row, undefined, `${name} =`);
            const value = element("dd", row, "value");
            value.dataset["name"] = name;
            this.variableValues.push(value);
        }
        this.counter = element("p", this.variablesPanel, "counter");

        this.grid = new TraceGrid(root, t.get("grid"), setup.columnTitles, t.get("givenCell"));

        this.resultsPanel = element("section", root, "results-panel");
        this.resultsPanel.hidden = true;
        this.results = element("ul", this.resultsPanel, "results");
        this.results.setAttribute("aria-label", t.get("results"));
        // The panels that scroll take the focus, so the arrow keys scroll them without a mouse.
        this.resultsPanel.tabIndex = 0;
        this.resultsPanel.setAttribute("aria-label", t.get("results"));

        this.notice = element("p", root, "notice");
        this.notice.setAttribute("role", "alert");
        this.notice.hidden = true;

        this.errorBox = element("dialog", document.body, "error-box");
        this.errorBox.setAttribute("role", "alertdialog");
        const errorTitle = element("h2", this.errorBox, "error-title", "Cifry");
        errorTitle.id = "error-title";
        this.errorText = element("p", this.errorBox, "error-text");
        this.errorText.id = "error-text";
        this.errorBox.setAttribute("aria-labelledby", "error-title");
        this.errorBox.setAttribute("aria-describedby", "error-text");
        const ok = element("button", element("form", this.errorBox, "error-buttons"), "error-ok", "OK");
        (ok.parentElement as HTMLFormElement).method = "dialog";
        this.errorBox.addEventListener("close", () => this.number.focus());
    }

    // Invalid parts of the address, each a line of text.
    showNotice(lines: string[]): void {
        this.notice.textContent = lines.join("\n");
        this.notice.hidden = lines.length === 0;
    }

    // The listing's keys: Up and Down (Home and End) move the focus along its lines, Space acts on
    // the line with the focus as a click does (its breakpoint, or the answer to "which line next").
    private listingKey(event: KeyboardEvent): void {
        if (event.ctrlKey || event.altKey || event.metaKey) return;
        const at = this.listingLines.findIndex((item) => item === document.activeElement);
        if (at < 0) return;
        let to = at;
        if (event.key === "ArrowUp") to = Math.max(0, at - 1);
        else if (event.key === "ArrowDown") to = Math.min(this.listingLines.length - 1, at + 1);
        else if (event.key === "Home" || event.key === "PageUp") to = 0;
        else if (event.key === "End" || event.key === "PageDown") to = this.listingLines.length - 1;
        else if (event.key === " " && !event.shiftKey) {
            event.preventDefault();
            event.stopPropagation();
            this.onLineClick(at + 1);
            return;
        } else return;
        event.preventDefault();
        this.focusLine(to);
    }

    private focusLine(index: number): void {
        this.listingLines.forEach((item, k) => (item.tabIndex = k === index ? 0 : -1));
        this.listingLines[index]?.focus();
    }

    // The teaching view on or off: the variables, the narrator in the status line, the listing
    // before the first run, the grid's row in view.
    setTeaching(on: boolean): void {
        this.teachingSwitch.checked = on;
        this.root.classList.toggle("teaching", on);
        this.variablesPanel.hidden = !on;
        if (on) this.listingPanel.hidden = false;
        else if (this.grid.panel.hidden) this.listingPanel.hidden = true;
        this.render();
    }

    teaching(): boolean {
        return this.teachingSwitch.checked;
    }

    // The run's sink.
    line(line: number, red: boolean): void {
        const item = this.listingLines[line - 1];
        if (!item) return;
        item.classList.toggle("current", red);
        // Set only when it changes: every render passes every line, and each change costs a layout.
        if (red && item.getAttribute("aria-current") !== "step") item.setAttribute("aria-current", "step");
        else if (!red) item.removeAttribute("aria-current");
    }

    clearRun(): void {
        this.listingPanel.hidden = false;
        this.resultsPanel.hidden = false;
        this.grid.panel.hidden = false;
        this.results.replaceChildren();
        this.grid.clear();
        this.showsEarlier = false;
    }

    addRow(): void {
        this.grid.addRow();
    }

    setCell(column: number, row: number, value: number): void {
        this.grid.setCell(column, row, value);
    }

    clearCell(column: number, row: number): void {
        this.grid.setCell(column, row, null);
    }

    append(i: number): void {
        element("li", this.results, undefined, String(i));
    }

    render(): void {
        const run = this.shownRun;
        if (run === null) return;
        const phase = run.phase();
        // RUN and PLAY are the two faces of the one command: RUN while idle, PLAY on the pause button.
        this.runButton.disabled = !(run.allows(Command.RunOrPlay) && phase === Phase.Idle);
        this.pauseButton.disabled = !(
            phase === Phase.Running ||
            (phase === Phase.Paused && run.allows(Command.RunOrPlay))
        );
        this.stopButton.disabled = !run.allows(Command.Stop);
        this.stepButton.disabled = !run.allows(Command.Step);
        this.stepBackButton.disabled = !run.allows(Command.StepBack);
        this.questionsSwitch.checked = run.questionsOn();
        this.questionsSwitch.disabled = !run.allows(Command.Questions);
        this.exerciseSwitch.checked = run.exercise();
        this.exerciseSwitch.disabled = !run.allows(Command.Exercise);
        this.levelSwitch.checked = run.level() === 2;
        this.levelSwitch.disabled = !run.allows(Command.HarderQuestions);
        this.grid.markGiven(run.givenCells());
        const pauseCaption = phase === Phase.Paused ? "PLAY" : phase === Phase.Stopping ? null : "PAUSE";
        if (pauseCaption !== null && this.pauseButton.textContent !== pauseCaption)
            this.pauseButton.textContent = pauseCaption;
        this.showStep(run);
        const status = this.statusText(run);
        if (this.status.textContent !== status) this.status.textContent = status;
        if (this.teaching()) this.showTeaching(run);
        this.questions.render(run);
        // After the question panel has moved the focus, which a screen reader tells first.
        const said = run.announce();
        if (said !== Announcement.None) this.say(this.announcement(run, said, status));
        // At rest, the grid is drawn at once; a running run's changes wait for the next frame.
        if (phase !== Phase.Running && phase !== Phase.Stopping) this.grid.flush();
        this.onRender();
    }

    // The step shown: the live one, or an earlier one as the page was then; its red lines and the
    // breakpoints.
    private showStep(run: ShownRun): void {
        const earlier = run.earlierStep();
        if (earlier !== null || this.showsEarlier) this.showGridAndList(earlier);
        const red = run.shownLines();
        const breakpoints = run.breakpoints();
        const t = this.setup.texts;
        this.listingLines.forEach((item, k) => {
            this.line(k + 1, red.has(k + 1));
            const marked = breakpoints.has(k + 1);
            if (item.classList.contains("breakpoint") !== marked) {
                item.classList.toggle("breakpoint", marked);
                const text = (this.setup.listing[k] ?? "").trim();
                const label = t.get("listingLine", k + 1, text);
                item.setAttribute("aria-label", marked ? `${label} – ${t.get("breakpoint")}` : label);
            }
        });
    }

    private showGridAndList(earlier: EarlierStep | null): void {
        this.showsEarlier = earlier !== null;
        this.grid.showEarlier(earlier);
        Array.from(this.results.children).forEach((item, k) => {
            (item as HTMLElement).hidden = earlier !== null && k >= earlier.listed;
        });
    }

    // What a screen reader is told, in the status line's words; a question and its hint with the
    // question itself.
    private announcement(run: ShownRun, said: Announcement, status: string): string {
        if (said === Announcement.Question || said === Announcement.Hint)
            return status + run.questionSeparator("part") + askedText(run, this.setup.texts);
        return status;
    }

    // A new text node each time, so that the same words said again are heard again.
    private say(text: string): void {
        this.announcer.replaceChildren(document.createTextNode(text));
    }

    // The re-read key: the step counter, the line with its code, the variables and the narrator's
    // sentence on the step shown, and the question while one is asked.
    reread(): void {
        const run = this.shownRun;
        if (run === null) return;
        const t = this.setup.texts;
        const line = run.shownLine();
        if (line === null) {
            this.say(t.narrator(run.narratorSource("nothingShown")));
            return;
        }
        let said = t.narrator(
            run.narratorSource("reread"),
            this.counterText(run),
            line,
            (this.setup.listing[line - 1] ?? "").trim(),
            run.shownVariablesSaid(),
            this.narration(run),
        );
        if (run.questionKind() !== null) said += run.questionSeparator("part") + askedText(run, t);
        this.say(said);
    }

    // The status line as the desktop words it: the note on the question, then the body.
    private statusText(run: ShownRun): string {
        const status = run.status();
        const note = noteText(run, this.setup.texts, status.note);
        const body = this.statusBody(run, status);
        return note === "" || body === "" ? note + body : note + run.questionSeparator("part") + body;
    }

    private statusBody(run: ShownRun, status: Status): string {
        const t = this.setup.texts;
        switch (status.body) {
            case StatusBody.None:
                return "";
            case StatusBody.Step: {
                const step = this.stepText(run, status.step);
                return status.earlier ? t.get("earlier", step) : step;
            }
            case StatusBody.Narration: {
                const said = this.narration(run);
                if (status.earlier) return t.get("earlier", said);
                if (status.breakpoint !== null)
                    return t.narrator(run.narratorSource("atBreakpoint"), status.breakpoint, said);
                return said;
            }
            case StatusBody.Stopped:
                return t.get("stopped");
            case StatusBody.Stopping:
                return t.narrator(run.narratorSource("stopping"));
        }
        return "";
    }

    private stepText(run: ShownRun, step: number): string {
        const total = run.totalSteps();
        return total === null ? this.setup.texts.get("step", step) : this.setup.texts.get("stepOf", step, total);
    }

    // The narrator's sentence on the step shown, a dash for a value the step has not.
    private narration(run: ShownRun): string {
        const told = run.narration();
        if (told === null) return "";
        return this.setup.texts.narrator(told.source, ...told.values.map((value) => (value === null ? "–" : value)));
    }

    // The teaching view's step counter: "Krok 162 z 282 – pozastavené", "Krok 12 z 282 (späť)".
    private counterText(run: ShownRun): string {
        const t = this.setup.texts;
        const counter = run.counter();
        if (counter === null) return "";
        const step = this.stepText(run, counter.step);
        return counter.earlier ? t.get("earlier", step) : counter.paused ? t.get("paused", step) : step;
    }

    // The variables of the step shown, the counter, and the grid's row of the step in view.
    private showTeaching(run: ShownRun): void {
        const t = this.setup.texts;
        run.shownVariables().forEach(({ value, changed }, k) => {
            const shown = this.variableValues[k];
            if (!shown) return;
            const text = value === null ? "" : String(value);
            if (shown.textContent !== text) shown.textContent = text;
            shown.classList.toggle("changed", changed);
            shown.setAttribute("aria-label", `${variableNames[k] ?? ""}, ${value === null ? t.get("blank") : text}`);
        });
        const counted = this.counterText(run);
        if (this.counter.textContent !== counted) this.counter.textContent = counted;
        // The step's row is the last one shown, live or earlier.
        this.grid.followLastRow();
    }

    refused(): void {
        this.errorText.textContent = conversionError(this.setup.quoted(this.number.value));
        this.errorBox.showModal();
    }

    speed(): number {
        return Number(this.slider.value);
    }

    errorShown(): boolean {
        return this.errorBox.open;
    }
}
