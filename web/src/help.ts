// The help panel: a "?" button (or F1) opens a list of the page's commands, each with its key and its
// label from the core's table in the page's language, and each a button that does what its key does,
// for a touch screen. Escape, the "?" again or a command closes it and gives the focus back.
import type { CommandRow } from "./core";
import type { Texts } from "./texts";

// What the page does for a command of the core's table, by the command's name ("RunOrPlay").
// Commands without an action here are not the page's: the help leaves them out.
export type PageActions = Partial<Record<string, () => void>>;

const helpContext = "CommandTable";

export class HelpPanel {
    readonly button: HTMLButtonElement;
    readonly panel: HTMLElement;
    readonly commandButtons: HTMLButtonElement[] = [];
    private returnFocus: HTMLElement | null = null;

    // notes: paragraphs below the list, in the page's language.
    constructor(parent: HTMLElement, texts: Texts, commands: CommandRow[], actions: PageActions, notes: string[] = []) {
        const header = document.createElement("header");
        header.className = "page-header";
        parent.prepend(header);

        this.button = document.createElement("button");
        this.button.type = "button";
        this.button.className = "help-button";
        this.button.textContent = "?";
        this.button.setAttribute("aria-label", `${texts.get("helpButton")} (F1)`);
        this.button.setAttribute("aria-expanded", "false");
        this.button.setAttribute("aria-controls", "help-panel");
        header.appendChild(this.button);

        this.panel = document.createElement("section");
        this.panel.id = "help-panel";
        this.panel.className = "help-panel";
        this.panel.setAttribute("role", "dialog");
        this.panel.setAttribute("aria-labelledby", "help-title");
        this.panel.hidden = true;
        const title = document.createElement("h2");
        title.id = "help-title";
        title.className = "help-title";
        title.textContent = texts.get("helpTitle");
        this.panel.appendChild(title);
        const list = document.createElement("ul");
        list.className = "help-commands";
        this.panel.appendChild(list);
        for (const command of commands) {
            const action = actions[command.name];
            if (action === undefined) continue;
            const item = document.createElement("li");
            const commandButton = document.createElement("button");
            commandButton.type = "button";
            commandButton.className = "help-command";
            commandButton.dataset["command"] = command.name;
            const keys = document.createElement("kbd");
            keys.textContent = command.keys.join(", ");
            const label = document.createElement("span");
            label.textContent = texts.translate(helpContext, command.label);
            commandButton.append(keys, label);
            commandButton.addEventListener("click", () => {
                this.close();
                action();
            });
            item.appendChild(commandButton);
            list.appendChild(item);
            this.commandButtons.push(commandButton);
        }
        for (const note of notes) {
            const paragraph = document.createElement("p");
            paragraph.className = "help-note";
            paragraph.textContent = note;
            this.panel.appendChild(paragraph);
        }
        header.appendChild(this.panel);

        this.button.addEventListener("click", () => (this.isOpen() ? this.close() : this.open()));
        window.addEventListener("keydown", (event) => {
            const plain = !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
            if (event.key === "F1" && plain) {
                // The browser's own help would open otherwise.
                event.preventDefault();
                // Not behind the error box, which holds the page until it is closed.
                if (!this.isOpen() && document.querySelector("dialog[open]") === null) this.open();
            } else if (event.key === "Escape" && this.isOpen()) {
                event.preventDefault();
                this.close();
            }
        });
    }

    isOpen(): boolean {
        return !this.panel.hidden;
    }

    open(): void {
        const focused = document.activeElement;
        this.returnFocus = focused instanceof HTMLElement && focused !== document.body ? focused : this.button;
        this.panel.hidden = false;
        this.button.setAttribute("aria-expanded", "true");
        (this.commandButtons[0] ?? this.button).focus();
    }

    close(): void {
        if (!this.isOpen()) return;
        this.panel.hidden = true;
        this.button.setAttribute("aria-expanded", "false");
        (this.returnFocus ?? this.button).focus();
        this.returnFocus = null;
    }
}
