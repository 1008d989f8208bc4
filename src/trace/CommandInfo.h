#pragma once

#include "Command.h"
#include "TranslateMark.h"

#include <array>

// What every front end tells of a command: its keys and its words. The window binds the keys to
// its handlers (src/ui/CommandTable), the web page lists them in its help panel; both read this one
// table, so a command's key or label is written once.
struct CommandInfo {
    Command command;
    const char *name;                 // an identifier: the window's action's object name, the page's button
    std::array<const char *, 3> keys; // as QKeySequence reads them; the first is the one shown (the
                                      // answer letters come from the language)
    const char *title;                // its name, in Slovak (translated at use, context CommandTable)
    const char *label;                // what it does, in Slovak (translated at use, context CommandTable)
    const char *english;              // the same in English, for --help and the manual page

    // Every command, in the order the help lists them.
    static const std::array<CommandInfo, 24> kAll;

    // What a screen reader hears on its own, below the list of keys; %1 the re-read key.
    static const char *const kScreenReaderHelp;
    // How the keyboard alone reaches every part: Tab, and the listing's keys.
    static const char *const kKeyboardHelp;

    static const CommandInfo &Of(Command command);
};
