/*
 * Feeds whole argument lists to ParseCommandLine and compares the CommandLine that comes back with
 * what is expected. Most tests come in pairs: Qt Test calls the slot ending in _data to fill a
 * table, then the slot of the same name once per row, and QFETCH reads the columns by name, so
 * names and types have to agree in both. Accepted lines are checked through the action and the
 * fields the options fill, refused ones through the exact text of the error. The last test holds
 * the help text against the command table and the zoom steps.
 */
#include "CommandLine.h"
#include "CommandTable.h"
#include "LineList.h"

#include "Zoom.h"

#include <QTest>

#include <algorithm>

// Table columns keep their values by meta-type, and this declares Action as one, for the "action"
// columns below. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CommandLine::Action)

using Action = CommandLine::Action;

// Builds the list as a program receives it, with the program's name first: "--zoom 200 --run"
// becomes cifry, --zoom, 200, --run, and an empty string leaves only cifry. Empty parts are
// dropped and each space splits, so a row cannot pass an empty argument or one with a space in it;
// an empty value has to be written as "--number=".
static CommandLine Parse(const QString &arguments)
{
    return ParseCommandLine(QStringList{QStringLiteral("cifry")} + arguments.split(u' ', Qt::SkipEmptyParts));
}

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot renamed without its _data partner loses its table, and its QFETCH then fails.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void noOptionsShowTheWindowAsAlways();
    void windowOptions_data();
    void windowOptions();
    void textModes_data();
    void textModes();
    void helpAndVersion_data();
    void helpAndVersion();
    void refusals_data();
    void refusals();
    void refusalsShowOutsideValuesOnOneLine_data();
    void refusalsShowOutsideValuesOnOneLine();
    void teachingViewOptions_data();
    void teachingViewOptions();
    void fullScreenWithTheOtherWindowOptions();
    void levelOption_data();
    void levelOption();
    void breakpointsOption_data();
    void breakpointsOption();
    void helpNamesEveryOptionKeyFileAndStatus();
};

void TestCommandLine::noOptionsShowTheWindowAsAlways()
{
    const CommandLine line = Parse(QString());
    QCOMPARE(line.action, Action::ShowWindow);
    QVERIFY(!line.number);
    QVERIFY(!line.speed);
    QVERIFY(!line.zoom);
    QVERIFY(!line.run);
    // True only when neither view was asked for. After --classic-view the optional holds false but
    // is not empty, so this check would fail.
    QVERIFY(!line.teachingView);
    QVERIFY(!line.questions);
    QVERIFY(!line.fullScreen);
}

// Folds three states into one int: -1 when the optional is empty, 1 for the teaching view, 0 for
// the classic one.
void TestCommandLine::teachingViewOptions_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("teachingView"); // -1: neither option
    QTest::newRow("neither") << "--run" << -1;
    QTest::newRow("--teaching-view") << "--teaching-view" << 1;
    QTest::newRow("--classic-view") << "--classic-view --zoom 200" << 0;
}

void TestCommandLine::teachingViewOptions()
{
    QFETCH(QString, arguments);
    QFETCH(int, teachingView);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, Action::ShowWindow);
    // The optional is tested before it is read, since reading an empty one is undefined.
    QCOMPARE(line.teachingView ? int(*line.teachingView) : -1, teachingView);
}

// A switch standing between an option with a value and another switch must disturb neither: zoom
// keeps its 200 and run is still seen.
void TestCommandLine::fullScreenWithTheOtherWindowOptions()
{
    const CommandLine line = Parse(QStringLiteral("--zoom 200 --fullscreen --run"));
    QCOMPARE(line.action, Action::ShowWindow);
    QVERIFY(line.fullScreen);
    QCOMPARE(line.zoom.value_or(-1), 200);
    QVERIFY(line.run);
}

