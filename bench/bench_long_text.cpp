// The conversion error of a text pasted into the number field, for 10 M and 20 M characters: the
// time and the memory above the text itself. Goal: the error costs no more than the text (before,
// 10 M characters took 0.5 GB and 20 M characters 2.2 GB and 25 s, a string per character).
#include "SysUtils.h"
#include "TeachingNumber.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

// The most the process has held, in bytes: it only grows, so each text is measured in a process
// of its own (see main).
long PeakBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const qsizetype length = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10'000'000;
    const QString text = QStringLiteral("  ") + QString(length, u'a') + QStringLiteral("\t ");
    const long textBytes = long(text.size() * sizeof(QChar));
    const long before = PeakBytes();
    const auto start = std::chrono::steady_clock::now();
    QString message;
    try {
        TeachingNumber::Read(text);
    } catch (const EConvertError &error) {
        message = error.Message();
    }
    try {
        StrToInt(text);
    } catch (const EConvertError &error) {
        message += error.Message();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long above = PeakBytes() - before;
    std::printf("conversion errors of a text of %lld characters (%ld MB), %lld characters of message\n",
                static_cast<long long>(length), textBytes >> 20, static_cast<long long>(message.size()));
    std::printf("  time                         %10.3f ms\n", seconds * 1000);
    std::printf("  memory above the text's      %10ld KB   (goal <= the text's %ld KB)  %s\n", above >> 10,
                textBytes >> 10, above <= textBytes ? "met" : "NOT MET");
    return 0;
}
