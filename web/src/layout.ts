// The page's classic view, built once and then updated: the number field, RUN, PAUSE/PLAY, STOP,
// the speed slider, the listing, the result list, the trace grid and the status line, with the
// same accessible names as the desktop window. Every text from outside is set as text, never as markup.
import { Phase, type RunView, type SpeedSettings } from "./core";
import { conversionError } from "./quote";
import type { Texts } from "./texts";

const lines = 10;

// The run's state as the buttons and the status line show it.
export interface RunStatus {
    phase: Phase;
    lastRunStopped: boolean;
    liveStep: number;
    totalSteps: number | null;
}

export interface PageSetup {
    texts: Texts;
    listing: string[]; // lines 1 to 10, with their blanks
    columnTitles: string[];
    speed: SpeedSettings;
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
    readonly slider: HTMLInputElement;
    private readonly speedValue: HTMLOutputElement;
    private readonly listingPanel: HTMLElement;
    private readonly listingLines: HTMLLIElement[] = [];
    private readonly resultsPanel: HTMLElement;
    private readonly results: HTMLUListElement;
    private readonly gridPanel: HTMLElement;
    private readonly gridBody: HTMLTableSectionElement;
    private readonly gridCells: HTMLTableCellElement[][] = [];
    private readonly status: HTMLElement;
    private readonly notice: HTMLElement;
    private readonly errorBox: HTMLDialogElement;
    private readonly errorText: HTMLElement;

    // Where render() reads the run's state: the core, once loaded.
    runStatus: () => RunStatus = () => ({ phase: Phase.Idle, lastRunStopped: false, liveStep: 0, totalSteps: null });

    constructor(root: HTMLElement, private readonly setup: PageSetup) {
        const t = setup.texts;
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
        for (const button of [this.runButton, this.pauseButton, this.stopButton]) button.type = "button";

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

        this.status = element("p", root, "status");
        this.status.setAttribute("role", "status");
        this.status.setAttribute("aria-description", t.get("status"));

        this.resultsPanel = element("section", root, "results-panel");
        this.resultsPanel.hidden = true;
        this.results = element("ul", this.resultsPanel, "results");
        this.results.setAttribute("aria-label", t.get("results"));
        // The panels that scroll take the focus, so the arrow keys scroll them without a mouse.
        this.resultsPanel.tabIndex = 0;
        this.resultsPanel.setAttribute("aria-label", t.get("results"));

        this.listingPanel = element("section", root, "listing-panel");
        this.listingPanel.hidden = true;
        this.listingPanel.setAttribute("aria-label", t.get("program"));
        const listing = element("ol", this.listingPanel, "listing");
        for (let line = 1; line <= lines; ++line) {
            const text = setup.listing[line - 1] ?? "";
            const item = element("li", listing, "line", text.trimEnd());
            item.setAttribute("aria-label", t.get("listingLine", line, text.trim()));
            this.listingLines.push(item);
        }

        this.gridPanel = element("section", root, "grid-panel");
        this.gridPanel.hidden = true;
        const table = element("table", this.gridPanel, "grid");
        table.setAttribute("aria-label", t.get("grid"));
        this.gridPanel.tabIndex = 0;
        this.gridPanel.setAttribute("aria-label", t.get("grid"));
        const header = element("tr", element("thead", table));
        for (const title of setup.columnTitles) element("th", header, undefined, title).scope = "col";
        this.gridBody = element("tbody", table);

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

    // The run's sink.
    line(line: number, red: boolean): void {
        const item = this.listingLines[line - 1];
        if (!item) return;
        item.classList.toggle("current", red);
        if (red) item.setAttribute("aria-current", "step");
        else item.removeAttribute("aria-current");
    }

    clearRun(): void {
        this.listingPanel.hidden = false;
        this.resultsPanel.hidden = false;
        this.gridPanel.hidden = false;
        this.results.replaceChildren();
        this.gridBody.replaceChildren();
        this.gridCells.length = 0;
    }

    addRow(): void {
        const row = element("tr", this.gridBody);
        const cells: HTMLTableCellElement[] = [];
        for (let column = 0; column < this.setup.columnTitles.length; ++column) cells.push(element("td", row));
        this.gridCells.push(cells);
    }

    setCell(column: number, row: number, value: number): void {
        const cell = this.gridCells[row - 1]?.[column];
        if (cell) cell.textContent = String(value);
    }

    clearCell(column: number, row: number): void {
        const cell = this.gridCells[row - 1]?.[column];
        if (cell) cell.textContent = "";
    }

    append(i: number): void {
        element("li", this.results, undefined, String(i));
    }

    render(): void {
        const { phase, lastRunStopped, liveStep, totalSteps } = this.runStatus();
        const t = this.setup.texts;
        this.runButton.disabled = phase !== Phase.Idle;
        this.pauseButton.disabled = phase !== Phase.Running && phase !== Phase.Paused;
        this.stopButton.disabled = phase !== Phase.Running && phase !== Phase.Stopping;
        if (phase === Phase.Idle || phase === Phase.Running) this.pauseButton.textContent = "PAUSE";
        else if (phase === Phase.Paused) this.pauseButton.textContent = "PLAY";
        let status = "";
        if (phase === Phase.Paused)
            status = totalSteps === null ? t.get("step", liveStep) : t.get("stepOf", liveStep, totalSteps);
        else if (phase === Phase.Idle && lastRunStopped) status = t.get("stopped");
        if (this.status.textContent !== status) this.status.textContent = status;
    }

    refused(): void {
        this.errorText.textContent = conversionError(this.number.value);
        this.errorBox.showModal();
    }

    speed(): number {
        return Number(this.slider.value);
    }

    errorShown(): boolean {
        return this.errorBox.open;
    }
}