// Lists are compared as text, which needs two different marks: "-" when the option is absent, and
// an empty string when it is given with an empty list.
void TestCommandLine::breakpointsOption_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("breakpoints"); // "-" for none given
    QTest::newRow("not given") << "--run" << "-";
    QTest::newRow("two lines") << "--breakpoints 7,9" << "7,9";
    QTest::newRow("in any order, once each") << "--breakpoints=9,7,9" << "7,9";
    QTest::newRow("the first and the last line") << "--breakpoints 10,1" << "1,10";
    QTest::newRow("one line") << "--breakpoints 5" << "5";
    // An empty value is accepted and sets the optional to an empty list; the single-number options
    // refuse an empty value instead.
    QTest::newRow("empty: none") << "--breakpoints=" << "";
    QTest::newRow("with the other window options") << "--questions --breakpoints 3 --run" << "3";
    QTest::newRow("beside a lesson") << "--lesson 6b.cifry --breakpoints 3" << "3";
}

// 0 can stand for "not given" because the parser accepts only 1 and 2 as levels.
void TestCommandLine::levelOption_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("level"); // 0 for none given
    QTest::newRow("not given") << "--questions" << 0;
    QTest::newRow("harder") << "--questions --level 2" << 2;
    QTest::newRow("basic, as an equals sign gives it") << "--level=1" << 1;
}

void TestCommandLine::levelOption()
{
    QFETCH(QString, arguments);
    QFETCH(int, level);
    const CommandLine line = Parse(arguments);
    // Compared before the level, so that a refused line fails with its own message and not with a
    // bare 0.
    QCOMPARE(line.error, QString());
    QCOMPARE(line.level ? int(*line.level) : 0, level);
}

void TestCommandLine::breakpointsOption()
{
    QFETCH(QString, arguments);
    QFETCH(QString, breakpoints);
    const CommandLine line = Parse(arguments);
    QCOMPARE(line.error, QString());
    QCOMPARE(line.action, Action::ShowWindow);
    // LineListText turns the parsed list back into text, so the row's expected value must be in
    // the normal form: ascending, commas only, no spaces.
    QCOMPARE(line.breakpoints ? QString::fromStdString(LineListText(*line.breakpoints)) : QStringLiteral("-"),
             breakpoints);
    // The expected lesson is worked out from the arguments, not kept in a column. A new row with
    // --lesson therefore has to name 6b.cifry, or this line must change with it.
    QCOMPARE(line.lessonFile.value_or(QStringLiteral("-")),
             arguments.contains(QStringLiteral("--lesson")) ? QStringLiteral("6b.cifry") : QStringLiteral("-"));
}

// The marks for "none" lie outside what the options accept: speed starts at 0, so 0 could not
// serve, and -1 is no zoom step. The number is free text, so a row cannot use "-" as a real number
// here.
void TestCommandLine::windowOptions_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("number"); // "-" for none
    QTest::addColumn<int>("speed");      // -1 for none
    QTest::addColumn<int>("zoom");       // -1 for none
    QTest::addColumn<bool>("run");
    QTest::addColumn<bool>("questions");

    QTest::newRow("--number") << "--number 30" << "30" << -1 << -1 << false << false;
    QTest::newRow("-n") << "-n 30" << "30" << -1 << -1 << false << false;
    // The number stays the text that was typed: 0x1F is expected back as 0x1F, not as 31.
    QTest::newRow("--number=") << "--number=0x1F" << "0x1F" << -1 << -1 << false << false;
    // Everything after -n is its value, so this is the number abc and not the switches a, b and c.
    QTest::newRow("-n joined") << "-nabc" << "abc" << -1 << -1 << false << false;
    QTest::newRow("any text, converted only at RUN") << "--number=12a" << "12a" << -1 << -1 << false << false;
    QTest::newRow("empty text") << "--number=" << "" << -1 << -1 << false << false;
    QTest::newRow("--speed") << "--speed 250" << "-" << 250 << -1 << false << false;
    QTest::newRow("-s joined, the fastest") << "-s0" << "-" << 0 << -1 << false << false;
    QTest::newRow("--speed=, the slowest") << "--speed=3000" << "-" << 3000 << -1 << false << false;
    // The dollar sign marks hexadecimal: $64 is 6 * 16 + 4 = 100.
    QTest::newRow("speed in hexadecimal, as StrToInt reads it") << "--speed $64" << "-" << 100 << -1 << false << false;
    QTest::newRow("--zoom, every step") << "--zoom 175" << "-" << -1 << 175 << false << false;
    QTest::newRow("--zoom 100") << "--zoom=100" << "-" << -1 << 100 << false << false;
    QTest::newRow("--run") << "--run" << "-" << -1 << -1 << true << false;
    QTest::newRow("all, in any order") << "--run --zoom 300 -s 0 --number 30" << "30" << 0 << 300 << true << false;
    QTest::newRow("--questions") << "--questions" << "-" << -1 << -1 << false << true;
    QTest::newRow("--questions with --run") << "--run --questions -n 24" << "24" << -1 << -1 << true << true;
    // The second -s replaces the first, without an error: the speed ends as 2.
    QTest::newRow("the last of a repeated option wins") << "-s 1 -s 2" << "-" << 2 << -1 << false << false;
}

