/*
 * Holds the one table of commands, with their keys and their Slovak and English words, two longer
 * help texts, and the lookup from a command to its row. All of it is constant data, so references
 * and pointers into it stay valid until the program ends. A front end can walk kAll to list the
 * commands in order, or ask Of for a single one. A new command needs an enumerator in Command, a
 * row in kAll and a larger array size, both here and in the header; Of throws for an enumerator
 * that has no row.
 */
#include "CommandInfo.h"

#include <stdexcept>

// Rows stand in help order, not enum order: Reread is the sixth row but the last enumerator but
// one, so a command's value must not be used as an index. Key slots left out are null pointers:
// RunOrPlay fills one of three, AnswerYes none, so a reader has to test each slot. A row too many
// does not compile, but a row too few does: the spare element is zeroed and becomes a second
// RunOrPlay with null texts. Some texts name keys of other rows, such as F8 under StepBack and F9
// under SkipQuestion, so change those together.
const std::array<CommandInfo, 24> CommandInfo::kAll = {{
    {Command::RunOrPlay,
     "RunOrPlay",
     {"F9"},
     QT_TRANSLATE_NOOP("CommandTable", "Spustiť alebo pokračovať (RUN, PLAY)"),
     QT_TRANSLATE_NOOP("CommandTable", "spustí program (RUN); keď stojí, pokračuje (PLAY)"),
     "RUN; while paused, PLAY"},
    {Command::Step,
     "Step",
     {"F8"},
     QT_TRANSLATE_NOOP("CommandTable", "Krok"),
     QT_TRANSLATE_NOOP(
         "CommandTable",
         "krok: spustí program a zastaví ho po prvom kroku; počas behu ho zastaví po tomto kroku; keď stojí, "
         "vykoná ďalší krok"),
     "step: start a run held after its first step; while running, hold after this step; while paused, "
     "one more step (every press one step)"},
    {Command::StepBack,
     "StepBack",
     {"Shift+F8"},
     QT_TRANSLATE_NOOP("CommandTable", "Krok späť"),
     QT_TRANSLATE_NOOP("CommandTable", "krok späť: ukáže predchádzajúci krok; F8 ide znova dopredu"),
     "step back: show the step before (F8 goes forward again), while paused or after a run"},
    {Command::Stop,
     "Stop",
     {"Ctrl+F2"},
     QT_TRANSLATE_NOOP("CommandTable", "Ukončiť (STOP)"),
     QT_TRANSLATE_NOOP("CommandTable", "ukončí program (STOP)"),
     "STOP"},
    {Command::Breakpoint,
     "Breakpoint",
     {"F5"},
     QT_TRANSLATE_NOOP("CommandTable", "Bod prerušenia"),
     QT_TRANSLATE_NOOP("CommandTable", "zapne alebo vypne bod prerušenia na práve vykonávanom riadku"),
     "a breakpoint on the highlighted listing line, on or off (a click on a line does the same)"},
    {Command::Reread,
     "Reread",
     {"F4"},
     QT_TRANSLATE_NOOP("CommandTable", "Prečítať znova"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "čítačke obrazovky znova povie stav: krok, riadok s jeho kódom, premenné a vetu o kroku"),
     "say the state again to a screen reader: the step, the line with its code, the variables and the sentence "
     "on the step (at any time: idle, running, paused or at an earlier step)"},
    {Command::TeachingView,
     "TeachingView",
     {"F6"},
     QT_TRANSLATE_NOOP("CommandTable", "Výučbové zobrazenie"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "výučbové zobrazenie: hodnoty premenných, veta o každom kroku, riadok tabuľky v zábere, "
                       "program už pred spustením, šípka pri práve vykonávanom riadku; zapne ho alebo vypne a "
                       "zapamätá si to"),
     "the teaching view, on or off (remembered): the variables' values, a sentence on what each step did, "
     "the grid's row of the step kept in view, the listing before the first run, an arrow at the current "
     "line and larger breakpoint dots"},
    {Command::Questions,
     "Questions",
     {"F7"},
     QT_TRANSLATE_NOOP("CommandTable", "Otázky"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "otázky: pred vybranými krokmi sa program spýta, čo krok urobí (keď program nebeží alebo "
                       "stojí)"),
     "questions on or off, when no run is going on or the run is paused: the run holds before each "
     "question step (a step of a line with a breakpoint; with none set, one step a number, lines 9, 4, 5, 7 "
     "and 8 taking turns) and asks what it "
     "will do; the score shows below the status line"},
    {Command::HarderQuestions,
     "HarderQuestions",
     {"Shift+F7"},
     QT_TRANSLATE_NOOP("CommandTable", "Ťažšie otázky"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "ťažšie otázky: bez hodnôt (žiak ich prečíta z premenných a tabuľky), aj na ďalšie pridané "
                       "číslo a celý riadok tabuľky (keď program nebeží alebo stojí)"),
     "harder questions, on or off: a question does not name the values it is worked out from; the learner "
     "reads them off the variables and the grid; with no breakpoint set, the sixth number of every seven asks "
     "which number is listed next, and the seventh for a whole grid row (when no run is going on or the run is "
     "paused)"},
    {Command::Exercise,
     "Exercise",
     {"F2"},
     QT_TRANSLATE_NOOP("CommandTable", "Cvičenie s tabuľkou"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "cvičenie: žiak vypĺňa tabuľku a pri vetvení vyberá ďalší riadok; zapne aj vypne aj otázky "
                       "(keď program nebeží alebo stojí)"),
     "the trace-table exercise, on or off (on turns the questions on, off turns them off): before each step that "
     "writes a grid "
     "cell (i, cifra, poccif, pocdel) the learner types its value, and where the program branches (lines 3, "
     "8 and 9) picks the line next; with breakpoints set, only at their lines; a cell the learner missed "
     "twice is written by the program and marked (when no run is going on or the run is paused)"},
    {Command::SkipQuestion,
     "SkipQuestion",
     {"Esc"},
     QT_TRANSLATE_NOOP("CommandTable", "Preskočiť otázku"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "preskočí otázku (počíta sa ako vynechaná); na celej obrazovke bez otázky vráti okno"),
     "skip the question (counted as skipped); F9 at a question runs on with no more questions in this run; "
     "in full screen, with no question asked and no box open, back to the window as it was"},
    {Command::AnswerYes,
     "AnswerYes",
     {},
     QT_TRANSLATE_NOOP("CommandTable", "Odpoveď áno"),
     QT_TRANSLATE_NOOP("CommandTable", "odpoveď áno"),
     "answer yes; number questions take digits and Enter, \"which line next\" a click on the line or "
     "the digit of its number (0 for line 10)"},
    {Command::AnswerNo,
     "AnswerNo",
     {},
     QT_TRANSLATE_NOOP("CommandTable", "Odpoveď nie"),
     QT_TRANSLATE_NOOP("CommandTable", "odpoveď nie"),
     "answer no"},
    {Command::AnswerLog,
     "AnswerLog",
     {"F3"},
     QT_TRANSLATE_NOOP("CommandTable", "Záznam odpovedí"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "ukáže záznam odpovedí na otázky; záznam ukáže svoj krok, výsledok sa uloží ako CSV"),
     "the log of the answers to the questions: choosing an entry shows its step again (when the run is paused or "
     "has ended); the log is saved as a CSV result file with the learner's name"},
    {Command::Help,
     "Help",
     {"F1"},
     QT_TRANSLATE_NOOP("CommandTable", "Zoznam kláves"),
     QT_TRANSLATE_NOOP("CommandTable", "zobrazí tento zoznam kláves"),
     "the list of keys"},
    {Command::Save,
     "Save",
     {"Ctrl+S"},
     QT_TRANSLATE_NOOP("CommandTable", "Uložiť priebeh ako CSV"),
     QT_TRANSLATE_NOOP("CommandTable", "uloží priebeh výpočtu ako CSV (keď program nebeží alebo stojí)"),
     "save the trace grid as it is shown, as CSV, when no run is going on or the run is paused"},
    {Command::Picture,
     "Picture",
     {"Ctrl+Shift+S"},
     QT_TRANSLATE_NOOP("CommandTable", "Uložiť obrázok okna"),
     QT_TRANSLATE_NOOP("CommandTable", "uloží obrázok okna ako PNG (keď program nebeží alebo stojí)"),
     "save a PNG picture of the window as it is shown, at the zoom in use, when no run is going on or the run "
     "is paused"},
    {Command::OpenLesson,
     "OpenLesson",
     {"Ctrl+Shift+O"},
     QT_TRANSLATE_NOOP("CommandTable", "Otvoriť lekciu"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "otvorí lekciu: číslo, rýchlosť, body prerušenia, zobrazenie a otázky (keď program nebeží)"),
     "open a lesson file: the number, the speed, the breakpoints, the view and the questions, all or nothing, "
     "when no run is going on"},
    {Command::SaveLesson,
     "SaveLesson",
     {"Ctrl+Shift+L"},
     QT_TRANSLATE_NOOP("CommandTable", "Uložiť lekciu"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "uloží číslo, rýchlosť, body prerušenia, zobrazenie, otázky a jazyk ako lekciu (keď program "
                       "nebeží alebo stojí)"),
     "save the number, the speed, the breakpoints, the view, the questions and the language as a lesson file, "
     "when no run is going on or the run is paused"},
    {Command::SaveLessonPage,
     "SaveLessonPage",
     {"Ctrl+Shift+E"},
     QT_TRANSLATE_NOOP("CommandTable", "Uložiť lekciu ako webovú stránku"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "uloží lekciu ako webovú stránku: jeden súbor, ktorý otvorí každý prehliadač a začne s "
                       "týmto číslom, rýchlosťou, bodmi prerušenia, zobrazením, otázkami a jazykom (keď program "
                       "nebeží alebo stojí)"),
     "save the lesson as a web page: one file that any browser opens, offline, starting with this number, speed, "
     "breakpoints, view, questions and language, when no run is going on or the run is paused"},
    {Command::FullScreen,
     "FullScreen",
     {"F11"},
     QT_TRANSLATE_NOOP("CommandTable", "Celá obrazovka"),
     QT_TRANSLATE_NOOP("CommandTable",
                       "celá obrazovka: okno v najväčšej veľkosti, ktorá sa zmestí; vo výučbovom zobrazení "
                       "rozložené na celú obrazovku s písmom čitateľným z poslednej lavice; F11 alebo Esc ho "
                       "vráti"),
     "full screen: the window at the largest size that fits the screen, centred; in the teaching view laid out "
     "for the screen instead, its text large enough for the back row; F11 again or Esc returns to the window as "
     "it was (the zoom keys do nothing meanwhile)"},
    {Command::ZoomIn,
     "ZoomIn",
     {"Ctrl++", "Ctrl+=", "Ctrl+Num++"},
     QT_TRANSLATE_NOOP("CommandTable", "Zväčšiť"),
     QT_TRANSLATE_NOOP("CommandTable", "zväčší okno, kým sa zmestí na obrazovku"),
     "zoom in as far as the window fits the screen; every control, its text and the window grow together"},
    {Command::ZoomOut,
     "ZoomOut",
     {"Ctrl+-", "Ctrl+Num+-"},
     QT_TRANSLATE_NOOP("CommandTable", "Zmenšiť"),
     QT_TRANSLATE_NOOP("CommandTable", "zmenší okno"),
     "zoom out"},
    {Command::ZoomReset,
     "ZoomReset",
     {"Ctrl+0", "Ctrl+Num+0"},
     QT_TRANSLATE_NOOP("CommandTable", "Pôvodná veľkosť (100 %)"),
     QT_TRANSLATE_NOOP("CommandTable", "vráti okno na 100 %"),
     "back to 100 %, the stored size"},
}};

