#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The program's name: its messages start with it, and its settings folder bears it.
inline constexpr const char *kProgramName = "cifry";

// How the program ends, as documented in --help and the manual page.
enum ExitStatus {
    ExitSuccess = 0,
    ExitFailure = 1, // no display could be opened, or the output could not be written
    ExitUsage = 2,   // a bad option or option value
};

// What the command line asks for, checked: values in range, no options that exclude each other.
struct CommandLine {
    enum class Action { ShowWindow, WriteTrace, WriteResults, ShowHelp, ShowVersion, Refuse };

    Action action = Action::ShowWindow;
    // For the window.
    std::optional<QString> number;
    std::optional<int> speed;
    std::optional<int> zoom;
    bool fullScreen = false;
    bool run = false;
    std::optional<bool> teachingView; // --teaching-view: on, --classic-view: off
    bool questions = false;
    // For --trace and --results: the run goes from 1 to count.
    std::int32_t count = 0;
    // For Refuse: the one line for standard error.
    QString error;
};

// arguments: the program's name, then its options, as the system passed them.
CommandLine ParseCommandLine(const QStringList &arguments);

QString HelpText();
QString VersionText();
