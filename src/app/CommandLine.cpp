#include "CommandLine.h"

#include "KeyTable.h"
#include "SysUtils.h"
#include "Unit1.h"
#include "Zoom.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <vector>

namespace {

const QString kProgram = QStringLiteral("cifry");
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
             .arg(TForm1::FastestSpeed)
             .arg(TForm1::SlowestSpeed)},
        {"", "zoom", "PERCENT",
         "start at PERCENT of the window's stored size: " + Zoom::StepsText()
             + "; where that does not fit the screen, at the largest step that does"},
        {"", "fullscreen", "",
         "start full screen: the window at the largest size that fits the screen, centred (F11 or Esc "
         "returns to the window)"},
        {"", "run", "", "start the run as soon as the window is shown, as a click on RUN does"},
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
    for (const KeyTable::Key &key : KeyTable::kKeys)
        help += Entry(QString::fromLatin1(key.sequence), QString::fromUtf8(key.english));

    help += QStringLiteral("\nFiles:\n");
    help += Entry("~/.config/cifry/cifry.conf",
                  "the zoom chosen last with the keys, used at the next start unless --zoom is given "
                  "(in $XDG_CONFIG_HOME/cifry when that is set); nothing else is stored");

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
        if (*speed < TForm1::FastestSpeed || *speed > TForm1::SlowestSpeed)
            return Refuse(Refusal(QStringLiteral("--speed: '%1' is out of range: the speed is %2 to %3 milliseconds.")
                                      .arg(parser.value("speed"))
                                      .arg(TForm1::FastestSpeed)
                                      .arg(TForm1::SlowestSpeed)));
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
    line.fullScreen = parser.isSet("fullscreen");

    for (const QString &textMode : {QStringLiteral("trace"), QStringLiteral("results")}) {
        if (!parser.isSet(textMode))
            continue;
        if (line.action != CommandLine::Action::ShowWindow)
            return Refuse(Refusal(QStringLiteral("--trace and --results cannot be given together.")));
        for (const QString &windowOption : {QStringLiteral("number"), QStringLiteral("speed"), QStringLiteral("zoom"),
                                            QStringLiteral("run"), QStringLiteral("fullscreen")}) {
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
