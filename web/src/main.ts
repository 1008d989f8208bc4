// The page's start: the texts and the language, the core, the view, the keys and the address's preset.
import { answerBenchmarks } from "./bench";
import { Command, Core, Phase, QuestionKind } from "./core";
import { AnswerLogPanel } from "./answerlog";
import { HelpPanel } from "./help";
import { listenForKeys } from "./keys";
import { PageView } from "./layout";
import { readPreset } from "./preset";
import { browserLanguage, fill, isLanguage, Texts } from "./texts";

// The teaching view as F6 left it: "1" on, "0" off; anything else is no memory. The browser may
// refuse storage (a file opened with storage off): the page then just does not remember.
const teachingKey = "cifry.teachingView";

function rememberedTeaching(): boolean | null {
    try {
        const stored = window.localStorage.getItem(teachingKey);
        return stored === "1" ? true : stored === "0" ? false : null;
    } catch {
        return null;
    }
}

function rememberTeaching(on: boolean): void {
    try {
        window.localStorage.setItem(teachingKey, on ? "1" : "0");
    } catch {
        // not remembered
    }
}

// Full screen through the browser's Fullscreen API, where the browser lets a page have it: a button
// beside "?" for a touch screen (F11, the browser's own key, does the same everywhere else).
function addFullScreenButton(header: Element | null, label: string): void {
    if (header === null || !document.fullscreenEnabled) return;
    const button = document.createElement("button");
    button.type = "button";
    button.className = "full-screen-button";
    button.textContent = label;
    button.setAttribute("aria-pressed", "false");
    button.addEventListener("click", () => {
        const done = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
        done.catch(() => {}); // refused (no user gesture, a frame that may not): the page stays as it is
    });
    document.addEventListener("fullscreenchange", () =>
        button.setAttribute("aria-pressed", document.fullscreenElement ? "true" : "false"),
    );
    header.prepend(button);
}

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
    const { preset, refusals } = readPreset(location.search, speed, core);
    // A page the window saved a lesson into starts as the lesson says; the address still wins.
    const lessonText = document.getElementById("lesson")?.textContent ?? "";
    const lesson = lessonText.trim() === "" ? null : core.readLesson(lessonText);
    if (lesson !== null) {
        if (preset.number === undefined && lesson.number !== undefined) preset.number = String(lesson.number);
        if (preset.speed === undefined && lesson.speed !== undefined) preset.speed = lesson.speed;
        if (preset.breakpoints === undefined && lesson.breakpoints !== undefined) preset.breakpoints = lesson.breakpoints;
        if (preset.teaching === undefined && lesson.teaching !== undefined) preset.teaching = lesson.teaching;
        if (preset.level === undefined && lesson.level !== undefined) preset.level = lesson.level;
        if (preset.language === undefined && lesson.language !== undefined && isLanguage(lesson.language))
            preset.language = lesson.language;
    }
    const texts = Texts.fromPage(preset.language ?? browserLanguage(navigator.languages));
    const listing = Array.from({ length: 10 }, (_, k) => core.listingLine(k + 1));
    const columnTitles = Array.from({ length: 4 }, (_, k) => core.columnTitle(k));
    const root = document.getElementById("page") as HTMLElement;
    core.setAnswerLetters(texts.translate("Questions", "A"), texts.translate("Questions", "N"));
    const page = new PageView(root, {
        texts,
        listing,
        columnTitles,
        speed,
        quoted: (text) => core.quoted(text),
        codeStart: (line) => core.listingCodeStart(line),
    });
    view = page;
    page.shownRun = core;

    // Each command acts only when the core allows it, as the desktop's; what it does then depends
    // on where the run is, as there.
    const runOrPlay = () => {
        if (!core.allows(Command.RunOrPlay)) return;
        // F9 at a verdict goes on; at a question: no answer, and the run goes on without questions.
        if (core.verdictOpen()) core.goOn();
        else if (core.questionKind() !== null) core.questionsOffForRun();
        if (core.phase() === Phase.Idle) core.run(page.number.value);
        else if (core.phase() === Phase.Paused) core.pausePlay();
    };
    const step = () => {
        if (core.allows(Command.Step) && core.step()) core.run(page.number.value);
    };
    const stop = () => {
        if (core.allows(Command.Stop)) core.stop();
    };
    // PAUSE is the classic window's button, no command: it pauses a running run; as PLAY it is F9.
    const pausePlay = () => {
        if (core.phase() === Phase.Running) core.pausePlay();
        else runOrPlay();
    };
    const stepBack = () => {
        if (core.allows(Command.StepBack)) core.stepBack();
    };
    const breakpoint = () => {
        if (core.allows(Command.Breakpoint)) core.breakpointAtShownLine();
    };
    // F7 and the switch: questions on or off while no run goes on or the run is paused.
    const questions = (on: boolean) => {
        if (core.allows(Command.Questions)) core.setQuestions(on);
        page.render(); // the switch shows what the core has, also when it refused
    };
    const skipQuestion = () => {
        if (!core.allows(Command.SkipQuestion)) return false;
        core.skipQuestion();
        return true;
    };
    // The letters of yes and no, where the core lets them answer, or a line's digit (0 for line
    // 10) at "which line next".
    const answerKey = (key: string, digit: string | null) => {
        const letters = core.answerLetters();
        const upper = key.toUpperCase();
        for (const [letter, command] of [
            [letters.yes, Command.AnswerYes],
            [letters.no, Command.AnswerNo],
        ] as const) {
            if (upper === letter && core.allows(command)) {
                core.answer(letter);
                return true;
            }
        }
        const line = key >= "0" && key <= "9" ? key : digit;
        if (line !== null && core.questionKind() === QuestionKind.NextLine) {
            core.answer(line);
            return true;
        }
        return false;
    };
    // Shift+F7 and its switch: the harder questions on or off, where the questions' switch may change.
    const setHarder = (on: boolean) => {
        if (core.allows(Command.HarderQuestions)) core.setLevel(on ? 2 : 1);
        page.render();
    };
    const harderQuestions = () => setHarder(core.level() !== 2);
    // F2 and its switch: the trace-table exercise, where the questions' switch may change.
    const exercise = (on: boolean) => {
        if (core.allows(Command.Exercise)) core.setExercise(on);
        page.render();
    };
    const setTeaching = (on: boolean) => {
        core.setTeaching(on);
        page.setTeaching(on);
    };
    // F6 and the switch: remembered in the browser for the next visit.
    const teachingView = (on: boolean) => {
        if (!core.allows(Command.TeachingView)) return;
        setTeaching(on);
        rememberTeaching(on);
    };
    page.runButton.addEventListener("click", runOrPlay);
    page.pauseButton.addEventListener("click", pausePlay);
    page.stopButton.addEventListener("click", stop);
    page.stepButton.addEventListener("click", step);
    page.stepBackButton.addEventListener("click", stepBack);
    page.teachingSwitch.addEventListener("change", () => teachingView(page.teachingSwitch.checked));
    page.questionsSwitch.addEventListener("change", () => questions(page.questionsSwitch.checked));
    page.exerciseSwitch.addEventListener("change", () => exercise(page.exerciseSwitch.checked));
    page.levelSwitch.addEventListener("change", () => setHarder(page.levelSwitch.checked));
    // A click or tap on a line sets or clears its breakpoint, as on the desktop, whatever the run
    // does; at a "which line next" question it answers instead.
    page.onLineClick = (line) => {
        if (core.questionKind() === QuestionKind.NextLine) core.answer(String(line));
        else core.toggleBreakpoint(line);
    };
    page.onAnswer = (given) => core.answer(given);
    page.onSkip = () => skipQuestion();
    // Enter or the button at a verdict: the run goes on.
    const goOn = () => {
        if (!core.verdictOpen()) return false;
        core.goOn();
        return true;
    };
    page.onGoOn = () => void goOn();
    // F3: the log of answers, kept up to date at every render while it is open.
    const answerLog = new AnswerLogPanel(document.body, texts, core);
    page.onRender = () => answerLog.render();
    const toggleAnswerLog = () => {
        if (core.allows(Command.AnswerLog)) answerLog.toggle();
    };
    let help: HelpPanel | null = null;
    listenForKeys(
        {
            runOrPlay,
            step,
            stepBack,
            breakpoint,
            teachingView: () => teachingView(!page.teaching()),
            questions: () => questions(!core.questionsOn()),
            skipQuestion,
            goOn,
            answerKey,
            stop,
            answerLog: toggleAnswerLog,
            harderQuestions,
            exercise: () => exercise(!core.exercise()),
            reread: () => page.reread(),
        },
        () => page.errorShown(),
        () => help?.isOpen() ?? false,
    );

    // The address's preset, else what the browser remembers, else the classic view.
    setTeaching(preset.teaching ?? rememberedTeaching() ?? false);
    for (const line of preset.breakpoints ?? []) core.toggleBreakpoint(line);
    // A lesson's questions and exercise by the window's rule; the address's switches on over them.
    if (lesson !== null) core.setLessonQuestions(lesson.questions, lesson.exercise);
    if (preset.questions) core.setQuestions(true);
    if (preset.level !== undefined) core.setLevel(preset.level);
    if (preset.exercise) core.setExercise(true);
    // The help panel lists the commands the page has, each a button doing what its key does.
    const commands = core.commands();
    const rereadKey = commands.find((command) => command.name === "Reread")?.keys[0] ?? "";
    const screenReaderNote = fill(texts.translate("CommandTable", core.screenReaderHelp()), [rereadKey]);
    help = new HelpPanel(document.body, texts, commands, {
        RunOrPlay: runOrPlay,
        Step: step,
        StepBack: stepBack,
        Stop: stop,
        Breakpoint: breakpoint,
        TeachingView: () => teachingView(!page.teaching()),
        Questions: () => questions(!core.questionsOn()),
        SkipQuestion: () => void skipQuestion(),
        AnswerLog: toggleAnswerLog,
        HarderQuestions: harderQuestions,
        Exercise: () => exercise(!core.exercise()),
        Reread: () => page.reread(),
    }, [screenReaderNote, texts.translate("CommandTable", core.keyboardHelp())]);

    addFullScreenButton(document.querySelector(".page-header"), texts.translate("CommandTable", "Celá obrazovka"));

    if (preset.number !== undefined) page.number.value = preset.number;
    if (preset.speed !== undefined) page.slider.value = String(preset.speed);
    page.slider.dispatchEvent(new Event("input"));
    page.showNotice(refusals.map((refusal) => refusal(texts)));
    page.render();
    answerBenchmarks(core);
    document.body.dataset["ready"] = "true";
    if (preset.run) runOrPlay();
}

void start();
