#pragma once

#include "Language.h"
#include "QuestionLevel.h"
#include "TraceSink.h"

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
    // --language; also when refused for another reason, so the refusal can be told in it.
    std::optional<Language> language;
    std::optional<bool> teachingView; // --teaching-view: on, --classic-view: off
    bool questions = false;
    bool exercise = false;                       // --exercise: the trace-table exercise
    std::optional<QuestionLevel> level;          // --level 1 or 2
    std::optional<Listing::LineSet> breakpoints; // --breakpoints 7,9
    std::optional<QString> lessonFile;           // --lesson FILE
    // For --trace and --results: the run goes from 1 to count.
    std::int32_t count = 0;
    // For Refuse: the one line for standard error.
    QString error;
};

// arguments: the program's name, then its options, as the system passed them. The messages are in
// the language of the translators installed, so main reads the options once for the language
// and again once they are installed.
CommandLine ParseCommandLine(const QStringList &arguments);

// The keys' texts come from the command table: in English its own for --help, else the help box's.
QString HelpText(Language language = Language::English);
QString VersionText();
