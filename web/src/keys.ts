// The desktop's keys wherever the control with the focus is: F9 runs or plays, F8 steps, Shift+F8
// steps back, F5 sets a breakpoint, F6 switches the teaching view, F7 the questions (Shift+F7 their
// level, F2 the trace-table exercise), F3 opens the log of answers, Ctrl+F2 stops, F4 says the state again to a screen reader,
// Esc skips a question, Enter goes on after a verdict. A plain letter or digit outside a text field may answer the
// question asked (answerKey tells whether it did); a digit is the key's, whatever the keyboard's
// layout puts on it (the Slovak one puts ľ, š, č, … there without Shift). While the help panel is
// open, Esc and the answering keys are the panel's: Esc closes it and answers nothing.
export interface Commands {
    questions(): void;
    skipQuestion(): boolean;
    goOn(): boolean;
    answerKey(key: string, digit: string | null): boolean;
    runOrPlay(): void;
    step(): void;
    stepBack(): void;
    breakpoint(): void;
    teachingView(): void;
    stop(): void;
    answerLog(): void;
    harderQuestions(): void;
    exercise(): void;
    reread(): void;
}

export function listenForKeys(commands: Commands, blocked: () => boolean, helpOpen: () => boolean): void {
    window.addEventListener("keydown", (event) => {
        if (blocked() || event.altKey || event.metaKey) return;
        const plain = !event.ctrlKey && !event.shiftKey;
        let command: (() => void) | null = null;
        if (event.key === "F9" && plain) command = commands.runOrPlay;
        else if (event.key === "F8" && plain) command = commands.step;
        else if (event.key === "F8" && event.shiftKey && !event.ctrlKey) command = commands.stepBack;
        else if (event.key === "F5" && plain) command = commands.breakpoint;
        else if (event.key === "F6" && plain) command = commands.teachingView;
        else if (event.key === "F7" && plain) command = commands.questions;
        else if (event.key === "F7" && event.shiftKey && !event.ctrlKey) command = commands.harderQuestions;
        else if (event.key === "F2" && event.ctrlKey && !event.shiftKey) command = commands.stop;
        else if (event.key === "F2" && plain) command = commands.exercise;
        else if (event.key === "F3" && plain) command = commands.answerLog;
        else if (event.key === "F4" && plain) command = commands.reread;
        else if (event.key === "Escape" && plain) {
            if (!helpOpen() && commands.skipQuestion()) event.preventDefault();
            return;
        } else if (event.key === "Enter" && plain && !helpOpen() && commands.goOn()) {
            event.preventDefault();
            return;
        } else if (event.key === "Enter" && event.repeat) {
            // Enter held to go on must not press the next question's first choice, which then has the focus.
            event.preventDefault();
            return;
        } else if (!event.ctrlKey && event.key.length === 1 && !typing(event.target) && !helpOpen()) {
            // A letter with or without Shift: "a" and "A" answer alike.
            const digit = /^(?:Digit|Numpad)(\d)$/.exec(event.code)?.[1] ?? null;
            if (commands.answerKey(event.key, digit)) event.preventDefault();
            return;
        }
        if (command === null) return;
        event.preventDefault();
        command();
    });
}

// Keys typed into a text field are the field's.
function typing(target: EventTarget | null): boolean {
    return target instanceof HTMLInputElement && (target.type === "text" || target.type === "number");
}
