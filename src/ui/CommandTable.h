#pragma once

#include "CommandInfo.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <array>

class QWidget;
class TForm1;

// Every command of the window, one row each: the QAction made from a row gives the shortcut, the
// tooltip and the enabled state; the help box (F1), --help and the manual page read the same rows.
// A command added to the core's CommandInfo and bound here is shown and listed everywhere at once.
namespace CommandTable {

using Command = ::Command;

// A command's keys and words come from the core's table; the window adds what acts on it.
struct Row : CommandInfo {
    void (TForm1::*handler)(); // acts in the states RunState::Allows names
    bool checkable;
    bool (TForm1::*checked)() const = nullptr; // a switch's state, for its check mark
};

extern const std::array<Row, 24> kRows;

const Row &RowOf(Command command);
QList<QKeySequence> Keys(const Row &row);
// The key of a command as the screen shows it (its first).
QString KeyName(Command command);
// All its keys, as --help writes them: "Ctrl++, Ctrl+=, Ctrl+Num++".
QString KeyList(const Row &row);

// A box, not modal, that lists the commands and their keys, its text scrolling where the screen is
// too low for all of it; Escape or OK closes it. One at a time: asked again, the open box comes to
// the front.
void ShowHelp(QWidget *window);

} // namespace CommandTable
