#include "Application.h"
#include "CommandLine.h"
#include "Display.h"
#include "Refusal.h"
#include "StartUp.h"
#include "TextModes.h"
#include "Translations.h"
#include "Unit1.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    HoldClosedStandardStreams();
    IgnoreFileSizeSignal();
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    // Qt translates only once an application object exists, and which one the program needs depends
    // on the options: they are read once for that and for the language, and again for their messages.
    const CommandLine firstReading = ParseCommandLine(arguments);
    // A lesson given at start is read before the language is chosen: it may name one, which
    // --language wins over.
    std::optional<LessonFileReading> lesson;
    if (firstReading.action == CommandLine::Action::ShowWindow && firstReading.lessonFile)
        lesson = ReadLessonFile(*firstReading.lessonFile);
    std::optional<Language> language = firstReading.language;
    if (!language && lesson && lesson->lesson && lesson->lesson->language)
        language = LanguageNamed(QString::fromStdString(*lesson->lesson->language));
    const Languages languages = ChooseLanguages(QLocale::system().uiLanguages(), language);
    // Qt sees the program's name only: the options are ours, and a value such as "-style" is not Qt's.
    int qtArgc = 1;

    if (firstReading.action != CommandLine::Action::ShowWindow) {
        QCoreApplication qtApplication(qtArgc, argv);
        const Translations translations({languages.commandLine, languages.commandLine});
        const CommandLine options = ParseCommandLine(arguments);
        switch (options.action) {
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "%s\n", qPrintable(options.error));
            return ExitUsage;
        case CommandLine::Action::ShowHelp:
            return WriteFixedText(HelpText(languages.commandLine).toLocal8Bit(), STDOUT_FILENO, stderr);
        case CommandLine::Action::ShowVersion:
            return WriteFixedText(VersionText().toLocal8Bit(), STDOUT_FILENO, stderr);
        case CommandLine::Action::WriteTrace:
        case CommandLine::Action::WriteResults:
        case CommandLine::Action::ShowWindow:
            break;
        }
        return WriteText(options, STDOUT_FILENO, stderr);
    }

    SystemDisplay display;
    const std::optional<QByteArray> platform = PlatformForWindow(display.Probes());
    if (!platform) {
        QCoreApplication qtApplication(qtArgc, argv);
        const Translations translations({languages.commandLine, languages.commandLine});
        Refusal::Write(
            stderr,
            QCoreApplication::translate("main",
                                        "no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is usable); "
                                        "--trace and --results work without one"));
        return ExitFailure;
    }
    if (!platform->isEmpty())
        qputenv("QT_QPA_PLATFORM", *platform);

    QApplication qtApplication(qtArgc, argv);
    display.Close();
    // Before the first window, so every text of it is made in its language.
    const Translations translations(languages);
    TApplication application;
    Application->Initialize();
    Application->CreateForm(Form1);
    ZoomMemory zoomMemory;
    Form1->SetLanguageCode(LanguageCode(languages.window).toStdString());
    PrepareWindow(*Form1, firstReading, zoomMemory, lesson);
    Application->Run();
    return ExitSuccess;
}