void TestCommandLine::windowOptions()
{
    QFETCH(QString, arguments);
    QFETCH(QString, number);
    QFETCH(int, speed);
    QFETCH(int, zoom);
    QFETCH(bool, run);
    QFETCH(bool, questions);

    const CommandLine line = Parse(arguments);
    // QCOMPARE leaves the test at the first mismatch, so checking the error first makes a wrongly
    // refused line show the parser's message.
    QCOMPARE(line.error, QString());
    QCOMPARE(line.action, Action::ShowWindow);
    QCOMPARE(line.number.value_or(QStringLiteral("-")), number);
    // value_or gives an absent option the table's mark for none, so one comparison covers both
    // "not given" and the value.
    QCOMPARE(line.speed.value_or(-1), speed);
    QCOMPARE(line.zoom.value_or(-1), zoom);
    QCOMPARE(line.run, run);
    QCOMPARE(line.questions, questions);
}

// N goes through the same kinds of integer text as the speed: 0x18 is 1 * 16 + 8 = 24, and a plus
// sign is allowed.
void TestCommandLine::textModes_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("count");

    QTest::newRow("--trace") << "--trace 24" << Action::WriteTrace << 24;
    QTest::newRow("--trace=") << "--trace=100" << Action::WriteTrace << 100;
    QTest::newRow("--results") << "--results 1000" << Action::WriteResults << 1000;
    QTest::newRow("hexadecimal N") << "--results 0x18" << Action::WriteResults << 24;
    QTest::newRow("N with a sign") << "--trace +7" << Action::WriteTrace << 7;
    // The -5 after the space is taken as the value of --trace, not as an option named 5, and count
    // keeps its sign.
    QTest::newRow("a negative N is a run of nothing") << "--trace -5" << Action::WriteTrace << -5;
    QTest::newRow("N zero") << "--results 0" << Action::WriteResults << 0;
    // 2147483647 is the largest 32-bit signed integer, so count has to hold it without overflow.
    QTest::newRow("the largest N") << "--results 2147483647" << Action::WriteResults << 2147483647;
}

void TestCommandLine::textModes()
{
    QFETCH(QString, arguments);
    QFETCH(Action, action);
    QFETCH(int, count);

    const CommandLine line = Parse(arguments);
    QCOMPARE(line.error, QString());
    QCOMPARE(line.action, action);
    QCOMPARE(line.count, count);
}

// Help is decided before the other options are judged. Speed 5000 is above the limit of 3000 and
// would be refused alone, yet with --help the action is ShowHelp.
void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<Action>("action");
    QTest::newRow("--help") << "--help" << Action::ShowHelp;
    QTest::newRow("-h") << "-h" << Action::ShowHelp;
    QTest::newRow("--help wins over other options") << "--trace 5 --help" << Action::ShowHelp;
    QTest::newRow("--help even with a bad value") << "--speed 5000 --help" << Action::ShowHelp;
    QTest::newRow("--version") << "--version" << Action::ShowVersion;
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QString, arguments);
    QFETCH(Action, action);
    QCOMPARE(Parse(arguments).action, action);
    // Does not depend on the row. The text ends with its own line break, so a caller that prints
    // it need not add one.
    QCOMPARE(VersionText(), QStringLiteral("cifry 1.0\n"));
}

