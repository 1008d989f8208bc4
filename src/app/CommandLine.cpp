#include "CommandLine.h"

#include "CommandTable.h"
#include "StoredLayout.h"
#include "SysUtils.h"
#include "Zoom.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <vector>

namespace {

const QString kProgram = QString::fromLatin1(kProgramName);
constexpr int kHelpWidth = 79;
constexpr int kHelpIndent = 25; // where the descriptions start

// One option, as the parser takes it and the help shows it.
struct Option {
    QString shortName; // empty: none
    QString longName;
    QString valueName; // empty: a switch
    QString description;
};

std::vector<Option> Options()
{
    return {
        {"h", "help", "", "show this help and exit"},
        {"", "version", "", "show the version and exit"},
        {"n", "number", "TEXT", "start with TEXT in the number field"},
        {"s", "speed", "MS",
         QStringLiteral("start with the speed slider at MS milliseconds, %1 to %2")
             .arg(StoredLayout::kFastestSpeed)
             .arg(StoredLayout::kSlowestSpeed)},
        {"", "zoom", "PERCENT",
         "start at PERCENT of the window's stored size: " + Zoom::StepsText()
             + "; where that does not fit the screen, at the largest step that does"},
        {"", "fullscreen", "",
         "start full screen: the window at the largest size that fits the screen, centred (F11 or Esc "
         "returns to the window)"},
        {"", "run", "", "start the run as soon as the window is shown, as a click on RUN does"},
        {"", "teaching-view", "",
         "start with the teaching view on (F6 turns it on and off): the variables' values, a sentence "
         "on what each step did, a grid that follows the step, the listing before the first run, marks "
         "that do not rely on colour; not stored"},
        {"", "classic-view", "", "start with the teaching view off, the window as it always was; not stored"},
        {"", "questions", "",
         "start with questions on (F7 turns them on and off; not remembered): before each step of a line "
         "with a breakpoint, or of line 9 when none is set, the run holds and asks what the step will do, "
         "then judges the answer and keeps score"},
        {"", "trace", "N",
         "write the trace grid of a run from 1 to N to standard output as CSV (RFC 4180), "
         "without a window: the header row, then every row as the grid shows it at the run's end"},
        {"", "results", "N",
         "write the numbers a run from 1 to N finds to standard output, one a line, without a window"},
    };
}

// Words of text in lines of at most width characters, each after indent blanks.
QString Wrapped(const QString &text, int indent, int width)
{
    QString wrapped;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            wrapped += QString(indent, u' ') + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return wrapped + QString(indent, u' ') + line + u'\n';
}

// A two-column entry of the help: the term, then its description from the indent on; a term too
// long for its column gets a line of its own.
QString Entry(const QString &term, const QString &description)
{
    const QString first = QStringLiteral("  ") + term;
    const QString text = Wrapped(description, kHelpIndent, kHelpWidth);
    if (first.size() + 2 > kHelpIndent)
        return first + u'\n' + text;
    return first + text.mid(first.size());
}

QString Refusal(const QString &message)
{
    return kProgram + QStringLiteral(": ") + message;
}

} // namespace

QString HelpText()
{
    QString help = QStringLiteral("Usage: %1 [OPTION]...\n").arg(kProgram);
    help += Wrapped("Shows step by step how a ten-line program finds every number from 1 to n that is divisible by "
                    "all of its digits: the listing with its current line, the trace grid and the numbers found. "
                    "The window's texts are in Slovak.",
                    0, kHelpWidth);
    help += QStringLiteral("\nOptions:\n");
    for (const Option &option : Options()) {
        QString term
            = option.shortName.isEmpty() ? QStringLiteral("    ") : QStringLiteral("-%1, ").arg(option.shortName);
        term += QStringLiteral("--") + option.longName;
        if (!option.valueName.isEmpty())
            term += u' ' + option.valueName;
        help += Entry(term, option.description);
    }
    help += Wrapped("N is read as the number field reads it: decimal digits with an optional sign, or hexadecimal "
                    "digits after $, x or 0x.",
                    0, kHelpWidth);

    help += QStringLiteral("\nKeys in the window:\n");
    for (const CommandTable::Row &row : CommandTable::kRows)
        help += Entry(CommandTable::KeyList(row), QString::fromUtf8(row.english));
    help += Wrapped("The zoom steps are " + Zoom::StepsText() + " %.", 0, kHelpWidth);

    help += QStringLiteral("\nFiles:\n");
    help += Entry("~/.config/cifry/cifry.conf",
                  "the zoom chosen last with the keys, used at the next start unless --zoom is given, "
                  "and whether F6 left the teaching view on, used unless --teaching-view or --classic-view "
                  "is given (in $XDG_CONFIG_HOME/cifry when that is set); nothing else is stored. Anything but a "
                  "regular file there, or a file that cannot be read or written, is ignored with one line on "
                  "standard error");

    help += QStringLiteral("\nExit status:\n");
    help += Entry(QString::number(ExitSuccess), "the window was closed, or the text was written");
    help += Entry(QString::number(ExitFailure), "no display could be opened, or the output could not be written");
    help += Entry(QString::number(ExitUsage), "a bad option or option value");
    return help;
}

