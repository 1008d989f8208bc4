// The desktop's keys wherever the control with the focus is: F9 runs or plays, F8 steps, Ctrl+F2 stops.
export interface Commands {
    runOrPlay(): void;
    step(): void;
    stop(): void;
}

export function listenForKeys(commands: Commands, blocked: () => boolean): void {
    window.addEventListener("keydown", (event) => {
        if (blocked()) return;
        const plain = !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
        if (event.key === "F9" && plain) {
            event.preventDefault();
            commands.runOrPlay();
        } else if (event.key === "F8" && plain) {
            event.preventDefault();
            commands.step();
        } else if (event.key === "F2" && event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey) {
            event.preventDefault();
            commands.stop();
        }
    });
}
