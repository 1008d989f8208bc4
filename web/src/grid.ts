// The trace grid: every row a run has made, kept as numbers (a run of 100 000 makes about half a
// million rows), and only the rows in view drawn, with a margin, between two spacers that give the
// scroll box its whole height. The rows drawn are a few dozen <tr> reused; screen readers learn the
// grid's size from aria-rowcount and each row's place from aria-rowindex.
import type { EarlierStep } from "./core";

// A blank cell: no cell of the trace holds this value (i counts from 1, the others are small).
const blank = -0x80000000;
// Rows drawn above and below those in view, so a scroll of a few rows shows drawn rows at once.
const margin = 8;
// A row's height before one is drawn and measured.
const assumedRowHeight = 25;

export class TraceGrid {
    readonly panel: HTMLElement;
    private readonly table: HTMLTableElement;
    private readonly header: HTMLTableRowElement;
    private readonly body: HTMLTableSectionElement;
    private readonly spacerAbove: HTMLTableCellElement;
    private readonly spacerBelow: HTMLTableCellElement;
    private readonly drawn: HTMLTableRowElement[] = [];
    private readonly columns: number;
    private cells: Int32Array;
    private rows = 0; // the live run's rows
    private earlier: EarlierStep | null = null; // the earlier step shown, or the live one
    private rowHeight = assumedRowHeight;
    private headerHeight = assumedRowHeight;
    private measured = false; // the heights above hold for the box as it is
    private followed = false; // the last row shown is scrolled into view at the next drawing
    private drawPending = false;
    private given = new Set<number>(); // the exercise's cells the program wrote: (row - 1) * columns + column
    private givenKey = "";
    private readonly givenNote: string;

    // givenNote: what a screen reader hears after a cell the program wrote in the exercise.
    constructor(parent: HTMLElement, label: string, columnTitles: string[], givenNote: string) {
        this.columns = columnTitles.length;
        this.givenNote = givenNote;
        this.cells = new Int32Array(this.columns * 1024).fill(blank);
        this.panel = document.createElement("section");
        this.panel.className = "grid-panel";
        this.panel.hidden = true;
        // The scroll box takes the focus, so the arrow keys scroll it without a mouse.
        this.panel.tabIndex = 0;
        this.panel.setAttribute("aria-label", label);
        parent.appendChild(this.panel);
        this.table = document.createElement("table");
        this.table.className = "grid";
        this.table.setAttribute("aria-label", label);
        this.panel.appendChild(this.table);
        this.header = this.table.createTHead().insertRow();
        this.header.setAttribute("aria-rowindex", "1");
        for (const title of columnTitles) {
            const cell = document.createElement("th");
            cell.scope = "col";
            cell.textContent = title;
            this.header.appendChild(cell);
        }
        this.body = this.table.createTBody();
        this.spacerAbove = this.spacer();
        this.spacerBelow = this.spacer();
        this.table.setAttribute("aria-rowcount", "1");
        this.panel.addEventListener("scroll", () => this.scheduleDraw());
        // A box that grows shows more rows (the page's layout settles, the window is resized).
        new ResizeObserver(() => {
            this.measured = false;
            this.scheduleDraw();
        }).observe(this.panel);
        // For the benchmarks (bench/web_bench.py): the bytes the rows take. Read only.
        Object.defineProperty(this.table, "heldBytes", { value: () => this.cells.byteLength });
    }

    // A new run: no rows, the box at its top.
    clear(): void {
        this.rows = 0;
        this.cells = new Int32Array(this.columns * 1024).fill(blank);
        this.earlier = null;
        this.followed = false;
        this.panel.scrollTop = 0;
        this.scheduleDraw();
    }

    addRow(): void {
        const needed = (this.rows + 1) * this.columns;
        if (needed > this.cells.length) {
            const grown = new Int32Array(this.cells.length * 2).fill(blank);
            grown.set(this.cells);
            this.cells = grown;
        }
        ++this.rows;
        this.scheduleDraw();
    }

    // row counts from 1, the header apart; a blank cell is null.
    setCell(column: number, row: number, value: number | null): void {
        if (row < 1 || row > this.rows || column < 0 || column >= this.columns) return;
        this.cells[(row - 1) * this.columns + column] = value === null ? blank : value;
        this.scheduleDraw();
    }

    // The grid as it was at an earlier step (null: the live one).
    showEarlier(earlier: EarlierStep | null): void {
        if (earlier === null && this.earlier === null) return;
        this.earlier = earlier;
        this.scheduleDraw();
    }

    // The rows shown: the live ones, or those of the earlier step shown.
    shownRows(): number {
        return this.earlier !== null ? Math.max(this.earlier.rowCount - 1, 0) : this.rows;
    }

    // The cell as shown, null when blank.
    cell(row: number, column: number): number | null {
        const earlier = this.earlier;
        if (earlier !== null && row >= earlier.firstRow) return earlier.rows[row - earlier.firstRow]?.[column] ?? null;
        const value = this.cells[(row - 1) * this.columns + column];
        return value === undefined || value === blank ? null : value;
    }

    // The exercise's cells the program wrote for the learner: marked apart, by more than colour.
    markGiven(cells: { row: number; column: number }[]): void {
        const key = cells.map((cell) => `${cell.row},${cell.column}`).join(";");
        if (key === this.givenKey) return;
        this.givenKey = key;
        this.given = new Set(cells.map((cell) => (cell.row - 1) * this.columns + cell.column));
        this.scheduleDraw();
    }