// Each row gives the complete message, so a change of wording in the parser has to be made here
// too. Options are named by their long form even when the short one was typed: -s -1 is reported
// as --speed and -n 3 as --number.
void TestCommandLine::refusals_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("speed above the range") << "--speed 5000" << "cifry: --speed: '5000' is out of range: the speed is 0 to 3000 milliseconds.";
    QTest::newRow("speed below the range") << "-s -1" << "cifry: --speed: '-1' is out of range: the speed is 0 to 3000 milliseconds.";
    QTest::newRow("speed not a number") << "--speed x" << "cifry: --speed: 'x' is not a valid integer value.";
    // 99999999999 is above 2147483647, so it fails as a number before the range 0 to 3000 is
    // considered, and gets the same message as 'x'.
    QTest::newRow("speed too large for 32 bits") << "--speed=99999999999" << "cifry: --speed: '99999999999' is not a valid integer value.";
    // 90 is a valid integer, so it passes the conversion and is refused for not being in the list
    // of steps; 150% below fails already at the conversion.
    QTest::newRow("zoom not a step") << "--zoom 90" << "cifry: --zoom: '90' is not one of 100, 125, 150, 175, 200, 250 or 300.";
    QTest::newRow("zoom between steps") << "--zoom=110" << "cifry: --zoom: '110' is not one of 100, 125, 150, 175, 200, 250 or 300.";
    QTest::newRow("zoom with a percent sign") << "--zoom 150%" << "cifry: --zoom: '150%' is not a valid integer value.";
    QTest::newRow("trace N not a number") << "--trace 12a" << "cifry: --trace: '12a' is not a valid integer value.";
    QTest::newRow("results N empty") << "--results=" << "cifry: --results: '' is not a valid integer value.";
    QTest::newRow("unknown long option") << "--foo" << "cifry: Unknown option 'foo'.";
    QTest::newRow("unknown short option") << "-x" << "cifry: Unknown option 'x'.";
    QTest::newRow("a value for a switch") << "--run=yes" << "cifry: Unexpected value after '--run'.";
    QTest::newRow("a missing value") << "--speed" << "cifry: Missing value after '--speed'.";
    QTest::newRow("an argument that is no option") << "30" << "cifry: Unexpected argument '30'.";
    QTest::newRow("both text modes") << "--trace 5 --results 5" << "cifry: --trace and --results cannot be given together.";
    QTest::newRow("a text mode and --questions")
        << "--trace 5 --questions" << "cifry: --trace opens no window; --questions is for the window.";
    QTest::newRow("a text mode and --run") << "--results 5 --run" << "cifry: --results opens no window; --run is for the window.";
    QTest::newRow("a text mode and --number") << "--trace 5 -n 3" << "cifry: --trace opens no window; --number is for the window.";
    // The text mode is named first in the message even when the window option came first on the
    // line.
    QTest::newRow("a text mode and --zoom") << "--zoom 150 --trace 5" << "cifry: --trace opens no window; --zoom is for the window.";
    QTest::newRow("both views") << "--teaching-view --classic-view" << "cifry: --teaching-view and --classic-view cannot be given together.";
    QTest::newRow("a text mode and a view") << "--results 5 --teaching-view" << "cifry: --results opens no window; --teaching-view is for the window.";
    // Levels have a single message: a wrong number and a word are refused in the same way, unlike
    // the speed, which has one message for each.
    QTest::newRow("level 3") << "--level 3" << "cifry: --level: '3' is not 1 or 2.";
    QTest::newRow("level in words") << "--level=harder" << "cifry: --level: 'harder' is not 1 or 2.";
    QTest::newRow("level with no value") << "--level" << "cifry: Missing value after '--level'.";
    QTest::newRow("breakpoint line 0") << "--breakpoints 0" << "cifry: --breakpoints: '0' is not a list of lines 1 to 10 separated by commas, such as 7,9.";
    // One bad line refuses the whole list: 7 is in range, but 7,11 is quoted in full and nothing
    // of it is kept.
    QTest::newRow("breakpoint line 11") << "--breakpoints 7,11" << "cifry: --breakpoints: '7,11' is not a list of lines 1 to 10 separated by commas, such as 7,9.";
    QTest::newRow("breakpoints with an empty item") << "--breakpoints 7,,9" << "cifry: --breakpoints: '7,,9' is not a list of lines 1 to 10 separated by commas, such as 7,9.";
    QTest::newRow("breakpoints with a trailing comma") << "--breakpoints 7," << "cifry: --breakpoints: '7,' is not a list of lines 1 to 10 separated by commas, such as 7,9.";
    // Stricter than the integer options: --trace +7 is accepted as 7, while a breakpoint takes
    // neither a sign nor a leading zero.
    QTest::newRow("breakpoints with a sign") << "--breakpoints +7" << "cifry: --breakpoints: '+7' is not a list of lines 1 to 10 separated by commas, such as 7,9.";
    QTest::newRow("breakpoints with a leading zero") << "--breakpoints 07" << "cifry: --breakpoints: '07' is not a list of lines 1 to 10 separated by commas, such as 7,9.";
    QTest::newRow("breakpoints separated by semicolons") << "--breakpoints 7;9" << "cifry: --breakpoints: '7;9' is not a list of lines 1 to 10 separated by commas, such as 7,9.";
    // U+0667 is the Arabic-Indic digit seven, which a general "is it a digit" test would let
    // through. The message wraps it in the isolate marks U+2068 and U+2069, so that right-to-left
    // text cannot reorder the rest of the line.
    QTest::newRow("breakpoints in another script's digits") << "--breakpoints \u0667" << "cifry: --breakpoints: '\u2068\u0667\u2069' is not a list of lines 1 to 10 separated by commas, such as 7,9.";
    QTest::newRow("a text mode and --lesson") << "--results 5 --lesson 6b.cifry"
                                              << "cifry: --results opens no window; --lesson is for the window.";
    QTest::newRow("--lesson without its file") << "--lesson" << "cifry: Missing value after '--lesson'.";
    QTest::newRow("a text mode and --breakpoints") << "--trace 5 --breakpoints 7"
                                                   << "cifry: --trace opens no window; --breakpoints is for the window.";
    QTest::newRow("a text mode and --fullscreen") << "--results 5 --fullscreen"
                                                  << "cifry: --results opens no window; --fullscreen is for the window.";
}

