// The desktop's keys wherever the control with the focus is: F9 runs or plays, F8 steps, Shift+F8
// steps back, F5 sets a breakpoint, F6 switches the teaching view, Ctrl+F2 stops.
export interface Commands {
    runOrPlay(): void;
    step(): void;
    stepBack(): void;
    breakpoint(): void;
    teachingView(): void;
    stop(): void;
}

export function listenForKeys(commands: Commands, blocked: () => boolean): void {
    window.addEventListener("keydown", (event) => {
        if (blocked() || event.altKey || event.metaKey) return;
        const plain = !event.ctrlKey && !event.shiftKey;
        let command: (() => void) | null = null;
        if (event.key === "F9" && plain) command = commands.runOrPlay;
        else if (event.key === "F8" && plain) command = commands.step;
        else if (event.key === "F8" && event.shiftKey && !event.ctrlKey) command = commands.stepBack;
        else if (event.key === "F5" && plain) command = commands.breakpoint;
        else if (event.key === "F6" && plain) command = commands.teachingView;
        else if (event.key === "F2" && event.ctrlKey && !event.shiftKey) command = commands.stop;
        if (command === null) return;
        event.preventDefault();
        command();
    });
}
