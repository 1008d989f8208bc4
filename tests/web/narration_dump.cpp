// The desktop's narrator on every step of a run, for the web page's test to hold the page against:
// narration_dump N [CATALOGUE.qm] writes the sentence of each step of a run of N, one a line, in
// Slovak or in the catalogue's language.
#include "DigitTrace.h"
#include "Narrator.h"
#include "ValueTracker.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool isNumber = false;
    const int count = arguments.value(1).toInt(&isNumber);
    QTranslator translator;
    if (!isNumber || arguments.size() > 3
        || (arguments.size() == 3 && !(translator.load(arguments[2]) && application.installTranslator(&translator)))) {
        QTextStream(stderr) << "usage: narration_dump N [CATALOGUE.qm]\n";
        return 2;
    }
    struct Teller : ValueTracker {
        QTextStream out{stdout};
        void Wait() override
        {
            ValueTracker::Wait();
            out << Narrator::Text(Last()) << '\n';
        }
    } teller;
    DigitTrace::Run(count, teller);
    return 0;
}