    // The teaching view keeps the last row shown, the step's, in view, within the grid's own box only.
    followLastRow(): void {
        this.followed = true;
        this.scheduleDraw();
    }

    // Draws now what waits for the next frame: the run is at rest, and what it shows is final.
    flush(): void {
        if (this.drawPending) this.draw();
    }

    private spacer(): HTMLTableCellElement {
        const row = this.body.insertRow();
        row.className = "spacer";
        row.setAttribute("aria-hidden", "true");
        row.hidden = true;
        const cell = row.insertCell();
        cell.colSpan = this.columns;
        return cell;
    }

    // A run at full speed changes the grid a thousand times a second; a screen shows some sixty.
    private scheduleDraw(): void {
        if (this.drawPending) return;
        this.drawPending = true;
        requestAnimationFrame(() => this.flush());
    }

    private draw(): void {
        this.drawPending = false;
        const count = this.shownRows();
        const rowCount = String(count + 1);
        if (this.table.getAttribute("aria-rowcount") !== rowCount) this.table.setAttribute("aria-rowcount", rowCount);
        if (this.panel.hidden) return;
        const headerHeight = this.headerHeight;
        const viewHeight = this.panel.clientHeight;
        if (this.followed) {
            this.setHeights(count, 0, 0);
            this.scrollToShow(count, headerHeight, viewHeight);
            this.followed = false;
        }
        const top = Math.max(this.panel.scrollTop - headerHeight, 0);
        const first = Math.max(Math.floor(top / this.rowHeight) + 1 - margin, 1);
        const last = Math.min(Math.ceil((top + viewHeight) / this.rowHeight) + margin, count);
        const drawn = Math.max(last - first + 1, 0);
        while (this.drawn.length < drawn) this.drawn.push(this.newRow());
        this.drawn.forEach((row, k) => {
            const shown = k < drawn;
            if (row.hidden === shown) row.hidden = !shown;
            if (shown) this.fillRow(row, first + k);
        });
        this.setHeights(count, first, drawn);
        if (!this.measured && drawn > 0) this.measure(drawn);
    }

    // The rows and the header are measured once drawn, and again when the box changes size: the font,
    // the user's zoom and minimum font size decide their height. Measuring lays the page out, which
    // a step's drawing need not do.
    private measure(drawn: number): void {
        const firstRow = this.drawn[0];
        const lastRow = this.drawn[drawn - 1];
        if (!firstRow || !lastRow) return;
        this.measured = true;
        const rowHeight = (lastRow.getBoundingClientRect().bottom - firstRow.getBoundingClientRect().top) / drawn;
        const headerHeight = this.header.getBoundingClientRect().height;
        if (Math.abs(rowHeight - this.rowHeight) > 0.01 || Math.abs(headerHeight - this.headerHeight) > 0.01) {
            this.rowHeight = rowHeight > 0 ? rowHeight : assumedRowHeight;
            this.headerHeight = headerHeight;
            this.scheduleDraw();
        }
    }

    // The spacers around the rows drawn, from first on (none: drawn 0).
    private setHeights(count: number, first: number, drawn: number): void {
        const above = drawn > 0 ? (first - 1) * this.rowHeight : count * this.rowHeight;
        const below = drawn > 0 ? (count - first - drawn + 1) * this.rowHeight : 0;
        for (const [spacer, height] of [
            [this.spacerAbove, above],
            [this.spacerBelow, below],
        ] as const) {
            const row = spacer.parentElement as HTMLTableRowElement;
            row.hidden = height <= 0;
            const css = `${height}px`;
            if (spacer.style.height !== css) spacer.style.height = css;
        }
    }

    private scrollToShow(row: number, headerHeight: number, viewHeight: number): void {
        if (row < 1) return;
        // The sticky header covers the box's top.
        const top = headerHeight + (row - 1) * this.rowHeight;
        const bottom = top + this.rowHeight;
        const scrollTop = this.panel.scrollTop;
        if (bottom > scrollTop + viewHeight) this.panel.scrollTop = bottom - viewHeight;
        else if (top < scrollTop + headerHeight) this.panel.scrollTop = top - headerHeight;
    }

    private newRow(): HTMLTableRowElement {
        const row = document.createElement("tr");
        for (let column = 0; column < this.columns; ++column) row.appendChild(document.createElement("td"));
        this.body.insertBefore(row, this.spacerBelow.parentElement);
        return row;
    }

    private fillRow(row: HTMLTableRowElement, index: number): void {
        const rowIndex = String(index + 1); // the header is row 1
        if (row.getAttribute("aria-rowindex") !== rowIndex) row.setAttribute("aria-rowindex", rowIndex);
        for (let column = 0; column < this.columns; ++column) {
            const value = this.cell(index, column);
            const text = value === null ? "" : String(value);
            const cell = row.cells[column];
            if (!cell) continue;
            const given = text !== "" && this.given.has((index - 1) * this.columns + column);
            if (cell.classList.contains("given") !== given) cell.classList.toggle("given", given);
            if (given) {
                const label = `${text} ${this.givenNote}`;
                if (cell.getAttribute("aria-label") !== label) cell.setAttribute("aria-label", label);
            } else if (cell.hasAttribute("aria-label")) cell.removeAttribute("aria-label");
            if (cell.textContent !== text) cell.textContent = text;
        }
    }
}
