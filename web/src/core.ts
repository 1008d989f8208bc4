// The core's bindings: the C++ run (web/core/WebRun.cpp over src/trace) and what it asks of the page.
import createCore, { type CoreModule } from "cifry-core";

export enum Phase {
    Idle = 0,
    Running = 1,
    Paused = 2,
    Stopping = 3,
}

// What the run shows, as the desktop window's sink does.
export interface RunView {
    line(line: number, red: boolean): void;
    clearRun(): void;
    addRow(): void;
    setCell(column: number, row: number, value: number): void;
    clearCell(column: number, row: number): void;
    append(i: number): void;
    render(): void;
    refused(): void;
    speed(): number;
}

// A command of the core's table (src/trace/CommandInfo): its name, its keys as the desktop writes
// them ("Ctrl+F2"), and its label in Slovak, the catalogues' source.
export interface CommandRow {
    name: string;
    keys: string[];
    label: string;
}

export interface SpeedSettings {
    fastest: number;
    slowest: number;
    start: number;
    tickSpacing: number;
}

// The run's waits: a timer, or at speed 0 one round of the browser's tasks (a message, which
// unlike a timer is not held back to 4 ms when nested). A command of the user wakes the wait at once.
class Sleeper {
    private readonly channel = new MessageChannel();
    private pending: (() => void) | null = null;
    private timer: number | null = null;

    constructor() {
        this.channel.port1.onmessage = () => this.fire();
    }

    sleep(ms: number, wakeUp: () => void): void {
        this.pending = wakeUp;
        if (ms <= 0) this.channel.port2.postMessage(null);
        else this.timer = window.setTimeout(() => this.fire(), ms);
    }

    // The run looks at its state again: soon, but never inside the caller's own call into the core.
    wake(): void {
        if (this.pending === null || this.timer === null) return;
        window.clearTimeout(this.timer);
        this.timer = null;
        this.channel.port2.postMessage(null);
    }

    private fire(): void {
        if (this.timer !== null) window.clearTimeout(this.timer);
        this.timer = null;
        const wakeUp = this.pending;
        this.pending = null;
        if (wakeUp) wakeUp();
    }
}

export class Core {
    private readonly sleeper: Sleeper;

    private constructor(private readonly module: CoreModule, sleeper: Sleeper) {
        this.sleeper = sleeper;
    }

    // The page carries the WebAssembly binary itself, so nothing is fetched.
    static async load(wasmBinary: Uint8Array, view: RunView): Promise<Core> {
        const sleeper = new Sleeper();
        const page = { ...bind(view), sleep: (ms: number, wakeUp: () => void) => sleeper.sleep(ms, wakeUp) };
        const module = await createCore({ wasmBinary, page });
        return new Core(module, sleeper);
    }

    // RUN: returns once the run sleeps in its first wait (or has ended); render() follows its course.
    run(text: string): void {
        this.module._web_run(this.utf32(text), Array.from(text).length); // frees the text
    }

    // The number field's reading of text; null when it is no number.
    readInteger(text: string): number | null {
        const value = this.module._web_read_integer(this.utf32(text), Array.from(text).length);
        return Number.isNaN(value) ? null : value;
    }

    pausePlay(): void {
        this.module._web_pause_play();
        this.sleeper.wake();
    }

    // F8: true when the page is idle and must start the run, which then holds after its first step.
    step(): boolean {
        const start = this.module._web_step() !== 0;
        this.sleeper.wake();
        return start;
    }

    stop(): void {
        this.module._web_stop();
        this.sleeper.wake();
    }

    phase(): Phase {
        return this.module._web_phase() as Phase;
    }
    lastRunStopped(): boolean {
        return this.module._web_last_run_stopped() !== 0;
    }
    liveStep(): number {
        return this.module._web_live_step();
    }
    totalSteps(): number | null {
        const total = this.module._web_total_steps();
        return total < 0 ? null : total;
    }

    // The text in the core's memory, one unit a character; the core frees it.
    private utf32(text: string): number {
        const codePoints = Array.from(text, (c) => c.codePointAt(0) ?? 0);
        const pointer = this.module._malloc(Math.max(codePoints.length, 1) * 4);
        this.module.HEAPU32.set(codePoints, pointer / 4);
        return pointer;
    }

    listingLine(line: number): string {
        return this.module.UTF8ToString(this.module._web_listing_line(line));
    }
    columnTitle(column: number): string {
        return this.module.UTF8ToString(this.module._web_column_title(column));
    }
    // The text `cifry --results n` writes, as its length in bytes and a checksum.
    results(n: number): { bytes: number; checksum: number } {
        const bytes = this.module._web_results(n);
        return { bytes, checksum: this.module._web_results_checksum() };
    }

    commands(): CommandRow[] {
        const text = (pointer: number) => (pointer === 0 ? null : this.module.UTF8ToString(pointer));
        return Array.from({ length: this.module._web_command_count() }, (_, k) => ({
            name: text(this.module._web_command_name(k)) ?? "",
            keys: [0, 1, 2]
                .map((j) => text(this.module._web_command_key(k, j)))
                .filter((key): key is string => key !== null),
            label: text(this.module._web_command_label(k)) ?? "",
        }));
    }
    speedSettings(): SpeedSettings {
        const setting = (which: number) => this.module._web_speed_setting(which);
        return { fastest: setting(0), slowest: setting(1), start: setting(2), tickSpacing: setting(3) };
    }
}

// The view's methods, bound, so the core can call them as plain functions.
function bind(view: RunView): RunView {
    return {
        line: (line, red) => view.line(line, red),
        clearRun: () => view.clearRun(),
        addRow: () => view.addRow(),
        setCell: (column, row, value) => view.setCell(column, row, value),
        clearCell: (column, row) => view.clearCell(column, row),
        append: (i) => view.append(i),
        render: () => view.render(),
        refused: () => view.refused(),
        speed: () => view.speed(),
    };
}
