// The core's bindings: the C++ run (web/core/WebRun.cpp over src/trace) and what it asks of the page.
import createCore, { type CoreModule } from "cifry-core";

export enum Phase {
    Idle = 0,
    Running = 1,
    Paused = 2,
    Stopping = 3,
}

// The commands the page offers, numbered as the core's Command (WebRun.cpp checks the numbers).
export enum Command {
    RunOrPlay = 0,
    Step = 1,
    StepBack = 2,
    Stop = 3,
    Breakpoint = 4,
    TeachingView = 5,
    Questions = 6,
    SkipQuestion = 7,
    AnswerYes = 8,
    AnswerNo = 9,
    AnswerLog = 10,
    HarderQuestions = 11,
    Reread = 22,
    Exercise = 23,
}

// The question asked: answered by yes or no, by a number, or by the line that comes next.
export enum QuestionKind {
    YesNo = 0,
    Number = 1,
    NextLine = 2,
    Row = 3, // three numbers, typed as a number is
}

// The status line's note on the question, before its body (RunState::Status::Note).
export enum StatusNote {
    None = 0,
    Prompt = 1,
    Refused = 2,
    Feedback = 3,
    Hint = 4,
}

// A text the core words: its catalogue context and Slovak source, and the values to fill in: a
// number, null for none yet (a dash), or the letter that answers yes or no.
export type ToldValue = number | null | "yes" | "no";

// The core's joiners of texts: the verdict and its why, the score's parts, the summary's sentences,
// the status line's parts.
export type Separator = "why" | "score" | "sentence" | "part";
export interface Told {
    context: string;
    source: string;
    values: ToldValue[];
}

// Which words of the questions: the question, why its answer was refused, the verdict (how, what
// the step did, and why), the score (its parts, joined by commas).
export enum QuestionWords {
    Asked = 0,
    Refused = 1,
    Verdict = 2,
    Score = 3,
    Why = 4,
    Hint = 5,
    Summary = 6,
}

// The words of an entry of the log of answers (web_answer_words).
export enum AnswerWords {
    Entry = 0,
    Verdict = 1,
    Why = 2,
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

// What a screen reader is told on its own, as the core decides it (RunState::Announcement): the
// status line on a step, a question, its hint, a refused answer, a verdict.
export enum Announcement {
    None = 0,
    Step = 1,
    Question = 2,
    Hint = 3,
    Refused = 4,
    Verdict = 5,
}

// What the status line says, as the core decides it (RunState::Status).
export enum StatusBody {
    None = 0,
    Step = 1,
    Narration = 2,
    Stopped = 3,
    Stopping = 4,
}

export interface Status {
    note: StatusNote;
    body: StatusBody;
    step: number;
    earlier: boolean;
    breakpoint: number | null;
}

// The narrator's sentence: its Slovak source (the page translates it) and its values, null where
// the step has none.
export interface Narration {
    source: string;
    values: (number | null)[];
}

// A lesson as the window saves it into a page: each value, when given.
export interface Lesson {
    number?: number | undefined;
    speed?: number | undefined;
    breakpoints?: number[] | undefined;
    teaching?: boolean | undefined;
    questions?: boolean | undefined;
    level?: number | undefined; // the questions' level, 1 or 2
    exercise?: boolean | undefined;
    language?: string | undefined;
}

// The earlier step shown, as the page was then.
export interface EarlierStep {
    rowCount: number; // the grid's rows, the header included
    firstRow: number; // the row of its number's first digit; the rows before it are the live ones
    rows: (number | null)[][]; // from firstRow on
    listed: number; // how many numbers the list shows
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

// The run's waits: a timer, or for a wait shorter than the 4 ms a browser holds nested timers back
// to (and at speed 0) one round of the browser's tasks, a message; the run looks at the clock
// again after it, so a step of 1 to 3 ms lasts its length, not 4 ms and more. A command of the user
// wakes the wait at once.
const nestedTimerClamp = 4;

class Sleeper {
    private readonly channel = new MessageChannel();
    private pending: (() => void) | null = null;
    private timer: number | null = null;

    constructor() {
        this.channel.port1.onmessage = () => this.fire();
    }

