/*
 * Turns the program's arguments into a checked CommandLine and builds the texts for --help and
 * --version. One table of options feeds both the parser and the help, so an entry added there is
 * accepted and described at once, but has an effect only where ParseCommandLine reads it. The
 * checks run in a fixed order and the first complaint ends them: the result is then a refusal that
 * carries its message, and nothing is printed here. Texts are translated at the moment of each
 * call, so the translators must be installed before a call whose wording matters.
 */
#include "CommandLine.h"

#include "CommandTable.h"
#include "LineList.h"
#include "Refusal.h"
#include "StoredLayout.h"
#include "SysUtils.h"
#include "Version.h"
#include "Zoom.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <vector>

namespace {

const QString kProgram = QString::fromLatin1(kProgramName);
// The descriptions are left with 79 - 25 = 54 columns.
constexpr int kHelpWidth = 79;
constexpr int kHelpIndent = 25; // where the descriptions start

// The zoom steps as a sentence says them: "100, 125, ... or 300".
QString ZoomSteps()
{
    // takeLast shortens the list, so the join below leaves out the step that follows "or". It
    // needs a list that is not empty.
    QStringList steps = Zoom::StepNames();
    const QString last = steps.takeLast();
    return QCoreApplication::translate("CommandLine", "%1 or %2").arg(steps.join(QStringLiteral(", ")), last);
}

// One option, as the parser takes it and the help shows it.
struct Option {
    QString shortName; // empty: none
    QString longName;
    QString valueName; // empty: a switch
    QString description;
};

// The table is built anew on each call, because translate answers in the language installed at
// that moment; a static table would keep the language of its first use. The help lists the options
// in this order.
std::vector<Option> Options()
{
    // ParseCommandLine asks for the options by their long names, written there as literals, so a
    // name changed here has to be changed there too. The long names are never translated, while
    // most value names are, since those only stand in the help. An empty value name does more than
    // shorten the help: it makes the option a switch.
    return {
        {"h", "help", "", QCoreApplication::translate("CommandLine", "show this help and exit")},
        {"", "version", "", QCoreApplication::translate("CommandLine", "show the version and exit")},
        {"n", "number", QCoreApplication::translate("CommandLine", "TEXT"),
         QCoreApplication::translate("CommandLine", "start with TEXT in the number field")},
        {"s", "speed", QCoreApplication::translate("CommandLine", "MS"),
         QCoreApplication::translate("CommandLine", "start with the speed slider at MS milliseconds, %1 to %2")
             .arg(StoredLayout::kFastestSpeed)
             .arg(StoredLayout::kSlowestSpeed)},
        {"", "zoom", QCoreApplication::translate("CommandLine", "PERCENT"),
         QCoreApplication::translate("CommandLine",
                                     "start at PERCENT of the window's stored size: %1; where that does "
                                     "not fit the screen, at the largest step that does")
             .arg(ZoomSteps())},
        {"", "fullscreen", "",
         QCoreApplication::translate("CommandLine",
                                     "start full screen: the window at the largest size that fits the screen, "
                                     "centred; with the teaching view laid out for the screen instead, its text "
                                     "readable from the back row (F11 or Esc returns to the window)")},
        {"", "run", "",
         QCoreApplication::translate("CommandLine",
                                     "start the run as soon as the window is shown, as a click on RUN does")},
        {"", "teaching-view", "",
         QCoreApplication::translate("CommandLine",
                                     "start with the teaching view on (F6 turns it on and off): the variables' values, "
                                     "a sentence on what each step did, a grid that follows the step, the listing "
                                     "before the first run, marks that do not rely on colour; not stored")},
        {"", "classic-view", "",
         QCoreApplication::translate("CommandLine",
                                     "start with the teaching view off, the window as it always was; not stored")},
        {"", "questions", "",
         QCoreApplication::translate("CommandLine",
                                     "start with questions on (F7 turns them on and off; not remembered): before each "
                                     "step of a line with a breakpoint, or once a number when none is set, the run "
                                     "holds and asks what the step will do; a first wrong answer gets a hint and a "
                                     "second try; the verdict explains why and stays until Enter; the score counts "
                                     "second tries apart, and the run's end sums the answers up")},
        {"", "level", QCoreApplication::translate("CommandLine", "LEVEL"),
         QCoreApplication::translate("CommandLine",
                                     "the questions' level: 1, each question names the values it is worked out from "
                                     "(the default); 2, harder: it does not, and the learner reads them off the "
                                     "variables and the grid, and with no breakpoint set the sixth number of every "
                                     "seven asks which number is listed next, the seventh for a whole grid row "
                                     "(Shift+F7 switches it)")},
        {"", "exercise", "",
         QCoreApplication::translate("CommandLine",
                                     "start with the trace-table exercise on (F2 turns it and the questions on and "
                                     "off): before each step that writes a grid cell the learner types its "
                                     "value (i, cifra, poccif, pocdel), and where the program branches (lines 3, 8 "
                                     "and 9) picks the line next; a cell missed twice is written by the program and "
                                     "marked")},
        {"", "breakpoints", QCoreApplication::translate("CommandLine", "LINES"),
         QCoreApplication::translate("CommandLine",
                                     "start with breakpoints on these listing lines, 1 to 10, separated by "
                                     "commas (7,9); a click on a line or F5 sets and clears them")},
        {"", "lesson", QCoreApplication::translate("CommandLine", "FILE"),
         QCoreApplication::translate(
             "CommandLine",
             "start with the lesson in FILE (Ctrl+Shift+O opens one, Ctrl+Shift+L saves one): "
             "the number, the speed, the breakpoints, the view, the questions, their level, "
             "the exercise and the language; an option given beside it wins over the file's value. A file that "
             "cannot be read, or is no lesson, changes nothing and is told in a box naming "
             "the line")},
        {"", "language", QCoreApplication::translate("CommandLine", "LANGUAGE"),
         QCoreApplication::translate("CommandLine",
                                     "the language of the window and of these texts: sk (Slovak), cs (Czech) "
                                     "or en (English)")},
        {"", "trace", "N",
         QCoreApplication::translate("CommandLine",
                                     "write the trace grid of a run from 1 to N to standard output as CSV (RFC "
                                     "4180), without a window: the header row, then every row as the grid shows it "
                                     "at the run's end")},
        {"", "results", "N",
         QCoreApplication::translate(
             "CommandLine",
             "write the numbers a run from 1 to N finds to standard output, one a line, without a window")},
    };
}

// Qt's catalogues do not translate its parser's messages; the program's own do.
[[maybe_unused]] const char *const kParserMessages[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// Words of text in lines of at most width characters, each after indent blanks.
QString Wrapped(const QString &text, int indent, int width)
{
    // Fills each line with as many words as fit. A word is never broken, so one longer than the
    // room gets a line of its own and runs past the width.
    QString wrapped;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. With indent 25 and width 79, a line of 48 characters
        // still takes a word of 5 (25 + 48 + 1 + 5 = 79), while a word of 6 starts the next line.
        // The test for an empty line keeps a long first word from producing a blank line before
        // it.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            wrapped += QString(indent, u' ') + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The last line is still pending when the words run out, so it is added here. The result
    // therefore ends with a line break in every case, and callers add none.
    return wrapped + QString(indent, u' ') + line + u'\n';
}

// A two-column entry of the help: the term, then its description from the indent on; a term too
// long for its column gets a line of its own.
QString Entry(const QString &term, const QString &description)
{
    const QString first = QStringLiteral("  ") + term;
    const QString text = Wrapped(description, kHelpIndent, kHelpWidth);
    // At least two blanks must part the term from its description: a term of 23 characters with
    // its margin still shares the line, one of 24 does not.
    if (first.size() + 2 > kHelpIndent)
        return first + u'\n' + text;
    // The wrapped text starts with 25 blanks, and the term takes the place of as many of them as
    // it is long. "  -h, --help" has 12 characters, so 13 blanks remain and the description still
    // starts at the indent.
    return first + text.mid(first.size());
}

} // namespace

// The parameter decides only which texts the key table shows. Everything else follows the
// translators installed, so the caller has to pass the language that matches them, or the help
// mixes two languages.
QString HelpText(Language language)
{
    QString help = QCoreApplication::translate("CommandLine", "Usage: %1 [OPTION]...").arg(kProgram) + u'\n';
    help += Wrapped(QCoreApplication::translate("CommandLine",
                                                "Shows step by step how a ten-line program finds every number from "
                                                "1 to n that is divisible by all of its digits: the listing with its "
                                                "current line, the trace grid and the numbers found."),
                    0, kHelpWidth);
    help += u'\n' + QCoreApplication::translate("CommandLine", "Options:") + u'\n';
    for (const Option &option : Options()) {
        // Four blanks stand where "-h, " would, so the long names line up in one column whether or
        // not there is a short one.
        QString term
            = option.shortName.isEmpty() ? QStringLiteral("    ") : QStringLiteral("-%1, ").arg(option.shortName);
        term += QStringLiteral("--") + option.longName;
        if (!option.valueName.isEmpty())
            term += u' ' + option.valueName;
        // The value name counts towards the term's length: "--breakpoints LINES" comes to 25
        // characters with its margin, so its description starts on the line below, while "--speed
        // MS" comes to 16 and shares its line.
        help += Entry(term, option.description);
    }
    // The same holds for MS and PERCENT, as NumberValue converts the values of all four options.
    // Indent 0 makes this a paragraph over the full width, not an entry.
    help += Wrapped(QCoreApplication::translate("CommandLine",
                                                "N is read as the number field reads it: decimal digits with an "
                                                "optional sign, or hexadecimal digits after $, x or 0x."),
                    0, kHelpWidth);
    help += Wrapped(QCoreApplication::translate(
                        "CommandLine",
                        "The language is the first of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) "
                        "that the program speaks, unless --language is given; when it speaks none of them, the "
                        "window is in Slovak and the command line in English."),
                    0, kHelpWidth);

    help += u'\n' + QCoreApplication::translate("CommandLine", "Keys in the window:") + u'\n';
    // The longer English texts were written for this help and the manual page; the other languages
    // have the help box's.
    for (const CommandTable::Row &row : CommandTable::kRows) {
        // The English text stands in the table itself and needs no lookup. The other languages
        // look up the shorter label in the table's own translation context, and translate returns
        // the label unchanged where it finds no translation.
        help += Entry(CommandTable::KeyList(row),
                      language == Language::English ? QString::fromUtf8(row.english)
                                                    : QCoreApplication::translate("CommandTable", row.label));
    }
    // arg replaces only a % followed by a digit, so the lone % after the steps stays in the text
    // as a percent sign.
    help += Wrapped(QCoreApplication::translate("CommandLine", "The zoom steps are %1 %.").arg(ZoomSteps()), 0,
                    kHelpWidth);
    // The key's name comes from the command table, so this sentence follows the table when the key
    // changes.
    help += Wrapped(QCoreApplication::translate(
                        "CommandLine",
                        "A screen reader hears the run without the focus moving: in the teaching view the sentence "
                        "on a step at every hold (F8, Shift+F8, a breakpoint, PAUSE, the run's end) and, at a speed "
                        "of 1000 or more, at every step; every question, hint and verdict as it appears. %1 says "
                        "the state again.")
                        .arg(CommandTable::KeyName(Command::Reread)),
                    0, kHelpWidth);
    help += Wrapped(QCoreApplication::translate(
                        "CommandLine",
                        "Tab reaches every part of the window: the number field, the buttons, the slider, the "
                        "listing, the variables, the grid and the list. On the listing Up and Down (Home, End) move "
                        "along its lines and Space does what a click on the line does: its breakpoint on or off, "
                        "or the answer to a \"which line next\" question."),
                    0, kHelpWidth);

    help += u'\n' + QCoreApplication::translate("CommandLine", "Files:") + u'\n';
    // The path is too long for the term column, so Entry puts it on a line of its own; the same
    // happens to the web page's path below, which misses the limit by one character.
    help += Entry("~/.config/cifry/cifry.conf",
                  QCoreApplication::translate(
                      "CommandLine",
                      "the zoom chosen last with the keys, used at the next start unless --zoom is given, and whether "
                      "F6 left the teaching view on, used unless --teaching-view or --classic-view is given (in "
                      "$XDG_CONFIG_HOME/cifry when that is an absolute path; when neither it nor HOME is one, nothing "
                      "is stored); nothing else is stored. Only a regular file there, or a symbolic link to this "
                      "program's settings, is read and replaced; anything else, or a file that cannot be read or "
                      "written, is ignored with one line on standard error"));

    help += Entry("share/cifry/cifry.html",
                  QCoreApplication::translate(
                      "CommandLine",
                      "the web page installed with the program (beside it, or in /usr/share/cifry): Ctrl+Shift+E saves "
                      "the lesson as a copy of it, one file that any browser opens offline and that starts with the "
                      "window's number, speed, breakpoints, view, questions and language; the environment variable "
                      "CIFRY_WEB_PAGE names another"));

    help += u'\n' + QCoreApplication::translate("CommandLine", "Exit status:") + u'\n';
    // The numbers are taken from ExitStatus, so the help cannot drift from the values in the enum;
    // the sentences beside them have to be kept in step by hand.
    help += Entry(QString::number(ExitSuccess),
                  QCoreApplication::translate("CommandLine", "the window was closed, or the text was written"));
    help += Entry(
        QString::number(ExitFailure),
        QCoreApplication::translate("CommandLine", "no display could be opened, or the output could not be written"));
    help += Entry(QString::number(ExitUsage),
                  QCoreApplication::translate("CommandLine", "a bad option or option value"));
    return help;
}

QString VersionText()
{
    // CIFRY_VERSION must expand to a string literal, because QStringLiteral works on it at compile
    // time. The line break is part of the text, so whoever writes it out adds none.
    return QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(CIFRY_VERSION));
}

