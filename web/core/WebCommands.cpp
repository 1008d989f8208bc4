// The page's help panel reads the commands from the core's table: the same keys and words as the
// window's F1 box and --help.
#include "CommandInfo.h"

#include <emscripten.h>

#include <cstddef>

namespace {

const CommandInfo *At(int index)
{
    if (index < 0 || std::size_t(index) >= CommandInfo::kAll.size())
        return nullptr;
    return &CommandInfo::kAll[std::size_t(index)];
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int web_command_count()
{
    return int(CommandInfo::kAll.size());
}

// The command's name ("RunOrPlay"), its label in Slovak (the catalogues' source, context
// CommandTable), and its key number 0 to 2 as QKeySequence reads it (null: none).
EMSCRIPTEN_KEEPALIVE const char *web_command_name(int index)
{
    const CommandInfo *info = At(index);
    return info ? info->name : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char *web_command_label(int index)
{
    const CommandInfo *info = At(index);
    return info ? info->label : nullptr;
}

// What a screen reader hears on its own, in Slovak (context CommandTable; %1 the re-read key).
EMSCRIPTEN_KEEPALIVE const char *web_screen_reader_help()
{
    return CommandInfo::kScreenReaderHelp;
}

// How the keyboard alone reaches every part, in Slovak (context CommandTable).
EMSCRIPTEN_KEEPALIVE const char *web_keyboard_help()
{
    return CommandInfo::kKeyboardHelp;
}

EMSCRIPTEN_KEEPALIVE const char *web_command_key(int index, int key)
{
    const CommandInfo *info = At(index);
    if (!info || key < 0 || std::size_t(key) >= info->keys.size())
        return nullptr;
    return info->keys[std::size_t(key)];
}

} // extern "C"
