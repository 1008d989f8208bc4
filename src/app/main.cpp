#include "Application.h"
#include "CommandLine.h"
#include "Display.h"
#include "StartUp.h"
#include "TextModes.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    const CommandLine options = ParseCommandLine(arguments);

    switch (options.action) {
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return ExitUsage;
    case CommandLine::Action::ShowHelp:
        return WriteFixedText(HelpText().toLocal8Bit(), STDOUT_FILENO, stderr);
    case CommandLine::Action::ShowVersion:
        return WriteFixedText(VersionText().toLocal8Bit(), STDOUT_FILENO, stderr);
    case CommandLine::Action::WriteTrace:
    case CommandLine::Action::WriteResults:
        return WriteText(options, STDOUT_FILENO, stderr);
    case CommandLine::Action::ShowWindow:
        break;
    }

    SystemDisplay display;
    const std::optional<QByteArray> platform = PlatformForWindow(display.Probes());
    if (!platform) {
        std::fprintf(stderr,
                     "%s: no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is usable); "
                     "--trace and --results work without one\n",
                     kProgramName);
        return ExitFailure;
    }
    if (!platform->isEmpty())
        qputenv("QT_QPA_PLATFORM", *platform);

    // Qt sees the program's name only: the options are ours, and a value such as "-style" is not Qt's.
    int qtArgc = 1;
    QApplication qtApplication(qtArgc, argv);
    display.Close();
    TApplication application;
    Application->Initialize();
    Application->CreateForm(Form1);
    ZoomMemory zoomMemory;
    PrepareWindow(*Form1, options, zoomMemory);
    Application->Run();
    return ExitSuccess;
}