QString VersionText()
{
    return QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(CIFRY_VERSION));
}

namespace {

// The value of a numeric option, converted as the number field converts its text.
std::optional<std::int32_t> NumberValue(const QCommandLineParser &parser, const QString &name, QString &error)
{
    const QString text = parser.value(name);
    try {
        return StrToInt(text);
    } catch (const EConvertError &conversion) {
        error = Refusal(QStringLiteral("--%1: %2.").arg(name, conversion.Message()));
        return std::nullopt;
    }
}

CommandLine Refuse(const QString &error)
{
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.error = error;
    return refused;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const Option &option : Options()) {
        QStringList names{option.longName};
        if (!option.shortName.isEmpty())
            names.prepend(option.shortName);
        parser.addOption(QCommandLineOption(names, option.description, option.valueName));
    }
    if (!parser.parse(arguments))
        return Refuse(Refusal(parser.errorText()));
    if (!parser.positionalArguments().isEmpty())
        return Refuse(Refusal(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())));

    CommandLine line;
    if (parser.isSet("help")) {
        line.action = CommandLine::Action::ShowHelp;
        return line;
    }
    if (parser.isSet("version")) {
        line.action = CommandLine::Action::ShowVersion;
        return line;
    }

    QString error;
    if (parser.isSet("number"))
        line.number = parser.value("number");
    if (parser.isSet("speed")) {
        const std::optional<std::int32_t> speed = NumberValue(parser, "speed", error);
        if (!speed)
            return Refuse(error);
        if (*speed < StoredLayout::kFastestSpeed || *speed > StoredLayout::kSlowestSpeed)
            return Refuse(Refusal(QStringLiteral("--speed: '%1' is out of range: the speed is %2 to %3 milliseconds.")
                                      .arg(parser.value("speed"))
                                      .arg(StoredLayout::kFastestSpeed)
                                      .arg(StoredLayout::kSlowestSpeed)));
        line.speed = *speed;
    }
    if (parser.isSet("zoom")) {
        const std::optional<std::int32_t> zoom = NumberValue(parser, "zoom", error);
        if (!zoom)
            return Refuse(error);
        if (!Zoom::IsStep(*zoom))
            return Refuse(
                Refusal(QStringLiteral("--zoom: '%1' is not one of %2.").arg(parser.value("zoom"), Zoom::StepsText())));
        line.zoom = *zoom;
    }
    line.run = parser.isSet("run");
    if (parser.isSet("teaching-view") && parser.isSet("classic-view"))
        return Refuse(Refusal(QStringLiteral("--teaching-view and --classic-view cannot be given together.")));
    if (parser.isSet("teaching-view") || parser.isSet("classic-view"))
        line.teachingView = parser.isSet("teaching-view");
    line.questions = parser.isSet("questions");
    line.fullScreen = parser.isSet("fullscreen");

    for (const QString &textMode : {QStringLiteral("trace"), QStringLiteral("results")}) {
        if (!parser.isSet(textMode))
            continue;
        if (line.action != CommandLine::Action::ShowWindow)
            return Refuse(Refusal(QStringLiteral("--trace and --results cannot be given together.")));
        for (const QString &windowOption :
             {QStringLiteral("number"), QStringLiteral("speed"), QStringLiteral("zoom"), QStringLiteral("run"),
              QStringLiteral("teaching-view"), QStringLiteral("classic-view"), QStringLiteral("questions"),
              QStringLiteral("fullscreen")}) {
            if (parser.isSet(windowOption))
                return Refuse(Refusal(
                    QStringLiteral("--%1 opens no window; --%2 is for the window.").arg(textMode, windowOption)));
        }
        const std::optional<std::int32_t> count = NumberValue(parser, textMode, error);
        if (!count)
            return Refuse(error);
        line.count = *count;
        line.action
            = textMode == QStringLiteral("trace") ? CommandLine::Action::WriteTrace : CommandLine::Action::WriteResults;
    }
    return line;
}