// One line for standard error, naming the option and its value.
void TestCommandLine::refusals()
{
    QFETCH(QString, arguments);
    QFETCH(QString, error);

    const CommandLine line = Parse(arguments);
    QCOMPARE(line.action, Action::Refuse);
    QCOMPARE(line.error, error);
    // Guards the table as well: an expected text with a line break in it could match above, but
    // would still fail here.
    QVERIFY(!line.error.contains(u'\n'));
}

// Rows hold finished argument lists, one element per argument, so nothing is split on the way to
// the parser. Control characters are expected as \x and two hexadecimal digits.
void TestCommandLine::refusalsShowOutsideValuesOnOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    const QString longValue(120000, u'7');
    // The cut form keeps 40 characters from the start and 39 from the end, which makes 80 with the
    // ellipsis between them.
    const QString cut = QString(40, u'7') + QChar(0x2026) + QString(39, u'7');
    // The line break becomes \x0a, and the "de" after it is the rest of the value, not part of the
    // escape.
    QTest::newRow("a line break in --language") << QStringList{"--language", "en\nde"}
                                                << "cifry: --language: 'en\\x0ade' is not sk, cs or en.";
    // ESC ]0; up to BEL sets the window title in many terminals; with both ends escaped it is only
    // text. In the C++ literal a hexadecimal escape runs on while hexadecimal digits follow, so
    // mind the character placed after \x1b.
    QTest::newRow("an escape sequence in --language") << QStringList{"--language=\x1b]0;title\x07"}
                                                      << "cifry: --language: '\\x1b]0;title\\x07' is not sk, cs or en.";
    QTest::newRow("a long --language") << QStringList{"--language", longValue}
                                       << QStringLiteral("cifry: --language: '%1' is not sk, cs or en.").arg(cut);
    QTest::newRow("a line break in an argument") << QStringList{"2\n4"} << "cifry: Unexpected argument '2\\x0a4'.";
    QTest::newRow("a long argument") << QStringList{longValue} << QStringLiteral("cifry: Unexpected argument '%1'.").arg(cut);
    QTest::newRow("a carriage return in an unknown option")
        << QStringList{"--a\rb"} << "cifry: Unknown option 'a\\x0db'.";
    QTest::newRow("a long unknown option")
        << QStringList{"--" + longValue} << QStringLiteral("cifry: Unknown option '%1'.").arg(cut);
    // Several unknown options share one message with a plural and commas, and each name is escaped
    // by itself.
    QTest::newRow("two unknown options, one with a tab")
        << QStringList{"--a\tb", "--c"} << "cifry: Unknown options: a\\x09b, c.";
    // The leading zeros do not spoil the number: it is still read as 90 and refused as no step.
    // The last 39 characters are 37 zeros and the two of "90"; in the next row they are 35 zeros
    // and the four of "5000".
    QTest::newRow("a zoom of many leading zeros") << QStringList{"--zoom", QString(120000, u'0') + "90"}
                                                  << QStringLiteral("cifry: --zoom: '%1\u2026%2' is not one of 100, 125, "
                                                                    "150, 175, 200, 250 or 300.")
                                                         .arg(QString(40, u'0'), QString(37, u'0') + "90");
    QTest::newRow("a speed of many leading zeros")
        << QStringList{"--speed", QString(120000, u'0') + "5000"}
        << QStringLiteral("cifry: --speed: '%1\u2026%2' is out of range: the speed is 0 to 3000 milliseconds.")
               .arg(QString(40, u'0'), QString(35, u'0') + "5000");
    // Filling a message with one arg() after another would take a %2 inside the value for a
    // placeholder. The value has to come out as typed.
    QTest::newRow("a placeholder in a speed stays the user's")
        << QStringList{"--speed", "%2"} << "cifry: --speed: '%2' is not a valid integer value.";
}

