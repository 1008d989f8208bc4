#pragma once

#include "Application.h"
#include "Unit1.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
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

// Start-up as the program does it, with the window shown and painted once before anything is timed.
inline void ShowMainWindow(TApplication &application)
{
    application.Initialize();
    application.CreateForm(Form1);
    Form1->show();
    QCoreApplication::processEvents();
}