namespace {

// The value of a numeric option, converted as the number field converts its text.
std::optional<std::int32_t> NumberValue(const QCommandLineParser &parser, const QString &name, QString &error)
{
    // When an option is given more than once, value returns the last one: --speed 5 --speed 9 is
    // read as 9.
    const QString text = parser.value(name);
    try {
        return StrToInt(text);
    } catch (const EConvertError &conversion) {
        // error is written only on failure, together with the empty result. It is already a
        // finished line, so callers pass it to refuse as it is and do not wrap it again.
        error = Refusal::Line(QStringLiteral("--%1: %2.").arg(name, conversion.Message()));
        return std::nullopt;
    }
}

// The parser's error, with the names of unknown options shown as any value from outside is: the
// parser quotes them as they were given, line breaks and escape sequences too. Its other errors
// name only options the program knows; unknown options are told first, as the parser does.
QString ParserError(const QCommandLineParser &parser)
{
    // Unknown options are looked for before errorText is used, because errorText would repeat
    // their names raw. Every name goes through Refusal::Value instead, in the singular and in the
    // plural message alike.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    if (unknown.size() == 1)
        return QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
            .arg(Refusal::Value(unknown.first()));
    QStringList shown;
    for (const QString &name : unknown)
        shown << Refusal::Value(name);
    // Context and wording must match the entries of kParserMessages character for character: those
    // mark the texts for the translators, and a lookup with a changed text would find no
    // translation.
    return QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.")
        .arg(shown.join(QStringLiteral(", ")));
}

CommandLine Refuse(const QString &error, std::optional<Language> language = std::nullopt)
{
    // Starts from a fresh CommandLine, so nothing read before the error gets through: besides the
    // action, the language and the message, every field has its default.
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.language = language;
    refused.error = error;
    return refused;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Letters after a single dash are short options run together, and an option that takes a value
    // takes the rest: -n12 is -n with the value 12, not an option named n12.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // A stray word does not end the options: in "5 --run" the switch is still recognised, and the
    // 5 is then refused as an unexpected argument.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const Option &option : Options()) {
        QStringList names{option.longName};
        if (!option.shortName.isEmpty())
            names.prepend(option.shortName);
        // With an empty value name the option takes no value, and one given all the same, as in
        // --run=1, makes the parse fail.
        parser.addOption(QCommandLineOption(names, option.description, option.valueName));
    }
    // parse only reports a failure, where process would print the message and end the program
    // itself. What it did recognise can still be asked for after a failure, which the language
    // check below relies on.
    const bool parsed = parser.parse(arguments);
    // The language is read first, so the other refusals can be told in it.
    std::optional<Language> language;
    if (parser.isSet("language")) {
        // An unknown language is refused without one, so the caller gets an empty language and the
        // message is in whatever is installed. When the option is absent, language stays empty
        // too, which lets the caller tell "not given" from a choice.
        language = LanguageNamed(parser.value("language"));
        if (!language)
            return Refuse(
                Refusal::Line(QCoreApplication::translate("CommandLine", "--language: '%1' is not sk, cs or en.")
                                  .arg(Refusal::Value(parser.value("language")))));
    }
    // From here on every refusal carries the language found above.
    const auto refuse = [&language](const QString &error) { return Refuse(error, language); };
    // This comes before --help and --version, so a mistyped option beside --help is refused and no
    // help is shown.
    if (!parsed)
        return refuse(Refusal::Line(ParserError(parser)));
    // The program takes no plain arguments. Only the first is named, however many there are.
    if (!parser.positionalArguments().isEmpty())
        return refuse(Refusal::Line(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                                        .arg(Refusal::Value(parser.positionalArguments().first()))));