// A value from outside can neither break the line nor reach the terminal as a command, and a long
// one is cut to its start and end.
void TestCommandLine::refusalsShowOutsideValuesOnOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLine line = ParseCommandLine(QStringList{QStringLiteral("cifry")} + arguments);
    QCOMPARE(line.action, Action::Refuse);
    QCOMPARE(line.error, error);
    // Other_Control is Unicode's category for control characters, which includes line breaks,
    // tabs, ESC and BEL. The ellipsis of a cut value is not in it.
    QVERIFY(std::none_of(line.error.cbegin(), line.error.cend(), [](QChar ch) { return ch.category() == QChar::Other_Control; }));
}

void TestCommandLine::helpNamesEveryOptionKeyFileAndStatus()
{
    const QString help = HelpText();
    QVERIFY(help.startsWith(QStringLiteral("Usage: cifry [OPTION]...\n")));
    // The last three entries begin with a line break and two spaces, so an exit status counts only
    // at the start of its own line and not as a digit somewhere in the text.
    for (const char *shown : {"-h, --help", "--version", "-n, --number TEXT", "-s, --speed MS", "--zoom PERCENT", "--run",
                              "--teaching-view", "--classic-view", "--questions", "--breakpoints LINES", "--lesson FILE", "--fullscreen", "--trace N", "--results N", "~/.config/cifry/cifry.conf", "\n  0 ", "\n  1 ", "\n  2 "})
        QVERIFY2(help.contains(QLatin1String(shown)), shown);
    for (const CommandTable::Row &row : CommandTable::kRows) {
        // A row may have fewer keys than the array has places; the unused ones are null and are
        // skipped.
        for (const char *key : row.keys) {
            if (key)
                QVERIFY2(help.simplified().contains(QLatin1String(key)), key);
        }
        // Searches the text as printed, because the position at the start of a line matters here.
        // The first key is used without a null check, so each row of the table must have one.
        QVERIFY2(help.contains(QStringLiteral("\n  %1").arg(QLatin1String(row.keys[0]))), row.keys[0]);
    }
    QVERIFY(help.simplified().contains(Zoom::StepsText())); // wrapped across lines
    // At most 79 characters keeps a line from wrapping in a terminal 80 columns wide.
    for (const QString &line : help.split(u'\n'))
        QVERIFY2(line.size() <= 79, qPrintable(line));
}

// Creates an application object without a GUI, so these tests run where there is no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