    sleep(ms: number, wakeUp: () => void): void {
        this.pending = wakeUp;
        if (ms < nestedTimerClamp) this.channel.port2.postMessage(null);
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

    // A list of listing lines as --breakpoints reads it ("7,9"), in ascending order; null when the
    // text is no such list.
    readLineList(text: string): number[] | null {
        const bits = this.module._web_read_line_list(this.utf32(text), Array.from(text).length);
        if (bits < 0) return null;
        return Array.from({ length: 10 }, (_, k) => k + 1).filter((line) => (bits & (1 << line)) !== 0);
    }

    // Outside text as a message quotes it (the core's rule and table of characters): escapes for
    // what would not show, a long text cut to its start and end, right-to-left text isolated.
    quoted(text: string): string {
        return this.module.UTF8ToString(this.module._web_quoted(this.utf32(text), Array.from(text).length));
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

    // Whether a command acts now: the core's rule, the desktop's too.
    allows(command: Command): boolean {
        return this.module._web_allows(command) !== 0;
    }

    // Shift+F8.
    stepBack(): void {
        this.module._web_step_back();
    }
    // A click or tap on a listing line.
    toggleBreakpoint(line: number): void {
        this.module._web_toggle_breakpoint(line);
    }
    // F5: the red line's breakpoint.
    breakpointAtShownLine(): void {
        this.module._web_breakpoint_at_shown_line();
    }
    setTeaching(on: boolean): void {
        this.module._web_set_teaching(on ? 1 : 0);
    }

    // Questions: the switch, an answer as given, Esc, and F9 at a question. The run waiting for
    // the answer looks at it at once.
    // The questions' level: 1 basic, 2 harder (no values named).
    setLevel(level: number): void {
        this.module._web_set_level(level);
    }
    level(): number {
        return this.module._web_level();
    }
    // The trace-table exercise: on turns the questions on, off turns them off.
    setExercise(on: boolean): void {
        this.module._web_set_exercise(on ? 1 : 0);
        this.sleeper.wake();
    }
    exercise(): boolean {
        return this.module._web_exercise() !== 0;
    }
    // The exercise's cells the program wrote for the learner, up to the step shown.
    givenCells(): { row: number; column: number }[] {
        const text = this.module.UTF8ToString(this.module._web_given_cells());
        if (text === "") return [];
        return text.split(";").map((cell) => {
            const [row = "0", column = "0"] = cell.split(",");
            return { row: Number(row), column: Number(column) };
        });
    }
    setQuestions(on: boolean): void {
        this.module._web_set_questions(on ? 1 : 0);
        this.sleeper.wake();
    }
    // A lesson's questions and exercise, each where the lesson gives it, as the window applies them.
    setLessonQuestions(questions: boolean | undefined, exercise: boolean | undefined): void {
        const given = (on: boolean | undefined) => (on === undefined ? -1 : on ? 1 : 0);
        this.module._web_set_lesson_questions(given(questions), given(exercise));
        this.sleeper.wake();
    }
    answer(given: string): void {
        this.module._web_answer(this.utf32(given), Array.from(given).length); // frees the text
        this.sleeper.wake();
    }
    skipQuestion(): void {
        this.module._web_skip_question();
        this.sleeper.wake();
    }
    // Enter, F9 or the "go on" button at an open verdict.
    goOn(): void {
        this.module._web_go_on();
        this.sleeper.wake();
    }
    verdictOpen(): boolean {
        return this.module._web_verdict_open() !== 0;
    }
    // The question asked waits for its second try.
    questionRetry(): boolean {
        return this.module._web_question_retry() !== 0;
    }
    questionsOffForRun(): void {
        this.module._web_questions_off_for_run();
        this.sleeper.wake();
    }
    // The letters of yes and no as the page's catalogue has them; the core keeps one ASCII letter
    // each, else the Slovak ones.
    setAnswerLetters(yes: string, no: string): void {
        const one = (text: string) => (Array.from(text).length === 1 ? (text.codePointAt(0) ?? 0) : 0);
        this.module._web_set_answer_letters(one(yes), one(no));
    }
    answerLetters(): { yes: string; no: string } {
        const letter = (which: number) => String.fromCharCode(this.module._web_answer_letter(which));
        return { yes: letter(0), no: letter(1) };
    }
    questionsOn(): boolean {
        return this.module._web_questions_on() !== 0;
    }
    questionKind(): QuestionKind | null {
        const kind = this.module._web_question_kind();
        return kind < 0 ? null : (kind as QuestionKind);
    }
    // The questions asked in this run, the one open included.
    questionsAsked(): number {
        return this.module._web_questions_asked();
    }
    // What joins the verdict to its why, the score's parts, the summary's sentences and the status
    // line's parts.
    questionSeparator(which: Separator): string {
        const code = { why: 0, score: 1, sentence: 2, part: 3 }[which];
        return this.module.UTF8ToString(this.module._web_question_separator(code));
    }
    questionWords(which: QuestionWords): Told[] {
        return this.toldTexts(this.module._web_question_words(which));
    }
    // Each RUN's own number: a new run's log is listed anew.
    runNumber(): number {
        return this.module._web_run_number();
    }
    // The run's log of answers: how many entries, and an entry's words.
    answerCount(): number {
        return this.module._web_answer_count();
    }
    answerWords(index: number, which: AnswerWords): Told[] {
        return this.toldTexts(this.module._web_answer_words(index, which));
    }
    // An entry of the log chosen: its step is shown again when the run is paused or has ended.
    showAnswered(index: number): void {
        this.module._web_show_answered(index);
    }
    // The run's answers as the result file (CSV), its texts said by say, in the form asked for: the
    // file's bytes as the core wrote them (decoding them as text would drop the Excel form's
    // byte-order mark).
    resultFile(date: Date, learner: string, excel: boolean, say: (told: Told) => string): Uint8Array {
        const text = this.toldTexts(this.module._web_result_words()).map(say).join("\x1e");
        const start = this.module._web_result_file(
            this.utf32(text),
            Array.from(text).length,
            this.utf32(learner),
            Array.from(learner).length,
            excel ? 1 : 0,
            date.getFullYear(),
            date.getMonth() + 1,
            date.getDate(),
        );
        const bytes = new Uint8Array(this.module.HEAPU32.buffer);
        let end = start;
        while (bytes[end] !== 0) ++end;
        return bytes.slice(start, end);
    }
    private toldTexts(pointer: number): Told[] {
        if (pointer === 0) return [];
        return this.module
            .UTF8ToString(pointer)
            .split("\x1e")
            .map((text) => {
                const [context = "", source = "", ...values] = text.split("\x1f");
                return { context, source, values: values.map(toldValue) };
            });
    }
    // A lesson's text, read as the window reads a lesson file; null when it is refused.
    readLesson(text: string): Lesson | null {
        if (this.module._web_read_lesson(this.utf32(text), Array.from(text).length) === 0) return null;
        const toggle = (which: number) => {
            const on = this.module._web_lesson_switch(which);
            return on === 0 ? undefined : on === 2;
        };
        const breakpoints = this.module._web_lesson_breakpoints();
        const language = this.module._web_lesson_language();
        return {
            number: orNull(this.module._web_lesson_number()) ?? undefined,
            speed: orNull(this.module._web_lesson_speed()) ?? undefined,
            breakpoints: breakpoints < 0 ? undefined : [...lines(breakpoints)],
            teaching: toggle(0),
            questions: toggle(1),
            level: this.module._web_lesson_level() || undefined,
            exercise: toggle(2),
            language: language === 0 ? undefined : this.module.UTF8ToString(language),
        };
    }
    listingCodeStart(line: number): string {
        return this.module.UTF8ToString(this.module._web_listing_code_start(line));
    }

    // The lines with a breakpoint, the red lines of the step shown.
    breakpoints(): Set<number> {
        return lines(this.module._web_breakpoints());
    }
    shownLines(): Set<number> {
        return lines(this.module._web_shown_lines());
    }

    status(): Status {
        const breakpoint = this.module._web_status_breakpoint();
        return {
            note: this.module._web_status_note() as StatusNote,
            body: this.module._web_status_body() as StatusBody,
            step: this.module._web_status_step(),
            earlier: this.module._web_status_earlier() !== 0,
            breakpoint: breakpoint === 0 ? null : breakpoint,
        };
    }

    // The teaching view's step counter; null before a run's first step.
    counter(): { step: number; earlier: boolean; paused: boolean } | null {
        const step = this.module._web_counter_step();
        const flags = this.module._web_counter_flags();
        return step < 0 ? null : { step, earlier: (flags & 1) !== 0, paused: (flags & 2) !== 0 };
    }

    // The variables of the step shown, in the order i, n, cifra, poccif, pocdel: the value (null:
    // none yet) and whether the step set it.
    shownVariables(): { value: number | null; changed: boolean }[] {
        return Array.from({ length: 5 }, (_, k) => ({
            value: orNull(this.module._web_shown_value(k)),
            changed: this.module._web_shown_changed(k) !== 0,
        }));
    }

    narration(): Narration | null {
        const text = this.module._web_narration_text();
        if (text === 0) return null;
        const count = this.module._web_narration_count();
        const values = Array.from({ length: count }, (_, k) => orNull(this.module._web_narration_value(k)));
        return { source: this.module.UTF8ToString(text), values };
    }

    // The narrator's other sources: the note on STOP's way, a hold at a breakpoint, the re-read
    // key's sentence and its words before a run's first step.
    narratorSource(which: "stopping" | "atBreakpoint" | "reread" | "nothingShown"): string {
        const code = { stopping: 0, atBreakpoint: 1, reread: 2, nothingShown: 3 }[which];
        return this.module.UTF8ToString(this.module._web_narrator_source(code));
    }

    // What a screen reader is told now; each thing once, so asked once a render.
    announce(): Announcement {
        return this.module._web_announce() as Announcement;
    }

    // The line of the step shown (null before a run's first step), and its variables as the
    // re-read key says them.
    shownLine(): number | null {
        const line = this.module._web_shown_line();
        return line === 0 ? null : line;
    }
    shownVariablesSaid(): string {
        return this.module.UTF8ToString(this.module._web_shown_variables_said());
    }

    earlierStep(): EarlierStep | null {
        const rowCount = this.module._web_earlier_row_count();
        if (rowCount < 0) return null;
        const firstRow = this.module._web_earlier_first_row();
        const rows = Array.from({ length: Math.max(rowCount - firstRow, 0) }, (_, k) =>
            Array.from({ length: 4 }, (_, column) => orNull(this.module._web_earlier_cell(k, column))),
        );
        return { rowCount, firstRow, rows, listed: this.module._web_earlier_listed() };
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

    // The core's memory: the WebAssembly memory's size (it only grows) and the bytes its heap holds.
    memory(): { wasmBytes: number; heapBytes: number } {
        return { wasmBytes: this.module.HEAPU32.buffer.byteLength, heapBytes: this.module._web_heap_in_use() };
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
    // What a screen reader hears on its own, as the help says it: the Slovak source, %1 the re-read key.
    screenReaderHelp(): string {
        return this.module.UTF8ToString(this.module._web_screen_reader_help());
    }
    // How the keyboard alone reaches every part, as the help says it: the Slovak source.
    keyboardHelp(): string {
        return this.module.UTF8ToString(this.module._web_keyboard_help());
    }
    speedSettings(): SpeedSettings {
        const setting = (which: number) => this.module._web_speed_setting(which);
        return { fastest: setting(0), slowest: setting(1), start: setting(2), tickSpacing: setting(3) };
    }
}

function lines(bits: number): Set<number> {
    const set = new Set<number>();
    for (let line = 1; line <= 10; ++line) if ((bits & (1 << line)) !== 0) set.add(line);
    return set;
}

// A value as the core writes it: "#" and a number, "-" for none, "Y" or "N" for a letter.
function toldValue(text: string): ToldValue {
    if (text === "Y") return "yes";
    if (text === "N") return "no";
    if (text.startsWith("#")) return Number(text.slice(1));
    return null;
}

function orNull(value: number): number | null {
    return Number.isNaN(value) ? null : value;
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
