#pragma once

#include "CommandTable.h"

#include <functional>
#include <vector>

class QAction;
class QPoint;
class QWidget;
class RunState;
class TForm1;

// The window's commands as actions: one QAction per row of CommandTable, window-wide whichever
// control has the focus, enabled as the run's state allows and checked as the window's switches
// stand. The menu of commands shows the same actions.
class CommandActions
{
public:
    // Runs a command when the run's state allows it; the actions call it through the guarded entry.
    using Runner = std::function<void(Command)>;

    CommandActions(TForm1 &window, Runner run);

    QAction *Action(Command command) const;
    // Enables each command as the run's state allows it now, and sets the switches' check marks.
    void Refresh(const RunState &state);
    // The menu of every command with its key, at a point of the screen; not modal, so a run goes on
    // while it is open.
    void ShowMenu(const QPoint &globalPosition);
    // The commands whose keys a window beside this one has no use for (function keys, and keys
    // with Ctrl) act there too, as in this one: F9, F8 and Shift+F8 go on from the log of answers.
    // Esc, Enter, letters and digits stay the other window's own.
    void LendKeysTo(QWidget &other) const;

private:
    TForm1 &window_;
    std::vector<QAction *> actions_;
};