// The text says that in the teaching view the sentence on the step is announced at every halt, and
// at a speed of at least 1000 at every step, while questions, hints and results are announced as
// they appear. The mark leaves the Slovak literal as it is; Qt finds a translation later by
// context and exact source text, so rewording it, even by one space, means updating the
// translation entries as well. Whoever shows it must fill in %1 after translating, and a
// translation must keep that placeholder. F8 and Shift+F8 are written out, so they have to follow
// the Step and StepBack rows by hand.
const char *const CommandInfo::kScreenReaderHelp
    = QT_TRANSLATE_NOOP("CommandTable",
                        "Čítačka obrazovky: vo výučbovom zobrazení sa veta o kroku oznámi pri každom zastavení "
                        "(F8, Shift+F8, bod prerušenia, PAUSE, koniec behu), a pri rýchlosti aspoň 1000 pri "
                        "každom kroku; otázka, nápoveda a vyhodnotenie sa oznámia, keď sa objavia. %1 povie "
                        "stav znova.");

// The text lists the Tab stops (number field, buttons, slider, listing, variables, grid, list) and
// the listing's own keys: Up, Down, Home and End move between lines, and Space does what a click
// does, so it toggles the line's breakpoint or, when the question is which line comes next, picks
// the line as the answer. These keys belong to no command and have no row in kAll, so a change to
// the listing's key handling or to the Tab order must be repeated here and in the translations.
// Unlike the text above, it has no placeholder to fill in. The adjacent literals are joined as
// they stand, which is why each piece but the last ends with a space.
const char *const CommandInfo::kKeyboardHelp
    = QT_TRANSLATE_NOOP("CommandTable",
                        "Tab prejde všetkými časťami: poľom čísla, tlačidlami, posuvníkom, programom, premennými, "
                        "tabuľkou a zoznamom. Na programe šípky hore a dole (Home, End) idú po riadkoch a "
                        "medzerník urobí s riadkom to, čo klik: zapne alebo vypne jeho bod prerušenia, pri otázke, "
                        "ktorý riadok bude ďalej, ho vyberie ako odpoveď.");

// Returns a reference into kAll, not a copy, so the result can be kept for as long as the program
// runs, and its address tells which row it is. The cost is a linear search over at most 24 rows,
// little enough for binding keys or building a help list.
const CommandInfo &CommandInfo::Of(Command command)
{
    // Compares the command stored in the row, so rows may be reordered for the help without
    // touching this lookup: Reread is found at the sixth comparison, ZoomReset at the
    // twenty-fourth. If two rows held the same command, the first would win and the second would
    // be seen only by code that walks the table.
    for (const CommandInfo &info : kAll) {
        if (info.command == command)
            return info;
    }
    // Reached when an enumerator was added without its row, or when the value was cast from a
    // number outside the enum. The compiler reports neither, so the mistake shows at the first
    // lookup of that command; the message does not say which one it was.
    throw std::logic_error("a command without a row");
}
