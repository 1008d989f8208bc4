#pragma once

#include <QKeySequence>
#include <QString>

#include <array>

class QWidget;

// The window's keys, in one table: the shortcuts are made from it, the buttons' tooltips name
// their keys from it, and the help box (F1) lists it. A key added here is listed in the help.
namespace KeyTable {

enum class Command {
    RunOrPlay,  // idle: RUN; paused: PLAY
    Step,       // idle: a run held after its first step, or the next earlier step shown;
                // running: pause after this step; paused: one step
    StepBack,   // idle or paused: the step before the one shown
    Stop,       // running: STOP
    Breakpoint, // running or paused: a breakpoint on the highlighted line, or none
    Help,       // this table
    Save,       // idle or paused: the grid as CSV
    Picture,    // idle or paused: a picture of the window as PNG
    FullScreen, // full screen, on or off
    Zoom,       // the presentation zoom: the form's own keys, listed here for the help
};

struct Key {
    Command command;
    const char *sequence; // as QKeySequence reads it
    const char *help;     // what it does, in Slovak, for the F1 box
    const char *english;  // the same in English, for --help and the manual page
};

constexpr std::array<Key, 12> kKeys = {{
    {Command::RunOrPlay, "F9", "spustí program (RUN); keď stojí, pokračuje (PLAY)", "RUN; while paused, PLAY"},
    {Command::Step, "F8",
     "krok: spustí program a zastaví ho po prvom kroku; počas behu ho zastaví po tomto kroku; keď stojí, "
     "vykoná ďalší krok",
     "step: start a run held after its first step; while running, hold after this step; while paused, "
     "one more step"},
    {Command::StepBack, "Shift+F8", "krok späť: ukáže predchádzajúci krok; F8 ide znova dopredu",
     "step back: show the step before (F8 goes forward again), while paused or after a run"},
    {Command::Stop, "Ctrl+F2", "ukončí program (STOP)", "STOP"},
    {Command::Breakpoint, "F5", "zapne alebo vypne bod prerušenia na práve vykonávanom riadku",
     "a breakpoint on the highlighted listing line, on or off (a click on a line does the same)"},
    {Command::Help, "F1", "zobrazí tento zoznam kláves", "the list of keys"},
    {Command::Save, "Ctrl+S", "uloží priebeh výpočtu ako CSV (keď program nebeží alebo stojí)",
     "save the trace grid as it is shown, as CSV, when no run is going on or the run is paused"},
    {Command::Picture, "Ctrl+Shift+S", "uloží obrázok okna ako PNG (keď program nebeží alebo stojí)",
     "save a PNG picture of the window as it is shown, at the zoom in use, when no run is going on or the run "
     "is paused"},
    {Command::FullScreen, "F11", "celá obrazovka: okno v najväčšej veľkosti, ktorá sa zmestí; F11 alebo Esc ho vráti",
     "full screen: the window at the largest size that fits the screen, centred; F11 again or Esc returns to the "
     "window as it was (the zoom keys do nothing meanwhile)"},
    {Command::Zoom, "Ctrl++", "zväčší okno (až na 300 %, pokiaľ sa zmestí na obrazovku)",
     "zoom in (also Ctrl+= and the keypad's plus) as far as the window fits the screen; every control, its text "
     "and the window grow together"},
    {Command::Zoom, "Ctrl+-", "zmenší okno (najmenej na 100 %)", "zoom out"},
    {Command::Zoom, "Ctrl+0", "vráti okno na 100 %",
     "back to 100 %, the stored size (Ctrl with the key marked 0 on any keyboard layout)"},
}};

// The key of a command, as the screen shows it.
QString KeyName(Command command);

// A small box, not modal, that lists the keys; Escape or OK closes it. One at a time: asked
// again, the open box comes to the front.
void ShowHelp(QWidget *window);

} // namespace KeyTable
