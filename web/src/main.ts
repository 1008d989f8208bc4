// The page's start: the texts and the language, the core, the view, the keys and the address's preset.
import { answerBenchmarks } from "./bench";
import { Core, Phase } from "./core";
import { HelpPanel } from "./help";
import { listenForKeys } from "./keys";
import { PageView } from "./layout";
import { readPreset } from "./preset";
import { browserLanguage, Texts } from "./texts";

function wasmBinary(): Uint8Array {
    const base64 = document.getElementById("core-wasm")?.textContent?.trim() ?? "";
    const bytes = atob(base64);
    const binary = new Uint8Array(bytes.length);
    for (let k = 0; k < bytes.length; ++k) binary[k] = bytes.charCodeAt(k);
    return binary;
}

async function start(): Promise<void> {
    let view: PageView | null = null;
    // The core calls the view, which exists once the core has told the listing and the slider.
    const core = await Core.load(wasmBinary(), {
        line: (line, red) => view?.line(line, red),
        clearRun: () => view?.clearRun(),
        addRow: () => view?.addRow(),
        setCell: (column, row, value) => view?.setCell(column, row, value),
        clearCell: (column, row) => view?.clearCell(column, row),
        append: (i) => view?.append(i),
        render: () => view?.render(),
        refused: () => view?.refused(),
        speed: () => view?.speed() ?? 0,
    });

    const speed = core.speedSettings();
    const { preset, refusals } = readPreset(location.search, speed, (text) => core.readInteger(text));
    const texts = Texts.fromPage(preset.language ?? browserLanguage(navigator.languages));
    const listing = Array.from({ length: 10 }, (_, k) => core.listingLine(k + 1));
    const columnTitles = Array.from({ length: 4 }, (_, k) => core.columnTitle(k));
    const root = document.getElementById("page") as HTMLElement;
    const page = new PageView(root, { texts, listing, columnTitles, speed });
    view = page;
    page.runStatus = () => ({
        phase: core.phase(),
        lastRunStopped: core.lastRunStopped(),
        liveStep: core.liveStep(),
        totalSteps: core.totalSteps(),
    });

    const run = () => {
        if (core.phase() === Phase.Idle) core.run(page.number.value);
    };
    const pausePlay = () => {
        const phase = core.phase();
        if (phase === Phase.Running || phase === Phase.Paused) core.pausePlay();
    };
    const stop = () => {
        if (core.phase() === Phase.Running) core.stop();
    };
    page.runButton.addEventListener("click", run);
    page.pauseButton.addEventListener("click", pausePlay);
    page.stopButton.addEventListener("click", stop);
    listenForKeys(
        {
            runOrPlay: () => (core.phase() === Phase.Paused ? pausePlay() : run()),
            step: () => {
                if (core.phase() === Phase.Stopping) return;
                if (core.step()) run();
            },
            stop,
        },
        () => page.errorShown(),
    );

    new HelpPanel(document.body, texts, core.commands(), {
        RunOrPlay: () => (core.phase() === Phase.Paused ? pausePlay() : run()),
        Step: () => {
            if (core.phase() === Phase.Stopping) return;
            if (core.step()) run();
        },
        Stop: stop,
    });

    if (preset.number !== undefined) page.number.value = preset.number;
    if (preset.speed !== undefined) page.slider.value = String(preset.speed);
    page.slider.dispatchEvent(new Event("input"));
    page.showNotice(refusals.map((refusal) => refusal(texts)));
    page.render();
    answerBenchmarks(core);
    document.body.dataset["ready"] = "true";
    if (preset.run) run();
}

void start();
