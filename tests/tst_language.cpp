/*
 * Checks how the window's and the command line's languages are chosen from the environment and
 * --language, and that help and refusals come out translated. The executable has two roles:
 * started with --choose it prints the chosen pair and ends, otherwise it runs the tests. choice()
 * starts it again in the first role with a prepared environment and compares the printed line. The
 * remaining tests stay in this process and read option texts through Parse().
 */
#include "CommandLine.h"
#include "CommandTable.h"
#include "Translations.h"

#include "support/Catalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

// Lets a Language be stored in a column of the test tables and fetched from it again.
Q_DECLARE_METATYPE(Language)

namespace {

// The order is that of the environment column: choice() pairs the two by index, so a change here
// has to be made in every row of choice_data().
const QStringList kLocaleVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// In a process of its own, as the program starts: the languages chosen from this environment and
// these options, "window command-line".
int PrintChosenLanguages(const QStringList &arguments)
{
    // Only the language is taken from the parsed line; the action is not looked at, so a refused
    // command line still yields its --language.
    const Languages chosen = ChooseLanguages(QLocale::system().uiLanguages(), ParseCommandLine(arguments).language);
    std::printf("%s %s\n", qPrintable(LanguageCode(chosen.window)), qPrintable(LanguageCode(chosen.commandLine)));
    return 0;
}

CommandLine Parse(const QString &arguments)
{
    // The first item stands where argv[0] would. The split is at blanks, so "--zoom 90" becomes
    // two arguments, and an option value with a blank in it cannot be given this way.
    return ParseCommandLine(QStringList{QStringLiteral("cifry")} + arguments.split(u' ', Qt::SkipEmptyParts));
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void badLanguageIsRefused();
    void commandLineInEachLanguage_data();
    void commandLineInEachLanguage();
};

void TestLanguage::choice_data()
{
    QTest::addColumn<QStringList>("environment"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "" for unset
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("chosen"); // the window's language, then the command line's

    // With no usable locale the two languages differ: the window falls back to Slovak, the command
    // line to English. The C, POSIX and German rows expect the same pair.
    QTest::newRow("nothing set") << QStringList{"", "", "", ""} << "" << "sk en";
    QTest::newRow("C locale") << QStringList{"", "", "", "C.UTF-8"} << "" << "sk en";
    QTest::newRow("POSIX in LC_ALL") << QStringList{"", "POSIX", "", "cs_CZ.UTF-8"} << "" << "sk en";
    QTest::newRow("Slovak desktop") << QStringList{"", "", "", "sk_SK.UTF-8"} << "" << "sk sk";
    QTest::newRow("Czech desktop") << QStringList{"", "", "", "cs_CZ.UTF-8"} << "" << "cs cs";
    QTest::newRow("English desktop") << QStringList{"", "", "", "en_GB.UTF-8"} << "" << "en en";
    QTest::newRow("a language it does not speak") << QStringList{"", "", "", "de_AT.UTF-8"} << "" << "sk en";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"", "", "cs_CZ.UTF-8", "en_US.UTF-8"} << "" << "cs cs";
    QTest::newRow("LC_ALL before LC_MESSAGES") << QStringList{"", "en_US.UTF-8", "cs_CZ.UTF-8", ""} << "" << "en en";
    QTest::newRow("LANGUAGE before LC_ALL") << QStringList{"cs", "sk_SK.UTF-8", "", ""} << "" << "cs cs";
    // The list is tried from the left: de and fr are passed over, en_US is taken, and neither the
    // later cs nor LANG's Slovak counts.
    QTest::newRow("LANGUAGE: the first spoken") << QStringList{"de:fr:en_US:cs", "", "", "sk_SK.UTF-8"} << ""
                                                << "en en";
    QTest::newRow("--language over the desktop") << QStringList{"cs", "", "", "cs_CZ.UTF-8"} << "--language en"
                                                 << "en en";
    QTest::newRow("--language= in a C locale") << QStringList{"", "", "", "C.UTF-8"} << "--language=sk" << "sk sk";
    QTest::newRow("--language cs among other options") << QStringList{"", "", "", "en_US.UTF-8"}
                                                       << "-n 30 --language cs --run" << "cs cs";
    // The unknown option makes the command line a refusal, yet that refusal has to be told in
    // English, as asked before it.
    QTest::newRow("a refusal keeps --language") << QStringList{"", "", "", "sk_SK.UTF-8"}
                                                << "--language en --bogus" << "en en";
    // A refused value leaves no language behind, so the choice goes on to LANG and gives Czech.
    QTest::newRow("a bad --language: the desktop's") << QStringList{"", "", "", "cs_CZ.UTF-8"} << "--language de"
                                                     << "cs cs";
}

// The environment as the desktop sets it, and --language, choose the languages, as the program does at start.
void TestLanguage::choice()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, options);
    QFETCH(QString, chosen);

    // The rest of the environment is passed on, but the four variables are removed first, or the
    // locale of the machine running the tests would leak into the rows. An empty entry leaves its
    // variable unset, not set to an empty text.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (int k = 0; k < kLocaleVariables.size(); ++k) {
        variables.remove(kLocaleVariables[k]);
        if (!environment[k].isEmpty())
            variables.insert(kLocaleVariables[k], environment[k]);
    }
    QProcess child;
    child.setProcessEnvironment(variables);
    // A new process meets the row's environment from its very start. Its main() drops the program
    // path and --choose, which leaves "cifry" as the first argument for the parser.
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--choose"), QStringLiteral("cifry")}
                    + options.split(u' ', Qt::SkipEmptyParts));
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), chosen);
}