    CommandLine line;
    line.language = language;
    // Help and version return before any value is checked, so --help --speed abc shows the help
    // and no complaint about the speed. With both given, the help wins.
    if (parser.isSet("help")) {
        line.action = CommandLine::Action::ShowHelp;
        return line;
    }
    if (parser.isSet("version")) {
        line.action = CommandLine::Action::ShowVersion;
        return line;
    }

    QString error;
    // The text is kept as typed and not converted, so --number accepts what the numeric options
    // below would refuse.
    if (parser.isSet("number"))
        line.number = parser.value("number");
    if (parser.isSet("speed")) {
        const std::optional<std::int32_t> speed = NumberValue(parser, "speed", error);
        if (!speed)
            return refuse(error);
        // Both ends belong to the range. A speed outside it is refused, not moved to the nearest
        // end.
        if (*speed < StoredLayout::kFastestSpeed || *speed > StoredLayout::kSlowestSpeed)
            return refuse(Refusal::Line(QCoreApplication::translate("CommandLine",
                                                                    "--speed: '%1' is out of range: the speed is %2 "
                                                                    "to %3 milliseconds.")
                                            .arg(Refusal::Value(parser.value("speed")),
                                                 QString::number(StoredLayout::kFastestSpeed),
                                                 QString::number(StoredLayout::kSlowestSpeed))));
        line.speed = *speed;
    }
    if (parser.isSet("zoom")) {
        const std::optional<std::int32_t> zoom = NumberValue(parser, "zoom", error);
        if (!zoom)
            return refuse(error);
        // Only the listed steps pass; a value between two of them is not rounded. The message
        // shows the text as it was typed, not the converted number.
        if (!Zoom::IsStep(*zoom))
            return refuse(Refusal::Line(QCoreApplication::translate("CommandLine", "--zoom: '%1' is not one of %2.")
                                            .arg(Refusal::Value(parser.value("zoom")), ZoomSteps())));
        line.zoom = *zoom;
    }
    line.run = parser.isSet("run");
    // The pair has to be refused before the assignment below, which looks at one switch only and
    // would let the teaching view win.
    if (parser.isSet("teaching-view") && parser.isSet("classic-view"))
        return refuse(Refusal::Line(QCoreApplication::translate(
            "CommandLine", "--teaching-view and --classic-view cannot be given together.")));
    // Three states are kept: on, off, and empty when neither switch is given, so that the caller
    // can fall back on another source for the view.
    if (parser.isSet("teaching-view") || parser.isSet("classic-view"))
        line.teachingView = parser.isSet("teaching-view");
    line.questions = parser.isSet("questions");
    line.exercise = parser.isSet("exercise");
    if (parser.isSet("level")) {
        const QString level = parser.value("level");
        // The level is compared as text, not converted, so forms that a numeric option might
        // accept, such as 01 or +1, are refused here.
        if (level != QStringLiteral("1") && level != QStringLiteral("2"))
            return refuse(Refusal::Line(
                QCoreApplication::translate("CommandLine", "--level: '%1' is not 1 or 2.").arg(Refusal::Value(level))));
        line.level = level == QStringLiteral("2") ? QuestionLevel::Harder : QuestionLevel::Basic;
    }
    // Only the name is kept; the file is not opened here, so a name that leads nowhere is not
    // refused as a bad option. The options given beside it stay in their own fields.
    if (parser.isSet("lesson"))
        line.lessonFile = parser.value("lesson");
    if (parser.isSet("breakpoints")) {
        // An empty result means the list could not be read, and the whole option is refused; no
        // part of a faulty list is kept.
        line.breakpoints = ReadLineList(parser.value("breakpoints").toStdString());
        if (!line.breakpoints)
            return refuse(Refusal::Line(QCoreApplication::translate("CommandLine",
                                                                    "--breakpoints: '%1' is not a list of lines 1 "
                                                                    "to 10 separated by commas, such as 7,9.")
                                            .arg(Refusal::Value(parser.value("breakpoints")))));
    }
    line.fullScreen = parser.isSet("fullscreen");

