#pragma once

#include "Application.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

// The baseline every wait is measured against: process events, sleep 1 ms, as plainly as it gets.
inline void BareLoop(long rounds)
{
    for (long round = 0; round < rounds; ++round) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Processor time of the whole process, every thread included.
inline double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// How often the process has given up the processor to wait, summed over its threads: each time one
// of them blocked and was woken again. The platform's own threads (the X connection's reader, the
// accessibility bridge) count too, since their wake-ups cost the same.
inline long WakeUps()
{
    long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLong();
        }
    }
    return total;
}

// Start-up as the program does it, with the window shown and painted once before anything is timed.
inline void ShowMainWindow(TApplication &application)
{
    application.Initialize();
    application.CreateForm(Form1);
    Form1->show();
    QCoreApplication::processEvents();
}