// A value that is not one of the three is refused in one line, as any bad option value is.
void TestLanguage::badLanguageIsRefused()
{
    // The match is exact: SK and sk_SK are refused although sk_SK is understood as a locale. The
    // null QString gives "--language=", whose message quotes an empty value.
    for (const QString &value : {QStringLiteral("de"), QStringLiteral("SK"), QStringLiteral("sk_SK"), QString()}) {
        const CommandLine line = Parse(QStringLiteral("--language=") + value);
        QCOMPARE(line.action, CommandLine::Action::Refuse);
        QCOMPARE(line.error, QStringLiteral("cifry: --language: '%1' is not sk, cs or en.").arg(value));
        QVERIFY(!line.language);
    }
    QCOMPARE(Parse(QStringLiteral("--language")).action, CommandLine::Action::Refuse);
}

void TestLanguage::commandLineInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("Slovak") << Language::Slovak << "cifry_cli_sk.ts";
    QTest::newRow("Czech") << Language::Czech << "cifry_cli_cs.ts";
}

// In Slovak and Czech no English text of the help or of a refusal is left where the catalogue has a
// translation; the keys are told with the help box's texts in that language.
void TestLanguage::commandLineInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, catalogue);
    // Set up before any text is fetched: Parse() and translate() are given no language, so they
    // depend on what is in force by then.
    const Translations translations({language, language});
    const Catalogue messages = Catalogue::Read(catalogue);

    // The help wraps its sentences across lines; read as one line, each is whole again.
    const QString help = HelpText(language).simplified();
    // Left out are messages spelled alike in both languages, those with a placeholder, which help
    // would show filled in, and those under 10 characters, which could turn up inside a translated
    // word.
    for (const Catalogue::Message &message : messages.Messages()) {
        if (message.source != message.translation && !message.source.contains(u'%') && message.source.size() >= 10)
            QVERIFY2(!help.contains(message.source), qPrintable(message.source));
    }
    QVERIFY(help.contains(QCoreApplication::translate("CommandLine", "Options:")));
    QVERIFY(help != HelpText(Language::English).simplified());
    for (const CommandTable::Row &row : CommandTable::kRows) {
        if (std::strlen(row.english) >= 10)
            QVERIFY2(!help.contains(QString::fromUtf8(row.english)), row.english);
        QVERIFY2(help.contains(QCoreApplication::translate("CommandTable", row.label)), row.label);
    }

    for (const QString &arguments : {QStringLiteral("--zoom 90"), QStringLiteral("--speed 4000"),
                                     QStringLiteral("--bogus"), QStringLiteral("-n"), QStringLiteral("--trace 5 --run"),
                                     QStringLiteral("extra"), QStringLiteral("--language xx")}) {
        const QString error = Parse(arguments).error;
        QVERIFY2(error.startsWith(QStringLiteral("cifry: ")), qPrintable(error));
        // Skips the 7 characters of "cifry: ", which stay the same in every language.
        const QString message = error.mid(7);
        QVERIFY2(!messages.UntranslatedIn(message), qPrintable(arguments + QStringLiteral(": ") + error));
        QVERIFY2(!error.contains(u'\n'), qPrintable(error));
    }
}

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    // Answered before the test application exists, so the child runs no tests and prints nothing
    // but the pair.
    if (arguments.size() > 1 && arguments[1] == QLatin1String("--choose"))
        return PrintChosenLanguages(arguments.mid(2));
    // Has to exist before the tests run, since choice() asks it for the path of this executable.
    QCoreApplication application(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