    // The text modes come last, so a bad value of a window option is told before the complaint
    // that the option does not belong here: --trace 5 --speed abc is refused for abc.
    for (const QString &textMode : {QStringLiteral("trace"), QStringLiteral("results")}) {
        if (!parser.isSet(textMode))
            continue;
        // The action is still ShowWindow unless the pass for --trace has changed it, so this can
        // only hold in the pass for --results. A bad value for --trace is therefore told before
        // the clash of the two.
        if (line.action != CommandLine::Action::ShowWindow)
            return refuse(Refusal::Line(
                QCoreApplication::translate("CommandLine", "--trace and --results cannot be given together.")));
        // An option that only makes sense with a window has to be named here too, or it would be
        // accepted beside --trace and silently do nothing. --language is left out on purpose of
        // the rule: it applies to messages without a window as well. The order of this list
        // decides which option is named when several are given: --trace 5 --zoom 100 --speed 10
        // names --speed.
        for (const QString &windowOption :
             {QStringLiteral("number"), QStringLiteral("speed"), QStringLiteral("zoom"), QStringLiteral("run"),
              QStringLiteral("teaching-view"), QStringLiteral("classic-view"), QStringLiteral("questions"),
              QStringLiteral("level"), QStringLiteral("exercise"), QStringLiteral("breakpoints"),
              QStringLiteral("lesson"), QStringLiteral("fullscreen")}) {
            if (parser.isSet(windowOption))
                return refuse(Refusal::Line(
                    QCoreApplication::translate("CommandLine", "--%1 opens no window; --%2 is for the window.")
                        .arg(textMode, windowOption)));
        }
        // Any number that converts is accepted: 0 and negative counts are passed on as they are,
        // with no range check like that for --speed.
        const std::optional<std::int32_t> count = NumberValue(parser, textMode, error);
        if (!count)
            return refuse(error);
        line.count = *count;
        // Setting the action here also arms the check at the top of the loop for the second pass.
        line.action
            = textMode == QStringLiteral("trace") ? CommandLine::Action::WriteTrace : CommandLine::Action::WriteResults;
    }
    // Without --trace or --results the action is still ShowWindow, the default, and count stays 0.
    return line;
}
